// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog's icons and type names come from a file's name alone: a
// file's contents are never read, and a special file is told by its kind.

#include "widgets/file_type_by_name.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryDir>

namespace tarvenix {
namespace {

// The start of a PNG picture: a reader of contents would call it an image.
const QByteArray kPngStart = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");

QString Comment(const char* mimeName) { return QMimeDatabase().mimeTypeForName(QLatin1String(mimeName)).comment(); }

class FileTypeByNameTest : public ::testing::Test {
 protected:
  QString write(const QString& name, const QByteArray& bytes) const {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QTemporaryDir folder;
  FileTypeByName types;
};

struct NameCase {
  const char* name;
  const char* mimeName;  // what the name alone says
};

constexpr NameCase kNames[] = {
    {"results.txt", "text/plain"},
    {"results.csv", "text/csv"},
    {"picture.png", "image/png"},
    {"no-extension", "application/octet-stream"},
};

TEST_F(FileTypeByNameTest, ATypeFollowsTheNameNotTheContents) {
  ASSERT_TRUE(folder.isValid());
  for (const NameCase& c : kNames) {
    const QFileInfo info(write(QLatin1String(c.name), kPngStart));
    EXPECT_EQ(types.type(info), Comment(c.mimeName)) << c.name;
    EXPECT_FALSE(types.icon(info).isNull()) << c.name;
  }
}

// Nothing writes into the pipe: a provider that read it would wait here for
// ever, and the test would not end.
TEST_F(FileTypeByNameTest, APipeAndAFolderAreToldByTheirKind) {
  ASSERT_TRUE(folder.isValid());
  const QString pipe = folder.filePath(QStringLiteral("queue.txt"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const int keepOpen = open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(keepOpen, 0);
  const QFileIconProvider byKind;
  EXPECT_EQ(types.type(QFileInfo(pipe)), byKind.type(QFileInfo(pipe)));
  EXPECT_NE(types.type(QFileInfo(pipe)), Comment("text/plain"));
  const QFileInfo subfolder(folder.path());
  EXPECT_EQ(types.type(subfolder), byKind.type(subfolder));
  close(keepOpen);
}

}  // namespace
}  // namespace tarvenix
