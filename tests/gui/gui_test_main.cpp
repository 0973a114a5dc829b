// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests run headless on Qt's offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>

namespace {

// The offscreen platform reports every window operation it leaves out
// (raise, keyboard grab, ...); those notes say nothing about the program.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
