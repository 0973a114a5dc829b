// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/save_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "widgets/file_type_by_name.h"

namespace tarvenix {

namespace {

// Qt's file dialog keeps its history and last folder in the user's
// "QtProject" settings, read when a dialog is made and written when it is
// destroyed. This program keeps nothing between runs: those settings are
// looked for below /dev/null, where no folder and no file can be made, so the
// dialog finds none and its attempt to save them writes nothing.
void KeepNoDialogSettings() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

// Qt's dialog reads a name containing '"' as a list of quoted names and
// would take another file than the one typed. Here such a name is taken as
// typed, with the same default extension, folder change and question before
// replacing a file as any other name.
class SaveFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  QString typedFile() const { return typedFile_; }

  void accept() override {
    auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (field == nullptr || !field->text().contains(u'"')) {
      QFileDialog::accept();
      return;
    }
    QString path = directory().absoluteFilePath(field->text());
    if (!defaultSuffix().isEmpty() && !QFileInfo(path).fileName().contains(u'.')) path += u'.' + defaultSuffix();
    const QFileInfo file(path);
    if (file.isDir()) {
      setDirectory(file.absoluteFilePath());
      field->clear();
      return;
    }
    if (file.exists() && !ReplaceConfirmed(file.fileName())) return;
    typedFile_ = file.absoluteFilePath();
    QDialog::accept();
  }

 private:
  bool ReplaceConfirmed(const QString& name) {
    return QMessageBox::warning(this, windowTitle(),
                                QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(name),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  }

  QString typedFile_;
};

// The extension of each kind, from its pattern ("*.csv": "csv").
QStringList KindExtensions(const QString& kinds) {
  const QStringList parts = kinds.split(u'|');
  QStringList extensions;
  for (qsizetype i = 1; i < parts.size(); i += 2) {
    const QString pattern = parts[i].trimmed();
    const qsizetype dot = pattern.lastIndexOf(u'.');
    extensions << (dot < 0 ? QString() : pattern.mid(dot + 1));
  }
  return extensions;
}

}  // namespace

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
// shows the descriptions only. Types of files are told by their names (the
// provider is made before the dialog, which uses it, and outlives it); Qt's
// own provider may still look at the initial folder, where a file was saved
// or the documents folder, in the moment before this one is set.
bool TSaveDialog::execute() {
  KeepNoDialogSettings();
  FileTypeByName fileTypes;
  SaveFileDialog dialog(qobject_cast<QWidget*>(parent()), QString(), initialDir_);
  dialog.setIconProvider(&fileTypes);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QStringList nameFilters = NameFilters(kinds_.isEmpty() ? filter_ : kinds_);
  dialog.setNameFilters(nameFilters);
  dialog.setDefaultSuffix(defaultExt_);
  // The kind is the entry of the dialog's list of types (two kinds may share
  // a pattern, so it is told by its place, not by its text).
  auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  if (!kinds_.isEmpty()) {
    const QStringList extensions = KindExtensions(kinds_);
    dialog.setDefaultSuffix(extensions.value(0));
    if (types != nullptr) {
      QObject::connect(types, &QComboBox::currentIndexChanged, &dialog,
                       [&dialog, extensions](int kind) { dialog.setDefaultSuffix(extensions.value(kind)); });
    }
  }
  if (!fileName_.isEmpty()) dialog.selectFile(QFileInfo(fileName_).fileName());
  if (dialog.exec() != QDialog::Accepted) return false;
  chosenKind_ = types != nullptr
                    ? std::max(0, types->currentIndex())
                    : static_cast<int>(std::max<qsizetype>(0, nameFilters.indexOf(dialog.selectedNameFilter())));
  if (!dialog.typedFile().isEmpty()) {
    fileName_ = dialog.typedFile();
  } else if (!dialog.selectedFiles().isEmpty()) {
    fileName_ = dialog.selectedFiles().constFirst();
  } else {
    return false;
  }
  return true;
}

}  // namespace tarvenix
