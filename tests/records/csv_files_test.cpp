// SPDX-License-Identifier: GPL-3.0-or-later
// The export, the sample file and the import, on real files and a real salat.db.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "records/csv_layout.h"
#include "records/records_fixture.h"
#include "support/devserver.h"

namespace kelvaro {
namespace {

using test::Expense;
using test::RecordsApp;
using test::TempDir;
using test::Trip;

// Drives a RecordsApp in a temporary folder and judges it by the bytes it writes, the entries it
// stores, its banners and its log. CsvFiles answers the file picker, CsvPreview puts the preview
// dialog between reading and storing, a pipe variant holds the reading worker so that it can be
// cancelled, and CsvDownload fetches from a local DevServer. Work moves on as frames run, so a
// click on the picker button or a dialog's answer is followed by frames before its outcome is
// checked. Where an import has to be refused, the stored entries or their number are compared with
// what was there before.
std::string ReadFile(const std::string& path) {
  // Binary mode keeps line breaks as they are on disk, which the byte-for-byte comparisons depend
  // on.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  // A file that did not open gives an empty string here, so a missing file shows up as a mismatch
  // with the expected text.
  s << in.rdbuf();
  return s.str();
}

// Replaces the file's earlier content. The stream is a temporary that is closed at the end of the
// statement, so the bytes are on file when the function returns and the app can open it at once.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A header of any content: eleven fields are what make a first line a header.
constexpr const char* kAnyHeader = "a,b,c,d,e,f,g,h,i,j,k\n";

// Holds one app per test with the import preview left as the app sets it up; in these tests a pick
// goes straight on to the import. CsvPreview derives from it and switches the preview on.
class CsvFiles : public ::testing::Test {
 protected:
  std::string ExportFile() { return app.files.DataFolder() + "/ExportTrips_20082024.csv"; }
  // Picks a file through the file picker, as the import panel's button does.
  void Pick(const std::string& path) {
    // The click asks for the picker and the frame after it lets the dialog open, so its argument
    // can be read and an answer given.
    app.importer.PickFileButton.Click();
    app.Frames(1);
    // A failed ASSERT leaves this helper but not the test that called it, so the caller carries on
    // and its own checks fail as well.
    ASSERT_EQ(app.dialogs.LastArgument("file-picker"), "text/csv");
    ASSERT_TRUE(app.dialogs.Answer("file-picker", path));
    // After these two frames the import has ended, or the preview is on screen if it is switched
    // on. Callers check the outcome straight after Pick.
    app.Frames(2);
  }
  // Reusing a name overwrites the earlier file, which lets a loop over cases pick the same path
  // again with new content.
  std::string Fixture(const std::string& name, const std::string& text) {
    const std::string path = dir.File(name);
    WriteFile(path, text);
    return path;
  }

