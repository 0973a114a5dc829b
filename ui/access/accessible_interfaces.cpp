// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/accessible_interfaces.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>

#include "widgets/component_properties.h"

namespace tarvenix {

namespace {

constexpr char kPressableProperty[] = "pressable";

// A left click in the middle of the widget, as the mouse would give it.
void Click(QWidget& widget) {
  const QPointF centre = QRectF(widget.rect()).center();
  const QPointF global = widget.mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &press);
  QCoreApplication::sendEvent(&widget, &release);
}

class PressableLabelAccessible : public QAccessibleWidget {
 public:
  explicit PressableLabelAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) {
      if (!widget()->accessibleDescription().isEmpty()) return widget()->accessibleDescription();
      const QString hint = HintOf(*widget());
      if (!hint.isEmpty()) return hint;
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action == pressAction()) Click(*widget());
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

class DropDownListAccessible : public QAccessibleWidget {
 public:
  explicit DropDownListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && !widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    if (t == QAccessible::Name || t == QAccessible::Value) return list().currentText();
    return QAccessibleWidget::text(t);
  }

  // The one child is the list of items that drops down.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(list().view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == list().view() ? 0 : -1;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) list().showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QComboBox& list() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* DescribeControl(const QString& className, QObject* object) {
  if (className == QLatin1String("QLabel") && object->property(kPressableProperty).toBool()) {
    return new PressableLabelAccessible(static_cast<QWidget*>(object));
  }
  // Qt's own keeps the toolbar's title from when it was first asked as its
  // name; this one reads the accessible name the window gives it.
  if (className == QLatin1String("QToolBar"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::ToolBar);
  if (className == QLatin1String("QComboBox")) {
    auto* list = qobject_cast<QComboBox*>(object);
    if (list != nullptr && !list->isEditable()) return new DropDownListAccessible(list);
  }
  return nullptr;
}

}  // namespace

void UseAccessibleInterfaces() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(DescribeControl);
}

// A description made before the label was marked is replaced.
void MakePressable(QLabel& label) {
  UseAccessibleInterfaces();
  label.setProperty(kPressableProperty, true);
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&label);
  if (described != nullptr && dynamic_cast<PressableLabelAccessible*>(described) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
  }
}

}  // namespace tarvenix
