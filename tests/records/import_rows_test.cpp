// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/culture.h"
#include "platform/log.h"
#include "records/csv_import_rows.h"
#include "records/csv_layout.h"

namespace kelvaro {
namespace {

TEST(ImportMinutes, DayAndNightFromTheTimes) {
  struct Case {
    const char* start;
    const char* end;
    ImportMinutes expected;
  } cases[] = {
      {"10:25", "11:20", {55, 0}},
      {"22:50", "23:55", {9, 55}},  // 22:59 to 23:00 counts in neither
      {"04:00", "07:00", {60, 120}},
      {"", "", {0, 0}},
      {"10:00", "10:00", {779, 660}},  // the same time is a whole day: 06:00..22:59 and after 23:00
      {"9:05:30", "9:35", {29.5, 0}},
      {"ten", "11:00", {0, 0}},
      {"0930", "11:00", {0, 0}},  // not a time of day
      // Wholly in the night window: every minute is a night minute.
      {"23:10", "00:30", {0, 80}},
      {"01:00", "02:00", {0, 60}},
      {"23:00", "05:59", {0, 419}},
      {"00:00", "05:59", {0, 359}},
      // Starting in the night and running into the day: each minute where it falls.
      {"23:30", "07:00", {60, 390}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CalculateImportMinutes(c.start, c.end), c.expected) << c.start << "-" << c.end;
}

// "H:MM" and "HH:MM" are read without the time-span reader; a leading space sends the same time
// through that reader, and both must give the same minutes, whether the time reads or not.
TEST(ImportMinutes, PlainTimesReadAsTheTimeSpanReaderReadsThem) {
  for (int hours = 0; hours < 100; ++hours)
    for (int minutes = 0; minutes < 100; ++minutes) {
      char digits[8];
      std::snprintf(digits, sizeof digits, "%02d", minutes);
      for (const std::string& h :
           {std::to_string(hours), (hours < 10 ? "0" : "") + std::to_string(hours)}) {
        const std::string time = h + ":" + digits;
        ASSERT_EQ(CalculateImportMinutes(time, "12:00"),
                  CalculateImportMinutes(" " + time, "12:00"))
            << time;
        ASSERT_EQ(CalculateImportMinutes("12:00", time),
                  CalculateImportMinutes("12:00", " " + time))
            << time;
      }
    }
}

class ImportDates : public ::testing::Test {
 protected:
  Log log;
  std::unique_ptr<Culture> invariant = MakeInvariantCulture();
};

TEST_F(ImportDates, ListedPatternsThenTheCulturesOwnForms) {
  struct Case {
    const char* culture;
    ImportPass pass;
    const char* text;
    std::optional<DateTime> expected;
  } cases[] = {
      {"en-US", ImportPass::First, "1/2/2024 12:00:00 AM", DateTime{2024, 1, 2}},    // month first
      {"en-US", ImportPass::First, "13/1/2024 12:00:00 AM", DateTime{2024, 1, 13}},  // pattern 6
      {"en-US", ImportPass::First, "08/01/2024 00:00:00", DateTime{2024, 1, 8}},     // pattern 10
      {"en-US", ImportPass::First, "8/1/2024", DateTime{2024, 8, 1}},
      {"en-US", ImportPass::First, "8/1/2024 3:15:00 PM", DateTime{2024, 8, 1}},    // time dropped
      {"en-US", ImportPass::Second, "1/2/2024 12:00:00 AM", DateTime{2024, 2, 1}},  // day first
      {"en-US", ImportPass::Second, "08/01/2024 00:00:00", std::nullopt},
      {"en-US", ImportPass::First, "2024-08-01", std::nullopt},
      // The export under en-MV and de-DE reads back through the culture's own forms.
      {"en-MV", ImportPass::First, "5-3-2024 00:00:00", DateTime{2024, 3, 5}},
      {"en-MV", ImportPass::Second, "5-3-2024", DateTime{2024, 3, 5}},
      {"de-DE", ImportPass::First, "05.03.2024 00:00:00", DateTime{2024, 3, 5}},
      {"en-US", ImportPass::First, "5-3-2024 00:00:00", std::nullopt},
  };
  for (const auto& c : cases) {
    auto device = MakeCulture(c.culture, &log);
    EXPECT_EQ(ReadImportDate(c.text, c.pass, *device, *invariant), c.expected)
        << c.culture << " " << c.text;
  }
}

class ImportRow : public ::testing::Test {
 protected:
  std::optional<TripEntry> Build(const std::string& line, ImportPass pass = ImportPass::First) {
    return BuildImportedEntry(line, 2, 1, pass, *us, *invariant, log);
  }
  Log log;
  std::unique_ptr<Culture> us = MakeCulture("en-US", &log);
  std::unique_ptr<Culture> invariant = MakeInvariantCulture();
};

TEST_F(ImportRow, KindComesFromTheAmountAndMinutesFromTheTimes) {
  struct Case {
    const char* line;
    const char* kind;
    float amount;
    float expense;
  } cases[] = {
      {"9,Credit,8/1/2024 12:00:00 AM,Run,10:25,11:20,999,999,330,0,True", "Debit", 330, 0},
      {"9,Debit,8/1/2024 12:00:00 AM,Run,10:25,11:20,0,0,0,55,True", "Credit", 0, 55},
      {"9,Debit,8/1/2024 12:00:00 AM,Run,10:25,11:20,0,0,,,True", "Credit", 0, 0},
      {"9,Debit,8/1/2024 12:00:00 AM,Run,10:25,11:20,0,0,-20,,True", "Credit", -20, 0},
  };
  for (const auto& c : cases) {
    auto t = Build(c.line);
    ASSERT_TRUE(t) << c.line;
    EXPECT_EQ(t->TripType, c.kind) << c.line;
    EXPECT_EQ(t->Amount, c.amount) << c.line;
    EXPECT_EQ(t->Expense, c.expense) << c.line;
    EXPECT_EQ(t->DayMin, 55) << "the file's DayMin is ignored";
    EXPECT_EQ(t->NightMin, 0);
  }
}

// Amounts of digits and a point skip the culture's reader where its decimal mark is the point;
// every culture must still read each amount as its reader does (or refuse it alike).
TEST_F(ImportRow, AmountsReadAsTheCulturesNumberReaderReadsThem) {
  const char* amounts[] = {"330",
                           "112.5",
                           "0.1",
                           "16777217",
                           "1.5",
                           "1.234",
                           "1,5",
                           ".5",
                           "5.",
                           "007",
                           "1.2.3",
                           ".",
                           "1e3",
                           "-20",
                           "1,234.5",
                           "3.4028235e38",
                           "99999999999999999999999999999999999999999",
                           "0.000000000000000000000000000000000000000000001"};
  for (const char* name : {"en-US", "de-DE", "fr-FR", "en-MV"}) {
    auto device = MakeCulture(name, &log);
    for (const char* amount : amounts) {
      const std::string line =
          std::string("1,Debit,8/1/2024,x,10:25,11:20,55,0,\"") + amount + "\",0,True";
      const auto expected = device->ParseFloat(amount);
      try {
        const auto row =
            BuildImportedEntry(line, 2, 1, ImportPass::First, *device, *invariant, log);
        ASSERT_TRUE(row) << line;
        ASSERT_TRUE(expected) << name << " read " << amount << " as " << row->Amount;
        EXPECT_EQ(row->Amount, *expected) << name << " " << amount;
      } catch (const ImportError&) {
        EXPECT_FALSE(expected) << name << " refused " << amount;
      }
    }
  }
}

TEST_F(ImportRow, FieldsAreTrimmedAndTheRestLeftEmpty) {
  auto t = Build(
      "1,Debit, 8/1/2024 12:00:00 AM ,  Lotus Fihaara 1 ,10:25,11:20,55,0,330,0, true ,"
      "Trip was charged,Special,Crane,12");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->TripID, 1);
  EXPECT_EQ(t->Date, "01082024");
  EXPECT_EQ(t->Details, "Lotus Fihaara 1");
  EXPECT_EQ(t->TripStart, "10:25");
  EXPECT_TRUE(t->IsPaid);
  EXPECT_FALSE(t->IsHourCharged);
  EXPECT_FALSE(t->IsSpecialTrip);
  EXPECT_FALSE(t->ExtraCharge);
  EXPECT_EQ(t->ExtraChargeAmount, 0);

  auto expense = Build("3,Credit,8/2/2024 12:00:00 AM,Fuel,,,0,0,0,55,FALSE");
  ASSERT_TRUE(expense);
  EXPECT_FALSE(expense->TripStart);
  EXPECT_FALSE(expense->TripEnd);
  EXPECT_FALSE(expense->IsPaid);

  auto quoted =
      Build("4,Debit,8/1/2024 12:00:00 AM,\"Male, Hulhumale\",10:00,10:30,30,0,180,0,True");
  ASSERT_TRUE(quoted);
  EXPECT_EQ(quoted->Details, "Male, Hulhumale");
  EXPECT_EQ(quoted->Amount, 180);
  // A quote inside a field stays; a quoted field later in the line is read as one field.
  auto late = Build("6,Debit,8/1/2024 12:00:00 AM,5\" pipe,10:00,10:30,30,0,\"1,5\",0,True");
  ASSERT_TRUE(late);
  EXPECT_EQ(late->Details, "5\" pipe");
  EXPECT_EQ(late->Amount, 15);  // "1,5" with the group separator of en-US
  EXPECT_TRUE(late->IsPaid);
}

// The header decides whether the export's own columns are read back: by their names, so a
// line of the sample's 11 columns, or a header without them, reads as it always did.
TEST_F(ImportRow, TheExportsOwnColumnsAreReadWhenTheHeaderNamesThem) {
  const std::string exportHeader =
      "TripID,TripType,Date,Details,TripStart,TripEnd,DayMin,NightMin,Amount,Expense,IsPaid,"
      "IsHourCharged,IsSpecialTrip,ExtraCharge,ExtraChargeAmount";
  const std::string sampleHeader =
      "TripID,TripType,Date,Details,TripStart,TripEnd,DayMin,NightMin,Amount,Expense,IsPaid";
  const std::string special =
      "1,Debit,8/1/2024 12:00:00 AM,Run,10:00,11:30,30,0,480,0,True,,"
      "Special Trip Rate (for 1 hour): 300.00 MVR,Crane,75";
  struct Case {
    const char* name;
    std::string header;
    std::string line;
    double day;
    std::optional<std::string> specialTrip, extraCharge;
    float extraAmount;
  } cases[] = {
      {"export", exportHeader, special, 30, "Special Trip Rate (for 1 hour): 300.00 MVR", "Crane",
       75},
      {"sample header", sampleHeader, special, 90, std::nullopt, std::nullopt, 0},
      {"export, short line", exportHeader,
       "1,Debit,8/1/2024 12:00:00 AM,Run,10:00,11:30,,,480,0,True", 90, std::nullopt, std::nullopt,
       0},
  };
  for (const auto& c : cases) {
    ImportRowReader reader(ImportPass::First, *us, *invariant);
    reader.UseHeader(SplitCsvFields(c.header));
    const auto t = reader.Build(c.line, 2, 1, log);
    ASSERT_TRUE(t) << c.name;
    EXPECT_EQ(t->DayMin, c.day) << c.name;
    EXPECT_EQ(t->IsSpecialTrip, c.specialTrip) << c.name;
    EXPECT_EQ(t->ExtraCharge, c.extraCharge) << c.name;
    EXPECT_EQ(t->ExtraChargeAmount, c.extraAmount) << c.name;
    EXPECT_FALSE(t->IsHourCharged) << c.name;
  }
  ImportRowReader reader(ImportPass::First, *us, *invariant);
  reader.UseHeader(SplitCsvFields(exportHeader));
  EXPECT_THROW(
      reader.Build("1,Debit,8/1/2024,Run,10:00,11:30,30,0,480,0,True,,,Crane,lots", 2, 1, log),
      ImportError);
}

// A spreadsheet saved in a legacy encoding: each byte that is no UTF-8 becomes U+FFFD.
TEST_F(ImportRow, BytesThatAreNoUtf8AreReplaced) {
  const std::pair<const char*, const char*> cases[] = {
      {"Caf\xe9 run", "Caf\uFFFD run"},
      {"Half \xc3( letter", "Half \uFFFD( letter"},
      {"Over\xc0\xaflong", "Over\uFFFD\uFFFDlong"},
      {"Sur\xed\xa0\x80rogate", "Sur\uFFFD\uFFFD\uFFFDrogate"},
      {"M\xc3\xa4le stays", "M\xc3\xa4le stays"},
  };
  for (const auto& [details, stored] : cases) {
    auto t = Build(std::string("1,Debit,8/1/2024,") + details + ",10:25,11:20,55,0,330,0,True");
    ASSERT_TRUE(t) << details;
    EXPECT_EQ(t->Details, stored);
  }
  auto times = Build("1,Debit,8/1/2024,x,10:25\xff,11:20,55,0,330,0,True");
  ASSERT_TRUE(times);
  EXPECT_EQ(times->TripStart, "10:25\uFFFD");
}

TEST_F(ImportRow, AnUnreadableDateSkipsTheLineAndOtherFaultsFailThePass) {
  EXPECT_FALSE(Build("1,Debit,2024-08-01,x,10:25,11:20,55,0,330,0,True"));
  EXPECT_TRUE(log.Contains("Error parsing date: 2024-08-01"));
  // The second pass logs the date untrimmed before reading it.
  EXPECT_FALSE(
      Build("1,Debit, 8/1/2024 12:00:00 AM,x,10:25,11:20,55,0,330,0,True", ImportPass::Second));
  EXPECT_TRUE(log.Contains("Error parsing date:  8/1/2024 12:00:00 AM"));

  for (const char* line :
       {"1,Debit,8/1/2024 12:00:00 AM,x,10:25,11:20,55,0,330,0", "1,Debit,8/1/2024", "",
        "1,Debit,8/1/2024 12:00:00 AM,x,10:25,11:20,55,0,abc,0,True",
        "1,Debit,8/1/2024 12:00:00 AM,x,10:25,11:20,55,0,330,zero,True",
        // An exponent too long for any integer is refused, not read as 0.
        "1,Debit,8/1/2024 12:00:00 AM,x,10:25,11:20,55,0,1e99999999999999999999,0,True",
        "1,Credit,8/1/2024 12:00:00 AM,Fuel,,,0,0,0,1e99999999999999999999,False",
        "1,Debit,8/1/2024 12:00:00 AM,x,10:25,11:20,55,0,330,0,yes"}) {
    try {
      Build(line);
      ADD_FAILURE() << "no failure for " << line;
    } catch (const ImportError& e) {
      EXPECT_NE(std::string(e.what()).find("Line 2"), std::string::npos) << e.what();
    }
  }
}

TEST(ImportMessages, AreCutToTwoHundredBytesAtACharacterBoundary) {
  EXPECT_EQ(ShortMessage("Line 2 has 3 fields"), "Line 2 has 3 fields");
  EXPECT_EQ(ShortMessage(std::string(200, 'x')), std::string(200, 'x'));
  const std::string cut = ShortMessage(std::string(5000, 'x'));
  EXPECT_EQ(cut, std::string(197, 'x') + "\u2026");
  // Two-byte characters from the start: the cut lands between two of them.
  std::string greek;
  for (int i = 0; i < 300; ++i) greek += "\u03b1";
  const std::string cutGreek = ShortMessage(greek);
  EXPECT_LE(cutGreek.size(), 200u);
  EXPECT_EQ(cutGreek, greek.substr(0, 196) + "\u2026");
}

// A megabyte-long field that fails the row is named in the failure, not copied whole.
TEST_F(ImportRow, AHugeBadFieldIsNotCopiedIntoTheMessageOrTheLog) {
  const std::string huge(1 << 20, '9');
  try {
    Build("1,Debit,8/1/2024 12:00:00 AM,x,10:25,11:20,55,0,330x" + huge + ",0,True");
    ADD_FAILURE() << "no failure";
  } catch (const ImportError& e) {
    EXPECT_LE(std::string(e.what()).size(), 300u);
    EXPECT_NE(std::string(e.what()).find("Amount \"330x999"), std::string::npos);
  }
  EXPECT_FALSE(Build("1,Debit," + huge + ",x,10:25,11:20,55,0,330,0,True", ImportPass::Second));
  for (const auto& line : log.Lines()) EXPECT_LE(line.text.size(), 200u);
}

}  // namespace
}  // namespace kelvaro
