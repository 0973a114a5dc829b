// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"
#include "core/units.h"
