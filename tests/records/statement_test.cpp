// SPDX-License-Identifier: GPL-3.0-or-later
// The month's statement, written as a PDF and read back with pdftotext.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/culture.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "records/month_statement.h"
#include "records/records_fixture.h"
#include "records/statement_pdf.h"
#include "support/test_language.h"

namespace kelvaro::test {
namespace {

// Passes the statement's requests on to the app's recorded links, except the shown month, which
// comes from the real history. Choosing a month there therefore decides what the statement button
// exports.
struct StatementLinks : MonthStatement::Links {
  explicit StatementLinks(RecordsApp& app) : a(app) {}
  BusyOverlay::Hold HoldBusy() override { return a.links.HoldBusy(); }
  void ShowNotification(const std::string& title, const std::string& message) override {
    a.links.ShowNotification(title, message);
  }
  std::string ShortCode() override { return a.links.ShortCode(); }
  std::string ShownHistoryMonth() override { return a.history.shownMonth(); }
  RecordsApp& a;
};

struct StatementApp {
  StatementApp()
      : app(dir.path()), links(app), statement(app.services, *app.salat, app.share, links) {
    app.services.prefs.SetString("driver", "Ahmed Naseem");
    app.services.prefs.SetString("vehicle", "P-4471");
    app.shortCode = "20417";
    // The built Thaana font, where the app finds it among its assets.
    std::filesystem::create_directories(app.files.AssetsFolder());
    std::filesystem::create_directory_symlink(KELVARO_ASSETS_DIR "/fonts",
                                              Files::Join(app.files.AssetsFolder(), "fonts"));
  }
  TempDir dir;
  RecordsApp app;
  StatementLinks links;
  MonthStatement statement;
};

// What a command prints.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

// pdftotext's reading of the file, keeping each line's layout; form feeds between pages.
std::string PdfText(const std::string& path) {
  return Output("pdftotext -layout '" + path + "' - 2>&1");
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The line of the text that holds `needle`.
std::string LineWith(const std::string& text, const std::string& needle) {
  const size_t at = text.find(needle);
  if (at == std::string::npos) return "";
  // On the first line rfind returns npos, and adding 1 wraps it to 0, the start of the text. On a
  // last line without a newline, the oversized length is cut off by substr.
  const size_t begin = text.rfind('\n', at) + 1;
  return text.substr(begin, text.find('\n', at) - begin);
}

// A damaged log's amounts (infinite, not a number, far beyond any fare) are held at a bound:
// the month's sums stay finite figures instead of overflowing.
TEST(MonthStatement, TotalsOfDamagedAmountsStayInRange) {
  std::vector<TripEntry> entries;
  for (float amount : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::quiet_NaN(), 12.5f}) {
    entries.push_back(Trip("02082024", "Damaged", "10:00", "11:00", 60, 0, amount, false));
    entries.push_back(Expense("03082024", "Damaged", amount));
  }
  const StatementTotals totals = TotalsOf(entries);
  EXPECT_EQ(totals.trips, 4);
  EXPECT_EQ(totals.incomeCents, 1'250);  // +bound, -bound, 0 and 12.50
  EXPECT_EQ(totals.expenseCents, 1'250);
  EXPECT_EQ(totals.unpaidCents, totals.incomeCents);
}

TEST(MonthStatement, HoldsEachEntryOfTheMonthAndItsTotalsAndIsShared) {
  StatementApp s;
  TripEntry crane = Trip("14082024", "Crane at the north harbour", "10:00", "11:00", 60, 0, 60.0f);
  crane.ExtraChargeAmount = 25.5f;
  // Entries are numbered in the order stored, so the July trip takes number 2 and the August rows
  // run 1, 3, 4, 5. July must be missing from the PDF without the others being renumbered.
  s.app.Store({Trip("02082024", "Male to Hulhumale", "07:05", "08:35", 90, 0, 1234.5f),
               Trip("31072024", "July trip", "09:00", "10:00", 60, 0, 70.0f),
               Trip("10082024", "Night run", "22:00", "23:15", 0, 75, 112.25f, false), crane,
               Expense("12082024", "Fuel", 40.1f)});
  // Goes through the registered operation and not the statement object, so the registration, the
  // argument and the answer's "file" field are tested too.
  const Operation* op = s.app.services.ops.Find("Trips.ExportMonthStatement");
  ASSERT_NE(op, nullptr);
  const nlohmann::json answer = (*op)({"August 2024"});
  const std::string path = s.dir.File("Statement_082024.pdf");
  EXPECT_EQ(answer["file"], path);
  ASSERT_TRUE(std::filesystem::exists(path));
  // No partial file may remain beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  ASSERT_EQ(s.app.share.shared().size(), 1u);
  EXPECT_EQ(s.app.share.shared()[0].file, path);

  const std::string text = PdfText(path);
  for (const char* heading : {"August 2024", "Ahmed Naseem", "P-4471", "20417", "Page 1 of 1"})
    EXPECT_NE(text.find(heading), std::string::npos) << heading << "\n" << text;
  EXPECT_EQ(text.find("July trip"), std::string::npos);
  // One line per entry: number, date, details, times, minutes, amount, paid or not.
  struct Line {
    const char* details;
    std::vector<std::string> parts;
  };
  // Each part is looked for anywhere in its line, so column order is not checked. The crane row
  // shows fare plus extra charge, 60.00 + 25.50 = 85.50, and the expense row shows a negative
  // amount with "Expense" in place of paid or unpaid.
  const Line lines[] = {
      {"Male to Hulhumale", {"1", "02 Aug 2024", "07:05", "08:35", "90", "1,234.50", "Paid"}},
      {"Night run", {"3", "10 Aug 2024", "22:00", "23:15", "75", "112.25", "Unpaid"}},
      {"Crane at the north", {"4", "14 Aug 2024", "60", "85.50", "Paid"}},
      {"Fuel", {"5", "12 Aug 2024", "-40.10", "Expense"}},
  };
  for (const Line& l : lines) {
    const std::string line = LineWith(text, l.details);
    for (const std::string& part : l.parts)
      EXPECT_NE(line.find(part), std::string::npos) << part << " in: " << line;
  }
  // Income is 1,234.50 + 112.25 + 85.50 = 1,432.25, with the extra charge and the unpaid trip
  // included; less 40.10 this leaves 1,392.15. Day minutes are 90 + 60.
  const std::pair<const char*, const char*> totals[] = {
      {"Income", "1,432.25 MVR"}, {"Expense", "40.10 MVR"}, {"Profit", "1,392.15 MVR"},
      {"Day minutes", "150"},     {"Night minutes", "75"},  {"Unpaid", "112.25 MVR"},
  };
  // Words such as "Expense" and "Unpaid" also occur in the rows above, and LineWith returns the
  // first match, so the search starts at the totals heading. A missing heading makes substr throw,
  // which fails the test.
  const std::string totalsPart = text.substr(text.find("Totals for August 2024"));
  for (const auto& [label, value] : totals)
    EXPECT_NE(LineWith(totalsPart, label).find(value), std::string::npos)
        << label << ": " << LineWith(totalsPart, label);
}

TEST(MonthStatement, ThreeHundredEntriesSpanPagesEachNumbered) {
  StatementApp s;
  std::vector<TripEntry> entries;
  int64_t cents = 0;
  for (int i = 1; i <= 300; ++i) {
    const float amount = 10.0f + static_cast<float>(i % 7) + 0.25f;
    // The expected sum is kept in whole cents, free of floating-point drift. The amounts run from
    // 10.25 to 16.25 and add up to 397800 cents, or 3,978.00.
    cents += std::llround(double(amount) * 100);
    // Eight digits and the terminating zero. i % 28 + 1 stays within 1 to 28, so the day is valid:
    // 27 gives 28, and 28 gives 1.
    char date[9];
    std::snprintf(date, sizeof date, "%02d082024", i % 28 + 1);
    // The closing " ends" keeps numbers apart: without it, a search for trip 1 would also match
    // trip 10.
    entries.push_back(
        Trip(date, "Trip number " + std::to_string(i) + " ends", "08:00", "09:00", 60, 0, amount));
  }
  {
    // One commit for the lot, as an import stores them.
    SqliteTransaction bulk(*s.app.salat->Connection());
    s.app.Store(entries);
    bulk.Commit();
  }
  auto path = s.statement.ExportMonthStatement("August 2024");
  ASSERT_TRUE(path);
  const std::string text = PdfText(*path);
  for (int i = 1; i <= 300; ++i)
    EXPECT_NE(text.find("Trip number " + std::to_string(i) + " ends"), std::string::npos) << i;
  // Every page carries its number out of the whole; pdftotext ends each with a form feed.
  const int pages = static_cast<int>(std::count(text.begin(), text.end(), '\f'));
  // Guards the loop below, which would check nothing if no form feed were found.
  EXPECT_GE(pages, 4);
  for (int p = 1; p <= pages; ++p)
    EXPECT_NE(text.find("Page " + std::to_string(p) + " of " + std::to_string(pages)),
              std::string::npos)
        << p;
  EXPECT_NE(LineWith(text, "Income").find(s.app.services.culture.FormatN2(cents / 100.0)),
            std::string::npos);
}

// Entry numbers of up to six digits stay on their rows' one line, so rows keep their height:
// each number shares its line with its entry's details.
TEST(MonthStatement, LongEntryNumbersDoNotWrap) {
  StatementApp s;
  // The log's numbers go on from 999,990, as after years of entries and imports.
  s.app.Store({Trip("01082024", "First of the month", "08:00", "09:00", 60, 0, 10.0f)});
  s.app.salat->Connection()->Exec(
      "UPDATE sqlite_sequence SET seq = 999990 WHERE name = 'TripEntry'");
  std::vector<TripEntry> entries;
  for (int i = 0; i < 5; ++i)
    entries.push_back(
        Trip("02082024", "Harbour run " + std::to_string(i), "08:00", "09:00", 60, 0, 10.0f));
  s.app.Store(entries);
  auto path = s.statement.ExportMonthStatement("August 2024");
  ASSERT_TRUE(path);
  const std::string text = PdfText(*path);
  for (int i = 0; i < 5; ++i) {
    const std::string line = LineWith(text, "Harbour run " + std::to_string(i));
    EXPECT_NE(line.find(std::to_string(999991 + i)), std::string::npos) << line;
  }
}

// Details a spreadsheet in a legacy encoding or a pasted note can hold: each set is written
// whole (the rows after it, the totals, every page's "Page N of M"), with as many pages in the
// file as it counts, and each detail on one line.
TEST(MonthStatement, BadBytesAndLineBreaksNeitherCutItShortNorMiscountItsPages) {
  StatementApp s;
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a byte that is no UTF-8", "Fuel \xff paid"},
      {"half a letter", "Harbour \xc3( crane"},
      {"an overlong form and a surrogate",
       "Ov\xc0\xaf"
       "er \xed\xa0\x80 end"},
      {"runs of line breaks", "Port" + std::string(300, '\n') + "north"},
      {"runs of carriage returns", "Port" + std::string(300, '\r') + "south"},
      {"a very long detail", std::string(20'000, 'x')},
  };
  for (const auto& [name, details] : cases) {
    SCOPED_TRACE(name);
    std::vector<TripEntry> entries;
    for (int i = 1; i <= 90; ++i) {
      TripEntry e = Trip("05082024", i == 3 ? details : "Row " + std::to_string(i) + " ends",
                         "08:00", "09:00", 60, 0, 10);
      e.TripID = i;
      entries.push_back(e);
    }
    const std::string path = s.dir.File("bad.pdf");
    const StatementResult result = WriteStatementPdf(
        path, {"Driver \xff", "P-4471", "20417", "August 2024", "1 September 2024"}, entries,
        s.app.services.culture);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string text = PdfText(path);
    const int pages = static_cast<int>(std::count(text.begin(), text.end(), '\f'));
    EXPECT_EQ(pages, result.pages);
    EXPECT_EQ(pages, 2);  // the one odd row takes a line like the others
    for (int p = 1; p <= pages; ++p)
      EXPECT_NE(text.find("Page " + std::to_string(p) + " of " + std::to_string(pages)),
                std::string::npos)
          << p;
    EXPECT_NE(text.find("Row 90 ends"), std::string::npos);
    EXPECT_NE(text.find("Totals for August 2024"), std::string::npos);
  }
}

TEST(MonthStatement, AMonthThatDoesNotReadOrAFolderThatCannotBeWrittenIsToldNotShared) {
  StatementApp s;
  s.app.Store({Trip("02082024", "Male to Hulhumale", "07:05", "08:35", 90, 0, 100.0f)});
  // The month must be written as a name and a year. Called directly, a failure comes back as an
  // empty result with a banner; through the operation it is thrown as a runtime_error.
  EXPECT_FALSE(s.statement.ExportMonthStatement("2024-08"));
  EXPECT_NE(s.app.LastBanner().find("STATEMENT FAILED!"), std::string::npos);
  EXPECT_THROW((*s.app.services.ops.Find("Trips.ExportMonthStatement"))({"Agosto 2024"}),
               std::runtime_error);

  // The PDF writer on its own, into a folder that does not exist.
  const std::string nowhere = s.dir.File("missing/Statement_082024.pdf");
  // The writer does not create the missing folder but reports the failure in its result, with a
  // message.
  const StatementResult written =
      WriteStatementPdf(nowhere, {}, s.app.All(), s.app.services.culture);
  EXPECT_FALSE(written.ok);
  EXPECT_FALSE(written.error.empty());
  EXPECT_TRUE(s.app.share.shared().empty());
  // The busy overlay must be released on the failing paths as well.
  EXPECT_FALSE(s.app.Busy());
}

TEST(MonthStatement, TheStatementControlShowsOnAMonthsRowsAndMakesThatMonths) {
  StatementApp s;
  s.app.Store({Trip("02082024", "Male to Hulhumale", "07:05", "08:35", 90, 0, 100.0f),
               Trip("03032024", "March trip", "07:05", "08:35", 90, 0, 100.0f)});
  s.app.history.LoadtheTrips();
  EXPECT_FALSE(s.statement.StatementBtn.visible());
  s.app.history.OnMonthSelected("March 2024");
  EXPECT_TRUE(s.statement.StatementBtn.visible());
  s.statement.StatementBtn.Click();
  // Drawn on a worker under the cover; shared once its result is taken.
  EXPECT_TRUE(s.statement.StatementProgressPanel.visible());
  EXPECT_TRUE(s.app.share.shared().empty());
  s.app.Frames(1);
  EXPECT_FALSE(s.statement.StatementProgressPanel.visible());
  s.app.Frames(3);
  ASSERT_EQ(s.app.share.shared().size(), 1u);
  EXPECT_EQ(s.app.share.shared()[0].file, s.dir.File("Statement_032024.pdf"));
  EXPECT_NE(PdfText(s.dir.File("Statement_032024.pdf")).find("March trip"), std::string::npos);
}

TEST(MonthStatement, ACancelledStatementLeavesTheMonthsEarlierFileAsItWas) {
  StatementApp s;
  {
    // A long month, so the cancel surely comes while the file is still being drawn.
    std::vector<TripEntry> entries;
    for (int i = 1; i <= 1500; ++i)
      entries.push_back(
          Trip("05082024", "Trip number " + std::to_string(i), "07:00", "08:00", 60, 0, 100.0f));
    SqliteTransaction bulk(*s.app.salat->Connection());
    s.app.Store(entries);
    bulk.Commit();
  }
  const auto earlier = s.statement.ExportMonthStatement("August 2024");
  ASSERT_TRUE(earlier);
  const std::string before = ReadFile(*earlier);
  s.app.share.Take();

  s.statement.StartMonthStatement("August 2024");
  ASSERT_TRUE(s.statement.working());
  EXPECT_TRUE(s.statement.CancelStatement());
  EXPECT_EQ(s.statement.StatementProgressText.text(), "Cancelling…");
  s.app.Frames(2);
  EXPECT_FALSE(s.statement.working());
  EXPECT_FALSE(s.statement.StatementProgressPanel.visible());
  EXPECT_EQ(s.app.LastBanner(), "CANCELLED / The statement was cancelled.");
  EXPECT_TRUE(s.app.share.shared().empty());
  EXPECT_EQ(ReadFile(*earlier), before);
  for (const auto& entry : std::filesystem::directory_iterator(s.dir.path()))
    EXPECT_EQ(entry.path().string().find(".drawing"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace kelvaro::test

namespace kelvaro::test {
namespace {

// The log of a driver who writes in Dhivehi: Thaana, Latin and mixed names.
constexpr const char* kThaanaLog = KELVARO_SOURCE_DIR "/tests/assets/thaana_log.csv";

void ImportThaanaLog(StatementApp& s) {
  s.app.importer.ImportCSV(kThaanaLog);
  s.app.Frames(1);
  ASSERT_EQ(s.app.All().size(), 6u) << s.app.LastBanner();
}

// A driver who never filled in the setup: the placeholders stay out of the header.
TEST(MonthStatement, ThaanaNamesAreDrawnInTheAppsThaanaFontAndPlaceholdersLeftOut) {
  StatementApp s;
  s.app.services.prefs.SetString("driver", "YOUR NAME");
  s.app.services.prefs.SetString("vehicle", "VEHICLE REG.#");
  ImportThaanaLog(s);
  const auto path = s.statement.ExportMonthStatement("August 2024");
  ASSERT_TRUE(path) << s.app.LastBanner();

  // pdffonts: name, type, encoding, then "yes" when the font is embedded.
  const std::string fonts = Output("pdffonts '" + *path + "' 2>&1");
  const std::string thaana = LineWith(fonts, "KelvaroThaana");
  ASSERT_FALSE(thaana.empty()) << fonts;
  EXPECT_NE(thaana.find(" yes "), std::string::npos) << thaana;

  const std::string text = PdfText(*path);
  for (const char* placeholder : {"YOUR NAME", "VEHICLE REG.#", "Driver:", "Vehicle:"})
    EXPECT_EQ(text.find(placeholder), std::string::npos) << placeholder << "\n" << text;
  EXPECT_NE(text.find("Code: 20417"), std::string::npos) << text;
}

// Page 1 of the fixture's month, left to right and mirrored: the wrapped heads sit above the
// rule and the rule above the first row; every text stays inside its column, a Details cell
// at the table's start edge whichever way its own text runs, the amounts at the end edge.
TEST(MonthStatement, HeadsRuleAndCellsKeepToTheirPlacesInBothDirections) {
  StatementApp s;
  ImportThaanaLog(s);
  std::vector<TripEntry> entries = s.app.All();
  // Too long for its column: cut with an ellipsis inside it.
  TripEntry longer = entries[2];
  longer.TripID = 7;
  for (int i = 0; i < 4; ++i) *longer.Details += " " + *entries[2].Details;
  entries.push_back(longer);
  const std::string artifacts = KELVARO_BINARY_DIR "/artifacts/statement";
  std::filesystem::create_directories(artifacts);

  // English left to right and mirrored, and Dhivehi (its heads in Thaana) mirrored.
  for (const char* name : {"ltr", "rtl", "dv"}) {
    SCOPED_TRACE(name);
    const bool rightToLeft = name != std::string("ltr");
    std::optional<TestDhivehi> dhivehi;
    if (name == std::string("dv")) dhivehi.emplace();
    const std::string path = artifacts + "/statement-" + name + ".pdf";
    const StatementResult result = WriteStatementPdf(
        path, {"Ahmed Naseem", "P-4471", "20417", "August 2024", "Made 20 August 2024"}, entries,
        s.app.services.culture, {rightToLeft, KELVARO_ASSETS_DIR "/fonts"});
    ASSERT_TRUE(result.ok) << result.error;
    // Page 1 as a picture, to look at.
    Output("pdftoppm -r 110 -f 1 -l 1 -singlefile -png '" + path + "' '" +
           path.substr(0, path.size() - 4) + "'");
    const StatementFigures& f = result.figures;
    EXPECT_EQ(f.unknownGlyphs, 0);
    ASSERT_EQ(f.heads.size(), f.columns.size());
    ASSERT_EQ(f.rows.size(), entries.size());

    constexpr double kEdge = 0.01;
    auto inside = [&](const StatementFigures::Box& box, size_t column) {
      return box.left >= f.columns[column].left - kEdge &&
             box.right <= f.columns[column].right + kEdge;
    };
    // The first column at the table's start edge, the others following it.
    const double start = rightToLeft ? f.columns[0].right : f.columns[0].left;
    EXPECT_NEAR(start, rightToLeft ? 595.276 - 36 : 36, kEdge);
    EXPECT_EQ(f.columns[1].left < f.columns[0].left, rightToLeft);

    double headsBottom = 0;
    for (size_t c = 0; c < f.heads.size(); ++c) {
      EXPECT_TRUE(inside(f.heads[c], c)) << "head " << c;
      headsBottom = std::max(headsBottom, f.heads[c].bottom);
    }
    EXPECT_LE(headsBottom, f.rule);
    // The heads wrap rather than being cut.
    const std::string heads = LineWith(PdfText(path), "Date");
    EXPECT_EQ(heads.find("\u2026"), std::string::npos) << heads;
    for (const StatementFigures::Box& cell : f.rows[0]) EXPECT_LE(f.rule, cell.top);

    for (size_t r = 0; r < f.rows.size(); ++r) {
      SCOPED_TRACE("row " + std::to_string(r));
      for (size_t c = 0; c < f.rows[r].size(); ++c)
        EXPECT_TRUE(inside(f.rows[r][c], c)) << "column " << c;
      if (r + 1 < f.rows.size()) {
        EXPECT_LE(f.rows[r][2].bottom, f.rows[r + 1][2].top);
      }
      const StatementFigures::Box& details = f.rows[r][2];
      const StatementFigures::Box& amount = f.rows[r][7];
      if (rightToLeft) {
        EXPECT_NEAR(details.right, f.columns[2].right, 0.5);
        EXPECT_LT(amount.left - f.columns[7].left, 5);
      } else {
        EXPECT_NEAR(details.left, f.columns[2].left, 0.5);
        EXPECT_LT(f.columns[7].right - amount.right, 5);
      }
    }
  }
}

// In Dhivehi the statement's table runs from the right: each row reads from its paid state on
// the left to its number on the right.
TEST(MonthStatement, InDhivehiTheTableRunsFromTheRight) {
  StatementApp s;
  s.app.Store({Trip("02082024", "Male to Hulhumale", "07:05", "08:35", 90, 0, 540.0f)});
  TestDhivehi dhivehi;
  const auto path = s.statement.ExportMonthStatement("August 2024");
  ASSERT_TRUE(path) << s.app.LastBanner();
  const std::string line = LineWith(PdfText(*path), "Male to Hulhumale");
  const size_t paid = line.find("Paid"), amount = line.find("540.00"),
               details = line.find("Male to"), date = line.find("02 Aug 2024");
  ASSERT_NE(paid, std::string::npos) << line;
  EXPECT_LT(paid, amount) << line;
  EXPECT_LT(amount, details) << line;
  EXPECT_LT(details, date) << line;
  EXPECT_EQ(line.back(), '1') << line;
}

}  // namespace
}  // namespace kelvaro::test