  // Must stand before app, whose initializer asks it for a path. Members are destroyed in reverse
  // order, so the app is also gone before the folder's object is.
  TempDir dir;
  RecordsApp app{dir.File("data")};
};

// Compares the whole file rather than parts of it, so a change to a column, a quoting rule or a
// number format shows up here.
TEST_F(CsvFiles, ExportWritesEveryEntryAndSharesTheFile) {
  TripEntry hour = Trip("01082024", "Lotus Fihaara 1", "10:25", "11:20", 55, 0, 330);
  hour.IsHourCharged = "Trip was charged: 330.00 MVR for 60 minuntes";
  // The comma in the details is what makes this row need quotes; the other two rows have none and
  // stay bare.
  TripEntry extra = Trip("01082024", "Male, Hulhumale", "22:50", "23:55", 9, 55, 494);
  extra.ExtraCharge = "Crane";
  extra.ExtraChargeAmount = 12.5f;
  app.Store({hour, extra, Expense("02082024", "Fuel", 55)});
  app.importer.ImportPanel.SetVisible(false);
  app.ui.Get<Button>("Trips.ExportRecordsBtn")->Click();

  // Each row carries the header's fifteen fields, with unset texts left empty and an unset extra
  // amount written as 0. The stored date 01082024 is day, month, year, so it comes out as 8/1/2024
  // with the month first. TripIDs follow the order of storing.
  EXPECT_EQ(
      ReadFile(ExportFile()),
      "TripID,TripType,Date,Details,TripStart,TripEnd,DayMin,NightMin,Amount,Expense,IsPaid,"
      "IsHourCharged,IsSpecialTrip,ExtraCharge,ExtraChargeAmount\n"
      "1,Debit,8/1/2024 12:00:00 AM,Lotus Fihaara 1,10:25,11:20,55,0,330,0,True,"
      "Trip was charged: 330.00 MVR for 60 minuntes,,,0\n"
      "2,Debit,8/1/2024 12:00:00 AM,\"Male, Hulhumale\",22:50,23:55,9,55,494,0,True,,,Crane,12.5\n"
      "3,Credit,8/2/2024 12:00:00 AM,Fuel,,,0,0,0,55,False,,,,0\n");
  // ASSERT ends the test here if nothing was shared, before the lines below index the first
  // element.
  ASSERT_EQ(app.share.shared().size(), 1u);
  EXPECT_EQ(app.share.shared()[0].file, ExportFile());
  EXPECT_EQ(app.share.shared()[0].subject, "KelvaroApp - Export");
  EXPECT_EQ(app.share.shared()[0].text, "Trips History for TLQ Code:12345");
  EXPECT_EQ(app.LastBanner(),
            "Success! / All the trips recorded on the database has been exported as a CSV file "
            "succesfully!");
  EXPECT_FALSE(app.Busy());
  EXPECT_TRUE(app.log.Contains("Trip data exported to: " + ExportFile()));
}

// An empty log is not an error for the export: it writes the header line and still shares the
// file. The second half shows that a new export starts the file again.
TEST_F(CsvFiles, AnEmptyLogExportsTheHeaderAndALaterExportReplacesIt) {
  // The shared text ends in the short code, so an empty one leaves nothing after the colon.
  app.shortCode = "";
  app.exporter.ExportRecords();
  EXPECT_EQ(ReadFile(ExportFile()), std::string(kExportHeader) + "\n");
  EXPECT_EQ(app.share.shared().back().text, "Trips History for TLQ Code:");
  app.Store({Expense("02082024", "Fuel", 55)});
  app.exporter.ExportRecords();
  // The header appears once and is followed by the one new row. Appending to the first export
  // would have given two headers.
  EXPECT_EQ(
      ReadFile(ExportFile()),
      std::string(kExportHeader) + "\n1,Credit,8/2/2024 12:00:00 AM,Fuel,,,0,0,0,55,False,,,,0\n");
  EXPECT_EQ(app.share.shared().size(), 2u);
}

// Covers the failure after the data is ready: no share may offer a file that was not written, and
// the busy state has to end although the export did not succeed.
TEST_F(CsvFiles, AnExportThatCannotBeWrittenSaysSoAndSharesNothing) {
  std::filesystem::create_directories(ExportFile());  // a folder where the file should go
  app.Store({Expense("02082024", "Fuel", 55)});
  app.exporter.ExportRecords();
  EXPECT_TRUE(app.share.shared().empty());
  // Guards the call to back() below, which is undefined on an empty list.
  ASSERT_FALSE(app.banners.empty());
  EXPECT_EQ(app.banners.back().first, "EXPORT FAILED!");
  EXPECT_FALSE(app.Busy());
}

// The button writes the constant to the data folder and works without the banner and the share
// that an export ends with, so the log line is the trace it leaves.
TEST_F(CsvFiles, TheSampleIsWrittenByteForByteWithoutBannerOrShare) {
  app.importer.DownloadSampleButton.Click();
  EXPECT_EQ(ReadFile(app.files.DataFolder() + "/SampleData.csv"), std::string(kSampleCsv));
  EXPECT_TRUE(app.banners.empty());
  EXPECT_TRUE(app.share.shared().empty());
  EXPECT_TRUE(app.log.Contains("Sample CSV file generated at: "));
}

// Takes the sample through the picker and back into entries. The old trip stored first shows that
// an import replaces the log: three entries remain, not four, and their TripIDs begin at 1.
TEST_F(CsvFiles, TheSampleImportsThreeEntries) {
  app.Store({Trip("01012023", "Old", "10:00", "11:00", 60, 0, 1)});
  app.importer.ImportRecordsBtn.Click();
  EXPECT_TRUE(app.importer.ImportPanel.visible());
  Pick(Fixture("sample.csv", std::string(kSampleCsv)));

  auto all = app.All();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].TripID, 1);
  EXPECT_EQ(all[0].Date, "01082024");
  EXPECT_EQ(all[0].TripType, "Debit");
  // 10:25 to 11:20 is 55 minutes, which agrees with the file's own DayMin column.
  EXPECT_EQ(all[0].DayMin, 55);
  EXPECT_EQ(all[0].NightMin, 0);
  EXPECT_EQ(all[1].DayMin, 9);
  EXPECT_EQ(all[1].NightMin, 55);
  EXPECT_EQ(all[1].Amount, 494);
  EXPECT_EQ(all[2].TripType, "Credit");
  EXPECT_EQ(all[2].Date, "02082024");
  EXPECT_EQ(all[2].Expense, 55);
  // The sample's Credit row has an empty start field, which becomes an unset value rather than an
  // empty text.
  EXPECT_FALSE(all[2].TripStart);
  EXPECT_EQ(app.LastBanner(), "DATA IMPORTED! / Entries imported: 3");
  EXPECT_FALSE(app.importer.ImportPanel.visible());
  // One refresh for the whole import, however many rows it stored.
  EXPECT_EQ(app.refreshes, 1);
  EXPECT_FALSE(app.Busy());
  // The importer's running TripID is back at 0 afterwards, so it holds nothing over from this
  // import.
  EXPECT_EQ(app.importer.currentTripID, 0);
  EXPECT_TRUE(app.log.Contains("CSV import completed. Records added: 3"));
  EXPECT_TRUE(app.log.Contains("DROPPING TRIP TABLE ON DATABASE"));
}

// A row whose date does not read is skipped while the rest of the file is stored. The header names
// here are plain letters, which shows that a file does not need the export's column names.
TEST_F(CsvFiles, ASkippedLineIsLeftOutOfTheCountAndTheNumbers) {
  Pick(Fixture("skip.csv", std::string(kAnyHeader) +
                               "1,Debit,8/1/2024 12:00:00 AM,A,10:00,11:00,0,0,360,0,True\n"
                               "2,Debit,2024-08-02,B,10:00,11:00,0,0,360,0,True\n"
                               "3,Debit,8/3/2024 12:00:00 AM,C,10:00,11:00,999,0,360,0,False\n"));
  // Row C is third in the file but gets TripID 2, since a skipped row uses up no number. Its
  // DayMin is 60, from 10:00 to 11:00, although the file says 999: the minutes come from the times
  // and not from the column.
  auto all = app.All();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].TripID, 2);
  EXPECT_EQ(all[1].Details, "C");
  EXPECT_EQ(all[1].DayMin, 60);
  EXPECT_EQ(app.LastBanner(), "DATA IMPORTED! / Entries imported: 2");
  EXPECT_TRUE(app.log.Contains("Error parsing date: 2024-08-02"));
}

