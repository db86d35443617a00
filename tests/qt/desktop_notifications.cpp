// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop notifications against a real notification daemon (dunst) on a session bus of
// their own: run under dbus-run-session and a virtual X server. A notification reaches the
// daemon, its default action comes back to the app (which shows its card again), and
// clearing closes it.
#include "desktop_notifications.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/child_process.h"

namespace kelvaro {
namespace {

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

bool SpinUntil(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

TEST(DesktopNotifications, ReachTheDaemonAndTheirDefaultActionComesBack) {
  if (!QDBusConnection::sessionBus().isConnected())
    GTEST_SKIP() << "no session bus: run under dbus-run-session";
  // dunst takes the notification service's name on this bus.
  test::ChildProcess daemon("/usr/bin/dunst", {});
  ASSERT_TRUE(SpinUntil([] {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.Notifications"));
  })) << "dunst did not take the notification service";

  Log log;
  DesktopNotifications notifications;
  notifications.AttachLog(&log);
  notifications.SetAlways(true);
  int taps = 0;
  PushNotification n;
  n.topic = "kelvaro-test-42";
  n.message = "Lorry 42: proceed to gate 3";
  n.priority = 5;
  notifications.Show(n, [&] { ++taps; });
  ASSERT_TRUE(SpinUntil([&] { return notifications.OpenCount() == 1; }))
      << (log.Lines().empty() ? "" : log.Lines().back().text);
  ASSERT_TRUE(SpinUntil([] { return Output("dunstctl count displayed") == "1"; }));

  // A click on it (the daemon's default action) comes back to the app.
  Output("dunstctl action 0");
  ASSERT_TRUE(SpinUntil([&] { return taps == 1; }));
  EXPECT_EQ(notifications.OpenCount(), 0u);

  notifications.Show(n, [&] { ++taps; });
  ASSERT_TRUE(SpinUntil([&] { return notifications.OpenCount() == 1; }));
  ASSERT_TRUE(SpinUntil([] { return Output("dunstctl count displayed") == "1"; }));
  notifications.CloseAll();
  EXPECT_TRUE(SpinUntil([] { return Output("dunstctl count displayed") == "0"; }));
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
