// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/output/save_results.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/error.h"
#include "lang/notation_texts.h"
#include "ui/output/in_place_write.h"
#include "ui/output/replace_beside.h"
#include "ui/output/write_signals.h"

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

std::string StreamWriteText(int error) {
  return QStringLiteral("%1. %2")
      .arg(QLatin1String(kStreamWriteErrorText), TrimmedReason(SystemReason(error)))
      .toStdString();
}

// Whether the existing regular file `fileName` may be written, asked the
// way writing it would ask, so that a refusal carries the system's own
// reason and a file the user may not write is not replaced either.
void CheckWritable(const QString& fileName) {
  const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw Error(CannotCreateText(fileName, SystemReason(errno)));
  ::close(fd);
}

// Errors name the file as the user gave it (`fileName`), also when `target`
// is the file a symbolic link of that name leads to.
void ReplaceInPlace(const QString& fileName, const QString& target, const QByteArray& bytes) {
  const InPlaceWrite written = WriteInPlace(target, bytes);
  if (written.outcome == InPlaceWrite::kCannotOpen) {
    throw Error(CannotCreateText(fileName, SystemReason(written.error)));
  }
  if (written.outcome == InPlaceWrite::kWriteFailed) throw Error(StreamWriteText(written.error));
}

// Links followed from a name before it counts as a loop, as the system counts.
constexpr int kMostLinksFollowed = 40;

// The name a dangling symbolic link `fileName` leads to at the end of its
// chain of links (relative targets taken from each link's folder); empty when
// `fileName` is no symbolic link.
QString DanglingLinkTarget(const QString& fileName) {
  QString path = fileName;
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    const QFileInfo link(path);
    if (!link.isSymLink()) return followed == 0 ? QString() : path;
    path = link.symLinkTarget();
  }
  throw Error(CannotCreateText(fileName, SystemReason(ELOOP)));
}

// A new file `target` (the name itself, or where a dangling symbolic link of
// that name leads, so that the link is kept); errors name `fileName`.
void CreateNew(const QString& fileName, const QString& target, const QByteArray& bytes) {
  const BesideWrite written = WriteBeside(target, bytes, nullptr);
  if (written.outcome == BesideWrite::kCannotCreate)
    throw Error(CannotCreateText(fileName, SystemReason(written.error)));
  if (written.outcome == BesideWrite::kWriteFailed) throw Error(StreamWriteText(written.error));
}

// A file that is its one name, whose owner, group and mode the new file can
// take, is replaced as a whole; any other file is rewritten in place, which
// keeps them all (and the links of a hard-linked file).
void ReplaceRegular(const QString& fileName, const QByteArray& bytes, const struct stat& old) {
  CheckWritable(fileName);
  // The file a symbolic link leads to is replaced, not the link.
  const QString target = QFileInfo(fileName).canonicalFilePath();
  if (old.st_nlink == 1) {
    const BesideWrite written = WriteBeside(target, bytes, &old);
    if (written.outcome == BesideWrite::kWriteFailed) throw Error(StreamWriteText(written.error));
    if (written.outcome == BesideWrite::kWritten) return;
  }
  ReplaceInPlace(fileName, target, bytes);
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

// A new file is written beside where it goes and takes its place in one
// step (a dangling symbolic link is kept: the file is made where it leads), and so is an existing regular file where it
// can keep its identity; otherwise (a folder the user may not write in, a sticky folder, another user's file, hard
// links) the file is rewritten in place. A name that is not a regular file (a pipe, a device) is written into, never
// replaced.
void WriteResultsFile(const QString& fileName, const QByteArray& bytes) {
  const WriteSignalsIgnored signalsIgnored;
  struct stat old {};
  if (::stat(QFile::encodeName(fileName).constData(), &old) != 0) {
    if (errno != ENOENT) throw Error(CannotCreateText(fileName, SystemReason(errno)));
    const QString linkTarget = DanglingLinkTarget(fileName);
    CreateNew(fileName, linkTarget.isEmpty() ? fileName : linkTarget, bytes);
  } else if (S_ISREG(old.st_mode)) {
    ReplaceRegular(fileName, bytes, old);
  } else {
    ReplaceInPlace(fileName, fileName, bytes);
  }
}

void SaveResults(const QPlainTextEdit& results, TSaveDialog& dialog) {
  dialog.setInitialDir(SaveFolder(dialog.savedFileName()));
  if (!dialog.execute()) return;
  WriteResultsFile(dialog.fileName(), ResultsFileBytes(TypedLines(results)));
  dialog.setSavedFileName(dialog.fileName());
}

}  // namespace tarvenix

namespace tarvenix {

QByteArray TextFileBytes(const QStringList& lines, bool labels, LanguageIndex language) {
  if (labels) {
    // A character the code page lacks may also come out as a look-alike
    // ("Ø" as "O"): the line must come back from its bytes as it was.
    for (qsizetype i = 0; i < lines.size(); ++i) {
      QStringEncoder encoder(kCodePage);
      QStringDecoder decoder(kCodePage);
      const QByteArray bytes = encoder.encode(lines[i]);
      const QString back = decoder.decode(bytes);
      if (encoder.hasError() || back != lines[i]) {
        throw Error(NotInCodePageText(language, i + 1, lines[i]).toStdString());
      }
    }
  }
  return ResultsFileBytes(lines);
}

void SaveResults(const QPlainTextEdit& results, const std::vector<RecordedRun>& runs, TSaveDialog& dialog,
                 LanguageIndex language) {
  std::array<SavedFileKind, 3> kinds{};
  dialog.setKinds(SaveKindsFilter(language, kinds));
  dialog.setInitialDir(SaveFolder(dialog.savedFileName()));
  if (!dialog.execute()) return;
  const SavedFileKind kind = kinds.at(static_cast<std::size_t>(dialog.chosenKind()));
  QByteArray bytes;
  if (kind == SavedFileKind::kText) {
    const bool labels = std::any_of(runs.begin(), runs.end(), [](const RecordedRun& run) { return run.reading.units; });
    bytes = TextFileBytes(TypedLines(results), labels, language);
  } else {
    bytes = ResultsCsvBytes(
        runs, kind == SavedFileKind::kCsv ? notation::OutputFormat::kCsv : notation::OutputFormat::kCsvDecimalComma);
  }
  WriteResultsFile(dialog.fileName(), bytes);
  dialog.setSavedFileName(dialog.fileName());
}

}  // namespace tarvenix
