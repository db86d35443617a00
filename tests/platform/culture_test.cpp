// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/log.h"

namespace kelvaro {
namespace {

// The tests format and read numbers, dates and time spans through culture objects, mostly from
// tables of inputs with the expected text or value. Make gives a culture without a log; the
// fallback test passes a log to see what is reported. Many cases go both ways, since text written
// in a culture has to be read again by the same culture. An empty optional in a table means that
// the reader must refuse the input.
std::unique_ptr<Culture> Make(const std::string& name) {
  return MakeCulture(name, nullptr);
}

TEST(Culture, PatternsAndNamesComeFromIcu) {
  struct Case {
    const char* culture;
    const char* name;
    const char* shortDate;
    const char* longTime;
    const char* am;
    const char* september;
    const char* general;  // 1 August 2024 at midnight, and 15 March 2024 at 13:05:09
    const char* afternoon;
  };
  // The general form is the short date, a space and the long time, so its shape follows from the
  // two patterns in the same row. The row asking for "en_GB" shows that an underscore is accepted
  // and that the name comes back with a hyphen.
  const Case cases[] = {
      {"en-US", "en-US", "M/d/yyyy", "h:mm:ss tt", "AM", "Sep", "8/1/2024 12:00:00 AM",
       "3/15/2024 1:05:09 PM"},
      {"en-GB", "en-GB", "dd/MM/yyyy", "HH:mm:ss", "am", "Sept", "01/08/2024 00:00:00",
       "15/03/2024 13:05:09"},
      {"en-MV", "en-MV", "d-M-yyyy", "HH:mm:ss", "am", "Sept", "1-8-2024 00:00:00",
       "15-3-2024 13:05:09"},
      {"en_GB", "en-GB", "dd/MM/yyyy", "HH:mm:ss", "am", "Sept", "01/08/2024 00:00:00",
       "15/03/2024 13:05:09"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.culture);
    auto culture = Make(c.culture);
    EXPECT_EQ(culture->Name(), c.name);
    EXPECT_EQ(culture->ShortDatePattern(), c.shortDate);
    EXPECT_EQ(culture->LongTimePattern(), c.longTime);
    EXPECT_EQ(culture->AmDesignator(), c.am);
    // Months are counted from 1, but days of the week from 0, which is Sunday.
    EXPECT_EQ(culture->MonthName(3), "March");
    EXPECT_EQ(culture->AbbreviatedMonthName(9), c.september);
    EXPECT_EQ(culture->DayName(0), "Sunday");
    // Midnight is written out in full; a date without a time does not shorten the general form.
    EXPECT_EQ(culture->FormatGeneral({2024, 8, 1}), c.general);
    EXPECT_EQ(culture->FormatGeneral({2024, 3, 15, 13, 5, 9}), c.afternoon);
    // The general form reads back, so exports made in this culture import again.
    EXPECT_EQ(culture->ParseGeneral(c.general), (DateTime{2024, 8, 1}));
    EXPECT_EQ(culture->ParseGeneral(c.afternoon), (DateTime{2024, 3, 15, 13, 5, 9}));
  }
}

TEST(Culture, UnknownCultureFallsBackAndSaysSo) {
  struct Case {
    const char* asked;
    const char* used;
    const char* logLine;
  };
  // A language without data keeps its region if English has data for it, so "dv-MV" becomes
  // "en-MV". With no region to keep, or a name that is no culture, the result is "en-US".
  const Case cases[] = {
      {"dv-MV", "en-MV", "Culture in use: en-MV (dv-MV has no data)"},
      {"dv", "en-US", "Culture in use: en-US (dv has no data)"},
      {"not a culture", "en-US", "Culture in use: en-US (not a culture has no data)"},
      {"en-GB", "en-GB", "Culture in use: en-GB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    Log log;
    auto culture = MakeCulture(c.asked, &log);
    EXPECT_EQ(culture->Name(), c.used);
    // One line per culture made, and the test stops here if there is none, because the next checks
    // read the first line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, c.logLine);
    // Never ICU's root data ("M01").
    EXPECT_EQ(culture->MonthName(1), "January");
  }
}

// A Dhivehi interface names months and days in Dhivehi and keeps the device culture's digits,
// symbols and patterns; its shown dates read back, as the entry form reads its date text.
TEST(Culture, DhivehiNamesKeepTheDeviceFormats) {
  for (const char* device : {"en-GB", "en-MV", "en-US"}) {
    SCOPED_TRACE(device);
    auto english = Make(device);
    // The third argument changes only the names. The device culture still decides the rest, so the
    // English object is the yardstick below.
    auto dhivehi = MakeCulture(device, nullptr, Language::Dhivehi);
    EXPECT_EQ(dhivehi->Name(), english->Name());
    EXPECT_EQ(dhivehi->MonthName(1), "ޖެނުއަރީ");
    EXPECT_EQ(dhivehi->MonthName(12), "ޑިސެންބަރ");
    EXPECT_EQ(dhivehi->AbbreviatedMonthName(9), "ސެޕްޓެންބަރ");
    EXPECT_EQ(dhivehi->DayName(0), "އާދީއްތަ");
    EXPECT_EQ(dhivehi->AbbreviatedDayName(5), "ހުކުރު");
    EXPECT_EQ(dhivehi->FormatDate({2024, 8, 1}, "dd MMMM yyyy"), "01 އޮގަސްޓް 2024");
    // 1 August 2024 is a Thursday; the weekday is worked out from the date, not passed in.
    EXPECT_EQ(dhivehi->FormatDate({2024, 8, 1, 13, 5}, "dddd HH:mm"), "ބުރާސްފަތި 13:05");
    EXPECT_EQ(dhivehi->ParseGeneral("01 އޮގަސްޓް 2024"), (DateTime{2024, 8, 1}));
    // The pattern has no day, so the result is the first of the month.
    EXPECT_EQ(dhivehi->ParseExact("ޖޫން 2025", "MMMM yyyy"), (DateTime{2025, 6, 1}));
    // Western digits and the culture's own numbers, dates and designators.
    EXPECT_EQ(dhivehi->FormatN2(1234.5), english->FormatN2(1234.5));
    EXPECT_EQ(dhivehi->FormatGeneral({2024, 3, 15, 13, 5, 9}),
              english->FormatGeneral({2024, 3, 15, 13, 5, 9}));
    EXPECT_EQ(dhivehi->PmDesignator(), english->PmDesignator());
  }
}

TEST(Culture, EmptyNameTakesTheSystemLocale) {
  const char* oldAll = std::getenv("LC_ALL");
  // The value is copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = oldAll ? oldAll : "";
  struct Case {
    const char* env;
    const char* used;
  };
  // The encoding after the dot is dropped. "C" and "POSIX" name no language and give "en-US", and
  // a system locale without data goes through the same regional fallback as a requested name.
  for (const Case& c : {Case{"en_GB.UTF-8", "en-GB"}, Case{"C", "en-US"}, Case{"POSIX", "en-US"},
                        Case{"dv_MV.UTF-8", "en-MV"}}) {
    SCOPED_TRACE(c.env);
    // LC_ALL is set because it overrides the other locale variables, so the machine's own LANG
    // cannot change the result.
    setenv("LC_ALL", c.env, 1);
    EXPECT_EQ(Make("")->Name(), c.used);
  }
  // A variable that was unset is removed again, not left empty, so later tests find the
  // environment as it was. The loop uses only EXPECT checks, so a failed one still gets here.
  if (oldAll) {
    setenv("LC_ALL", saved.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

TEST(Culture, FixedDecimalsRoundTheBinaryValueHalvesToEven) {
  auto us = Make("en-US");
  struct Case {
    double value;
    const char* n2;
    const char* f0;
  };
  // Rounding works on the exact binary value. 12.125 can be held exactly, so it is a true half and
  // goes to the even digit, 12.12. In the same way 2.5 gives 2 and 3.5 gives 4. A decimal that
  // only looks like a half goes to whichever side its binary value lies on.
  const Case cases[] = {
      {0.005, "0.01", "0"},  // 0.005 is a little above a half in binary
      {12.125, "12.12", "12"},
      {2.5, "2.50", "2"},
      {3.5, "3.50", "4"},
      {6, "6.00", "6"},
      {1234.5, "1,234.50", "1234"},
      {-1234.5, "-1,234.50", "-1234"},
      {1234567.891, "1,234,567.89", "1234568"},
      {1.005, "1.00", "1"},  // 1.005 is a little below a half in binary
      {999.995, "1,000.00", "1000"},
      {999.9951, "1,000.00", "1000"},
      {0, "0.00", "0"},
      {-0.001, "-0.00", "-0"},  // a negative value keeps its sign when it rounds to zero
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(us->FormatN2(c.value), c.n2);
    EXPECT_EQ(us->FormatF0(c.value), c.f0);
  }
  // Separators and group sizes both come from the culture: en-IN groups the last three digits and
  // then pairs.
  EXPECT_EQ(Make("de-DE")->FormatN2(1234567.5), "1.234.567,50");
  EXPECT_EQ(Make("en-IN")->FormatN2(12345678), "1,23,45,678.00");
  // The width of two is a minimum and leaves out the sign: 123 is not cut, and -5 becomes "-05".
  EXPECT_EQ(us->FormatD2(5), "05");
  EXPECT_EQ(us->FormatD2(123), "123");
  EXPECT_EQ(us->FormatD2(-5), "-05");
}

TEST(Culture, ShortestFormReadsBackToTheSameValue) {
  auto us = Make("en-US");
  struct Case {
    double value;
    const char* text;
  };
  // Doubles are written in full up to 1e16 and down to 0.0001; beyond these, at 1e17 and 0.00001,
  // the exponent form starts. The exponent has a sign and at least two digits.
  const Case doubles[] = {
      {0.1, "0.1"},
      {45, "45"},
      {-31, "-31"},
      {0, "0"},
      {-0.0, "-0"},
      {1.0 / 3, "0.3333333333333333"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e16, "10000000000000000"},
      {1e17, "1E+17"},
      {1e21, "1E+21"},
      {123456789012345680.0, "1.2345678901234568E+17"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {1.7976931348623157e308, "1.7976931348623157E+308"},
  };
  for (const auto& c : doubles) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(us->FormatShortest(c.value), c.text);
    // -0.0 compares equal to 0, so the sign of zero is pinned by the text check above.
    EXPECT_EQ(us->ParseDouble(c.text), c.value);
  }
  struct FloatCase {
    float value;
    const char* text;
  };
  // Floats need fewer digits to be told apart, so a third stops at 0.33333334. They also turn to
  // the exponent form sooner: 16777216 is written in full, 1e9 is not.
  const FloatCase floats[] = {
      {8.333333f, "8.333333"},          {0.1f, "0.1"},
      {16777216.0f, "16777216"},        {1e9f, "1E+09"},
      {3.4028235e38f, "3.4028235E+38"}, {1.0f / 3, "0.33333334"},
  };
  for (const auto& c : floats) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(us->FormatShortest(c.value), c.text);
    EXPECT_EQ(us->ParseFloat(c.text), c.value);
  }
  EXPECT_EQ(Make("de-DE")->FormatShortest(2.5), "2,5");
  EXPECT_EQ(Make("de-DE")->FormatShortest(2.5e-9), "2,5E-09");
}

TEST(Culture, ReadsDecimalNumbers) {
  auto us = Make("en-US");
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Group separators are skipped between whole digits, so in en-US "12,5 " is 125 and not twelve
  // and a half. They may not come first or after the decimal mark. Surrounding blanks are allowed,
  // inner ones are not. A value too small for a double becomes 0, while one too large is refused,
  // never turned into infinity.
  const Case cases[] = {
      {"12.5", 12.5},
      {"  -12.5\t", -12.5},
      {"+3", 3},
      {"1,234.5", 1234.5},
      {"1,2,3", 123},  // group separators are not checked for position
      {".5", 0.5},
      {"5.", 5},
      {"1.5e3", 1500},
      {"1.5E-3", 0.0015},
      {"1e-400", 0},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {",5", std::nullopt},
      {"1.5,0", std::nullopt},
      {"5e", std::nullopt},
      {"1 000", std::nullopt},
      {"1e400", std::nullopt},
      {"NaN", std::nullopt},
      {"12,5 ", 125},
      // An exponent too long for any integer still says which way the value went.
      {"1e99999999999999999999", std::nullopt},
      {"-1e99999999999999999999", std::nullopt},
      {"0.5e99999999999999999999", std::nullopt},
      {"1e-99999999999999999999", 0},
      {"0e99999999999999999999", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(us->ParseDouble(c.text), c.value);
  }
  // 3.5e38 would fit a double but is just past the largest float, about 3.4028e38, so the limit is
  // that of the type asked for.
  for (const char* tooLarge : {"1e99999999999999999999", "3.5e38", "1e39"})
    EXPECT_EQ(us->ParseFloat(tooLarge), std::nullopt) << tooLarge;
  EXPECT_EQ(us->ParseFloat("1e-99999999999999999999"), 0.0f);
  auto de = Make("de-DE");
  // In German the two marks swap roles: the point groups and the comma starts the decimals.
  EXPECT_EQ(de->ParseDouble("1.234,5"), 1234.5);
  EXPECT_EQ(de->ParseDouble("1,5"), 1.5);
  EXPECT_EQ(de->ParseDouble("1,5e2"), 150);
  EXPECT_EQ(us->ParseFloat("0.1"), 0.1f);
}

TEST(Culture, ReadsWholeNumbers) {
  auto us = Make("en-US");
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // Unlike the decimal reader, this one refuses group separators and a decimal part, even ".0".
  // The range ends exactly at the 32-bit limits: 2147483647 is read and one more is refused, not
  // wrapped.
  const Case cases[] = {
      {"42", 42},
      {" -42 ", -42},
      {"+7", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"1,000", std::nullopt},
      {"1.0", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"4 2", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(us->ParseInt(c.text), c.value);
  }
}

TEST(Culture, FormatsDatePatterns) {
  auto us = Make("en-US");
  auto gb = Make("en-GB");
  const DateTime morning{2024, 8, 1, 9, 5, 7};
  const DateTime evening{2024, 12, 31, 23, 59, 0};
  struct Case {
    // Borrowed from the pointers above, which outlive the table.
    const Culture* culture;
    DateTime value;
    const char* pattern;
    const char* text;
  };
  // Doubling a letter pads to two digits, so 9:05 is "9:05" under "H:mm" and would be "09:05"
  // under "HH:mm". Quoted text is copied as it stands, which keeps the letters of "Day" from being
  // read as pattern letters. On the 12-hour clock both hour 0 and hour 12 are written as 12, told
  // apart by the designator.
  const Case cases[] = {
      {us.get(), morning, "ddMMyyyy", "01082024"},
      {us.get(), morning, "dd MMMM yyyy", "01 August 2024"},
      {us.get(), morning, "MMMM yyyy", "August 2024"},
      {us.get(), morning, "d/M/yyyy h:mm:ss tt", "1/8/2024 9:05:07 AM"},
      {us.get(), evening, "hh:mm tt", "11:59 PM"},
      {us.get(), evening, "HH:mm", "23:59"},
      {us.get(), morning, "H:mm", "9:05"},
      {us.get(), morning, "dd MMM", "01 Aug"},
      {us.get(), morning, "'Day' d", "Day 1"},
      {gb.get(), evening, "h:mm tt", "11:59 pm"},
      {gb.get(), DateTime{2024, 1, 1, 12, 0, 0}, "h tt", "12 pm"},
      {gb.get(), DateTime{2024, 1, 1, 0, 30, 0}, "h:mm tt", "12:30 am"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(c.culture->FormatDate(c.value, c.pattern), c.text);
  }
  EXPECT_EQ(Make("de-DE")->FormatDate(DateTime{2024, 3, 1}, "dd MMMM yyyy"), "01 März 2024");
}

TEST(Culture, ReadsDatesExactly) {
  auto us = Make("en-US");
  auto gb = Make("en-GB");
  auto de = Make("de-DE");
  struct Case {
    const Culture* culture;
    const char* text;
    const char* pattern;
    std::optional<DateTime> value;
  };
  // The text must use up the whole pattern, with no blanks trimmed. "dd" wants two digits, while
  // "d" takes one or two. Parts the pattern lacks start at the first month, the first day and
  // midnight. Names and designators match in either case, but only in the culture's own language.
  // A weekday must agree with the date: 13 March 2024 is a Wednesday, so "Donnerstag" fails.
  // Leading zeros may fill a long year pattern, but a value past the int range is refused, not
  // wrapped.
  const Case cases[] = {
      {us.get(), "15032024", "ddMMyyyy", DateTime{2024, 3, 15}},
      {us.get(), "March 2024", "MMMM yyyy", DateTime{2024, 3, 1}},
      {us.get(), "march 2024", "MMMM yyyy", DateTime{2024, 3, 1}},
      {us.get(), "MARCH 2024", "MMMM yyyy", DateTime{2024, 3, 1}},
      {us.get(), "8/1/2024 12:00:00 AM", "M/d/yyyy h:mm:ss tt", DateTime{2024, 8, 1}},
      {us.get(), "8/1/2024 12:30:00 PM", "M/d/yyyy h:mm:ss tt", DateTime{2024, 8, 1, 12, 30}},
      {us.get(), "12/31/2024 11:59:59 pm", "M/d/yyyy h:mm:ss tt",
       DateTime{2024, 12, 31, 23, 59, 59}},
      {us.get(), "31/12/2024 23:59:59", "dd/MM/yyyy HH:mm:ss", DateTime{2024, 12, 31, 23, 59, 59}},
      {us.get(), "1/12/2024", "d/M/yyyy", DateTime{2024, 12, 1}},
      {us.get(), "29022024", "ddMMyyyy", DateTime{2024, 2, 29}},
      {gb.get(), "8/1/2024 1:00:00 pm", "M/d/yyyy h:mm:ss tt", DateTime{2024, 8, 1, 13}},
      {de.get(), "März 2024", "MMMM yyyy", DateTime{2024, 3, 1}},
      {de.get(), "MÄRZ 2024", "MMMM yyyy", DateTime{2024, 3, 1}},
      {de.get(), "Mittwoch, 13. März 2024", "dddd, d. MMMM yyyy", DateTime{2024, 3, 13}},
      {de.get(), "Donnerstag, 13. März 2024", "dddd, d. MMMM yyyy", std::nullopt},
      // Not a match.
      {us.get(), "29022023", "ddMMyyyy", std::nullopt},
      {us.get(), "1503202", "ddMMyyyy", std::nullopt},
      {us.get(), "150320245", "ddMMyyyy", std::nullopt},
      {us.get(), " 15032024", "ddMMyyyy", std::nullopt},
      {us.get(), "15032024 ", "ddMMyyyy", std::nullopt},
      {us.get(), "5032024", "ddMMyyyy", std::nullopt},
      {us.get(), "32012024", "ddMMyyyy", std::nullopt},
      {us.get(), "15132024", "ddMMyyyy", std::nullopt},
      {us.get(), "", "ddMMyyyy", std::nullopt},
      {us.get(), "März 2024", "MMMM yyyy", std::nullopt},  // another culture's month name
      {de.get(), "March 2024", "MMMM yyyy", std::nullopt},
      {us.get(), "Marc 2024", "MMMM yyyy", std::nullopt},
      {us.get(), "8/1/2024 13:00:00 PM", "M/d/yyyy h:mm:ss tt", std::nullopt},
      {us.get(), "8/1/2024 12:00:00", "M/d/yyyy h:mm:ss tt", std::nullopt},
      {us.get(), "8-1-2024", "M/d/yyyy", std::nullopt},
      {us.get(), "8/1/2024 9:05:00 AM", "M/d/yyyy hh:mm:ss tt", std::nullopt},
      {us.get(), "24:00", "HH:mm", std::nullopt},
      // Digit runs past an int under a long pattern (the fuzzer's inputs; the seeds keep them).
      {us.get(), "244444444444", "yyyyyyyyyyyy", std::nullopt},
      {us.get(), "0000000000000000000002147483648", "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy",
       std::nullopt},
      {us.get(), "000000000000002024", "yyyyyyyyyyyyyyyyyy", DateTime{2024, 1, 1}},
  };
  for (const auto& c : cases) {
    // The pattern is traced too, because the same text may appear under more than one.
    SCOPED_TRACE(std::string(c.text) + " as " + c.pattern);
    EXPECT_EQ(c.culture->ParseExact(c.text, c.pattern), c.value);
  }
}

TEST(Culture, GeneralReaderTakesTheCulturesForms) {
  auto us = Make("en-US");
  auto gb = Make("en-GB");
  auto mv = Make("en-MV");
  struct Case {
    const Culture* culture;
    const char* text;
    std::optional<DateTime> value;
  };
  // Blanks around the text are dropped here, unlike in the exact reader. The time may be left out,
  // leading zeros are optional, and a day with the month's full name is accepted too. The order of
  // day and month stays the culture's own: "13/1/2024" fails in en-US because there is no month
  // 13, and is not tried again with the day first.
  const Case cases[] = {
      {us.get(), "8/1/2024 12:00:00 AM", DateTime{2024, 8, 1}},
      {us.get(), "  8/1/2024 3:04:05 PM  ", DateTime{2024, 8, 1, 15, 4, 5}},
      {us.get(), "8/1/2024", DateTime{2024, 8, 1}},
      {us.get(), "08/01/2024", DateTime{2024, 8, 1}},
      {us.get(), "01 August 2024", DateTime{2024, 8, 1}},
      {us.get(), "1 august 2024", DateTime{2024, 8, 1}},
      {gb.get(), "01/08/2024 13:00:00", DateTime{2024, 8, 1, 13}},
      {gb.get(), "1/8/2024", DateTime{2024, 8, 1}},
      {gb.get(), "01 August 2024", DateTime{2024, 8, 1}},
      {mv.get(), "1-8-2024 00:00:00", DateTime{2024, 8, 1}},
      {mv.get(), "01-08-2024", DateTime{2024, 8, 1}},
      {us.get(), "13/1/2024", std::nullopt},
      {gb.get(), "8/13/2024", std::nullopt},
      {us.get(), "2024-08-01", std::nullopt},
      {us.get(), "", std::nullopt},
      {us.get(), "8/1/2024 garbage", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.culture->ParseGeneral(c.text), c.value);
  }
}

TEST(Culture, InvariantIsFixedData) {
  // This culture takes no name and no log, and its values do not follow the system's locale.
  auto inv = MakeInvariantCulture();
  EXPECT_EQ(inv->ShortDatePattern(), "MM/dd/yyyy");
  EXPECT_EQ(inv->LongTimePattern(), "HH:mm:ss");
  EXPECT_EQ(inv->FormatGeneral({2024, 8, 1, 9, 5, 7}), "08/01/2024 09:05:07");
  EXPECT_EQ(inv->MonthName(12), "December");
  EXPECT_EQ(inv->AbbreviatedDayName(6), "Sat");
  // .125 is an exact half in binary, so it goes to the even digit here as well.
  EXPECT_EQ(inv->FormatN2(-1234567.125), "-1,234,567.12");
  EXPECT_EQ(inv->FormatShortest(std::numeric_limits<double>::infinity()), "Infinity");
  // The pattern need not be the culture's own, and 12 PM is noon, not midnight.
  EXPECT_EQ(inv->ParseExact("8/1/2024 12:00:00 PM", "M/d/yyyy h:mm:ss tt"),
            (DateTime{2024, 8, 1, 12}));
  EXPECT_EQ(inv->ParseDouble("1,234.5"), 1234.5);
}

TEST(TimeSpanReading, ReadsTheEntryForms) {
  constexpr int64_t kSecond = TimeSpan::kTicksPerSecond;
  constexpr int64_t kMinute = TimeSpan::kTicksPerMinute;
  constexpr int64_t kHour = TimeSpan::kTicksPerHour;
  constexpr int64_t kDay = TimeSpan::kTicksPerDay;
  struct Case {
    const char* text;
    std::optional<int64_t> ticks;
  };
  // The number of parts decides their meaning: one is days, two are hours and minutes, three are
  // hours, minutes and seconds. So "0930" is 930 days, not half past nine. Three parts whose first
  // is over 23 are read as days, hours and minutes, which makes "24:00:00" 24 days; with a
  // fraction that reading is closed and the text is refused. A fraction has at most seven digits,
  // one for each place of a tick, so ".0099" is 99000 ticks. 10675199 is the last whole day count
  // that fits 64-bit ticks.
  const Case cases[] = {
      {"9:30", 9 * kHour + 30 * kMinute},
      {"09:30", 9 * kHour + 30 * kMinute},
      {" 09:30 ", 9 * kHour + 30 * kMinute},
      {"23:59", 23 * kHour + 59 * kMinute},
      {"0:0", 0},
      {"10:20:30", 10 * kHour + 20 * kMinute + 30 * kSecond},
      {"0:0:0.250", kSecond / 4},
      {"0:0:0.1234567", 1234567},
      {"0023:0059:0059.0099", 23 * kHour + 59 * kMinute + 59 * kSecond + 99000},
      {"1.02:03", kDay + 2 * kHour + 3 * kMinute},
      {"10.20:30:40.50", 10 * kDay + 20 * kHour + 30 * kMinute + 40 * kSecond + kSecond / 2},
      {"6:12:14:45", 6 * kDay + 12 * kHour + 14 * kMinute + 45 * kSecond},
      {"0930", 930 * kDay},
      {"14", 14 * kDay},
      {"24:00:00", 24 * kDay},
      {"24:0:0", 24 * kDay},
      {"-1:30", -(kHour + 30 * kMinute)},
      {"-2", -2 * kDay},
      {"10675199", 10675199 * kDay},
      // Not a span.
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12:60", std::nullopt},
      {"24:00", std::nullopt},
      {"0:60:0", std::nullopt},
      {"0:0:60", std::nullopt},
      {"23:59:60", std::nullopt},
      {"24:00:00.5", std::nullopt},
      {"6:34:14:45", std::nullopt},
      {"10:", std::nullopt},
      {":10", std::nullopt},
      {"10.", std::nullopt},
      {".123", std::nullopt},
      {"10.12", std::nullopt},
      {"9:30.5", std::nullopt},
      {"0:0:0.12345678", std::nullopt},
      {"0:0:0.99999999999999999999", std::nullopt},  // more digits than an integer holds
      {"9 :30", std::nullopt},
      {"9h30", std::nullopt},
      {"+9:30", std::nullopt},
      {"10675200", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto span = ParseTimeSpan(c.text);
    // Stops at a mismatch, so the expected ticks can be read below.
    ASSERT_EQ(span.has_value(), c.ticks.has_value());
    if (span) {
      EXPECT_EQ(span->ticks, *c.ticks);
    }
  }
}

}  // namespace
}  // namespace kelvaro
