// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Scale menu, between Options and Language: the named scales in two
// submenus (railway, kits and figures), each entry showing name and ratio,
// then Reverse the ratio. Picking a scale writes its numerator and
// denominator into the two scale fields as if the user had typed them (the
// fields' exit rule does not run and the focus stays where it was); Reverse
// swaps the two fields' texts. The texts come from each language's texts
// (lang/texts/, ScaleMenuTexts in lang/scale_menu_texts.h), applied with
// every language.

#include <QLineEdit>
#include <QMenuBar>

namespace tarvenix {

// Builds the menu, adds it to the end of `bar` and binds its entries to the
// two fields.
void AddScaleMenu(QMenuBar& bar, QLineEdit& numerator, QLineEdit& denominator);

}  // namespace tarvenix
