// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/readable_colours.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <span>

#include "ui/access/contrast.h"
#include "widgets/component_lookup.h"
#include "widgets/component_names.h"
#include "widgets/window_colours.h"

namespace tarvenix {

namespace {

// A colour taken from the theme's palette (or fixed whatever the theme).
using ColourSource = QColor (*)(const QPalette& theme);

QColor White(const QPalette&) { return Qt::white; }
QColor Navy(const QPalette&) { return kNavy; }
template <QPalette::ColorRole role>
QColor Theme(const QPalette& theme) {
  return theme.color(role);
}

enum class Fixed { Background, Text };

struct ColourRule {
  const char* component;
  Fixed fixed;
  QPalette::ColorRole textRole;
  QPalette::ColorRole backgroundRole;
  ColourSource fixedColour;
  ColourSource themeColour;  // what the theme gives the other role
};

constexpr ColourRule kMainWindowRules[] = {
    {component_name::kBannerPanel, Fixed::Background, QPalette::WindowText, QPalette::Window, White,
     Theme<QPalette::WindowText>},
    {component_name::kImperialNote, Fixed::Background, QPalette::Text, QPalette::Base, Theme<QPalette::ToolTipBase>,
     Theme<QPalette::ToolTipText>},
    {component_name::kHelpPanel, Fixed::Background, QPalette::Text, QPalette::Base, Navy, White},
    {component_name::kScaleLabel, Fixed::Text, QPalette::WindowText, QPalette::Window, Navy, Theme<QPalette::Window>},
};

constexpr ColourRule kAboutBoxRules[] = {
    {component_name::kCopyrightLink, Fixed::Text, QPalette::WindowText, QPalette::Window, Navy,
     Theme<QPalette::Window>},
};

void Apply(QWidget& widget, const ColourRule& rule) {
  const QPalette theme = QApplication::palette(&widget);
  const QColor fixed = rule.fixedColour(theme);
  const QColor preferred = rule.themeColour(theme);
  const QColor other = ReadableOn(fixed, preferred);
  if (rule.fixed == Fixed::Background) {
    SetColour(widget, rule.backgroundRole, fixed);
    SetColour(widget, rule.textRole, other);
    return;
  }
  // The text shows on the theme's background unless that does not read.
  SetColour(widget, rule.textRole, fixed);
  const bool ownBackground = other != preferred;
  widget.setAutoFillBackground(ownBackground);
  if (ownBackground) SetColour(widget, rule.backgroundRole, other);
}

// Applies one widget's rule now and after every change of the theme's colours.
class ReadableColour : public QObject {
 public:
  ReadableColour(QWidget& widget, const ColourRule& rule) : QObject(&widget), rule_(rule) {
    Apply(widget, rule_);
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationPaletteChange) Apply(static_cast<QWidget&>(*watched), rule_);
    return false;
  }

 private:
  const ColourRule& rule_;
};

void Keep(QWidget& window, std::span<const ColourRule> rules) {
  for (const ColourRule& rule : rules) {
    if (auto* widget = FindComponentAs<QWidget>(window, rule.component)) {
      new ReadableColour(*widget, rule);
    }
  }
}

}  // namespace

void KeepMainWindowReadable(QWidget& window) { Keep(window, kMainWindowRules); }

void KeepAboutBoxReadable(QWidget& box) { Keep(box, kAboutBoxRules); }

}  // namespace tarvenix
