// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_log.h"

#include <QString>
#include <QtGlobal>
#include <atomic>

namespace kelvaro {

namespace {

// Atomic because Qt may call Handle from any thread; null makes Handle drop the message.
std::atomic<Log*> target{nullptr};

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  Log* log = target.load();
  if (!log) return;
  std::string text = "Qt: " + message.toStdString();
  if (context.file && *context.file)
    text += " (" + std::string(context.file) + ":" + std::to_string(context.line) + ")";
  switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
      log->Info(text);
      break;
    case QtWarningMsg:
      log->Warning(text);
      break;
    case QtCriticalMsg:
    // Qt ends the program after a fatal message's handler returns, so this line is logged first.
    case QtFatalMsg:
      log->Error(text);
      break;
  }
}

}  // namespace

void RouteQtMessagesTo(Log* log) {
  // Stored before the handler is installed, so its first message finds the log. Null brings back
  // Qt's default handler.
  target.store(log);
  qInstallMessageHandler(log ? Handle : nullptr);
}

}  // namespace kelvaro
