// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows of the program, created in the order of start-up: the main
// window first, then the banner store and the about box.

#include "banners/banner_store.h"
#include "ui/window/about_box.h"
#include "ui/window/main_window.h"
#include "widgets/window_fonts.h"

#include <optional>

namespace tarvenix {

// The application's name on the taskbar and its desktop entry, and its
// style. Call it before any window is made.
void PrepareApplication();

class ProgramWindows {
 public:
  ProgramWindows();

  MainWindow& mainWindow() { return mainWindow_; }

 private:
  // The windows are built in their own font (ended once they are built).
  std::optional<ApplicationFontScope> buildingFont_;
  MainWindow mainWindow_;
  BannerStore bannerStore_;
  AboutBox aboutBox_;
};

}  // namespace tarvenix
