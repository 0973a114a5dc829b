// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QTest>

#include "lang/language.h"
#include "lang/languages.h"

namespace tarvenix::testing {

// Builds a shown, active window for each test and takes it down again, and drives it through
// simulated mouse and key events rather than direct calls. The small classes at the end change
// something global while they exist, the configuration folder or the handling of web links, or
// close an error box that would block the test.
void MainWindowTest::SetUp() {
  form = std::make_unique<MainWindow>();
  store = std::make_unique<BannerStore>();
  aboutBox = new AboutBox(form.get());
  form->setBannerStore(store.get());
  form->setAboutBox(aboutBox);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

// The window goes before the store because it was given a plain pointer to it. The about box is
// the window's child and goes with it.
void MainWindowTest::TearDown() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  form.reset();
  store.reset();
  // This global outlives the window, so a test's last choice would otherwise carry over.
  CurrentLanguage = kGerman;
}

void MainWindowTest::ClickToolButton(QAction* button) {
  QTest::mouseClick(Named<QToolBar>("ToolBar1")->widgetForAction(button), Qt::LeftButton);
}

void MainWindowTest::HighlightMenuItem(QMenu* menu, QAction* item) {
  // The pointer goes to the menu's title first: a menu ignores the pointer
  // until it has moved away from where it was when the menu opened, which
  // otherwise is wherever the test before left it.
  auto* menuBar = Named<QMenuBar>("MainMenu1");
  const QPoint title = menuBar->actionGeometry(menu->menuAction()).center();
  QTest::mouseMove(menuBar, title);
  QTest::mouseClick(menuBar, Qt::LeftButton, {}, title);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::mouseMove(menu, menu->actionGeometry(item).center());
}

void MainWindowTest::ChooseMenuItem(QMenu* menu, QAction* item) {
  HighlightMenuItem(menu, item);
  // The same point that was just highlighted, in the menu's own coordinates.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

void MainWindowTest::RetypeField(QWidget* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_End);
  // Clears at most 40 characters before the caret; a longer text would keep its beginning.
  for (int i = 0; i < 40; ++i) QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

void MainWindowTest::PointAt(QWidget* widget) { QTest::mouseMove(widget); }

ScratchConfigFolder::ScratchConfigFolder() : old_(qgetenv("XDG_CONFIG_HOME")) {
  qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
}

// An empty old value counts as unset. The variable is restored before folder_ is destroyed and its
// directory removed.
ScratchConfigFolder::~ScratchConfigFolder() {
  if (old_.isEmpty()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", old_);
  }
}

// Qt calls the handler by name, so "Open" must match the slot in the class.
UrlCatcher::UrlCatcher() {
  for (const char* scheme : {"http", "https"}) QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
}

UrlCatcher::~UrlCatcher() {
  for (const char* scheme : {"http", "https"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

// A modal box blocks the code that opened it but runs an event loop, in which this timer still
// fires. Create the closer before the action that raises the box.
ErrorBoxCloser::ErrorBoxCloser() {
  poll_.setInterval(10);
  connect(&poll_, &QTimer::timeout, this, &ErrorBoxCloser::CloseIfShown);
  poll_.start();
}

void ErrorBoxCloser::CloseIfShown() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  // Stopped before the click, so only the first box is recorded and closed.
  poll_.stop();
  seen_ = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
  QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

}  // namespace tarvenix::testing
