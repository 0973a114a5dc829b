// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/about_box.h"

#include <qdrawutil.h>
#include <QDesktopServices>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>

#include "tarvenix_version.h"

#include "lang/accessible_texts.h"
#include "lang/current_language.h"
#include "lang/languages.h"
#include "ui/access/accessible_interfaces.h"
#include "ui/access/readable_colours.h"
#include "ui/window/error_guard.h"
#include "ui/window/program_icon.h"
#include "widgets/centre_on_screen.h"
#include "widgets/component_names.h"
#include "widgets/component_properties.h"
#include "widgets/new_component.h"
#include "widgets/window_colours.h"
#include "widgets/window_fonts.h"

namespace tarvenix {

namespace {

constexpr QSize kClientSize(247, 198);
constexpr QRect kPanelGeometry(8, 8, 231, 139);
constexpr QRect kOKButtonGeometry(81, 158, 75, 25);
constexpr int kIconPixels = 32;
constexpr int kCommentsWidth = 213;

// Positions inside Panel1.
constexpr QPoint kIconAt(8, 8);
constexpr QPoint kProductNameAt(50, 18);
constexpr QPoint kVersionAt(94, 18);
constexpr QPoint kCopyrightAt(64, 50);
constexpr QPoint kCommentsAt(8, 76);

// A panel with a lowered outer and a raised inner bevel, one pixel each.
class BevelPanel : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect outer = rect();
    qDrawShadePanel(&painter, outer, palette(), /*sunken=*/true, 1);
    qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, 1);
  }
};

QString LinkTooltip() { return QStringLiteral("połącz  z ") + QLatin1String(kMakerHost); }

QLabel* NewLabel(QWidget* parent, const char* name, QPoint at, const QString& text) {
  QLabel* label = NewComponent<QLabel>(parent, name);
  label->setText(text);
  label->move(at);
  return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Tarvenix modelarski"));
  setFont(ClassicSansFont(kWindowFontPixels));
  setFixedSize(kClientSize);
  buildPanel();
  okButton_ = NewComponent<QPushButton>(this, "OKButton");
  okButton_->setText(QStringLiteral("OK"));
  okButton_->setGeometry(kOKButtonGeometry);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  KeepAboutBoxReadable(*this);
}

void AboutBox::buildPanel() {
  panel_ = NewComponent<BevelPanel>(this, "Panel1");
  panel_->setGeometry(kPanelGeometry);
  programIcon_ = NewComponent<QLabel>(panel_, component_name::kProgramIcon);
  programIcon_->setPixmap(ProgramIcon({kIconPixels}).pixmap(kIconPixels, kIconPixels));
  programIcon_->setGeometry(QRect(kIconAt, QSize(kIconPixels, kIconPixels)));
  productName_ = NewLabel(panel_, "ProductName", kProductNameAt, QStringLiteral("Tarvenix"));
  version_ = NewLabel(panel_, "Version", kVersionAt, QStringLiteral(TARVENIX_VERSION));
  buildLink();
  description_ = NewComponent<QLabel>(panel_, "Comments");
  description_->setWordWrap(true);
  description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  description_->move(kCommentsAt);
}

// The maker's address in navy, bold and underlined, with a hand cursor; its
// hint shows as a tooltip and in the main window's status bar.
void AboutBox::buildLink() {
  QFont font = ClassicSansFont(kWindowFontPixels, /*bold=*/true);
  font.setUnderline(true);
  link_ = NewLabel(panel_, component_name::kCopyrightLink, kCopyrightAt, QLatin1String(kMakerHost));
  link_->setFont(font);
  SetColour(*link_, QPalette::WindowText, kNavy);
  link_->setCursor(Qt::PointingHandCursor);
  link_->setToolTip(LinkTooltip());
  SetHint(*link_, LinkTooltip());
  link_->installEventFilter(this);
  MakePressable(*link_);
}

void AboutBox::showDescription() {
  description_->setText(QString::fromUtf8(AboutTable.at(CurrentLanguage)));
  description_->resize(kCommentsWidth, description_->heightForWidth(kCommentsWidth));
}

void AboutBox::openMakerSite() {
  QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + QLatin1String(kMakerHost)));
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == link_ && linkClick_.isClick(*link_, *event)) {
    RunGuarded([this] { openMakerSite(); });
  }
  return QDialog::eventFilter(watched, event);
}

// There is no cancel button, so Esc does nothing; Enter presses OK.
void AboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void AboutBox::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // The labels are sized only now: their faces are loaded and their texts
    // laid out when the box is first shown, not while the program starts.
    for (QLabel* label : {productName_, version_, link_}) label->adjustSize();
    showDescription();
    ApplyAccessibleTexts(*this, CurrentLanguage);
  }
  QDialog::showEvent(event);
  // Centred the first time; afterwards the box reopens where it was closed.
  if (!placed_) {
    placed_ = true;
    CentreOnScreen(*this);
  }
}

}  // namespace tarvenix