// A header with no rows is a valid log of no entries, so it replaces the old one and reports
// success with a count of 0. A file with no header at all is refused instead, as the cases of the
// next test show.
TEST_F(CsvFiles, AHeaderAloneEmptiesTheLog) {
  app.Store({Trip("01012023", "Old", "10:00", "11:00", 60, 0, 1)});
  // The sample's header line alone.
  Pick(Fixture("header.csv", std::string(kSampleCsv.substr(0, kSampleCsv.find('\n') + 1))));
  EXPECT_TRUE(app.All().empty());
  EXPECT_EQ(app.LastBanner(), "DATA IMPORTED! / Entries imported: 0");
}

// Covers the failures that stop a whole import. An amount that is no number fails the file, while
// an unreadable date skips its row; but when no row is left after skipping, the file fails too. In
// the short line case the first row is good, so a failure on the second must leave no trace of it.
TEST_F(CsvFiles, AFailingFileLeavesTheEarlierLogExactlyAsItWas) {
  TripEntry kept = Trip("01012023", "Old, kept", "10:00", "11:00", 60, 0, 1);
  kept.ExtraCharge = "Crane";
  kept.ExtraChargeAmount = 5;
  app.Store({kept, Expense("02012023", "Fuel", 9)});
  // Taken before the loop and compared in each round, so damage done by one case cannot become the
  // expected state of the next.
  const auto before = app.All();
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"short line", std::string(kAnyHeader) +
                         "1,Debit,8/1/2024 12:00:00 AM,A,10:00,11:00,0,0,360,0,True\n2,Debit,"
                         "8/1/2024\n"},
      {"bad amount",
       std::string(kAnyHeader) + "1,Debit,8/1/2024 12:00:00 AM,A,10:00,11:00,0,0,lots,0,True\n"},
      {"huge exponent expense",
       std::string(kAnyHeader) +
           "1,Credit,8/1/2024 12:00:00 AM,Fuel,,,0,0,0,1e99999999999999999999,False\n"},
      {"no date reads",
       std::string(kAnyHeader) + "1,Debit,2024-08-01,A,10:00,11:00,0,0,360,0,True\n"},
      {"empty file", ""},
      // Not a log: a first line of fewer than 11 fields is no header, even with rows after it.
      {"one-line web page", "<html>portal</html>"},
      {"short header",
       "TripID,TripType\n1,Debit,8/1/2024 12:00:00 AM,A,10:00,11:00,0,0,360,0,True\n"},
  };
  for (const auto& c : cases) {
    // Each case expects exactly two banners, so those of the case before it have to go first.
    app.banners.clear();
    // A successful import hides this panel. It is shown again here so the check below can tell
    // that a failure leaves it open for another try.
    app.importer.ImportPanel.SetVisible(true);
    Pick(Fixture("bad.csv", c.text));
    EXPECT_EQ(app.All(), before) << c.name;
    // The failed import is tried a second time, and each attempt shows a banner. The first title
    // ends in a blank and the second does not, which is how the two are told apart. ASSERT
    // protects the indexing that follows.
    ASSERT_EQ(app.banners.size(), 2u) << c.name;
    EXPECT_EQ(app.banners[0].first, "Error ") << c.name;
    EXPECT_EQ(app.banners[1].first, "Error") << c.name;
    EXPECT_TRUE(app.importer.ImportPanel.visible()) << c.name;
    EXPECT_FALSE(app.Busy()) << c.name;
    EXPECT_TRUE(app.log.Contains("IMPORT IS RETRYING")) << c.name;
  }
}

// The limit is on the size alone: the file begins with a valid sample, so its content would give
// no reason to refuse it until the padding.
TEST_F(CsvFiles, APickedFileOverSixtyFourMebibytesIsRefusedUnread) {
  app.Store({Expense("02012023", "Fuel", 9)});
  const auto before = app.All();
  // Sparse: its size is what counts, so no disk is spent on it.
  const std::string big = Fixture("big.csv", std::string(kSampleCsv));
  // 64 << 20 is 67,108,864 bytes, and one more is the smallest size that has to be refused.
  std::filesystem::resize_file(big, (uintmax_t{64} << 20) + 1);
  Pick(big);
  EXPECT_EQ(app.All(), before);
  EXPECT_EQ(app.LastBanner(), "Error  / The file is larger than 64 MiB.");
  // One banner, not two: a file that is too large is not tried again as a failing one is.
  EXPECT_EQ(app.banners.size(), 1u);
  EXPECT_FALSE(app.Busy());
  // The log would hold this text if the import had gone on to the file's lines, so its absence
  // shows that the refusal came first.
  EXPECT_FALSE(app.log.Contains("Lines: "));
}

// Scripts hand ImportCSV a path without the picker: the same limit holds.
TEST_F(CsvFiles, AFileHandedStraightToTheImportIsHeldToTheSameLimit) {
  app.Store({Expense("02012023", "Fuel", 9)});
  const auto before = app.All();
  const std::string big = Fixture("big.csv", std::string(kSampleCsv));
  std::filesystem::resize_file(big, (uintmax_t{64} << 20) + 1);
  // No frame is run before the checks, so the refusal and its banner have to come from within this
  // call.
  app.importer.ImportCSV(big);
  EXPECT_EQ(app.All(), before);
  EXPECT_EQ(app.LastBanner(), "Error  / The file is larger than 64 MiB.");
  EXPECT_FALSE(app.log.Contains("Lines: "));
}

