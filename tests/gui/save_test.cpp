// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the results list: the file's bytes, where the save dialog opens and
// what it offers, replacing a file, and the errors of creating and writing.

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "core/error.h"
#include "main_window_fixture.h"
#include "ui/output/save_results.h"
#include "ui/window/error_guard.h"

namespace tarvenix::testing {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "(no error)";
}

struct BytesCase {
  const char* name;
  QStringList lines;
  QByteArray bytes;
};

// Every line followed by CR LF, in code page 1250; what the code page lacks
// becomes "?", one per character.
TEST(ResultsFileBytes, WritesEachLineInCodePage1250WithCrLf) {
  const BytesCase cases[] = {
      {"empty list", {}, ""},
      {"one line", {"a"}, "a\r\n"},
      {"typical results",
       {"***** Skala 1 / 50 *****", "5000 mm = 100.000 mm", "12.5 mm = 0.250 mm"},
       "***** Skala 1 / 50 *****\r\n5000 mm = 100.000 mm\r\n12.5 mm = 0.250 mm\r\n"},
      {"empty lines", {"", ""}, "\r\n\r\n"},
      {"Polish and German letters",
       {QString::fromUtf8("łŁąĘżŹóćńŚ"), QString::fromUtf8("Maßstäbe ermöglicht für §5 €")},
       "\xB3\xA3\xB9\xCA\xBF\x8F\xF3\xE6\xF1\x8C\r\nMa\xDFst\xE4"
       "be erm\xF6glicht f\xFCr \xA7"
       "5 \x80\r\n"},
      {"letters the code page lacks", {QString::fromUtf8("Жx😀y"), QString::fromUtf8("ł ok")}, "?x?y\r\n\xB3 ok\r\n"},
  };
  for (const BytesCase& c : cases) EXPECT_EQ(ResultsFileBytes(c.lines), c.bytes) << c.name;
}

// The lines as typed: a line wrapped on screen stays one line, and the
// place after a final line break is no line.
TEST(TypedLines, AreTheLinesAsTyped) {
  QPlainTextEdit list;
  list.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  list.resize(80, 200);
  list.show();
  const QString wide = "1234567890 mm = 25400000.000 mm and so on";
  struct Case {
    QString text;
    QStringList lines;
  };
  const Case cases[] = {{"", {}}, {"a\nb", {"a", "b"}}, {"a\n", {"a"}}, {"a\n\n", {"a", ""}}, {wide, {wide}}};
  for (const Case& c : cases) {
    list.setPlainText(c.text);
    EXPECT_EQ(TypedLines(list), c.lines) << c.text.toStdString();
  }
}

// Filter entries "description|patterns" become the dialog's name filters.
TEST(NameFilters, TurnFilterEntriesIntoNameFilters) {
  struct Case {
    QString filter;
    QStringList nameFilters;
  };
  const Case cases[] = {
      {"*.txt|*.txt", {"*.txt (*.txt)"}},
      {"Text|*.txt;*.log|All files|*.*", {"Text (*.txt *.log)", "All files (*.*)"}},
      {"Anything|", {"Anything (*)"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(NameFilters(c.filter), c.nameFilters) << c.filter.toStdString();
}

// Sets HOME (and the XDG configuration with it) to a fresh folder for one
// test, and puts the old values back afterwards.
class FreshHome {
 public:
  FreshHome() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home_.path()).filePath(".config").toLocal8Bit());
  }
  ~FreshHome() {
    qputenv("HOME", oldHome_);
    if (oldConfig_.isEmpty()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
  }
  QString Path(const QString& name = {}) const { return name.isEmpty() ? home_.path() : home_.filePath(name); }

 private:
  QTemporaryDir home_;
  QByteArray oldHome_;
  QByteArray oldConfig_;
};

// The documents folder when there is one, else the home folder; after a
// file was saved, that file's folder while it exists.
TEST(SaveFolder, IsTheDocumentsFolderThenTheLastFilesFolder) {
  const FreshHome home;
  EXPECT_EQ(SaveFolder({}), home.Path());
  ASSERT_TRUE(QDir(home.Path()).mkdir("Documents"));
  EXPECT_EQ(SaveFolder({}), home.Path("Documents"));
  EXPECT_EQ(SaveFolder(home.Path("models/ships/results.txt")), home.Path("Documents"));
  ASSERT_TRUE(QDir().mkpath(home.Path("models/ships")));
  EXPECT_EQ(SaveFolder(home.Path("models/ships/results.txt")), home.Path("models/ships"));
}

TEST(WriteResultsFile, CreatesOrReplacesTheWholeFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath("results.txt");
  WriteResultsFile(path, "first\r\nsecond line, longer\r\n");
  EXPECT_EQ(ReadAll(path), "first\r\nsecond line, longer\r\n");
  WriteResultsFile(path, "short\r\n");
  EXPECT_EQ(ReadAll(path), "short\r\n");
  WriteResultsFile(path, "");
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(ReadAll(path), "");
}

// A file that cannot be created is named in the error with the system's
// reason (running as root, folders without write permission do not count).
TEST(WriteResultsFile, FileThatCannotBeCreatedIsNamedWithTheReason) {
  QTemporaryDir folder;
  WriteAll(folder.filePath("plain"), "x");
  struct Case {
    QString path;
    const char* reason;
  };
  const Case cases[] = {
      {folder.filePath("plain/results.txt"), "Not a directory"},
      {folder.filePath("missing/results.txt"), "No such file or directory"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { WriteResultsFile(c.path, "a\r\n"); }),
              "Cannot create file \"" + c.path.toStdString() + "\". " + c.reason);
  }
}

