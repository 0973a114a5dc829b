// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog in a process of its own (save_dialog_probe): what it
// leaves in a fresh user's folders, which files it opens while it lists a
// folder, and whether listing /proc lets it go on.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace tarvenix::testing {
namespace {

// A bound against a dialog that hangs, not a time the dialog must keep.
constexpr int kProbeBoundMs = 60000;

struct ProbeRun {
  bool ended = false;  // false: it did not end within the bound and was killed
  int exitCode = -1;
  QByteArray errors;
};

ProbeRun RunProbe(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(TARVENIX_SAVE_DIALOG_PROBE), arguments);
  if (!probe.waitForStarted()) return {};
  ProbeRun run;
  run.ended = probe.waitForFinished(kProbeBoundMs);
  if (!run.ended) {
    probe.kill();
    probe.waitForFinished();
  }
  run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
  run.errors = probe.readAllStandardError();
  return run;
}

// A fresh user: HOME with an empty documents, configuration and data
// folder, named in the environment the way the desktop names them.
struct FreshUser {
  FreshUser() {
    for (const char* folder : {"Documents", ".config", ".local/share"}) QDir(home.path()).mkpath(folder);
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
  }
  QTemporaryDir home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

QStringList EverythingIn(const QString& folder) {
  QStringList entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) entries << QDir(folder).relativeFilePath(it.next());
  entries.sort();
  return entries;
}

// Nothing is kept between runs: after a save through the dialog, the
// user's folders hold the saved file and nothing else new.
TEST(SaveDialog, SavingKeepsNothingInTheUsersFolders) {
  const FreshUser user;
  const QStringList before = EverythingIn(user.home.path());
  const ProbeRun run = RunProbe({"save", "results"}, user.environment);
  ASSERT_TRUE(run.ended);
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  QStringList expected = before;
  expected << "Documents/results.txt";
  expected.sort();
  EXPECT_EQ(EverythingIn(user.home.path()), expected);
}

// Opens of the entries of a folder, as inotify reports them.
class OpenWatch {
 public:
  explicit OpenWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
  }
  ~OpenWatch() {
    if (fd_ >= 0) close(fd_);
  }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;
  bool Active() const { return fd_ >= 0; }
  // The names of the entries opened so far (the folder itself left out).
  QStringList Opened() const {
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) names << QString::fromLocal8Bit(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    names.removeDuplicates();
    return names;
  }

 private:
  int fd_;
};

// The dialog tells the types of the files it lists from their names: it
// opens none of them, not even those whose name tells nothing.
TEST(SaveDialog, ListsAFolderWithoutOpeningItsFiles) {
  QTemporaryDir folder;
  for (const char* name : {"notes", "drawing", "model.txt", "old.bak"}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("5000 mm = 100.000 mm\r\n");
  }
  const OpenWatch watch(folder.path());
  ASSERT_TRUE(watch.Active());
  const FreshUser user;
  const ProbeRun run = RunProbe({"browse", folder.path()}, user.environment);
  ASSERT_TRUE(run.ended);
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(watch.Opened(), QStringList());
}

// Typing /proc into the dialog lists it, and the dialog goes on: nothing in
// it (such as /proc/kmsg, which waits for kernel messages) is read.
TEST(SaveDialog, ListsProcAndGoesOn) {
  const FreshUser user;
  const ProbeRun run = RunProbe({"browse", "/proc"}, user.environment);
  EXPECT_TRUE(run.ended) << "the dialog hung while listing /proc";
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
}

}  // namespace
}  // namespace tarvenix::testing