// The Amount field is 4,194,304 sevens and an x, which is not a number. The failure message quotes
// the field, so without a cut the banner and the log line would each grow to megabytes.
TEST_F(CsvFiles, AFailureNamingAHugeFieldIsCutInTheBannerAndTheLog) {
  Pick(Fixture("huge.csv", std::string(kAnyHeader) +
                               "1,Debit,8/1/2024 12:00:00 AM,A,10:00,11:00,0,0," +
                               std::string(size_t{4} << 20, '7') + "x,0,True\n"));
  // Both attempts fail on the same field, so both of their banners are measured.
  ASSERT_EQ(app.banners.size(), 2u);
  for (const auto& [title, message] : app.banners) EXPECT_LE(message.size(), 200u) << title;
  for (const auto& line : app.log.Lines()) EXPECT_LE(line.text.size(), 240u);
}

// The importer asks its links to keep the current log before replacing it. The first half checks
// that this happens once per import, the second that a refusal there stops the import before
// anything is replaced.
TEST_F(CsvFiles, TheLogIsKeptBeforeAnImportReplacesItAndNotReplacedWhenItCannotBe) {
  app.Store({Expense("02012023", "Fuel", 9)});
  // The result is dropped on purpose: calls made up to this point must not be counted with those
  // of the pick.
  app.links.TakeCalls();
  Pick(Fixture("sample.csv", std::string(kSampleCsv)));
  auto calls = app.links.TakeCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "KeepLogBeforeReplace"), 1);
  EXPECT_EQ(app.All().size(), 3u);

  // Makes the keeping fail. The log now holds the three sample entries, and these are what has to
  // remain.
  app.links.keepLog = false;
  const auto before = app.All();
  Pick(Fixture("sample.csv", std::string(kSampleCsv)));
  EXPECT_EQ(app.All(), before);
  // The banner carries the reason given for the failure after the colon, so the user learns why
  // nothing was imported.
  EXPECT_EQ(app.LastBanner(),
            "Error  / The current log could not be kept, so nothing was imported: the disk is "
            "full");
  EXPECT_FALSE(app.Busy());
}

TEST_F(CsvFiles, CancelledPickAndMissingFile) {
  app.importer.PickFilesFromDevice();
  app.importer.PickFilesFromDevice();  // the picker is already open
  app.Frames(1);
  // Two requests, one open picker: the second is dropped rather than queued behind the first.
  EXPECT_EQ(app.dialogs.Pending("file-picker"), 1u);
  // An answer without a value stands for closing the picker, as opposed to one that holds a path.
  app.dialogs.Answer("file-picker", std::nullopt);
  app.Frames(2);
  EXPECT_EQ(app.LastBanner(), "Cancelled! / Import file operation canceled.");
  EXPECT_TRUE(app.log.Contains("Operation cancelled"));
  EXPECT_FALSE(app.Busy());

  // A path can be picked and still name no file by the time it is opened. This also shows that the
  // picker opens again after a cancel.
  Pick(dir.File("nowhere.csv"));
  EXPECT_EQ(app.LastBanner(), "Error  / File not found!");
  EXPECT_TRUE(app.log.Contains("CSV Import Error"));
  EXPECT_FALSE(app.Busy());
}

// The preview reads the file with the import's own passes: what it shows is what then lands.
class CsvPreview : public CsvFiles {
 protected:
  // app belongs to the base class and is already built here, so the switch is set before any test
  // body runs.
  CsvPreview() { app.importer.importPreview = true; }

  // Picks the file and answers its preview.
  void PickAndAnswer(const std::string& path, DialogAnswer answer) {
    Pick(path);
    ASSERT_TRUE(app.importer.ImportPreviewPanel.visible());
    ASSERT_EQ(app.dialogs.Pending("import-preview"), 1u);
    EXPECT_FALSE(app.Busy());  // the driver can read it and answer
    // Read before the answer is given, so the texts are what the user would decide on and owe
    // nothing to the import that may follow.
    preview = Texts();
    ASSERT_TRUE(app.dialogs.Answer("import-preview", std::move(answer)));
    app.Frames(2);
    EXPECT_FALSE(app.importer.ImportPreviewPanel.visible());
    EXPECT_FALSE(app.Busy());
  }
  // The order matters: tests use index 0 for the entry count and index 5 for the error, and
  // StoredLogTexts lists its texts in the same order for a direct comparison.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Text* t : {&app.importer.PreviewEntriesText, &app.importer.PreviewSkippedText,
                          &app.importer.PreviewDatesText, &app.importer.PreviewIncomeText,
                          &app.importer.PreviewExpenseText, &app.importer.PreviewErrorText})
      texts.push_back(t->text());
    return texts;
  }
  // The texts the preview would show for the log as it is stored.
  std::vector<std::string> StoredLogTexts(const std::string& skipped) {
    // Works the expected texts out from the stored entries, apart from the preview's own reading
    // of the file. Skipped rows leave nothing in the log, so that text has to be handed in. The
    // log must not be empty, or the starting values below would be taken for dates.
    const auto all = app.All();
    std::string first = "99999999", last = "00000000";
    for (const auto& t : all) {
      // Turns day, month, year into year, month, day: 31122023 becomes 20231231. Keys of eight
      // digits in that order sort as text just as the dates sort in time, so min and max on
      // strings are enough.
      const std::string key = t.Date->substr(4) + t.Date->substr(2, 2) + t.Date->substr(0, 2);
      first = std::min(first, key);
      last = std::max(last, key);
    }
    auto day = [&](const std::string& key) {
      return app.culture->FormatDate(
          DateTime{std::stoi(key.substr(0, 4)), std::stoi(key.substr(4, 2)),
                   std::stoi(key.substr(6, 2))},
          "dd MMMM yyyy");
    };
    // Extra charges count as income beside the trips' amounts; both totals come from the database.
    const float income = app.salat->GetTotalAmount() + app.salat->GetTotalExtraChargeAmount();
    // The last text is empty because a file that was imported has no error to show.
    return {"Entries to import: " + std::to_string(all.size()),
            skipped,
            "From " + day(first) + " to " + day(last),
            "Income: " + app.culture->FormatN2(income) + " MVR",
            "Expense: " + app.culture->FormatN2(app.salat->GetTotalExpense()) + " MVR",
            ""};
  }

  // What the preview showed at the latest PickAndAnswer, kept for the test to compare once the
  // import has run.
  std::vector<std::string> preview;
};

