#include "widgets/save_dialog.h"

#include <QFileDialog>
#include <QWidget>

namespace tarvenix {

TSaveDialog::TSaveDialog(QObject* parent) : QObject(parent) {}

QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    QStringList patterns = parts.value(i + 1).split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) pattern = pattern.trimmed();
    patterns.removeAll(QString());
    if (description.isEmpty() && patterns.isEmpty()) continue;
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(u' '));
  }
  return filters;
}

// Qt's own dialog on every desktop, so that the default extension and the
// question before replacing a file work the same everywhere. The combo box
// shows the descriptions only.
bool TSaveDialog::execute() {
  QFileDialog dialog(qobject_cast<QWidget*>(parent()), QString(), initialDir_);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(NameFilters(filter_));
  dialog.setDefaultSuffix(defaultExt_);
  if (!fileName_.isEmpty()) dialog.selectFile(fileName_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName_ = dialog.selectedFiles().constFirst();
  return true;
}

}  // namespace tarvenix
