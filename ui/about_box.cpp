#include "ui/about_box.h"

#include <QDesktopServices>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>
#include <qdrawutil.h>

#include "lang/component_properties.h"
#include "ui/centre_on_screen.h"
#include "ui/click_release.h"
#include "ui/error_guard.h"
#include "ui/window_colours.h"
#include "ui/new_component.h"
#include "ui/window_fonts.h"

namespace tarvenix {

const std::array<const char*, kLanguageCount> AboutTable = {
    "Ein kleines Programm, dass die rasche Umrechnung von Maßstaeben und Masseinheiten ermöglicht.",
    "Small application allowing fast scales and unit of measures conversion.",
    "Prosty program ułatwiający przeliczanie wymiarów i jednostek z uwzględnieniem skali.",
};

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
  label->adjustSize();
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Tarvenix modelarski"));
  setFont(ClassicSansFont(kWindowFontPixels));
  setFixedSize(kClientSize);
  BuildPanel();
  OKButton = NewComponent<QPushButton>(this, "OKButton");
  OKButton->setText(QStringLiteral("OK"));
  OKButton->setGeometry(kOKButtonGeometry);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::BuildPanel() {
  Panel1 = NewComponent<BevelPanel>(this, "Panel1");
  Panel1->setGeometry(kPanelGeometry);
  ProgramIcon = NewComponent<QLabel>(Panel1, "ProgramIcon");
  ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/tarvenix.svg")).pixmap(kIconPixels, kIconPixels));
  ProgramIcon->setGeometry(QRect(kIconAt, QSize(kIconPixels, kIconPixels)));
  ProductName = NewLabel(Panel1, "ProductName", kProductNameAt, QStringLiteral("Tarvenix"));
  Version = NewLabel(Panel1, "Version", kVersionAt, QStringLiteral("1.1"));
  BuildLink();
  Comments = NewComponent<QLabel>(Panel1, "Comments");
  Comments->setWordWrap(true);
  Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Comments->move(kCommentsAt);
}

// The maker's address in navy, bold and underlined, with a hand cursor; its
// hint shows as a tooltip and in the main window's status bar.
void TAboutBox::BuildLink() {
  QFont font = ClassicSansFont(kWindowFontPixels, /*bold=*/true);
  font.setUnderline(true);
  Copyright = NewLabel(Panel1, "Copyright", kCopyrightAt, QLatin1String(kMakerHost));
  Copyright->setFont(font);
  Copyright->adjustSize();
  SetColour(*Copyright, QPalette::WindowText, kNavy);
  Copyright->setCursor(Qt::PointingHandCursor);
  Copyright->setToolTip(LinkTooltip());
  SetHint(*Copyright, LinkTooltip());
  Copyright->installEventFilter(this);
}

void TAboutBox::FormShow() {
  Comments->setText(QString::fromUtf8(AboutTable.at(CurrentLanguage)));
  Comments->resize(kCommentsWidth, Comments->heightForWidth(kCommentsWidth));
}

void TAboutBox::CopyrightClick() {
  QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + QLatin1String(kMakerHost)));
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Copyright && IsClickRelease(*Copyright, *event)) {
    RunGuarded([this] { CopyrightClick(); });
  }
  return QDialog::eventFilter(watched, event);
}

// There is no cancel button, so Esc does nothing; Enter presses OK.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
  // Centred the first time; afterwards the box reopens where it was closed.
  if (!placed_) {
    placed_ = true;
    CentreOnScreen(*this);
  }
}

}  // namespace tarvenix