// Files may grow to `bytes` only while it lives. The signal that exceeding
// the limit raises has its default disposition meanwhile, as in a program
// started from a shell, so a write past the limit that the code under test
// does not guard against ends the test process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_DFL);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Active() const { return active_; }

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
  bool active_ = false;
};

constexpr rlim_t kSmallFileLimit = 4096;

QByteArray ManyLines() {
  QByteArray bytes;
  for (int i = 0; bytes.size() <= static_cast<qsizetype>(4 * kSmallFileLimit); ++i) {
    bytes += QByteArray::number(i) + " mm = " + QByteArray::number(i * 10) + ".000 mm\r\n";
  }
  return bytes;
}

// A write that fails is a "Stream write error" with the system's reason,
// and an existing file keeps its old contents whole; no partial file is
// left in the folder.
TEST(WriteResultsFile, FailedWriteKeepsTheOldFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath("results.txt");
  WriteAll(path, "old\r\n");
  std::string error;
  {
    const FileSizeLimit limit(kSmallFileLimit);
    if (!limit.Active()) GTEST_SKIP() << "the file size limit cannot be set here";
    error = ErrorOf([&] { WriteResultsFile(path, ManyLines()); });
  }
  EXPECT_EQ(error, "Stream write error. File too large");
  EXPECT_EQ(ReadAll(path), "old\r\n");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"results.txt"}));
}

// The unprivileged user "nobody".
struct UserIds {
  uid_t uid;
  gid_t gid;
};

UserIds Nobody() {
  const passwd* nobody = getpwnam("nobody");
  return nobody != nullptr ? UserIds{nobody->pw_uid, nobody->pw_gid} : UserIds{65534, 65534};
}

// A folder for files another user must reach: under the temporary folder
// when every folder above it lets others pass (a private TMPDIR, mode 0700,
// as libpam-tmpdir gives each user, does not), else under /tmp.
QString ReachableTemplate() {
  const auto othersPass = [](const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && (status.st_mode & S_IXOTH) != 0;
  };
  bool reachable = true;
  for (QDir folder(QDir::tempPath()); reachable; folder.cdUp()) {
    reachable = othersPass(folder.absolutePath());
    if (folder.isRoot()) break;
  }
  return (reachable ? QDir::tempPath() : QStringLiteral("/tmp")) + QStringLiteral("/tarvenix-test-XXXXXX");
}

// Acts as `user` while it lives: the effective user and group change, so
// that the test, run as root, can become root again afterwards.
class AsUser {
 public:
  explicit AsUser(UserIds user) {
    if (geteuid() != 0) return;
    active_ = setegid(user.gid) == 0 && seteuid(user.uid) == 0;
    if (!active_) Leave();
  }
  ~AsUser() {
    if (active_) Leave();
  }
  AsUser(const AsUser&) = delete;
  AsUser& operator=(const AsUser&) = delete;
  bool Active() const { return active_; }

 private:
  static void Leave() {
    if (seteuid(0) != 0 || setegid(0) != 0) std::abort();
  }
  bool active_ = false;
};

// A folder the user cannot write in (root's, readable by all), holding a
// file the user owns. Giving the file to the user needs root: run as an
// ordinary user (a build daemon) the tests that need it skip, as acting as
// that user (AsUser) is not possible there either.
struct UnwritableFolder {
  explicit UnwritableFolder(const QByteArray& contents) {
    chmod(QFile::encodeName(folder.path()).constData(), 0755);
    WriteAll(file, contents);
    const UserIds nobody = Nobody();
    const bool given = chown(QFile::encodeName(file).constData(), nobody.uid, nobody.gid) == 0;
    if (!given && geteuid() == 0) ADD_FAILURE() << "chown " << errno;
  }
  QStringList Entries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

  QTemporaryDir folder{ReachableTemplate()};
  QString file = folder.filePath("results.txt");
};

