// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything one language shows, gathered in one place: each language's file
// in lang/texts/ defines one of these, and its row in Languages points at it.

#include <array>
#include <string_view>

#include "lang/accessible_texts.h"
#include "lang/banner_links.h"
#include "lang/copied_lines_text.h"
#include "lang/notation_texts.h"
#include "lang/panel_texts.h"
#include "lang/printer_texts.h"
#include "lang/scale_menu_texts.h"
#include "lang/scale_question_texts.h"
#include "lang/unit_names.h"
#include "lang/web_page_texts.h"
#include "lang/window_texts.h"

namespace tarvenix {

struct LanguageTexts {
  // The main window's own texts; the translation table makes its row of
  // them.
  WindowTexts window;
  HelpLines help;
  ImperialLines imperial;
  const char* about;  // the about box's description, UTF-8
  AccessibleTexts accessible;
  UnitLongNames unitNames;
  BannerSlotLinks bannerLinks;
  BannerSlotPictures bannerPictures;
  ScaleMenuTexts scaleMenu;
  ScaleQuestionTexts scaleQuestions;
  CopiedLinesForms copiedLines;
  // The status bar's word that a paused queue holds a print job; "%1" is the
  // printer's name. UTF-8.
  const char* pausedQueue;
  // The status bar's word that the input list refused a paste with a line too
  // long for it; "%1" is the longest line it takes, in characters. UTF-8.
  const char* longLineRefused;
  // The locale whose digit grouping the language writes numbers in ("de_DE").
  const char* numberLocale;
  // The Notation menu, the skipped-lines note and the save dialog's kinds.
  NotationTexts notation;
  // What only the web page shows.
  WebPageTexts webPage;
  // Print without a printer to print on, and a printer that went away.
  PrinterTexts printer;
};

}  // namespace tarvenix
