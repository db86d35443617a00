// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backup/archive.h"
#include "platform/sqlite.h"
#include "storage/trip_table.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

// The date range as SQL's MIN and MAX over "yyyyMMdd" texts give it: what a backup's summary
// has always said, unreadable dates (and unreadable ends) included.
std::pair<std::optional<DateTime>, std::optional<DateTime>> RangeBySql(SqliteDb& db) {
  // Stored dates are day, month, year: "15032024" becomes "20240315", so the order of the texts is
  // the order of the days.
  const std::string key = "substr(Date, 5, 4) || substr(Date, 3, 2) || substr(Date, 1, 2)";
  // length counts characters, not bytes, so the date with two Arabic digits also has eight; the
  // GLOB test turns it away because it allows 0 to 9 only. A NULL date fails the conditions too.
  SqliteStatement range(db, "SELECT MIN(" + key + "), MAX(" + key +
                                ") FROM TripEntry WHERE length(Date) = 8 AND Date NOT GLOB "
                                "'*[^0-9]*'");
  // MIN and MAX over no rows still give one row, holding NULLs, so Step alone does not show an
  // empty range.
  if (!range.Step() || range.IsNull(0)) return {};
  auto read = [](const std::string& t) -> std::optional<DateTime> {
    const int y = std::stoi(t.substr(0, 4)), m = std::stoi(t.substr(4, 2)),
              d = std::stoi(t.substr(6, 2));
    // Each end is judged by itself. "31022025" sorts last as 20250231, which is no day, so the
    // range has a start and no end; the next best date is not tried.
    if (!DateTime::IsValid(y, m, d)) return std::nullopt;
    return DateTime{y, m, d};
  };
  return {read(range.Text(0)), read(range.Text(1))};
}

TEST(BackupSummary, DateRangeIsTheEarliestAndLatestStoredDayAsItAlwaysWas) {
  const std::vector<std::vector<std::optional<std::string>>> logs = {
      {},
      {std::nullopt, "", "1503202", "15-03-2024", "150320245",
       "\xD9\xA1\xD9\xA5"
       "032024"},
      {"15032024", "01012023", "28122024", "01012023", std::nullopt, "2024-03-15", "x1032024"},
      {"15032024", "31022025"},  // the latest does not read as a day: no end
      {"00002024", "15032024"},  // nor the earliest
      {"05061999"},
  };
  for (const auto& dates : logs) {
    test::TempDir dir;
    const std::string path = dir.File("salat.db");
    {
      SqliteDb db(path, SqliteDb::Mode::ReadWriteCreate);
      CreateTripTable(db);
      SqliteStatement insert(db, "INSERT INTO TripEntry (Date, Amount) VALUES (?, 1)");
      for (const auto& date : dates) {
        insert.Bind(1, date);
        insert.Run();
        // SQLite refuses to bind to a statement that has run and not been reset.
        insert.Reset();
      }
    }
    SqliteDb db(path, SqliteDb::Mode::ReadOnly);
    const auto expected = RangeBySql(db);
    const backup::Summary summary = backup::SummarizeDatabase(path);
    EXPECT_EQ(summary.firstDate, expected.first) << ::testing::PrintToString(dates);
    EXPECT_EQ(summary.lastDate, expected.second) << ::testing::PrintToString(dates);
    // Every row counts, whether or not its date reads.
    EXPECT_EQ(summary.entries, static_cast<int>(dates.size()));
    // Only one log has seven rows. Fixed dates here catch an error that the query above and the
    // summary might share.
    if (dates.size() == 7) {
      EXPECT_EQ(summary.firstDate, (DateTime{2023, 1, 1}));
      EXPECT_EQ(summary.lastDate, (DateTime{2024, 12, 28}));
    }
  }
}

}  // namespace
}  // namespace kelvaro