// A tmpfs of a few pages mounted on a folder of its own while it lives
// (needs root; Active() tells).
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const char* options) : options_(options) {
    active_ = mount("tmpfs", Native(), "tmpfs", 0, options) == 0;
  }
  ~SmallFileSystem() {
    if (active_) umount2(Native(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool Active() const { return active_; }
  QString Path(const QString& name) const { return mountPoint_.filePath(name); }
  bool MakeReadOnly() const { return mount(nullptr, Native(), nullptr, MS_REMOUNT | MS_RDONLY, options_) == 0; }
  // Takes up the room left with a file `name`.
  void Fill(const QString& name) const {
    QFile filler(Path(name));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(4096, 'x');
    while (filler.write(page) == page.size()) {
    }
  }
  QStringList Entries() const { return QDir(mountPoint_.path()).entryList(QDir::Files | QDir::Hidden); }

 private:
  const char* Native() const { return native_.constData(); }
  QTemporaryDir mountPoint_{ReachableTemplate()};
  QByteArray native_ = QFile::encodeName(mountPoint_.path());
  const char* options_;
  bool active_ = false;
};

const QByteArray kOldFile = "old\r\n";
const QByteArray kTypicalFile = "***** Skala 1 / 50 *****\r\n5000 mm = 100.000 mm\r\n12.5 mm = 0.250 mm\r\n";

// In a folder the user cannot write in, the user's own file is rewritten in
// place: longer, shorter and empty contents, and nothing else is left there.
TEST(WriteResultsFile, FileInAFolderTheUserCannotWriteIsReplacedInPlace) {
  const UnwritableFolder place(kOldFile);
  const AsUser nobody(Nobody());
  if (!nobody.Active()) GTEST_SKIP() << "acting as another user needs root";
  for (const QByteArray& bytes :
       {QByteArray("a longer text\r\nin two lines\r\n"), QByteArray("short\r\n"), QByteArray(), ManyLines()}) {
    WriteResultsFile(place.file, bytes);
    EXPECT_EQ(ReadAll(place.file), bytes);
  }
  EXPECT_EQ(place.Entries(), QStringList({"results.txt"}));
}

// There, a write that cannot be done in full (a full file system, a file
// size limit) is a "Stream write error" with the system's reason, and the
// file keeps its old contents and length.
TEST(WriteResultsFile, FailedWriteInAFolderTheUserCannotWriteKeepsTheOldFile) {
  {
    SCOPED_TRACE("full file system");
    const SmallFileSystem disk("size=64k,mode=0755");
    if (disk.Active()) {
      const QString file = disk.Path("results.txt");
      WriteAll(file, kOldFile);
      const UserIds user = Nobody();
      ASSERT_EQ(chown(QFile::encodeName(file).constData(), user.uid, user.gid), 0);
      ASSERT_NO_FATAL_FAILURE(disk.Fill("filler"));
      const AsUser nobody(user);
      ASSERT_TRUE(nobody.Active());
      EXPECT_EQ(ErrorOf([&] { WriteResultsFile(file, ManyLines()); }), "Stream write error. No space left on device");
      EXPECT_EQ(ReadAll(file), kOldFile);
      EXPECT_EQ(disk.Entries(), QStringList({"filler", "results.txt"}));
    } else {
      std::cout << "no tmpfs can be mounted here: the full file system is left out\n";
    }
  }
  SCOPED_TRACE("file size limit");
  const UnwritableFolder place(kOldFile);
  const AsUser nobody(Nobody());
  if (!nobody.Active()) GTEST_SKIP() << "acting as another user needs root";
  std::string error;
  {
    const FileSizeLimit limit(kSmallFileLimit);
    ASSERT_TRUE(limit.Active());
    error = ErrorOf([&] { WriteResultsFile(place.file, ManyLines()); });
  }
  EXPECT_EQ(error, "Stream write error. File too large");
  EXPECT_EQ(ReadAll(place.file), kOldFile);
  EXPECT_EQ(place.Entries(), QStringList({"results.txt"}));
}

// The reason in "Cannot create file" is the system's own, for a new file and
// for an existing one alike.
TEST(WriteResultsFile, ReasonIsTheSystemsOwn) {
  struct Case {
    const char* name;
    QString path;
    const char* reason;
  };
  {
    const UnwritableFolder place(kOldFile);
    QTemporaryDir open(ReachableTemplate());
    chmod(QFile::encodeName(open.path()).constData(), 0777);
    const QString readOnly = open.filePath("read-only.txt");
    WriteAll(readOnly, kOldFile);
    const UserIds user = Nobody();
    const bool given = chown(QFile::encodeName(readOnly).constData(), user.uid, user.gid) == 0;
    chmod(QFile::encodeName(readOnly).constData(), 0444);
    const AsUser nobody(user);
    if (given && nobody.Active()) {
      const Case cases[] = {
          {"existing file without write permission", readOnly, "Permission denied"},
          {"new file in a folder without write permission", place.folder.filePath("new.txt"), "Permission denied"},
      };
      for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf([&] { WriteResultsFile(c.path, "a\r\n"); }),
                  "Cannot create file \"" + c.path.toStdString() + "\". " + c.reason)
            << c.name;
      }
      EXPECT_EQ(ReadAll(readOnly), kOldFile);
    } else {
      std::cout << "acting as another user needs root: the permission cases are left out\n";
    }
  }
  const SmallFileSystem disk("size=64k");
  if (!disk.Active()) GTEST_SKIP() << "no tmpfs can be mounted here";
  WriteAll(disk.Path("results.txt"), kOldFile);
  ASSERT_TRUE(disk.MakeReadOnly());
  const Case cases[] = {
      {"existing file on a read-only file system", disk.Path("results.txt"), "Read-only file system"},
      {"new file on a read-only file system", disk.Path("new.txt"), "Read-only file system"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { WriteResultsFile(c.path, "a\r\n"); }),
              "Cannot create file \"" + c.path.toStdString() + "\". " + c.reason)
        << c.name;
  }
  EXPECT_EQ(ReadAll(disk.Path("results.txt")), kOldFile);
}

