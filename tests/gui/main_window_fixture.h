// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shown, active main window for each test, and helpers that drive it with
// the keyboard and the mouse.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <memory>

#include "banners/banner_store.h"
#include "ui/window/about_box.h"
#include "ui/window/main_window.h"
#include "widgets/caption_panel.h"
#include "widgets/component_lookup.h"
#include "widgets/save_dialog.h"

namespace tarvenix::testing {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Clicks the toolbar button of `button`.
  void ClickToolButton(QAction* button);
  // Opens `menu` from the menu bar with the mouse and clicks `item` in it.
  void ChooseMenuItem(QMenu* menu, QAction* item);
  // Opens `menu` from the menu bar and moves the pointer onto `item`.
  void HighlightMenuItem(QMenu* menu, QAction* item);
  // Clicks into `field` and replaces its text by typing.
  void RetypeField(QWidget* field, const QString& text);
  // Puts the pointer on the middle of `widget`.
  void PointAt(QWidget* widget);

  // The component of the main window, or of the about box, with that object name.
  template <class Component>
  Component* Named(const char* name) const {
    return FindComponentAs<Component>(*form, name);
  }
  template <class Component>
  Component* AboutNamed(const char* name) const {
    return FindComponentAs<Component>(*aboutBox, name);
  }

  QStringList Lines(const QString& text) const { return text.split(u'\n'); }
  QString StatusText() const { return Named<QStatusBar>("StatusBar1")->currentMessage(); }

  std::unique_ptr<MainWindow> form;
  // Created after the window, as at start-up; the about box is owned by it.
  std::unique_ptr<BannerStore> store;
  AboutBox* aboutBox = nullptr;
};

// Qt's file dialog keeps its history in the user's configuration folder;
// while this exists that folder is a fresh temporary one.
class ScratchConfigFolder {
 public:
  ScratchConfigFolder();
  ~ScratchConfigFolder();

 private:
  QTemporaryDir folder_;
  QByteArray old_;
};

// Catches the web addresses the program hands to the browser, instead of
// opening them, while it exists.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  UrlCatcher();
  ~UrlCatcher() override;
  const QStringList& Opened() const { return opened_; }

 public slots:
  void Open(const QUrl& url) { opened_.append(url.toString()); }

 private:
  QStringList opened_;
};

// What an error box showed before it was closed with its OK button.
struct ErrorBoxSeen {
  bool shown = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Watches for the next modal error box, records it and clicks OK.
class ErrorBoxCloser : public QObject {
 public:
  ErrorBoxCloser();
  const ErrorBoxSeen& Seen() const { return seen_; }

 private:
  void CloseIfShown();
  QTimer poll_;
  ErrorBoxSeen seen_;
};

}  // namespace tarvenix::testing
