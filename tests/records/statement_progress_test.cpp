// SPDX-License-Identifier: GPL-3.0-or-later
// The statement's drawing reports a step a page, and a stop from its listener ends it with no
// file left at the statement's place or beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/records_fixture.h"
#include "records/statement_pdf.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

TEST(StatementProgress, AStepAPageAndAStopLeavesNoFile) {
  test::TempDir dir;
  test::RecordsApp app(dir.File("data"));
  std::vector<TripEntry> entries;
  for (int i = 1; i <= 200; ++i) {
    TripEntry e = test::Trip("05082024", "Row " + std::to_string(i), "08:00", "09:00", 60, 0, 10);
    e.TripID = i;
    entries.push_back(e);
  }
  const StatementHeader header{"Ahmed Naseem", "P-4471", "20417", "August 2024", "Made today"};
  std::vector<double> steps;
  const std::string path = dir.File("Statement_082024.pdf");
  const StatementResult drawn =
      WriteStatementPdf(path, header, entries, app.services.culture, {}, [&](double f) {
        steps.push_back(f);
        return true;
      });
  ASSERT_TRUE(drawn.ok) << drawn.error;
  ASSERT_GT(drawn.pages, 2);
  ASSERT_EQ(steps.size(), static_cast<size_t>(drawn.pages));
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i], steps[i - 1]) << i;
  EXPECT_DOUBLE_EQ(steps.back(), 1);

  int pages = 0;
  const std::string stopped = dir.File("Statement_092024.pdf");
  const StatementResult cut = WriteStatementPdf(stopped, header, entries, app.services.culture, {},
                                                [&](double) { return ++pages < 2; });
  EXPECT_FALSE(cut.ok);
  EXPECT_EQ(pages, 2);
  EXPECT_FALSE(fs::exists(stopped));
  EXPECT_FALSE(fs::exists(stopped + ".part"));
}

}  // namespace
}  // namespace kelvaro