struct stat StatusOf(const QString& path) {
  struct stat status {};
  if (lstat(QFile::encodeName(path).constData(), &status) != 0) ADD_FAILURE() << "lstat " << errno;
  return status;
}

QStringList EntriesOf(const QTemporaryDir& folder) {
  return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A file with a second name beside it: saving over it must keep both.
struct HardLinkedFile {
  explicit HardLinkedFile(const QByteArray& contents) {
    WriteAll(file, contents);
    if (link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()) != 0) {
      ADD_FAILURE() << "link " << errno;
    }
  }
  QTemporaryDir folder;
  QString file = folder.filePath("results.txt");
  QString other = folder.filePath("the same results.txt");
};

// Saving onto a dangling symbolic link keeps the link and makes the file it
// leads to (through a chain of links, relative or absolute); where that
// file's folder is missing, the error says why and the link stays as it was.
TEST(WriteResultsFile, DanglingSymbolicLinkIsKeptAndItsTargetMade) {
  struct Case {
    const char* name;
    QStringList chain;  // the link's target, then each next link's (relative to the folder)
    const char* error;  // empty: saved
  };
  const Case cases[] = {
      {"absolute target", {"@/target.txt"}, ""},
      {"relative target in a subfolder", {"sub/target.txt"}, ""},
      {"chain of two links", {"second link", "target.txt"}, ""},
      {"target in a missing folder", {"missing/target.txt"}, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    const QString link = folder.filePath("results.txt");
    QString from = link;
    for (QString to : c.chain) {
      to.replace("@", folder.path());
      ASSERT_EQ(symlink(QFile::encodeName(to).constData(), QFile::encodeName(from).constData()), 0) << errno;
      from = QDir(folder.path()).filePath(to);
    }
    const QString target = from;
    const QString linkTarget = QFileInfo(link).symLinkTarget();
    const std::string error = ErrorOf([&] { WriteResultsFile(link, kTypicalFile); });
    if (*c.error == '\0') {
      EXPECT_EQ(error, "(no error)");
      EXPECT_EQ(ReadAll(target), kTypicalFile);
      EXPECT_EQ(ReadAll(link), kTypicalFile);
      WriteResultsFile(link, kOldFile);  // and saved over as a link to an existing file
      EXPECT_EQ(ReadAll(target), kOldFile);
    } else {
      EXPECT_EQ(error, "Cannot create file \"" + link.toStdString() + "\". " + c.error);
      EXPECT_FALSE(QFileInfo::exists(target));
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), linkTarget);
  }
}

// Saving over a hard-linked file writes the one file both names lead to.
TEST(WriteResultsFile, HardLinkedFileKeepsItsLinks) {
  const HardLinkedFile linked(kOldFile);
  const ino_t inode = StatusOf(linked.file).st_ino;
  for (const QByteArray& bytes : {ManyLines(), QByteArray("short\r\n"), QByteArray()}) {
    WriteResultsFile(linked.file, bytes);
    EXPECT_EQ(ReadAll(linked.other), bytes);
    EXPECT_EQ(StatusOf(linked.file).st_ino, inode);
    EXPECT_EQ(StatusOf(linked.file).st_nlink, 2u);
  }
  EXPECT_EQ(EntriesOf(linked.folder), QStringList({"results.txt", "the same results.txt"}));
}

// A file rewritten in place that would grow past the file-size limit gets
// the system's reason, and is cut back to its old contents and length.
TEST(WriteResultsFile, InPlaceWritePastTheFileSizeLimitIsCutBack) {
  const HardLinkedFile linked(kOldFile);
  std::string error;
  {
    const FileSizeLimit limit(kSmallFileLimit);
    if (!limit.Active()) GTEST_SKIP() << "the file size limit cannot be set here";
    error = ErrorOf([&] { WriteResultsFile(linked.file, ManyLines()); });
  }
  EXPECT_EQ(error, "Stream write error. File too large");
  EXPECT_EQ(ReadAll(linked.other), kOldFile);
  EXPECT_EQ(StatusOf(linked.file).st_nlink, 2u);
}

UserIds Daemon() {
  const passwd* daemon = getpwnam("daemon");
  return daemon != nullptr ? UserIds{daemon->pw_uid, daemon->pw_gid} : UserIds{1, 1};
}

// A saved file keeps its mode, and its owner and group: the user's own file
// with any mode, and (run as root) another user's file, also one nobody
// may read or write.
TEST(WriteResultsFile, FileKeepsItsModeOwnerAndGroup) {
  const bool root = geteuid() == 0;
  const UserIds self{geteuid(), getegid()};
  const UserIds nobody = Nobody();
  struct Case {
    const char* name;
    UserIds owners;
    mode_t mode;
    bool anotherUsers;  // (run as nobody, nobody's own file: one it may not write)
  };
  const Case cases[] = {
      {"own file readable by the group", self, 0640, false},
      {"own file readable by others only", self, 0604, false},
      {"another user's read-only file", nobody, 0444, true},
      {"another user's file nobody may read or write", nobody, 0000, true},
      {"own file in another group", {self.uid, nobody.gid}, 0664, false},
  };
  QTemporaryDir folder;
  std::size_t written = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool others = c.anotherUsers || c.owners.uid != self.uid || c.owners.gid != self.gid;
    if (others && !root) {
      std::cout << "giving a file to another user needs root: \"" << c.name << "\" is left out\n";
      continue;
    }
    ++written;
    const QString path = folder.filePath(QString::fromLatin1(c.name) + ".txt");
    const QByteArray native = QFile::encodeName(path);
    WriteAll(path, kOldFile);
    ASSERT_EQ(chown(native.constData(), c.owners.uid, c.owners.gid), 0);
    ASSERT_EQ(chmod(native.constData(), c.mode), 0);
    WriteResultsFile(path, kTypicalFile);
    const struct stat status = StatusOf(path);
    EXPECT_EQ(status.st_mode & 07777, c.mode);
    EXPECT_EQ(status.st_uid, c.owners.uid);
    EXPECT_EQ(status.st_gid, c.owners.gid);
    EXPECT_EQ(ReadAll(path), kTypicalFile);
  }
  EXPECT_EQ(EntriesOf(folder).size(), written);
}

