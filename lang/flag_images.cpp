// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/flag_images.h"

#include "lang/languages.h"
#include "widgets/menu_style.h"
#include "widgets/svg_icon.h"

namespace tarvenix {

QString FlagPath(LanguageIndex language) {
  return QStringLiteral(":/flags/%1.svg").arg(QString::fromUtf8(Languages.at(language).flag));
}

// Drawn at the size of the menu's pictures.
QIcon FlagImage(LanguageIndex language) { return SvgIcon(FlagPath(language), {kMenuImagePixels}); }

}  // namespace tarvenix
