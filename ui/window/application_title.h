// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvenix {

// The program's name on the taskbar and the caption of its error boxes.
inline constexpr char kApplicationTitle[] = "Tarvenix";

}  // namespace tarvenix