// In a sticky shared folder such as /tmp, another user's file that the user
// may write is saved over, and stays that user's.
TEST(WriteResultsFile, OtherUsersFileInAStickyFolderIsSavedOver) {
  QTemporaryDir shared(ReachableTemplate());
  ASSERT_EQ(chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
  const QString path = shared.filePath("results.txt");
  WriteAll(path, kOldFile);
  const UserIds daemon = Daemon();
  if (chown(QFile::encodeName(path).constData(), daemon.uid, daemon.gid) != 0) GTEST_SKIP() << "chown needs root";
  ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
  std::string error;
  {
    const AsUser nobody(Nobody());
    ASSERT_TRUE(nobody.Active());
    error = ErrorOf([&] { WriteResultsFile(path, ManyLines()); });
  }
  EXPECT_EQ(error, "(no error)");
  EXPECT_EQ(ReadAll(path), ManyLines());
  EXPECT_EQ(StatusOf(path).st_uid, daemon.uid);
  EXPECT_EQ(EntriesOf(shared), QStringList({"results.txt"}));
}

// Names of the longest lengths a folder allows are saved over like others.
TEST(WriteResultsFile, LongestNamesAreSavedOver) {
  QTemporaryDir folder;
  for (int length = 249; length <= 255; ++length) {
    const QString path = folder.filePath(QString(length - 4, u'r') + ".txt");
    WriteAll(path, kOldFile);
    EXPECT_EQ(ErrorOf([&] { WriteResultsFile(path, kTypicalFile); }), "(no error)") << length << " bytes";
    EXPECT_EQ(ReadAll(path), kTypicalFile) << length << " bytes";
  }
  EXPECT_EQ(EntriesOf(folder).size(), 7);
}

// More than a pipe holds at once, so the writer has to wait for the reader.
QByteArray MoreThanAPipeHolds() { return ManyLines().repeated(8); }

// A pipe with a reader is written into, not replaced: the reader gets the
// text, and the name stays a pipe.
TEST(WriteResultsFile, PipeWithAReaderGetsTheText) {
  QTemporaryDir folder;
  const QString path = folder.filePath("results.txt");
  const QByteArray native = QFile::encodeName(path);
  ASSERT_EQ(mkfifo(native.constData(), 0666), 0);
  // The reader opens first; a writer of the test's own keeps it from seeing
  // the end of the text before the save is over.
  const int reader = open(native.constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int keeper = open(native.constData(), O_WRONLY);
  ASSERT_GE(keeper, 0);
  ASSERT_EQ(fcntl(reader, F_SETFL, 0), 0);
  QByteArray received;
  std::thread reading([&] {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(reader, buffer, sizeof buffer)) > 0) received.append(buffer, got);
  });
  const std::string error = ErrorOf([&] { WriteResultsFile(path, MoreThanAPipeHolds()); });
  close(keeper);
  reading.join();
  close(reader);
  EXPECT_EQ(error, "(no error)");
  EXPECT_EQ(received, MoreThanAPipeHolds());
  EXPECT_TRUE(S_ISFIFO(StatusOf(path).st_mode));
  EXPECT_EQ(EntriesOf(folder), QStringList({"results.txt"}));
}

// A pipe without a reader cannot take the text: the system's reason, and
// the pipe stays.
TEST(WriteResultsFile, PipeWithoutAReaderIsNamedWithTheReason) {
  QTemporaryDir folder;
  const QString path = folder.filePath("results.txt");
  ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0666), 0);
  EXPECT_EQ(ErrorOf([&] { WriteResultsFile(path, kTypicalFile); }),
            "Cannot create file \"" + path.toStdString() + "\". No such device or address");
  EXPECT_TRUE(S_ISFIFO(StatusOf(path).st_mode));
  EXPECT_EQ(EntriesOf(folder), QStringList({"results.txt"}));
}

// A device node is written into, not replaced.
TEST(WriteResultsFile, DeviceIsWrittenIntoNotReplaced) {
  QTemporaryDir folder;
  const QString path = folder.filePath("results.txt");
  if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "making a device node (the null device) needs root";
  }
  EXPECT_EQ(ErrorOf([&] { WriteResultsFile(path, kTypicalFile); }), "(no error)");
  const struct stat status = StatusOf(path);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  EXPECT_EQ(status.st_rdev, makedev(1, 3));
  EXPECT_EQ(EntriesOf(folder), QStringList({"results.txt"}));
}

