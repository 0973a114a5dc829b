// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fractions of an inch a result can be written in, finest last: the
// window's Inch fractions submenu and the page's choice offer them in this
// order after Off.

#include <array>

namespace tarvenix {

inline constexpr std::array<unsigned, 8> kInchFractionDenominators = {2, 4, 8, 16, 32, 64, 128, 256};

}  // namespace tarvenix