// Compares the preview taken before the answer with texts worked out from the log after it. The
// mixed file has 3 rows that read and 25 that do not. Its dates are out of order, so the range has
// to run from 31 December 2023, in the last row, to 1 August 2024, in the first.
TEST_F(CsvPreview, ShowsWhatTheImportThenStores) {
  std::string mixed =
      std::string(kAnyHeader) + "1,Debit,8/1/2024 12:00:00 AM,A,10:25,11:20,0,0,330.25,0,True\n";
  for (int i = 0; i < 25; ++i)
    mixed += "2,Debit,2024-08-0" + std::to_string(i % 9 + 1) + ",B,,,0,0,9,0,True\n";
  mixed +=
      "3,Credit,13/1/2024 12:00:00 AM,Fuel,,,0,0,0,55.5,False\n"
      "4,Debit,12/31/2023 3:00:00 PM,C,22:50,23:55,0,0,494,0,True\n";
  std::string skipped = "Lines skipped: 25";
  for (int line = 3; line < 23; ++line)
    skipped += "\nLine " + std::to_string(line) + ": the date \"2024-08-0" +
               std::to_string((line - 3) % 9 + 1) + "\" does not read";
  skipped += "\n… and 5 more";
  struct Case {
    const char* name;
    std::string text;
    std::string skipped;
  } cases[] = {
      {"sample", std::string(kSampleCsv), "Lines skipped: 0"},
      {"mixed", mixed, skipped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case an old entry to replace. If it survived, the count and the date range would
    // no longer match.
    app.Store({Trip("01012023", "Old", "10:00", "11:00", 60, 0, 1)});
    app.banners.clear();
    PickAndAnswer(Fixture("file.csv", c.text), "replace");
    EXPECT_EQ(preview, StoredLogTexts(c.skipped));
    EXPECT_EQ(app.LastBanner(),
              "DATA IMPORTED! / Entries imported: " + std::to_string(app.All().size()));
  }
}

// Even when "replace" is the answer, a file that failed in the preview stores nothing and ends in
// the import's usual two banners.
TEST_F(CsvPreview, AFileThatFailsShowsWhyAndStoresNothing) {
  TripEntry kept = Trip("01012023", "Old", "10:00", "11:00", 60, 0, 1);
  app.Store({kept});
  const auto before = app.All();
  PickAndAnswer(
      Fixture("bad.csv", std::string(kAnyHeader) +
                             "1,Debit,8/1/2024 12:00:00 AM,A,10:00,11:00,0,0,lots,0,True\n"),
      "replace");
  EXPECT_EQ(preview[0], "Entries to import: 0");
  EXPECT_EQ(preview[5], "This file cannot be imported: Line 2: Amount \"lots\" is not a number");
  EXPECT_EQ(app.All(), before);
  ASSERT_EQ(app.banners.size(), 2u);
  // The first 30 characters are "This file cannot be imported: " with its blank. What remains is
  // the bare reason, which has to be the same in the preview and in the banner.
  EXPECT_EQ(app.banners[1], std::make_pair(std::string("Error"), preview[5].substr(30)));
}

// A header that swallows the file (an unclosed quote) or a file with no rows would empty the
// log: the preview says so plainly, and the window offers Cancel first.
TEST_F(CsvPreview, AFileOfNoEntriesSaysReplacingWouldEmptyTheLog) {
  const std::string sample(kSampleCsv);
  // The first 20 characters are the letters a to j, each with its comma. The quote opened before k
  // is not closed again, so the sample's rows all become part of the eleventh field: the header
  // still counts as one, and no rows are left.
  const std::string swallowed =
      std::string(kAnyHeader).substr(0, 20) + "\"k\n" + sample.substr(sample.find('\n') + 1);
  for (const auto& [name, text] : {std::pair{"no rows", std::string(kAnyHeader)},
                                   std::pair{"an unclosed quote in the header", swallowed}}) {
    SCOPED_TRACE(name);
    app.Store({Trip("01012023", "Old", "10:00", "11:00", 60, 0, 1)});
    const auto before = app.All();
    Pick(Fixture("empty.csv", text));
    ASSERT_EQ(app.dialogs.Pending("import-preview"), 1u);
    // The dialog is opened with "empty" here and with "ready" for a file that has entries, so
    // whoever answers it can tell the two apart.
    EXPECT_EQ(app.dialogs.LastArgument("import-preview"), "empty");
    EXPECT_EQ(app.importer.PreviewEntriesText.text(), "Entries to import: 0");
    EXPECT_TRUE(app.importer.PreviewErrorText.visible());
    EXPECT_EQ(app.importer.PreviewErrorText.text(),
              "This file holds no entries: replacing your log with it would empty the log.");
    ASSERT_TRUE(app.dialogs.Answer("import-preview", std::nullopt));
    app.Frames(2);
    EXPECT_EQ(app.All(), before);
  }
}

// A cancel at the preview must undo nothing, because nothing has been changed yet: the import
// panel stays open, the trip table is not dropped, and later picks work as before.
TEST_F(CsvPreview, CancelLeavesTheLogAsItWas) {
  app.Store({Trip("01012023", "Old", "10:00", "11:00", 60, 0, 1), Expense("02012023", "Fuel", 9)});
  const auto before = app.All();
  app.importer.ImportPanel.SetVisible(true);
  Pick(Fixture("sample.csv", std::string(kSampleCsv)));
  ASSERT_EQ(app.dialogs.Pending("import-preview"), 1u);
  EXPECT_EQ(app.importer.PreviewEntriesText.text(), "Entries to import: 3");
  // While the preview waits, another pick or download starts nothing.
  app.importer.PickFilesFromDevice();
  app.importer.fileUrl.SetText("http://127.0.0.1:1/trips.csv");
  app.importer.OpenImportFile();
  // Gives a picker that was wrongly asked for the frame it needs to open, so that the count of 0
  // below means something.
  app.Frames(1);
  EXPECT_EQ(app.dialogs.Pending("file-picker"), 0u);
  EXPECT_FALSE(app.importer.downloading());
  ASSERT_TRUE(app.dialogs.Answer("import-preview", std::nullopt));
  app.Frames(2);
  EXPECT_FALSE(app.importer.ImportPreviewPanel.visible());
  EXPECT_EQ(app.All(), before);
  EXPECT_EQ(app.LastBanner(), "Cancelled! / Import file operation canceled.");
  EXPECT_TRUE(app.importer.ImportPanel.visible());
  EXPECT_FALSE(app.log.Contains("DROPPING TRIP TABLE ON DATABASE"));
  // The next pick is taken again.
  PickAndAnswer(Fixture("sample.csv", std::string(kSampleCsv)), "replace");
  EXPECT_EQ(app.All().size(), 3u);
}

// Follows one read frame by frame: progress cover first, preview after it, and the texts set a
// single time.
TEST_F(CsvPreview, TheFileIsReadOnAWorkerAndItsPreviewShownOnceFromItsResult) {
  int shown = 0;
  // Counts how often the text is set. It has to be 0 while the worker reads and stay at 1 however
  // many frames follow.
  app.importer.PreviewEntriesText.Listen([&](Element&, const std::string&) { ++shown; });
  // The steps of Pick are done by hand here, since its last two frames would run past the progress
  // cover that is to be seen.
  app.importer.PickFileButton.Click();
  app.Frames(1);
  ASSERT_TRUE(app.dialogs.Answer("file-picker", Fixture("sample.csv", std::string(kSampleCsv))));
  // The frame that starts the read shows the progress cover with its Cancel in place of the
  // busy cover; the worker's result comes no sooner than the next frame.
  for (int i = 0; i < 5 && !app.importer.ImportProgressPanel.visible(); ++i)
    app.loop.RunFrame(test::ComponentParts::kFrame);
  ASSERT_TRUE(app.importer.ImportProgressPanel.visible());
  EXPECT_EQ(app.importer.ImportProgressText.text(), "Reading the file… 0%");
  EXPECT_TRUE(app.importer.ImportCancelButton.interactable());
  EXPECT_FALSE(app.importer.ImportPreviewPanel.visible());
  EXPECT_EQ(app.dialogs.Pending("import-preview"), 0u);
  EXPECT_EQ(shown, 0);
  // A busy app would block the Cancel button, so the progress cover takes the place of the busy
  // state.
  EXPECT_FALSE(app.Busy());

  app.Frames(2);
  EXPECT_FALSE(app.importer.ImportProgressPanel.visible());
  EXPECT_TRUE(app.importer.ImportPreviewPanel.visible());
  EXPECT_EQ(app.importer.PreviewEntriesText.text(), "Entries to import: 3");
  ASSERT_EQ(app.dialogs.Pending("import-preview"), 1u);
  EXPECT_EQ(app.dialogs.LastArgument("import-preview"), "ready");
  // Further frames with the preview open must not fill it in again.
  app.Frames(3);
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(app.dialogs.Answer("import-preview", std::nullopt));
  app.Frames(2);
}

// A picked file that is a pipe: the preview's worker waits on it until the test writes, so a
// cancel comes while the file is being read.
class CsvPreviewOfAPipe : public CsvPreview {
 protected:
  // EXPECT and not ASSERT, because a constructor cannot use the return statement that ASSERT
  // holds. Opening a pipe for reading waits until someone opens it for writing, and this is what
  // keeps the worker in its read.
  CsvPreviewOfAPipe() : pipe(dir.File("pipe.csv")) { EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0); }
  // Destroying a thread that is still joinable ends the whole program, so it is joined here,
  // before the base class takes down the app and the folder.
  ~CsvPreviewOfAPipe() override {
    if (writer.joinable()) writer.join();
  }

  std::string pipe;
  // Writing has a thread of its own because opening a pipe for writing waits for a reader; on the
  // test's thread that wait could stop the frames.
  std::thread writer;
};

