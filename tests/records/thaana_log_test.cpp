// SPDX-License-Identifier: GPL-3.0-or-later
// A log kept in Dhivehi: names in Thaana, in Latin letters and mixed, through the CSV and the
// filter panel's search.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "records/records_fixture.h"

namespace kelvaro::test {
namespace {

constexpr const char* kThaanaLog = KELVARO_SOURCE_DIR "/tests/assets/thaana_log.csv";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ThaanaLog : ::testing::Test {
  ThaanaLog() {
    app.importer.ImportCSV(kThaanaLog);
    app.Frames(1);
  }
  TempDir dir;
  RecordsApp app{dir.File("data")};
};

// Imported and exported again, the file comes back byte for byte.
TEST_F(ThaanaLog, TheExportGivesBackTheImportedFileByteForByte) {
  ASSERT_EQ(app.All().size(), 6u) << app.LastBanner();
  app.exporter.ExportRecords();
  EXPECT_EQ(ReadFile(app.files.DataFolder() + "/ExportTrips_20082024.csv"), ReadFile(kThaanaLog));
}

// A word of a name finds every entry that holds it, Thaana or Latin, wherever it stands in the
// name; the wildcards of SQL's LIKE are plain characters.
TEST_F(ThaanaLog, AWordOfTheDetailsFindsTheEntriesThatHoldIt) {
  FilterRecords& filter = app.filter;
  filter.LoadFilterPanel();
  EXPECT_FALSE(filter.SearchDetailsBtn.interactable());
  filter.DetailsInput.SetText("   ");
  EXPECT_FALSE(filter.SearchDetailsBtn.interactable());

  struct Case {
    const char* typed;
    std::vector<std::string> lines;  // the entries' numbers listed, in order
  };
  const Case cases[] = {
      {"\u078a\u07a6\u0785\u07aa", {"1 ", "3 ", "4 ", "6 "}},  // the second word of most names
      {"\u078c\u07ac\u0794\u07ae", {"5 "}},                    // an expense
      {"hulhum", {"2 ", "3 "}},                                // Latin, in either case
      {" Hulhumal\u00e9 ", {"3 "}},                            // the mixed name's Latin end
      {"\u2192 Hulhu", {"3 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    filter.DetailsInput.SetText(c.typed);
    ASSERT_TRUE(filter.SearchDetailsBtn.interactable());
    filter.SearchDetailsBtn.Click();
    std::istringstream status(filter.StatusText.text());
    std::string line;
    std::getline(status, line);
    EXPECT_NE(line.find(": " + std::to_string(c.lines.size())), std::string::npos) << line;
    for (const std::string& number : c.lines) {
      ASSERT_TRUE(std::getline(status, line));
      EXPECT_EQ(line.rfind(number, 0), 0u) << line;
    }
  }
  // The mixed name is listed whole, with its date.
  filter.DetailsInput.SetText("\u2192");
  filter.SearchDetailsBtn.Click();
  EXPECT_NE(filter.StatusText.text().find(
                "3 \u00b7 05 Aug 2024 \u00b7 \u0789\u07a7\u078d\u07ac \u078a\u07a6\u0785\u07aa "
                "\u2192 Hulhumal\u00e9"),
            std::string::npos)
      << filter.StatusText.text();

  for (const char* typed : {"%", "_", "\\", "'", "Fuel"}) {
    SCOPED_TRACE(typed);
    filter.DetailsInput.SetText(typed);
    filter.SearchDetailsBtn.Click();
    EXPECT_EQ(filter.StatusText.text(), std::string("No entries with \"") + typed + "\"");
    EXPECT_EQ(app.LastBanner(), std::string("NOT FOUND / No entries with \"") + typed + "\"");
  }
}

// Many matches: the first few are listed and the rest counted.
TEST_F(ThaanaLog, ManyMatchesListTheFirstAndCountTheRest) {
  std::vector<TripEntry> more;
  for (int i = 0; i < 20; ++i)
    more.push_back(
        Trip("20082024", "Harbour run " + std::to_string(i), "08:00", "09:00", 60, 0, 10));
  app.Store(more);
  app.filter.DetailsInput.SetText("harbour");
  app.filter.SearchDetailsBtn.Click();
  const std::string text = app.filter.StatusText.text();
  EXPECT_EQ(text.rfind("Entries with \"harbour\": 20\n7 ", 0), 0u) << text;
  EXPECT_NE(text.find("\n\u2026 and 12 more"), std::string::npos) << text;
}

}  // namespace
}  // namespace kelvaro::test
