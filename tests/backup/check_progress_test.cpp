// SPDX-License-Identifier: GPL-3.0-or-later
// The log's check in a backup reports how far it has got in steps (the integrity check, then
// each batch of rows copied), and a stop from its listener ends it with nothing left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "backup/log_check.h"
#include "platform/sqlite.h"
#include "storage/trip_table.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

// A log of the app's own table with `rows` entries.
void MakeLog(const std::string& path, int rows) {
  SqliteDb db(path, SqliteDb::Mode::ReadWriteCreate);
  CreateTripTable(db);
  SqliteTransaction transaction(db);
  SqliteStatement insert(db, "INSERT INTO TripEntry (TripID, Details) VALUES (?, ?)");
  for (int i = 1; i <= rows; ++i) {
    insert.Reset();
    insert.Bind(1, i).Bind(2, "Row " + std::to_string(i));
    insert.Run();
  }
  transaction.Commit();
}

TEST(LogCheckProgress, StepsRiseToTheEndAndAStopLeavesNoRebuiltLog) {
  test::TempDir dir;
  const std::string log = dir.File("salat.db");
  MakeLog(log, 12'001);  // three batches and a row
  std::vector<double> steps;
  const auto checked = backup::CheckAndRebuildLog(log, dir.File("rebuilt.db"), [&](double f) {
    steps.push_back(f);
    return true;
  });
  ASSERT_TRUE(checked) << checked.error();
  ASSERT_FALSE(steps.empty());
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i], steps[i - 1]) << i;
  EXPECT_DOUBLE_EQ(steps.back(), 1);
  std::vector<double> distinct(steps.begin(), steps.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_GE(distinct.size(), 5u);  // the integrity check's end and four batches
  {
    SqliteDb rebuilt(dir.File("rebuilt.db"), SqliteDb::Mode::ReadOnly);
    SqliteStatement count(rebuilt, "SELECT COUNT(*), MAX(TripID) FROM TripEntry");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 12'001);
    EXPECT_EQ(count.Int(1), 12'001);
  }

  // Stopped after the first batch: the check fails and the half-copied log goes.
  int batches = 0;
  const auto stopped = backup::CheckAndRebuildLog(
      log, dir.File("stopped.db"), [&](double f) { return f <= 0.2 || ++batches < 1; });
  ASSERT_FALSE(stopped);
  EXPECT_EQ(stopped.error(), "The check was stopped.");
  EXPECT_EQ(batches, 1);
  EXPECT_FALSE(fs::exists(dir.File("stopped.db")));
}

}  // namespace
}  // namespace kelvaro
