// SPDX-License-Identifier: GPL-3.0-or-later
// The core includes the tool that stands beside it.
#include "cli/options.h"
#include "core/units.h"
