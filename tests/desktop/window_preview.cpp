// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the main window for a look at it on a real display: under a dark
// theme (--dark), in Polish (--polish) or German (--german), with the
// Language menu open (--language-menu), the Options menu open with its keys
// (--options-menu), the Scale menu open with its railway scales
// (--scale-menu), the Notation menu open with its inch fractions
// (--notation-menu), a labelled cutting list calculated with Modeller
// notation and inch fractions (--modeller), or the about box up (--about).
// scripts/desktop_screenshots.sh takes pictures of it.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <utility>

#include "banners/banner_store.h"
#include "core/units.h"
#include "lang/languages.h"
#include "lang/notation_texts.h"
#include "lang/scale_menu_texts.h"
#include "ui/window/about_box.h"
#include "ui/window/main_window.h"
#include "ui/window/program_windows.h"
#include "widgets/component_lookup.h"

namespace {

QPalette DarkPalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
  palette.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  palette.setColor(QPalette::HighlightedText, Qt::black);
  return palette;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tarvenix::PrepareApplication();
  const QStringList options = QApplication::arguments();
  if (options.contains("--dark")) QApplication::setPalette(DarkPalette());

  tarvenix::MainWindow form;
  tarvenix::BannerStore store;
  tarvenix::AboutBox about(&form);
  form.setBannerStore(&store);
  form.setAboutBox(&about);
  const auto named = [&form]<class Component>(const char* name) {
    return tarvenix::FindComponentAs<Component>(form, name);
  };
  if (options.contains("--polish")) form.selectLanguage(tarvenix::kPolish);
  if (options.contains("--german")) form.selectLanguage(tarvenix::kGerman);
  named.operator()<QPlainTextEdit>("Memo1")->setPlainText("5000\n12.5");
  form.calculate();
  if (options.contains("--modeller")) {
    // An H0 coach and its platform, in inches to 1/64, then in millimetres.
    named.operator()<QAction>(tarvenix::kModellerNotationItem)->setChecked(true);
    named.operator()<QLineEdit>("Edit2")->setText("87");
    named.operator()<QComboBox>("ComboBox2")->setCurrentIndex(*tarvenix::UnitByName("in"));
    named.operator()<QAction>("InchFraction64")->setChecked(true);
    named.operator()<QPlainTextEdit>("Memo1")->setPlainText(
        "Coach: 66 ft\nPlatform: 10' 6\"\nDoor: 5' 6-1/2\"\nRail \u00d8: 3/64\"\nBuffer: 2\u00bd\"\n120 m");
    form.calculate();
    named.operator()<QAction>(tarvenix::kInchFractionOffItem)->setChecked(true);
    named.operator()<QComboBox>("ComboBox2")->setCurrentIndex(*tarvenix::UnitByName("mm"));
    form.calculate();
  }
  form.show();
  QTimer::singleShot(800, &form, [&] {
    auto* menuBar = named.operator()<QMenuBar>("MainMenu1");
    const std::pair<const char*, const char*> menus[] = {{"--language-menu", "Jzyk1"},
                                                         {"--options-menu", "Opcje1"},
                                                         {"--scale-menu", tarvenix::kScaleMenu},
                                                         {"--notation-menu", tarvenix::kNotationMenu}};
    for (const auto& [option, name] : menus) {
      if (!options.contains(QLatin1String(option))) continue;
      QMenu* menu = named.operator()<QMenu>(name);
      const QRect title = menuBar->actionGeometry(menu->menuAction());
      menu->popup(menuBar->mapToGlobal(title.bottomLeft()));
    }
    // The Scale menu with its railway submenu open.
    if (options.contains("--scale-menu")) {
      named.operator()<QMenu>(tarvenix::kScaleMenu)
          ->setActiveAction(named.operator()<QMenu>(tarvenix::kScaleFamilyMenus[0])->menuAction());
    }
    if (options.contains("--notation-menu")) {
      named.operator()<QMenu>(tarvenix::kNotationMenu)
          ->setActiveAction(named.operator()<QMenu>(tarvenix::kInchFractionsMenu)->menuAction());
    }
    if (options.contains("--about")) about.show();
  });
  return QApplication::exec();
}
