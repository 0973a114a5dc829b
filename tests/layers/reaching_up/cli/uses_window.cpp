// SPDX-License-Identifier: GPL-3.0-or-later
// The tool includes a window layer.
#include "core/units.h"
#include "widgets/save_dialog.h"