// Runs `action` in a child process of its own and returns what it returned,
// or how the child ended when it did not return.
std::string InChildProcess(const std::function<std::string()>& action) {
  int channel[2];
  if (pipe(channel) != 0) return "(no pipe)";
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    std::string result;
    try {
      result = action();
    } catch (const std::exception& error) {
      result = error.what();
    }
    const ssize_t written = write(channel[1], result.data(), result.size());
    _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  close(channel[1]);
  std::string result;
  char buffer[256];
  ssize_t got = 0;
  while ((got = read(channel[0], buffer, sizeof buffer)) > 0) result.append(buffer, static_cast<std::size_t>(got));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return "(ended by signal " + std::to_string(WTERMSIG(status)) + ")";
  return result;
}

// Limits the process's address space to what it uses now and `more` bytes.
bool LimitAddressSpace(std::size_t more) {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return false;
  const std::size_t pages = statm.readAll().split(' ').value(0).toULongLong();
  const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
  const rlimit limit{now + more, now + more};
  return setrlimit(RLIMIT_AS, &limit) == 0;
}

// Without the memory to keep the old contents of a file rewritten in place
// (a hard-linked file; run as root, also one in a folder the user cannot
// write in), the error has the system's wording, and the file is kept.
TEST(WriteResultsFile, NoMemoryForTheOldContentsKeepsTheFile) {
  constexpr qint64 kLargeFile = qint64{1} << 31;  // sparse: it takes no room on disk
  constexpr std::size_t kSpareMemory = std::size_t{256} << 20;
  const HardLinkedFile linked(kOldFile);
  const UnwritableFolder place(kOldFile);
  const bool root = geteuid() == 0;
  for (const QString& path : root ? QStringList{linked.file, place.file} : QStringList{linked.file}) {
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(QFile::resize(path, kLargeFile));
    const std::string error = InChildProcess([&] {
      const AsUser user(path == place.file ? Nobody() : UserIds{geteuid(), getegid()});
      if (!LimitAddressSpace(kSpareMemory)) return std::string("(no limit)");
      return ErrorOf([&] { WriteResultsFile(path, kTypicalFile); });
    });
    EXPECT_EQ(error, "Cannot create file \"" + path.toStdString() + "\". Cannot allocate memory");
    EXPECT_EQ(QFileInfo(path).size(), kLargeFile);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(kOldFile.size()), kOldFile);
  }
}

// Running out of memory in any command is told in the system's words.
TEST(ErrorBox, NoMemoryIsToldInTheSystemsWords) {
  ErrorBoxCloser closer;
  RunGuarded([] { throw std::bad_alloc(); });
  ASSERT_TRUE(closer.Seen().shown);
  EXPECT_EQ(closer.Seen().text, "Cannot allocate memory.");
}

// The program's windows in a child process under "ulimit -f 100", the
// limit's signal in its default disposition: a Save of 200,000 results
// shows the error with the system's reason, the window lives on with every
// result, and neither a new file nor a replaced one is left cut short.
TEST(SaveUnderAFileSizeLimit, ShowsTheErrorAndKeepsTheWindowAndTheFile) {
  constexpr rlim_t kLimit = 100 * 1024;  // "ulimit -f" counts 1024-byte blocks
  constexpr int kResults = 200000;
  constexpr int kProbeBoundMs = 300000;  // a bound against a hang, not a time the save must keep
  const FreshHome home;
  QTemporaryDir folder;
  const QString existing = folder.filePath("existing.txt");
  WriteAll(existing, kOldFile);
  const HardLinkedFile linked(kOldFile);
  struct Case {
    const char* name;
    QString path;
    QByteArray left;  // what the file holds afterwards; a file never made: none
    bool made;
  };
  const Case cases[] = {
      {"new file", folder.filePath("new.txt"), {}, false},
      {"file replaced as a whole", existing, kOldFile, true},
      {"file rewritten in place", linked.file, kOldFile, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    probe.setProcessEnvironment(environment);
    probe.setChildProcessModifier([] {
      signal(SIGXFSZ, SIG_DFL);
      const rlimit limit{kLimit, kLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
    probe.start(QStringLiteral(TARVENIX_SAVE_WINDOW_PROBE), {c.path, QString::number(kResults)});
    ASSERT_TRUE(probe.waitForStarted());
    ASSERT_TRUE(probe.waitForFinished(kProbeBoundMs));
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit) << "the window ended by a signal";
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(probe.readAllStandardOutput(), "box: Stream write error. File too large.\nresults kept\n");
    EXPECT_EQ(QFile::exists(c.path), c.made);
    EXPECT_EQ(ReadAll(c.path), c.left);
  }
  EXPECT_EQ(EntriesOf(folder), QStringList({"existing.txt"}));
}

// What the save dialog showed, and how it was answered.
struct DialogSeen {
  bool shown = false;
  QString folder;
  QString offeredName;
  QString filterShown;
  QString defaultSuffix;
  bool asksBeforeReplacing = false;
  QString question;  // the question before replacing a file, if one came
};

// Answers the next save dialog: records what it offers, types `answer` into
// its file name field and presses Enter (no answer: cancels), and answers a
// question about replacing a file with `replace`. Error boxes it leaves alone.
class SaveDialogAnswerer : public QObject {
 public:
  explicit SaveDialogAnswerer(std::optional<QString> answer, QMessageBox::StandardButton replace = QMessageBox::Yes)
      : answer_(std::move(answer)), replace_(replace) {
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, &SaveDialogAnswerer::Poll);
    poll_.start();
  }
  const DialogSeen& Seen() const { return seen_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (QAbstractButton* answer = box != nullptr ? box->button(replace_) : nullptr; answer && box->isVisible()) {
      seen_.question = box->text();
      QTest::mouseClick(answer, Qt::LeftButton);
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog != nullptr && dialog->isVisible()) {
      if (dialog != answered_) {
        answered_ = dialog;
        Record(*dialog);
        // Answered outside this timer's slot: a question the answer brings
        // up runs its own event loop, in which the timer must go on.
        QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
      } else if (!seen_.question.isEmpty() && replace_ == QMessageBox::No) {
        // Not replacing leaves the dialog open for another name: cancel it.
        QTest::keyClick(dialog, Qt::Key_Escape);
      }
    }
  }

  void Record(const QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    seen_ = {true,
             dialog.directory().absolutePath(),
             name != nullptr ? name->text() : QString(),
             types != nullptr ? types->currentText() : QString(),
             dialog.defaultSuffix(),
             dialog.acceptMode() == QFileDialog::AcceptSave && !dialog.testOption(QFileDialog::DontConfirmOverwrite),
             {}};
  }

  void Answer(QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!answer_ || name == nullptr) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
      return;
    }
    name->setText(*answer_);
    QTest::keyClick(name, Qt::Key_Return);
  }

  std::optional<QString> answer_;
  QMessageBox::StandardButton replace_;
  QTimer poll_;
  DialogSeen seen_;
  QFileDialog* answered_ = nullptr;
};

