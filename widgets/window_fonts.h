// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of the windows: the classic "MS Sans Serif" at fixed pixel sizes,
// drawn with the closest sans-serif font installed.

#include <QFont>

namespace tarvenix {

inline constexpr int kWindowFontPixels = 11;  // 8 points at 96 pixels per inch
inline constexpr int kListFontPixels = 13;

QFont ClassicSansFont(int pixelSize, bool bold = false);

// Makes `font` the application's font while it lasts, then gives back the
// font the application had. Windows built inside it that set their own font
// lay out their first texts (a line edit does so while it is made) in theirs
// rather than in the platform's, so that no face they never show is loaded.
class ApplicationFontScope {
 public:
  explicit ApplicationFontScope(const QFont& font);
  ~ApplicationFontScope();
  ApplicationFontScope(const ApplicationFontScope&) = delete;
  ApplicationFontScope& operator=(const ApplicationFontScope&) = delete;

 private:
  QFont before_;
};

}  // namespace tarvenix
