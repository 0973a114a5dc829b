// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/accessible_interfaces.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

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

// A menu entry whose caption holds a column after a tab (a named scale's
// name, tab, ratio): heard as name and ratio with a blank between them, not
// with the tab Qt's own description keeps, and without the "&" of its letter.
class ColumnMenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ColumnMenuEntryAccessible(QMenu* menu, QAction* entry) : menu_(menu), entry_(entry) {}

  bool isValid() const override { return !menu_.isNull() && !entry_.isNull(); }
  QObject* object() const override { return entry_; }
  QWindow* window() const override { return isValid() ? menu_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    switch (t) {
      case QAccessible::Name: {
        QString heard;
        const QString caption = entry_->text();
        for (qsizetype i = 0; i < caption.size(); ++i) {
          if (caption[i] == u'&' && i + 1 < caption.size()) ++i;  // "&&" is a literal "&"
          heard += caption[i] == u'\t' ? QChar(u' ') : caption[i];
        }
        return heard;
      }
      case QAccessible::Accelerator:
        return QKeySequence::mnemonic(entry_->text()).toString(QKeySequence::NativeText);
      case QAccessible::Description:
        return HintOf(*entry_);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect inMenu = menu_->actionGeometry(entry_);
    return QRect(menu_->mapToGlobal(inMenu.topLeft()), inMenu.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.focusable = true;
    state.selectable = true;
    state.disabled = !entry_->isEnabled();
    state.invisible = !entry_->isVisible() || !menu_->isVisible();
    const bool highlighted = menu_->activeAction() == entry_.data();
    state.focused = highlighted;
    state.selected = highlighted;
    state.checkable = entry_->isCheckable();
    state.checked = entry_->isChecked();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action != pressAction() || !isValid() || !entry_->isEnabled()) return;
    entry_->trigger();
    menu_->close();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> entry_;
};

QAccessibleInterface* DescribeControl(const QString& className, QObject* object) {
  if (className == QLatin1String("QAction")) {
    auto* entry = static_cast<QAction*>(object);
    auto* menu = qobject_cast<QMenu*>(entry->parent());
    if (menu != nullptr && entry->menu() == nullptr && entry->text().contains(u'\t')) {
      return new ColumnMenuEntryAccessible(menu, entry);
    }
  }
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
