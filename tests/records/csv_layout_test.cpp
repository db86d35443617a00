// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/csv_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/culture.h"
#include "platform/log.h"
#include "records/records_fixture.h"

namespace kelvaro {
namespace {

using test::Expense;
using test::Trip;

// Checks the CSV rules on plain strings, with no app or file involved. ExportLine and CsvField are
// compared with exact text in several cultures, and SplitCsvRecords followed by SplitCsvFields
// takes such text apart again. DecodeCsvText turns a file's bytes into UTF-8 first.
// CsvRecordReader does decoding and splitting in small pieces and is held to the result of the
// other two.
TripEntry Numbered(TripEntry t, int id) {
  t.TripID = id;
  return t;
}

TEST(CsvExport, LinesFollowTheLayoutInEachCulture) {
  // 6.1 has no exact float, and the expected line has 6.1 all the same: numbers are written in
  // their short form, not with the digits of the stored value.
  TripEntry charged =
      Numbered(Trip("15032024", "Port to MHA", "22:50", "23:55", 12.5, 55, 6.1f, false), 7);
  charged.IsHourCharged = "Trip was charged: 300.00 MVR for 60 minuntes";
  charged.ExtraCharge = "Crane";
  charged.ExtraChargeAmount = 12.125f;
  struct Case {
    const char* culture;
    TripEntry trip;
    std::string line;
  } cases[] = {
      {"en-US", Numbered(Trip("01082024", "Lotus Fihaara 1", "10:25", "11:20", 55, 0, 330), 1),
       "1,Debit,8/1/2024 12:00:00 AM,Lotus Fihaara 1,10:25,11:20,55,0,330,0,True,,,,0\n"},
      {"en-US", Numbered(Expense("02082024", "Fuel", 55), 3),
       "3,Credit,8/2/2024 12:00:00 AM,Fuel,,,0,0,0,55,False,,,,0\n"},
      {"en-US", charged,
       "7,Debit,3/15/2024 12:00:00 AM,Port to MHA,22:50,23:55,12.5,55,6.1,0,False,"
       "Trip was charged: 300.00 MVR for 60 minuntes,,Crane,12.125\n"},
      {"en-GB", Numbered(Trip("01082024", "Lotus Fihaara 1", "10:25", "11:20", 55, 0, 330), 1),
       "1,Debit,01/08/2024 00:00:00,Lotus Fihaara 1,10:25,11:20,55,0,330,0,True,,,,0\n"},
      {"en-GB", charged,
       "7,Debit,15/03/2024 00:00:00,Port to MHA,22:50,23:55,12.5,55,6.1,0,False,"
       "Trip was charged: 300.00 MVR for 60 minuntes,,Crane,12.125\n"},
      {"en-MV", Numbered(Expense("05032024", "Fuel", 55), 2),
       "2,Credit,5-3-2024 00:00:00,Fuel,,,0,0,0,55,False,,,,0\n"},
  };
  Log log;
  for (const auto& c : cases) {
    auto culture = MakeCulture(c.culture, &log);
    // ExportLine returns an optional, which equals the string when it holds a value with that
    // text; a missing line fails the check too.
    EXPECT_EQ(ExportLine(c.trip, *culture), c.line) << c.culture;
  }
}

// A quote inside a quoted field is doubled, so 5" pipe is written as "5"" pipe". Plain text stays
// bare, and an empty field is written as nothing rather than as a pair of quotes.
TEST(CsvExport, OnlyFieldsWithCommaQuoteOrLineBreakAreQuoted) {
  EXPECT_EQ(CsvField("MHA Trip"), "MHA Trip");
  EXPECT_EQ(CsvField(""), "");
  EXPECT_EQ(CsvField("Male, Hulhumale"), "\"Male, Hulhumale\"");
  EXPECT_EQ(CsvField("5\" pipe"), "\"5\"\" pipe\"");
  EXPECT_EQ(CsvField("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(CsvField("cr\r"), "\"cr\r\"");

  // A culture with a decimal comma quotes its fractional numbers rather than add a column.
  Log log;
  auto german = MakeCulture("de-DE", &log);
  TripEntry t = Numbered(Trip("01082024", "A, B", "10:00", "10:30", 12.5, 0, 330.5f), 4);
  // The line is taken out of its optional directly, which relies on the date above being one that
  // reads.
  const std::string line = *ExportLine(t, *german);
  EXPECT_EQ(line,
            "4,Debit,01.08.2024 00:00:00,\"A, B\",10:00,10:30,\"12,5\",0,\"330,5\",0,True,,,,0\n");
  // The final line feed is cut off because the splitter takes a single record. Without quotes, the
  // commas in "A, B", 12,5 and 330,5 would make 18 fields out of 15.
  EXPECT_EQ(SplitCsvFields(line.substr(0, line.size() - 1)).size(), 15u);
}

// The entry's date must be eight digits of day, month and year. Any other form gives an empty
// optional instead of a line with a wrong date.
TEST(CsvExport, ADateThatDoesNotReadGivesNoLine) {
  Log log;
  auto us = MakeCulture("en-US", &log);
  EXPECT_FALSE(ExportLine(Trip("2024-08-01", "x", "", "", 0, 0, 1), *us));
}

TEST(CsvSample, IsFourLinesWithoutAFinalLineFeed) {
  EXPECT_EQ(std::string(kSampleCsv),
            "TripID,TripType,Date,Details,TripStart,TripEnd,DayMin,NightMin,Amount,Expense,IsPaid\n"
            "1,Debit,8/1/2024 12:00:00 AM,Lotus Fihaara 1,10:25,11:20,55,0,330,0,True\n"
            "2,Debit,8/1/2024 12:00:00 AM,MHA Trip,22:50,23:55,9,55,494,0,True\n"
            "3,Credit,8/2/2024 12:00:00 AM,Fuel,,,0,0,0,55,False");
  // The last record counts although no line break ends it.
  EXPECT_EQ(SplitCsvRecords(kSampleCsv).size(), 4u);
}

// CR, LF and CR LF each end a record once. A break at the very end adds no empty record, but a
// blank line in the middle is one, and an empty text has none.
TEST(CsvReading, RecordsEndAtAnyLineBreakOutsideQuotes) {
  struct Case {
    std::string text;
    std::vector<std::string> records;
  } cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\rc", {"a", "b", "c"}},
      {"a\n\nb", {"a", "", "b"}},
      {"", {}},
      {"1,\"two\nlines\",3\n4", {"1,\"two\nlines\",3", "4"}},
      {"1,\"say \"\"hi\"\"\r\n\",3", {"1,\"say \"\"hi\"\"\r\n\",3"}},
      {"1,5\" pipe,3\n4", {"1,5\" pipe,3", "4"}},  // a quote inside a bare field is text
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCsvRecords(c.text), c.records) << c.text;
}

// An empty record still has one empty field, and a final comma adds another. A quote has its
// special meaning at the start of a field; later in a bare field it is ordinary text.
TEST(CsvReading, FieldsSplitAtCommasOutsideQuotes) {
  struct Case {
    std::string record;
    std::vector<std::string> fields;
  } cases[] = {
      {"3,Credit,,,0", {"3", "Credit", "", "", "0"}},
      {"", {""}},
      {"a,\"b, c\",d", {"a", "b, c", "d"}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
      {"\"two\nlines\"", {"two\nlines"}},
      {"5\" pipe,x", {"5\" pipe", "x"}},
      {"\"ab\"cd,e", {"abcd", "e"}},  // text after the closing quote stays in the field
      {"x,\"open, to the end", {"x", "open, to the end"}},  // no closing quote
      {"a,,", {"a", "", ""}},
  };
  // Starts with more fields than any case has, so the overload that fills a given vector must drop
  // what was there and not merely overwrite the front.
  std::vector<std::string> reused = {"left", "over", "from", "a", "longer", "record"};
  for (const auto& c : cases) {
    EXPECT_EQ(SplitCsvFields(c.record), c.fields) << c.record;
    SplitCsvFields(c.record, reused);
    EXPECT_EQ(reused, c.fields) << c.record;
  }
}

// The file read a piece at a time gives the records of the whole file decoded at once, wherever
// the pieces end: inside a CR LF, a "" pair, a UTF-16 surrogate pair or a byte-order mark.
TEST(CsvReading, RecordsReadPieceByPieceEqualTheWholeFilesRecords) {
  using namespace std::string_literals;
  // The s suffix keeps each literal's full length. Without it, the zero bytes of the UTF-16 and
  // UTF-32 texts would end the string early.
  const std::string texts[] = {
      ""s,
      "a"s,
      "a\r\nb\r\n\r\nc\rd\n"s,
      "1,\"two\r\nlines\",3\r\n4,\"say \"\"hi\"\"\",5\n\"\"\"\"\n"s,
      "1,5\" pipe,\"a\"b\n\"open\nto the end"s,
      "\xEF\xBB\xBFTripID,x\r\n1,\xC3\xA9\r"s,
      "\xFF\xFEI\0D\0\r\0\n\0=\xD8\0\xDE\n\0\0\xD8x\0\xE9"s,  // a pair, a lone half, an odd byte
      "\xFE\xFF\0a\0\n\xD8\x3D\xDE\0\0\n\xDB\xFF"s,           // ends on a lone high half
      "\xFF\xFE\0\0a\0\0\0\n\0\0\0\0\0\x11\0b\0"s,            // UTF-32LE, a code point too large
      "\0\0\xFE\xFF\0\0\0a\0\0\0\r\0\0\0\n"s,
      "\xFF"s,
  };
  for (const auto& text : texts) {
    const auto whole = SplitCsvRecords(DecodeCsvText(text));
    // A piece of one byte puts a boundary at every position in the text, and 65,536 is larger than
    // any of them and gives the file in one go.
    for (size_t piece : {size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{1} << 16}) {
      size_t at = 0;
      // The source copies at most what is asked for and moves at forward. Once the text is used up
      // it returns 0, which tells the reader that the file has ended.
      CsvRecordReader reader(
          [&](char* out, size_t size) {
            const size_t n = std::min(size, text.size() - at);
            std::copy_n(text.data() + at, n, out);
            at += n;
            return n;
          },
          piece);
      std::vector<std::string> records;
      // Next has to replace this content, not append to it; otherwise the first record would begin
      // with it.
      std::string record = "stale";
      while (reader.Next(record)) records.push_back(record);
      EXPECT_EQ(records, whole) << "piece " << piece << " of " << ::testing::PrintToString(text);
      // Asking again after the end must stay false and not produce a last record twice.
      EXPECT_FALSE(reader.Next(record));
    }
  }
}

TEST(CsvReading, ByteOrderMarksNameTheEncoding) {
  using namespace std::string_literals;
  EXPECT_EQ(DecodeCsvText("\xEF\xBB\xBFTripID"s), "TripID");
  // The mark FF FE means the low byte comes first, so E9 00 is U+00E9, which is C3 A9 in UTF-8.
  // The mark itself is not part of the result.
  EXPECT_EQ(DecodeCsvText("\xFF\xFEI\0D\0\xE9\0"s), "ID\xC3\xA9");
  EXPECT_EQ(DecodeCsvText("\xFE\xFF\0I\0D"s), "ID");
  // This mark begins with the same two bytes as the UTF-16 one, so the longer has to be tried
  // first. Read as UTF-16, the text would hold zero characters around the I.
  EXPECT_EQ(DecodeCsvText("\xFF\xFE\0\0I\0\0\0"s), "I");
  // Without a mark the bytes pass through unchanged.
  EXPECT_EQ(DecodeCsvText("plain \xC3\xA9"s), "plain \xC3\xA9");
}

}  // namespace
}  // namespace kelvaro