const QString kTypicalResults = "***** Skala 1 / 50 *****\n5000 mm = 100.000 mm\n12.5 mm = 0.250 mm";

class SaveWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(QDir(home_.Path()).mkdir("Documents"));
    Named<QPlainTextEdit>("Memo2")->setPlainText(kTypicalResults);
  }
  QString Documents(const QString& name = {}) const {
    return name.isEmpty() ? home_.Path("Documents") : home_.Path("Documents/" + name);
  }

  FreshHome home_;
};

// The first Save opens the dialog in the documents folder with the text kind
// chosen, "Text (*.txt)"; a name typed without an extension gets ".txt".
TEST_F(SaveWindowTest, FirstSaveOpensInTheDocumentsFolderAndAddsTxt) {
  SaveDialogAnswerer answerer("results");
  ClickToolButton(Named<QAction>("ToolButton4"));
  const DialogSeen& seen = answerer.Seen();
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.folder, Documents());
  EXPECT_EQ(seen.offeredName, "");
  EXPECT_EQ(seen.filterShown, "Text (*.txt)");
  EXPECT_EQ(seen.defaultSuffix, "txt");
  EXPECT_TRUE(seen.asksBeforeReplacing);
  EXPECT_EQ(ReadAll(Documents("results.txt")), kTypicalFile);
  EXPECT_EQ(Named<TSaveDialog>("SaveDialog1")->fileName(), Documents("results.txt"));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), kTypicalResults);
}

// The next Save, from the menu, offers the file chosen last in its folder;
// taking it again asks before the file is replaced.
TEST_F(SaveWindowTest, NextSaveOffersTheLastFileAgainAndAsksBeforeReplacing) {
  const QString folder = home_.Path("models");
  ASSERT_TRUE(QDir().mkpath(folder));
  // The first choice: a full name in another folder.
  {
    SaveDialogAnswerer answerer(folder + "/ships.txt");
    ChooseMenuItem(Named<QMenu>("Opcje1"), Named<QAction>("Zapiszdopliku1"));
    ASSERT_TRUE(answerer.Seen().shown);
  }
  Named<QPlainTextEdit>("Memo2")->appendPlainText("1 in = 25.400 mm");
  // Not replacing keeps the file; replacing writes the list as it is now.
  for (const auto replace : {QMessageBox::No, QMessageBox::Yes}) {
    SaveDialogAnswerer answerer("ships.txt", replace);
    ClickToolButton(Named<QAction>("ToolButton4"));
    const DialogSeen& seen = answerer.Seen();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.folder, folder);
    EXPECT_EQ(seen.offeredName, "ships.txt");
    EXPECT_TRUE(seen.question.contains("ships.txt")) << seen.question.toStdString();
    EXPECT_EQ(ReadAll(folder + "/ships.txt"),
              replace == QMessageBox::No ? kTypicalFile : kTypicalFile + "1 in = 25.400 mm\r\n");
  }
}

// Cancelling writes nothing and forgets nothing.
TEST_F(SaveWindowTest, CancelWritesNothing) {
  SaveDialogAnswerer answerer(std::nullopt);
  ClickToolButton(Named<QAction>("ToolButton4"));
  ASSERT_TRUE(answerer.Seen().shown);
  EXPECT_EQ(QDir(Documents()).entryList(QDir::Files), QStringList());
  EXPECT_EQ(Named<TSaveDialog>("SaveDialog1")->fileName(), "");
}

