// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: shown modally from the menu, the description in the
// language in effect, closing rules, the maker's link and its hint.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <functional>

#include "main_window_fixture.h"
#include "tarvenix_version.h"
#include "ui/window/about_box.h"

namespace tarvenix::testing {
namespace {

const QString kMakerSite = QStringLiteral("https://tarvenix.example.org");
// The checks compare the whole text, so the two blanks between the words count.
const QString kLinkTooltip = QStringLiteral("połącz  z tarvenix.example.org");

// Opening the box blocks the caller until it closes, so a test hands its checks over as a function
// that runs from inside the modal loop. Failures there are recorded as usual, and the test goes on
// once the box is gone.
class AboutBoxTest : public MainWindowTest {
 protected:
  // Opens the box with `open`, runs `steps` once the box is up in its modal
  // loop, and returns whether the steps closed it. A box left open is closed
  // afterwards so that the modal loop ends.
  bool WhileShown(const std::function<void()>& open, const std::function<void()>& steps) {
    bool closedBySteps = false;
    // The timer has to be running before open() is called, since that call does not return while
    // the box is up; the modal loop still serves timers, which is how the steps get their turn.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // Ticks that come before the box is up do nothing, and the next one looks again 10 ms later.
      if (QApplication::activeModalWidget() != aboutBox || !aboutBox->isVisible()) return;
      // Stopped before anything below waits: waiting runs the event loop, and another tick would
      // start the steps a second time.
      poll.stop();
      EXPECT_TRUE(QTest::qWaitForWindowActive(aboutBox));
      steps();
      // Read before the forced closing below, which must not count as the work of the steps.
      closedBySteps = !aboutBox->isVisible();
      if (!closedBySteps) aboutBox->done(QDialog::Rejected);
    });
    poll.start();
    open();
    // Fails if open() came back with the box still up, that is, without waiting for it to close.
    EXPECT_FALSE(aboutBox->isVisible());
    return closedBySteps;
  }

  // For tests that don't care how the box is opened: it skips the menu.
  bool WhileShown(const std::function<void()>& steps) {
    return WhileShown([this] { form->showAbout(); }, steps);
  }

  // The entry has no widget of its own, so the click goes to the menu bar at the middle of the
  // entry's rectangle.
  void ClickAboutInTheMenuBar() {
    QTest::mouseClick(Named<QMenuBar>("MainMenu1"), Qt::LeftButton, {},
                      Named<QMenuBar>("MainMenu1")->actionGeometry(Named<QAction>("Oprogramie1")).center());
  }

  // QTest sends a key to the widget it is given, not to the one with the focus. With no focus
  // widget in the box, the box itself gets the key.
  QWidget* KeyTarget() const { return aboutBox->focusWidget() ? aboutBox->focusWidget() : aboutBox; }
};

