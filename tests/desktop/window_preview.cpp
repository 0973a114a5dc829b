// Shows the main window for a look at it on a real display: under a dark
// theme (--dark), in Polish (--polish) or German (--german), with the
// Language menu open (--language-menu), the Options menu open with its keys
// (--options-menu) or the about box up (--about).
// scripts/desktop_screenshots.sh takes pictures of it.

#include <QApplication>
#include <QTimer>
#include <utility>

#include "banners/banner_store.h"
#include "ui/about_box.h"
#include "ui/application_title.h"
#include "ui/main_window.h"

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
  QApplication::setApplicationName(QString::fromLatin1(tarvenix::kApplicationTitle));
  const QStringList options = QApplication::arguments();
  if (options.contains("--dark")) QApplication::setPalette(DarkPalette());

  tarvenix::TForm1 form;
  tarvenix::TForm2 store;
  tarvenix::TAboutBox about(&form);
  form.SetBannerStore(&store);
  form.SetAboutBox(&about);
  if (options.contains("--polish")) form.Polski1Click();
  if (options.contains("--german")) form.Deutsch1Click();
  form.Memo1->setPlainText("5000\n12.5");
  form.ToolButton1Click();
  form.show();
  QTimer::singleShot(800, &form, [&] {
    const std::pair<const char*, QMenu*> menus[] = {{"--language-menu", form.Jzyk1}, {"--options-menu", form.Opcje1}};
    for (const auto& [option, menu] : menus) {
      if (!options.contains(QLatin1String(option))) continue;
      const QRect title = form.MainMenu1->actionGeometry(menu->menuAction());
      menu->popup(form.MainMenu1->mapToGlobal(title.bottomLeft()));
    }
    if (options.contains("--about")) about.show();
  });
  return QApplication::exec();
}