TEST_F(CsvPreviewOfAPipe, CancelWhileTheFileIsReadLeavesEverythingAsItWas) {
  app.Store({Trip("01012023", "Old", "10:00", "11:00", 60, 0, 1)});
  const auto before = app.All();
  app.importer.ImportPanel.SetVisible(true);
  app.importer.PickFileButton.Click();
  app.Frames(1);
  ASSERT_TRUE(app.dialogs.Answer("file-picker", pipe));
  // Runs single frames up to a bound of five, so a progress panel that does not come fails the
  // ASSERT below instead of hanging the test.
  for (int i = 0; i < 5 && !app.importer.ImportProgressPanel.visible(); ++i)
    app.loop.RunFrame(test::ComponentParts::kFrame);
  ASSERT_TRUE(app.importer.ImportProgressPanel.visible());
  app.importer.ImportCancelButton.Click();
  EXPECT_EQ(app.importer.ImportProgressText.text(), "Cancelling…");
  // The worker's read of the file ends; it sees the cancel before it reads the file again.
  writer = std::thread([this] { std::ofstream(pipe, std::ios::binary) << kSampleCsv; });
  app.Frames(2);
  EXPECT_FALSE(app.importer.ImportProgressPanel.visible());
  EXPECT_FALSE(app.importer.ImportPreviewPanel.visible());
  EXPECT_EQ(app.dialogs.Pending("import-preview"), 0u);
  // Still empty: the cancelled read did not fill in a preview that was then merely hidden.
  EXPECT_EQ(app.importer.PreviewEntriesText.text(), "");
  EXPECT_EQ(app.LastBanner(), "Cancelled! / Import file operation canceled.");
  EXPECT_EQ(app.All(), before);
  EXPECT_TRUE(app.importer.ImportPanel.visible());
  EXPECT_FALSE(app.Busy());
  // The next pick is read and shown again.
  PickAndAnswer(Fixture("sample.csv", std::string(kSampleCsv)), "replace");
  EXPECT_EQ(app.All().size(), 3u);
}

