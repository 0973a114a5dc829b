// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The style of the whole program: the platform's own, with the arrows of the
// menu bar's and the toolbar's extension buttons read as PNG pictures by name.
// The platform style finds those pictures by asking every image plugin
// whether it can read them, which loads them all while the window is built.

#include <QIcon>
#include <QProxyStyle>
#include <array>

namespace tarvenix {

class ApplicationStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Over the style named `key` (QStyleFactory's names).
  explicit ApplicationStyle(const QString& key) : QProxyStyle(key) {}

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  // Each arrow read once, when first asked for.
  mutable std::array<QIcon, 4> arrows_;
};

// Makes ApplicationStyle, over the style the application would use (the
// platform's, or the one chosen with -style or QT_STYLE_OVERRIDE), the
// program's style. Call it before any window is made.
void UseApplicationStyle();

}  // namespace tarvenix
