// SPDX-License-Identifier: GPL-3.0-or-later
// Under dark and high-contrast themes every text of the main window and the
// about box reads at 4.5 : 1 or more, measured on the colours its widget
// paints with: a text field's text on its base, a label's or a group's
// text on the background of the nearest widget that fills its own.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <optional>

#include "main_window_fixture.h"
#include "ui/access/contrast.h"
#include "widgets/caption_panel.h"

namespace tarvenix::testing {
namespace {

struct Theme {
  const char* name;
  QColor window, windowText, base, text, button, buttonText, toolTipBase, toolTipText;
};

// Dark themes often leave the tooltip colours as they are, or set tooltip
// text alone; high-contrast themes use black with yellow or white.
const Theme kThemes[] = {
    {"dark", QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x23, 0x23, 0x23), Qt::white, QColor(0x35, 0x35, 0x35),
     Qt::white, QColor(0xff, 0xff, 0xdc), Qt::black},
    {"dark, light tooltip text", QColor(0x2b, 0x2b, 0x2b), QColor(0xee, 0xee, 0xee), QColor(0x1e, 0x1e, 0x1e),
     QColor(0xee, 0xee, 0xee), QColor(0x3c, 0x3c, 0x3c), QColor(0xee, 0xee, 0xee), QColor(0xff, 0xff, 0xdc),
     QColor(0xee, 0xee, 0xee)},
    {"high contrast", Qt::black, Qt::yellow, Qt::black, Qt::white, Qt::black, Qt::yellow, Qt::black, Qt::yellow},
};

QPalette PaletteOf(const Theme& theme) {
  QPalette palette;
  palette.setColor(QPalette::Window, theme.window);
  palette.setColor(QPalette::WindowText, theme.windowText);
  palette.setColor(QPalette::Base, theme.base);
  palette.setColor(QPalette::AlternateBase, theme.base);
  palette.setColor(QPalette::Text, theme.text);
  palette.setColor(QPalette::Button, theme.button);
  palette.setColor(QPalette::ButtonText, theme.buttonText);
  palette.setColor(QPalette::ToolTipBase, theme.toolTipBase);
  palette.setColor(QPalette::ToolTipText, theme.toolTipText);
  return palette;
}

// The colour behind a widget that does not fill its own background.
QColor BackgroundBehind(const QWidget& widget) {
  for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
  }
  return {};
}

struct PaintedColours {
  QColor text;
  QColor background;
};

// The roles each kind of widget paints its text with.
std::optional<PaintedColours> Painted(const QWidget& widget) {
  if (auto* field = qobject_cast<const QAbstractScrollArea*>(&widget)) {
    return PaintedColours{field->palette().color(QPalette::Text), field->viewport()->palette().color(QPalette::Base)};
  }
  if (qobject_cast<const QLineEdit*>(&widget) != nullptr) {
    return PaintedColours{widget.palette().color(QPalette::Text), widget.palette().color(QPalette::Base)};
  }
  if (qobject_cast<const QComboBox*>(&widget) != nullptr) {
    return PaintedColours{widget.palette().color(QPalette::ButtonText), widget.palette().color(QPalette::Button)};
  }
  if (qobject_cast<const QLabel*>(&widget) != nullptr || qobject_cast<const QGroupBox*>(&widget) != nullptr ||
      qobject_cast<const CaptionPanel*>(&widget) != nullptr) {
    return PaintedColours{widget.palette().color(QPalette::WindowText), BackgroundBehind(widget)};
  }
  return std::nullopt;
}

void ExpectEveryTextReadable(QWidget& window, const char* theme, int texts) {
  int measured = 0;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label != nullptr && label->text().isEmpty()) continue;  // a picture
    const std::optional<PaintedColours> colours = Painted(*widget);
    if (!colours) continue;
    ++measured;
    EXPECT_GE(ContrastRatio(colours->text, colours->background), kMinimumContrast)
        << theme << ": " << widget->objectName().toStdString() << " " << colours->text.name().toStdString() << " on "
        << colours->background.name().toStdString();
  }
  EXPECT_GE(measured, texts) << theme << ": " << window.objectName().toStdString();
}

// Panels, groups, labels, lists and fields with text: at least these many.
constexpr int kMainWindowTexts = 15;
constexpr int kAboutBoxTexts = 4;

class ReadableColoursTest : public MainWindowTest {
 protected:
  void TearDown() override {
    MainWindowTest::TearDown();
    QApplication::setPalette(original_);
  }
  QPalette original_ = QApplication::palette();
};

TEST(ContrastRatio, FollowsTheGuidelinesFormula) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(0, 0, 128), Qt::white), 16.01, 0.01);
  EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
}

TEST(ReadableOn, KeepsAReadableColourElseTakesBlackOrWhite) {
  EXPECT_EQ(ReadableOn(Qt::white, QColor(0, 0, 128)), QColor(0, 0, 128));
  EXPECT_EQ(ReadableOn(QColor(0xff, 0xff, 0xdc), Qt::white), QColor(Qt::black));
  EXPECT_EQ(ReadableOn(QColor(0, 0, 128), QColor(0x35, 0x35, 0x35)), QColor(Qt::white));
}

// The theme is in force before the window is built, and changes while it is up.
TEST_F(ReadableColoursTest, EveryTextReadsUnderDarkAndHighContrastThemes) {
  for (const Theme& theme : kThemes) {
    QApplication::setPalette(PaletteOf(theme));
    ExpectEveryTextReadable(*form, theme.name, kMainWindowTexts);
    aboutBox->show();
    ExpectEveryTextReadable(*aboutBox, theme.name, kAboutBoxTexts);
    aboutBox->hide();
    MainWindow fresh;
    ExpectEveryTextReadable(fresh, theme.name, kMainWindowTexts);
  }
  QApplication::setPalette(original_);
  ExpectEveryTextReadable(*form, "default", kMainWindowTexts);
}

// The fixed colours themselves stay as they are.
TEST_F(ReadableColoursTest, FixedColoursStay) {
  QApplication::setPalette(PaletteOf(kThemes[0]));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo4")->palette().color(QPalette::Base), QColor(0, 0, 128));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo4")->palette().color(QPalette::Text), QColor(Qt::white));
  EXPECT_EQ(Named<CaptionPanel>("Panel1")->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(Named<QLabel>("Label3")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo3")->palette().color(QPalette::Base), kThemes[0].toolTipBase);
  EXPECT_EQ(AboutNamed<QLabel>("Copyright")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

}  // namespace
}  // namespace tarvenix::testing