// Every field survives an export and an import, in any culture.
TEST(CsvRoundTrip, ExportThenImportKeepsWhatTheImportReads) {
  // The cultures differ in the order of day and month and in the decimal mark, and the file is
  // read back in the culture that wrote it. A date such as 05032024 would turn from March into May
  // if the two sides disagreed.
  for (const char* culture : {"en-US", "en-GB", "en-MV", "de-DE"}) {
    TempDir dir;
    RecordsApp app(dir.File("data"), culture);
    // A comma, quotes and, further down, a line break inside a text each force quoting. The
    // fractions 494.5, 12.5 and 55.25 are exact in binary, so they can be compared without a
    // tolerance.
    TripEntry comma =
        Trip("13012024", "Male, Hulhumale \"night\"", "22:50", "23:55", 9, 55, 494.5f, false);
    comma.ExtraCharge = "Crane, big";
    comma.ExtraChargeAmount = 12.5f;
    app.Store({Trip("01082024", "Lotus Fihaara 1", "10:25", "11:20", 55, 0, 330), comma,
               Expense("31122024", "Fuel\nand oil", 55.25f),
               Trip("05032024", "Night", "23:10", "00:30", 0, 80, 640)});
    const auto before = app.All();
    app.exporter.ExportRecords();
    const std::string file = app.files.DataFolder() + "/ExportTrips_20082024.csv";
    app.importer.ImportCSV(file);
    app.Frames(1);
    const auto after = app.All();
    // ASSERT, because the loop below indexes both lists up to the length of the first.
    ASSERT_EQ(after.size(), before.size()) << culture;
    for (size_t i = 0; i < before.size(); ++i) {
      SCOPED_TRACE(std::string(culture) + " row " + std::to_string(i));
      EXPECT_EQ(after[i].TripID, before[i].TripID);
      EXPECT_EQ(after[i].TripType, before[i].TripType);
      EXPECT_EQ(after[i].Date, before[i].Date);
      EXPECT_EQ(after[i].Details, before[i].Details);
      EXPECT_EQ(after[i].TripStart, before[i].TripStart);
      EXPECT_EQ(after[i].TripEnd, before[i].TripEnd);
      // Minutes are worked out again on import. The trip from 23:10 to 00:30 passes midnight and
      // has to come back as 80 night minutes, not as a negative span.
      EXPECT_EQ(after[i].DayMin, before[i].DayMin);
      EXPECT_EQ(after[i].NightMin, before[i].NightMin);
      EXPECT_EQ(after[i].Amount, before[i].Amount);
      EXPECT_EQ(after[i].Expense, before[i].Expense);
      EXPECT_EQ(after[i].IsPaid, before[i].IsPaid);
      // The export's own header brings its notes and extra charge back as well.
      EXPECT_EQ(after[i].IsHourCharged, before[i].IsHourCharged);
      EXPECT_EQ(after[i].IsSpecialTrip, before[i].IsSpecialTrip);
      EXPECT_EQ(after[i].ExtraCharge, before[i].ExtraCharge);
      EXPECT_EQ(after[i].ExtraChargeAmount, before[i].ExtraChargeAmount);
    }
    EXPECT_EQ(app.LastBanner(), "DATA IMPORTED! / Entries imported: 4") << culture;
  }
}

// Serves a folder of files from a local server and has the app fetch from it, so a link goes
// through real HTTP without leaving the machine.
class CsvDownload : public ::testing::Test {
 protected:
  CsvDownload() { WriteFile(files.File("trips.csv"), std::string(kSampleCsv)); }

  // Frames on real time, with the web layer pumped, until the download has ended.
  void RunDownload() {
    // A steady clock is not moved by changes of the system time, so the limit is 15 seconds of
    // real waiting. It keeps a download that does not end from hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    app.Frames(1);
    // Each round waits a little for network activity, lets the web layer hand over what has
    // arrived, and then runs a frame in which the importer can act on it.
    while (app.importer.downloading() && std::chrono::steady_clock::now() < deadline) {
      app.http->WaitForActivity(10);
      app.http->Pump();
      app.Frames(1);
    }
    app.Frames(2);
    // Reached with the download still running if the deadline passed, which is then reported as a
    // failure.
    ASSERT_FALSE(app.importer.downloading());
  }