TEST_F(AboutBoxTest, TheAboutEntryShowsTheBoxModallyWithItsFixedTexts) {
  const bool closed = WhileShown(
      [this] { ClickAboutInTheMenuBar(); },
      [this] {
        EXPECT_TRUE(aboutBox->isModal());
        EXPECT_EQ(aboutBox->objectName(), "AboutBox");
        EXPECT_EQ(aboutBox->windowTitle(), "Tarvenix modelarski");
        EXPECT_EQ(AboutNamed<QLabel>("ProductName")->text(), "Tarvenix");
        EXPECT_EQ(AboutNamed<QLabel>("Version")->text(), TARVENIX_VERSION);
        EXPECT_EQ(AboutNamed<QLabel>("Copyright")->text(), "tarvenix.example.org");
        EXPECT_EQ(AboutNamed<QPushButton>("OKButton")->text(), "OK");
        EXPECT_TRUE(AboutNamed<QPushButton>("OKButton")->isDefault());
        // Measured in device-independent pixels: a 64 x 64 pixmap with a pixel ratio of 2 also
        // counts as 32 x 32.
        EXPECT_EQ(AboutNamed<QLabel>("ProgramIcon")->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
        QTest::mouseClick(AboutNamed<QPushButton>("OKButton"), Qt::LeftButton);
      });
  EXPECT_TRUE(closed);
}

// The box is never opened here, so size and places must already be right while it is hidden.
TEST_F(AboutBoxTest, IsAFixedSizeDialogWithItsControlsInPlace) {
  EXPECT_EQ(aboutBox->size(), QSize(247, 198));
  EXPECT_EQ(aboutBox->minimumSize(), aboutBox->maximumSize());
  EXPECT_FALSE(aboutBox->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(aboutBox->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(aboutBox->windowFlags() & Qt::WindowCloseButtonHint);
  // pos() is relative to each control's own parent, so equal numbers need not mean the same spot
  // on the box.
  const std::pair<QWidget*, QPoint> kPlaces[] = {
      {AboutNamed<QFrame>("Panel1"), {8, 8}},           {AboutNamed<QLabel>("ProgramIcon"), {8, 8}},
      {AboutNamed<QLabel>("ProductName"), {50, 18}},    {AboutNamed<QLabel>("Version"), {94, 18}},
      {AboutNamed<QLabel>("Copyright"), {64, 50}},      {AboutNamed<QLabel>("Comments"), {8, 76}},
      {AboutNamed<QPushButton>("OKButton"), {81, 158}},
  };
  for (const auto& [control, at] : kPlaces) EXPECT_EQ(control->pos(), at) << control->objectName().toStdString();
  EXPECT_EQ(AboutNamed<QFrame>("Panel1")->size(), QSize(231, 139));
  EXPECT_EQ(AboutNamed<QPushButton>("OKButton")->size(), QSize(75, 25));
  const QFont link = AboutNamed<QLabel>("Copyright")->font();
  EXPECT_TRUE(link.bold() && link.underline());
  EXPECT_EQ(AboutNamed<QLabel>("Copyright")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(AboutNamed<QLabel>("Copyright")->cursor().shape(), Qt::PointingHandCursor);
}

// `language` is the object name of the menu entry that selects it, and `text` is compared letter
// for letter.
struct Description {
  const char* language;
  const char* text;
};

const Description kDescriptions[] = {
    {"Deutsch1", "Ein kleines Programm, dass die rasche Umrechnung von Maßstaeben und Masseinheiten ermöglicht."},
    {"Polski1", "Prosty program ułatwiający przeliczanie wymiarów i jednostek z uwzględnieniem skali."},
    {"English1", "Small application allowing fast scales and unit of measures conversion."},
};

// One box serves all three rounds, so a text left over from the previous language would fail.
TEST_F(AboutBoxTest, EachShowingDescribesTheProgramInTheLanguageInEffect) {
  for (const Description& description : kDescriptions) {
    ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(description.language));
    WhileShown([&] {
      EXPECT_EQ(AboutNamed<QLabel>("Comments")->text(), QString::fromUtf8(description.text));
      EXPECT_EQ(aboutBox->windowTitle(), "Tarvenix modelarski");
      EXPECT_TRUE(AboutNamed<QLabel>("Comments")->wordWrap());
      EXPECT_EQ(AboutNamed<QLabel>("Comments")->width(), 213);
      // The label must be at least as tall as its text wrapped at 213 pixels, or the last lines
      // would be cut off.
      EXPECT_GE(AboutNamed<QLabel>("Comments")->height(), AboutNamed<QLabel>("Comments")->heightForWidth(213));
    });
  }
}

// `closes` is the result expected from WhileShown when `act` is its only step.
struct Closing {
  const char* how;
  std::function<void()> act;
  bool closes;
};

TEST_F(AboutBoxTest, EnterOKAndTheCloseButtonCloseItEscDoesNot) {
  // The key target is looked up when the key is pressed, with the box up, not while the table is
  // built.
  const auto press = [this](Qt::Key key) { return [this, key] { QTest::keyClick(KeyTarget(), key); }; };
  const Closing kWays[] = {
      {"Return", press(Qt::Key_Return), true},
      {"Enter", press(Qt::Key_Enter), true},
      {"Escape", press(Qt::Key_Escape), false},
      {"OK clicked", [this] { QTest::mouseClick(AboutNamed<QPushButton>("OKButton"), Qt::LeftButton); }, true},
      {"close button", [this] { aboutBox->close(); }, true},
  };
  // After Escape, WhileShown closes the box itself, so the next way starts from a new showing.
  for (const Closing& way : kWays) EXPECT_EQ(WhileShown(way.act), way.closes) << way.how;
}

TEST_F(AboutBoxTest, TheLinkOpensTheMakersSiteAndLeavesTheBoxOpen) {
  const UrlCatcher browser;
  const bool closed = WhileShown([this] {
    QTest::mouseClick(AboutNamed<QLabel>("Copyright"), Qt::LeftButton);
    EXPECT_TRUE(aboutBox->isVisible());
    // A click beside the link: the single address expected below shows that it opened nothing.
    QTest::mouseClick(AboutNamed<QLabel>("ProductName"), Qt::LeftButton);
  });
  EXPECT_FALSE(closed);
  EXPECT_EQ(browser.Opened(), QStringList{kMakerSite});
}

// A double click, through the box's window as a real mouse's, opens it once.
TEST_F(AboutBoxTest, ADoubleClickOnTheLinkOpensTheSiteOnce) {
  const UrlCatcher browser;
  WhileShown([this] {
    QLabel* link = AboutNamed<QLabel>("Copyright");
    QWindow* window = aboutBox->windowHandle();
    // The event goes to the window, so the link's centre is converted from label to screen to
    // window coordinates.
    QTest::mouseDClick(window, Qt::LeftButton, {}, window->mapFromGlobal(link->mapToGlobal(link->rect().center())));
  });
  EXPECT_EQ(browser.Opened(), QStringList{kMakerSite});
}

TEST_F(AboutBoxTest, ThePointerOnTheLinkShowsItsTooltipAndTheSameTextInTheStatusBar) {
  WhileShown([this] {
    // The offscreen platform hands the pointer to the first-created window
    // under it, whatever lies on top; so the main window moves out from under
    // the box.
    form->move(form->x(), aboutBox->frameGeometry().bottom() + 10);
    QLabel* link = AboutNamed<QLabel>("Copyright");
    // The pointer's enter and leave arrive through the event loop, later on a
    // loaded machine: wait for what they bring.
    PointAt(link);
    EXPECT_TRUE(QTest::qWaitFor([this] { return StatusText() == kLinkTooltip; })) << StatusText().toStdString();
    // Sent by hand rather than waiting for the pointer to rest long enough for a tooltip.
    QHelpEvent rest(QEvent::ToolTip, link->rect().center(), link->mapToGlobal(link->rect().center()));
    QApplication::sendEvent(link, &rest);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), kLinkTooltip);
    PointAt(AboutNamed<QPushButton>("OKButton"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return StatusText().isEmpty(); })) << StatusText().toStdString();
    // Keeps the tooltip from staying up after the test.
    QToolTip::hideText();
  });
}

TEST_F(AboutBoxTest, IsCentredOnTheScreenFirstAndLaterReopensWhereItWasLeft) {
  WhileShown([this] {
    const QPoint centre = aboutBox->screen()->availableGeometry().center();
    // Allows one pixel for rounding in whole-pixel centres: an offset of (1, 0) passes, (1, 1)
    // adds up to 2 and fails.
    EXPECT_LE((aboutBox->frameGeometry().center() - centre).manhattanLength(), 1);
    aboutBox->move(aboutBox->pos() + QPoint(-60, 40));
  });
  // Read after closing, so it holds the moved place, which the second showing must keep instead of
  // centring again.
  const QPoint left = aboutBox->pos();
  WhileShown([&] { EXPECT_EQ(aboutBox->pos(), left); });
}

}  // namespace
}  // namespace tarvenix::testing
