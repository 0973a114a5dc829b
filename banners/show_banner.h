// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing a slot's banner picture into the banner control of the main window.

#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>

#include "lang/language.h"

class QLabel;

namespace tarvenix {

class BannerStore;

// Where a picture of `pictureSize` sits in the banner panel: horizontally
// centred on the window's outer width (so half a frame width right of the
// panel's centre), vertically centred on the panel and 2 pixels lower. Both
// halvings truncate toward zero; positions may be negative.
QPoint BannerPosition(QSize pictureSize, std::int32_t windowWidth, std::int32_t panelHeight);

// Shows the picture of `slot` in `language` from `store` in `target`, unscaled,
// at BannerPosition, and makes `link` the target's hint.
void ShowBanner(const BannerStore& store, LanguageIndex language, std::int32_t slot, std::int32_t windowWidth,
                QLabel& target, const QString& link, std::int32_t panelHeight);

}  // namespace tarvenix