  // Comes before server, whose arguments include this folder's path, just as dir comes before app.
  TempDir files;
  test::DevServer server{
      {false, "test-secret", "0123456789abcdef0123456789abcdef", "", {"--files", files.path()}}};
  TempDir dir;
  RecordsApp app{dir.File("data"), "en-US", server.AppSettings()};
};

TEST_F(CsvDownload, ALinkIsFetchedSavedAndImported) {
  app.importer.fileUrl.SetText(server.Url("/files/trips.csv"));
  app.importer.OpenImportFileButton.Click();
  // Busy from the click itself, before any frame has run.
  EXPECT_TRUE(app.Busy());
  RunDownload();
  // The body is saved unchanged in the data folder, and the import has read the same three entries
  // that a pick of the sample gives.
  EXPECT_EQ(ReadFile(app.files.DataFolder() + "/downloadedFile.csv"), std::string(kSampleCsv));
  EXPECT_EQ(app.All().size(), 3u);
  EXPECT_EQ(app.LastBanner(), "DATA IMPORTED! / Entries imported: 3");
  EXPECT_TRUE(app.log.Contains("CSV file downloaded and saved to: "));
}

TEST_F(CsvDownload, ADownloadedFileIsPreviewedBeforeItReplacesTheLog) {
  app.importer.importPreview = true;
  app.Store({Expense("02012023", "Fuel", 9)});
  app.importer.fileUrl.SetText(server.Url("/files/trips.csv"));
  app.importer.OpenImportFile();
  RunDownload();
  ASSERT_EQ(app.dialogs.Pending("import-preview"), 1u);
  EXPECT_EQ(app.importer.PreviewEntriesText.text(), "Entries to import: 3");
  // While the preview waits for its answer, the log still holds its one old entry; the download
  // alone replaces nothing.
  EXPECT_EQ(app.All().size(), 1u);
  EXPECT_FALSE(app.Busy());
  ASSERT_TRUE(app.dialogs.Answer("import-preview", "replace"));
  app.Frames(2);
  EXPECT_EQ(app.All().size(), 3u);
  EXPECT_EQ(app.LastBanner(), "DATA IMPORTED! / Entries imported: 3");
}

TEST_F(CsvDownload, AOneLineWebPageIsRefusedAndTheLogStays) {
  // What a captive portal answers in place of the file: one line, no line break.
  WriteFile(files.File("portal.csv"), "<html>portal</html>");
  app.Store({Expense("02012023", "Fuel", 9)});
  const auto before = app.All();
  app.importer.fileUrl.SetText(server.Url("/files/portal.csv"));
  app.importer.OpenImportFile();
  RunDownload();
  EXPECT_EQ(app.All(), before);
  // The download itself succeeded, so the refusal comes from the import and shows its two banners
  // rather than "NOT FOUND".
  ASSERT_EQ(app.banners.size(), 2u);
  EXPECT_EQ(app.banners[0].first, "Error ");
  EXPECT_EQ(app.banners[1].first, "Error");
  EXPECT_NE(app.banners[1].second.find("not a trip log"), std::string::npos);
  EXPECT_FALSE(app.Busy());
}

// Goes through three links that must not touch the log: a blank one, one the server has no file
// for, and one of a scheme that is not allowed. The first and the last are turned down within the
// call, so no frames are run for them.
TEST_F(CsvDownload, FailedAndRefusedLinksLeaveTheLog) {
  app.Store({Expense("02012023", "Fuel", 9)});
  app.importer.fileUrl.SetText("");
  app.importer.OpenImportFile();
  EXPECT_EQ(app.LastBanner(), "BLANK / Enter the CSV url properly");

  app.importer.fileUrl.SetText(server.Url("/files/missing.csv"));
  app.importer.OpenImportFile();
  RunDownload();
  EXPECT_EQ(app.banners.back().first, "NOT FOUND");
  EXPECT_FALSE(app.Busy());
  EXPECT_TRUE(app.log.Contains("Failed to download CSV file: "));

  app.importer.fileUrl.SetText("file:///etc/passwd");
  app.importer.OpenImportFile();
  EXPECT_EQ(app.LastBanner(), "NOT FOUND / Only http and https links can be imported.");
  EXPECT_FALSE(app.importer.downloading());
  EXPECT_EQ(app.All().size(), 1u);
}

TEST_F(CsvDownload, ABodyOverSixtyFourMebibytesIsRefusedAndNothingIsWritten) {
  app.Store({Expense("02012023", "Fuel", 9)});
  // 67,108,865 bytes, one more than the limit, so the same bound holds for a download as for a
  // picked file.
  const size_t tooLarge = (size_t{64} << 20) + 1;
  app.importer.fileUrl.SetText(server.Url("/__bytes?n=" + std::to_string(tooLarge)));
  app.importer.OpenImportFile();
  RunDownload();
  EXPECT_EQ(app.banners.back().first, "NOT FOUND");
  EXPECT_FALSE(app.Busy());
  EXPECT_TRUE(app.log.Contains("Failed to download CSV file: "));
  // No part of the body may remain under the name that a finished download uses.
  EXPECT_FALSE(std::filesystem::exists(app.files.DataFolder() + "/downloadedFile.csv"));
  EXPECT_EQ(app.All().size(), 1u);
}

}  // namespace
}  // namespace kelvaro
