// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The banner slots: which store picture a slot shows in a language, the link
// it leads to, and the order in which the slots take turns. The per-language
// rows are BannerPictures and BannerLinks (lang/languages.h).

#include <QString>
#include <cstdint>

#include "lang/banner_links.h"
#include "lang/language.h"

namespace tarvenix {

// The store picture (1..7, Image1..Image7) that `slot` shows in `language`.
int BannerPictureNumber(LanguageIndex language, std::int32_t slot);

// The link of `slot` in `language`.
QString BannerLink(LanguageIndex language, std::int32_t slot);

// The slot after `slot`: 0, 1, 2, 3, 4, 0, ...
std::int32_t NextBannerSlot(std::int32_t slot);

}  // namespace tarvenix
