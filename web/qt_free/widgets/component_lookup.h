// SPDX-License-Identifier: GPL-3.0-or-later
// The page compiles the languages' texts without Qt: the declarations of the
// window's functions that take a component index need its name only.
#pragma once
namespace tarvenix {
class ComponentIndex;
}  // namespace tarvenix
