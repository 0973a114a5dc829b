#include "ui/save_results.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTextBlock>
#include <string>

#include "core/error.h"

namespace tarvenix {

namespace {

constexpr char kCodePage[] = "windows-1250";
constexpr char kLineEnd[] = "\r\n";
constexpr char kUnknownCharacter = '?';

// One character at a time, for a line with characters the code page lacks.
QByteArray EncodeEachCharacter(QStringView line) {
  QByteArray bytes;
  for (qsizetype i = 0; i < line.size();) {
    const bool pair = line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate();
    const qsizetype length = pair ? 2 : 1;
    QStringEncoder encoder(kCodePage);
    const QByteArray one = encoder.encode(line.mid(i, length));
    if (encoder.hasError()) {
      bytes += kUnknownCharacter;
    } else {
      bytes += one;
    }
    i += length;
  }
  return bytes;
}

void AppendLine(QStringView line, QStringEncoder& encoder, QByteArray& bytes) {
  encoder.resetState();
  const QByteArray encoded = encoder.encode(line);
  bytes += encoder.hasError() ? EncodeEachCharacter(line) : encoded;
  bytes += kLineEnd;
}

// The system's reason as the error text ends with it: without trailing
// blanks, line breaks and full stops.
QString TrimmedReason(QString reason) {
  while (!reason.isEmpty() && QStringView(u" \t\r\n.").contains(reason.back())) reason.chop(1);
  return reason;
}

std::string CannotCreateText(const QString& fileName, const QString& reason) {
  return QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, TrimmedReason(reason)).toStdString();
}

}  // namespace

QStringList TypedLines(const QPlainTextEdit& list) {
  QStringList lines;
  for (QTextBlock block = list.document()->begin(); block.isValid(); block = block.next()) {
    const bool emptyLast = !block.next().isValid() && block.length() <= 1;
    if (!emptyLast) lines << block.text();
  }
  return lines;
}

QByteArray ResultsFileBytes(const QStringList& lines) {
  QStringEncoder encoder(kCodePage);
  QByteArray bytes;
  for (const QString& line : lines) AppendLine(line, encoder, bytes);
  return bytes;
}

QString SaveFolder(const QString& lastFileName) {
  if (!lastFileName.isEmpty()) return QFileInfo(lastFileName).absolutePath();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

// A folder the user may not write in, with an existing file the user may
// write, gets the file written in place.
void WriteResultsFile(const QString& fileName, const QByteArray& bytes) {
  QSaveFile file(fileName);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) throw Error(CannotCreateText(fileName, file.errorString()));
  if (file.write(bytes) != bytes.size() || !file.commit()) throw Error(kStreamWriteErrorText);
}

void SaveResults(const QPlainTextEdit& results, TSaveDialog& dialog) {
  dialog.setInitialDir(SaveFolder(dialog.fileName()));
  if (!dialog.execute()) return;
  WriteResultsFile(dialog.fileName(), ResultsFileBytes(TypedLines(results)));
}

}  // namespace tarvenix
