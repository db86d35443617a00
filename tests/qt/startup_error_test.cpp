// SPDX-License-Identifier: GPL-3.0-or-later
// The window app over a salat.db that is not a database: the failure screen is drawn over
// everything, and its "Start a new log" keeps the old file and brings up the sign-in panel.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <filesystem>
#include <fstream>

#include "app_fixture.h"

namespace kelvaro::test {
namespace {

TEST(WindowStartupError, TheScreenCoversTheWindowAndANewLogKeepsTheOldFile) {
  TempDir data;
  std::ofstream(data.File("salat.db")) << "these bytes are no SQLite database";
  RunningApp run(data.path());
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.StartupErrorPanel"); }));
  EXPECT_EQ(run.TextOf("MainScript.StartupErrorTitle"), "Your log cannot be opened");
  EXPECT_TRUE(
      run.TextOf("MainScript.StartupErrorText").contains(QString::fromStdString(data.path())));
  EXPECT_FALSE(run.Shown("MainScript.LoginPanel"));
  EXPECT_FALSE(run.Shown("MainScript.StartupBackupBtn"));
  // It fills the window, so nothing under it can be reached.
  QQuickItem* panel = run.Item("MainScript.StartupErrorPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->width(), run.window().window()->width());
  EXPECT_EQ(panel->height(), run.window().window()->height());

  run.WaitStill("MainScript.StartupNewLogBtn");
  run.Tap("MainScript.StartupNewLogBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.ProceedBtn"); }));
  EXPECT_FALSE(run.Shown("MainScript.StartupErrorPanel"));
  bool kept = false;
  for (const auto& entry : std::filesystem::directory_iterator(data.path()))
    kept |= entry.path().filename().string().rfind("salat.db.damaged-", 0) == 0;
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace kelvaro::test
