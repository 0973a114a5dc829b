#include "ui/save_results.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTextBlock>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/error.h"
#include "ui/in_place_write.h"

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

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

enum class Existing { kNone, kWritable };

// Whether `fileName` exists and may be written, asked the way writing it
// would ask, so that a refusal carries the system's own reason. Opening
// does not wait for a reader of a pipe.
Existing ExistingFile(const QString& fileName) {
  const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd >= 0) {
    ::close(fd);
    return Existing::kWritable;
  }
  if (errno == ENOENT) return Existing::kNone;
  throw Error(CannotCreateText(fileName, SystemReason(errno)));
}

// An existing file in a folder where no new file can be made beside it.
void ReplaceInPlace(const QString& fileName, const QByteArray& bytes) {
  const InPlaceWrite written = WriteInPlace(fileName, bytes);
  if (written.outcome == InPlaceWrite::kCannotOpen) {
    throw Error(CannotCreateText(fileName, SystemReason(written.error)));
  }
  if (written.outcome == InPlaceWrite::kWriteFailed) throw Error(kStreamWriteErrorText);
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

QString SaveFolder(const QString& savedFileName) {
  const QString saved = savedFileName.isEmpty() ? QString() : QFileInfo(savedFileName).absolutePath();
  if (!saved.isEmpty() && QFileInfo(saved).isDir()) return saved;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

// A new file is written beside the old one and takes its place in one step.
// Where no file can be made beside it (a folder the user may not write in),
// an existing file the user may write is rewritten in place.
void WriteResultsFile(const QString& fileName, const QByteArray& bytes) {
  const Existing existing = ExistingFile(fileName);
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    if (existing == Existing::kNone) throw Error(CannotCreateText(fileName, file.errorString()));
    ReplaceInPlace(fileName, bytes);
    return;
  }
  if (file.write(bytes) != bytes.size() || !file.commit()) throw Error(kStreamWriteErrorText);
}

void SaveResults(const QPlainTextEdit& results, TSaveDialog& dialog) {
  dialog.setInitialDir(SaveFolder(dialog.savedFileName()));
  if (!dialog.execute()) return;
  WriteResultsFile(dialog.fileName(), ResultsFileBytes(TypedLines(results)));
  dialog.setSavedFileName(dialog.fileName());
}

}  // namespace tarvenix
