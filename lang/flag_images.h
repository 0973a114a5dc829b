// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flags of the languages, an image list of their own: the flag of a
// language is the picture its row names, ":/flags/<flag>.svg".

#include <QIcon>
#include <QString>

#include "lang/language.h"

namespace tarvenix {

// The resource path of the flag of `language`.
QString FlagPath(LanguageIndex language);

QIcon FlagImage(LanguageIndex language);

}  // namespace tarvenix
