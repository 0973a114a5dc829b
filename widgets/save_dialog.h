// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog that asks where to save the results: its settings (filter,
// default extension, initial folder, the file chosen last) and the showing.

#include <QObject>
#include <QString>
#include <QStringList>

namespace tarvenix {

class TSaveDialog : public QObject {
  Q_OBJECT
  // Entries "description|pattern", separated by "|" like the pairs themselves.
  Q_PROPERTY(QString filter READ filter WRITE setFilter)
  Q_PROPERTY(QString defaultExt READ defaultExt WRITE setDefaultExt)
  Q_PROPERTY(QString initialDir READ initialDir WRITE setInitialDir)
  Q_PROPERTY(QString fileName READ fileName WRITE setFileName)

 public:
  explicit TSaveDialog(QObject* parent = nullptr);

  QString filter() const { return filter_; }
  void setFilter(const QString& filter) { filter_ = filter; }
  QString defaultExt() const { return defaultExt_; }
  void setDefaultExt(const QString& extension) { defaultExt_ = extension; }
  QString initialDir() const { return initialDir_; }
  void setInitialDir(const QString& folder) { initialDir_ = folder; }
  QString fileName() const { return fileName_; }
  void setFileName(const QString& name) { fileName_ = name; }
  // Kinds of file to choose from, in the filter's form "description|pattern|
  // ..." with one pattern each ("Text (*.txt)|*.txt|CSV (*.csv)|*.csv"); when
  // set they are offered instead of the filter, the first one chosen when
  // the dialog opens, and a name typed without an extension gets that of the
  // kind chosen. Empty: the filter, with the default extension.
  void setKinds(const QString& kinds) { kinds_ = kinds; }
  // The kind chosen when the dialog was last accepted, counted from 0.
  int chosenKind() const { return chosenKind_; }
  // The full name of the file last saved through this dialog.
  QString savedFileName() const { return savedFileName_; }
  void setSavedFileName(const QString& name) { savedFileName_ = name; }

  // Shows the dialog modally over the window that owns this object, in the
  // initial folder with the name of the file chosen last offered again (its
  // name only: the folder is the initial one). A name typed
  // without an extension gets the default one; choosing an existing file
  // asks before it is replaced. On acceptance the chosen full name becomes
  // fileName() and the result is true; cancelling leaves everything as it was.
  bool execute();

 private:
  QString filter_ = QStringLiteral("*.txt|*.txt");
  QString defaultExt_ = QStringLiteral("txt");
  QString initialDir_;
  QString fileName_;
  QString savedFileName_;
  QString kinds_;
  int chosenKind_ = 0;
};

// The entries of a filter "description|patterns|..." as name filters of a
// file dialog: "description (patterns)", the patterns of one entry separated
// by blanks instead of ";". An entry without patterns matches every file.
QStringList NameFilters(const QString& filter);

}  // namespace tarvenix
