// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the setup panel's backup block, the restore question and the undo offer,
// drawn as in screenshots.cpp and saved beside the build: the block is reached by scrolling
// the setup panel, a backup is made and shared, and restoring it asks before it replaces.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <filesystem>

#include "app_fixture.h"
#include "platform/sqlite.h"
#include "records_fixture.h"
#include "shots.h"

namespace kelvaro::test {
namespace {

// Scrolls the Flickable that holds `item` until the item's bottom is in view.
void ScrollIntoView(QQuickItem* item) {
  ASSERT_NE(item, nullptr);
  for (QQuickItem* p = item; p; p = p->parentItem())
    if (p->inherits("QQuickFlickable")) {
      auto* content = p->property("contentItem").value<QQuickItem*>();
      const qreal bottom = item->mapToItem(content, QPointF(0, item->height())).y();
      p->setProperty("contentY", std::max<qreal>(0, bottom + 24 - p->height()));
      return;
    }
}

// The item lies wholly inside the window and is at least a finger's height.
void ExpectReachable(RunningApp& run, const char* path) {
  QQuickItem* item = run.Item(path);
  ASSERT_NE(item, nullptr) << path;
  const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  const QRectF window(0, 0, run.window().window()->width(), run.window().window()->height());
  EXPECT_TRUE(window.contains(r)) << path;
  EXPECT_GE(r.height(), 44) << path;
}

TEST(Screenshots, SetupPanelBackupRestoreQuestionAndUndo) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  StoreSampleLog(run.app());

  // Trip setup is in the history's overflow menu.
  run.Tap("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.HistoryMenuButton"); }));
  run.Settle();
  run.Tap("Trips.HistoryMenuButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripConfigButton.MenuEntry"); }));
  run.Tap("Trips.TripConfigButton.MenuEntry");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Backup.BackUpNowButton"); }));
  run.Settle();  // laid out before it is scrolled to
  ScrollIntoView(run.Item("Backup.RestoreBackupButton"));
  run.Settle();
  Shoot(window, "setup-backup.png");
  ExpectReachable(run, "Backup.BackUpNowButton");
  ExpectReachable(run, "Backup.RestoreBackupButton");
  EXPECT_FALSE(run.Shown("Backup.UndoReplaceButton"));

  {
    // Held by another connection, the log keeps the worker's copy waiting: the cover stays.
    SqliteDb holder(run.app().files().DataFolder() + "/salat.db", SqliteDb::Mode::ReadWrite);
    holder.Exec("BEGIN EXCLUSIVE");
    run.Tap("Backup.BackUpNowButton");
    ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Backup.BackupCancelButton"); }));
    run.SettleScreens();
    Shoot(window, "backup-progress.png");
    EXPECT_TRUE(run.TextOf("Backup.BackupProgressText").startsWith("Backing up… "));
    ExpectReachable(run, "Backup.BackupCancelButton");
    run.Tap("Backup.BackupCancelButton");
    holder.Exec("ROLLBACK");
  }
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Backup.BackupProgressPanel"); }));
  EXPECT_FALSE(run.Shown("ShareSheet"));  // nothing was written to share
  ASSERT_TRUE(DismissBanner(run));

  run.Tap("Backup.BackUpNowButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("ShareSheet"); }));
  EXPECT_FALSE(run.Shown("Backup.BackupProgressPanel"));
  run.Settle();
  run.Tap("ShareSheet.Close");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("ShareSheet"); }));
  std::string zip;
  for (const auto& entry : std::filesystem::directory_iterator(run.app().files().DataFolder()))
    if (entry.path().extension() == ".zip") zip = entry.path().string();
  ASSERT_FALSE(zip.empty());

  // As the file picker answers with the backup's path.
  run.app().backup().Restore(zip);
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("RestoreConfirmDialog"); }));
  run.Settle();
  Shoot(window, "restore-question.png");
  EXPECT_TRUE(run.Item("RestoreConfirmDialog.Summary")
                  ->property("text")
                  .toString()
                  .startsWith("Entries: 3\nDates: "));
  ExpectReachable(run, "RestoreConfirmDialog.Yes");
  ExpectReachable(run, "RestoreConfirmDialog.No");
  run.Tap("RestoreConfirmDialog.Yes");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Backup.UndoReplaceButton"); }));
  EXPECT_FALSE(run.Shown("RestoreConfirmDialog"));
  ASSERT_TRUE(DismissBanner(run));
  ScrollIntoView(run.Item("Backup.UndoReplaceButton"));
  run.Settle();
  Shoot(window, "setup-undo.png");
  ExpectReachable(run, "Backup.UndoReplaceButton");
  EXPECT_TRUE(run.TextOf("Backup.UndoReplaceButton")
                  .startsWith("Bring back the log from before the restore of "));
}

}  // namespace
}  // namespace kelvaro::test
