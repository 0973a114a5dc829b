// The core includes the tool that stands beside it.
#include "cli/options.h"
#include "core/units.h"