struct SaveErrorCase {
  const char* name;
  QString answer;  // in the documents folder
  QString boxText;
  bool limitFileSize;
};

// Errors end in the error box; the list stays as it was, and a file that
// could not be written in full is not left behind.
TEST_F(SaveWindowTest, ErrorsEndInTheErrorBox) {
  WriteAll(Documents("plain"), "x");
  Named<QPlainTextEdit>("Memo2")->setPlainText(QString::fromLatin1(ManyLines()).replace("\r\n", "\n").trimmed());
  const QString results = Named<QPlainTextEdit>("Memo2")->toPlainText();
  const SaveErrorCase cases[] = {
      {"folder is a file", "plain/results.txt",
       "Cannot create file \"" + Documents("plain/results.txt") + "\". Not a directory.", false},
      {"write fails", "results.txt", "Stream write error. File too large.", true},
  };
  for (const SaveErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<FileSizeLimit> limit;
    if (c.limitFileSize) {
      limit.emplace(kSmallFileLimit);
      if (!limit->Active()) continue;
    }
    SaveDialogAnswerer answerer(Documents(c.answer));
    ErrorBoxCloser closer;
    ClickToolButton(Named<QAction>("ToolButton4"));
    limit.reset();
    ASSERT_TRUE(answerer.Seen().shown);
    ASSERT_TRUE(closer.Seen().shown);
    EXPECT_EQ(closer.Seen().title, "Tarvenix");
    EXPECT_EQ(closer.Seen().text, c.boxText);
    EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), results);
    EXPECT_FALSE(QFile::exists(Documents(c.answer)));
  }
  EXPECT_EQ(QDir(Documents()).entryList(QDir::Files | QDir::Hidden), QStringList({"plain"}));
}

// A name containing '"' is saved under exactly that name (".txt" added
// when it has no extension), and the question before replacing a file
// names that file.
TEST_F(SaveWindowTest, NameWithQuotesIsSavedUnderThatName) {
  struct Case {
    QString typed;
    QString saved;
  };
  const Case cases[] = {
      {"a\"b", "a\"b.txt"}, {"\"ships\" \"boats\"", "\"ships\" \"boats\".txt"}, {"plan \"B\".log", "plan \"B\".log"}};
  QStringList saved;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    SaveDialogAnswerer answerer(c.typed);
    ClickToolButton(Named<QAction>("ToolButton4"));
    ASSERT_TRUE(answerer.Seen().shown);
    EXPECT_EQ(ReadAll(Documents(c.saved)), kTypicalFile);
    EXPECT_EQ(Named<TSaveDialog>("SaveDialog1")->fileName(), Documents(c.saved));
    saved << c.saved;
  }
  saved.sort();
  EXPECT_EQ(QDir(Documents()).entryList(QDir::Files | QDir::Hidden), saved);

  Named<QPlainTextEdit>("Memo2")->appendPlainText("1 in = 25.400 mm");
  SaveDialogAnswerer answerer("a\"b");
  ClickToolButton(Named<QAction>("ToolButton4"));
  ASSERT_TRUE(answerer.Seen().shown);
  EXPECT_TRUE(answerer.Seen().question.contains("a\"b.txt")) << answerer.Seen().question.toStdString();
  EXPECT_EQ(ReadAll(Documents("a\"b.txt")), kTypicalFile + "1 in = 25.400 mm\r\n");
  EXPECT_EQ(QDir(Documents()).entryList(QDir::Files | QDir::Hidden), saved);
}

// After a save that failed, the next Save opens in the folder of the file
// saved last, offering the name chosen last.
TEST_F(SaveWindowTest, NextSaveOpensInTheFolderOfTheFileSavedLast) {
  const QString saved = home_.Path("models");
  const QString failed = home_.Path("drafts");
  ASSERT_TRUE(QDir().mkpath(saved));
  ASSERT_TRUE(QDir().mkpath(failed));
  {
    SaveDialogAnswerer answerer(saved + "/ships.txt");
    ClickToolButton(Named<QAction>("ToolButton4"));
    ASSERT_TRUE(answerer.Seen().shown);
  }
  Named<QPlainTextEdit>("Memo2")->setPlainText(QString::fromLatin1(ManyLines()).replace("\r\n", "\n").trimmed());
  {
    const FileSizeLimit limit(kSmallFileLimit);
    if (!limit.Active()) GTEST_SKIP() << "the file size limit cannot be set here";
    SaveDialogAnswerer answerer(failed + "/boats.txt");
    ErrorBoxCloser closer;
    ClickToolButton(Named<QAction>("ToolButton4"));
    ASSERT_TRUE(answerer.Seen().shown);
    ASSERT_TRUE(closer.Seen().shown);
    EXPECT_EQ(closer.Seen().text, "Stream write error. File too large.");
  }
  SaveDialogAnswerer answerer(std::nullopt);
  ClickToolButton(Named<QAction>("ToolButton4"));
  ASSERT_TRUE(answerer.Seen().shown);
  EXPECT_EQ(answerer.Seen().folder, saved);
  EXPECT_EQ(answerer.Seen().offeredName, "boats.txt");
}

}  // namespace
}  // namespace tarvenix::testing
