// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/csv_import_rows.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/culture.h"
#include "platform/log.h"
#include "platform/text.h"
#include "records/csv_layout.h"

namespace kelvaro {

namespace {

// Turns one CSV line into a trip row: the line is split into views, amounts and times are parsed,
// the date goes through a cache, and the result is a row of views or an owned entry. A date that
// doesn't read skips the line, while a missing field or a bad number or paid flag throws and names
// the line. The reader reuses its buffers from line to line, so a row lasts only until the next
// read. Time arithmetic is in ticks from midnight of the start day, with the next day's hours
// continuing past 24:00.
constexpr int64_t kHour = TimeSpan::kTicksPerHour;
constexpr int64_t kMinute = TimeSpan::kTicksPerMinute;
constexpr int64_t kDayStart = 6 * kHour;                 // 06:00
constexpr int64_t kDayEnd = 22 * kHour + 59 * kMinute;   // 22:59
constexpr int64_t kNightStart = 23 * kHour;              // 23:00
constexpr int64_t kNightEnd = 5 * kHour + 59 * kMinute;  // 05:59
constexpr int64_t kDay = TimeSpan::kTicksPerDay;

// Compares bytes without the locale. Bytes of a multi-byte UTF-8 character are never taken for
// white, so trimming can't cut into one.
bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');  // space, \t \n \v \f \r
}

// Nothing (a view of no text) when all of it is white.
std::string_view Trim(std::string_view s) {
  size_t first = 0, end = s.size();
  while (first < end && IsWhite(s[first])) ++first;
  // The loop below relies on a non-white character to stop it; without this return it would run
  // past the front of a blank or empty text.
  if (first == end) return {};
  while (IsWhite(s[end - 1])) --end;
  return s.substr(first, end - first);
}

// A time of day written with hours and minutes ("10:25", "7:05:30").
std::optional<int64_t> TimeOfDay(std::string_view text) {
  // "H:MM" and "HH:MM", as every export writes them, read as the time-span reader reads them.
  if ((text.size() == 4 || text.size() == 5) && text[text.size() - 3] == ':') {
    auto digit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    // Position of the colon, which is also the number of hour digits: 1 for "7:05", 2 for "10:25".
    const size_t h = text.size() - 3;
    if (digit(0) && digit(h - 1) && digit(h + 1) && digit(h + 2)) {
      const int hours = h == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
      const int minutes = (text[h + 1] - '0') * 10 + (text[h + 2] - '0');
      // Digits in the right places but out of range, such as "24:00", end here and are not offered
      // to the general reader.
      if (hours > 23 || minutes > 59) return std::nullopt;
      return hours * kHour + minutes * kMinute;
    }
  }
  // Other forms, such as "7:05:30", go on to the time-span reader, but a text without a colon,
  // such as "5", is no time of day here.
  if (text.find(':') == std::string_view::npos) return std::nullopt;
  auto span = ParseTimeSpan(std::string(text));
  // Keeps the result within one day from midnight. CalculateImportMinutes counts on that when it
  // adds a single day to an end on the next day.
  if (!span || span->ticks < 0 || span->ticks >= kDay) return std::nullopt;
  return span->ticks;
}

// Length shared by two spans. Spans that don't meet give a negative difference, raised to 0, so
// calls for several windows can simply be added.
int64_t Overlap(int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
  return std::max<int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
}

// Seconds survive as a fraction: 90 seconds are 1.5 minutes.
double Minutes(int64_t ticks) {
  return static_cast<double>(ticks) / kMinute;
}

// Returns views of string literals, which live as long as the program, so a row may keep one
// without copying it.
std::string_view TripKind(float amount) {
  return amount > 0 ? "Debit" : "Credit";
}

}  // namespace

std::string ShortMessage(std::string_view message) {
  constexpr size_t kMax = 200;
  if (message.size() <= kMax) return std::string(message);
  const std::string_view ellipsis = "\u2026";
  // Leaves room for the ellipsis within the limit. The byte at cut is the first one dropped; if it
  // continues a character, that character began earlier and has to go as a whole. The message is
  // longer than kMax here, so reading that byte is in range.
  size_t cut = kMax - ellipsis.size();
  // Back off continuation bytes so no character is split.
  while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
  std::string out(message.substr(0, cut));
  out += ellipsis;
  return out;
}

// The order decides ambiguous dates, since the first pattern that fits wins. "3/4/2024" is 4 March
// in the first pass and 3 April in the second, while "25/12/2024" fits no month-first pattern and
// reaches the day-first ones even in the first pass.
const std::vector<std::string>& ImportDatePatterns(ImportPass pass) {
  static const std::vector<std::string> first = {"M/d/yyyy h:mm:ss tt",
                                                 "M/d/yyyy hh:mm:ss tt",
                                                 "M/dd/yyyy h:mm:ss tt",
                                                 "MM/dd/yyyy h:mm:ss tt",
                                                 "M/d/yyyy",
                                                 "d/M/yyyy h:mm:ss tt",
                                                 "d/M/yyyy hh:mm:ss tt",
                                                 "d/MM/yyyy h:mm:ss tt",
                                                 "dd/MM/yyyy h:mm:ss tt",
                                                 "dd/MM/yyyy HH:mm:ss",
                                                 "d/M/yyyy"};
  static const std::vector<std::string> second = {"d/M/yyyy h:mm:ss tt", "d/M/yyyy hh:mm:ss tt",
                                                  "d/MM/yyyy h:mm:ss tt", "dd/MM/yyyy h:mm:ss tt",
                                                  "d/M/yyyy"};
  return pass == ImportPass::First ? first : second;
}

std::optional<DateTime> ReadImportDate(std::string_view text, ImportPass pass,
                                       const Culture& device, const Culture& invariant) {
  const std::string value(text);
  for (const auto& pattern : ImportDatePatterns(pass))
    if (auto date = invariant.ParseExact(value, pattern)) return date->Date();
  // The device's own forms come last, so they only decide texts that none of the pass's patterns
  // could read.
  const std::string shortDate = device.ShortDatePattern();
  if (auto date = device.ParseExact(value, shortDate + " " + device.LongTimePattern()))
    return date->Date();
  if (auto date = device.ParseExact(value, shortDate)) return date->Date();
  return std::nullopt;
}

ImportMinutes CalculateImportMinutes(std::string_view tripStart, std::string_view tripEnd) {
  const auto start = TimeOfDay(tripStart);
  const auto end = TimeOfDay(tripEnd);
  if (!start || !end) return {};
  const int64_t s = *start;
  // Puts the end after the start on one continuous scale: 23:30 to 00:15 becomes 23:30 to 24:15.
  // Equal times therefore mean a full day, not an empty trip.
  const int64_t e = *end <= s ? *end + kDay : *end;

  // An end moved to the next day is at least 24:00, so the second test only holds for trips that
  // finish before 06:00 on the day they start.
  if (s >= kNightStart || e <= kNightEnd) {
    // The trip lies in the night window (or starts there and runs into the next day): each
    // minute counts where it falls.
    int64_t day =
        Overlap(s, e, kDayStart, kDayEnd) + Overlap(s, e, kDay + kDayStart, kDay + kDayEnd);
    // The three night spans are the early morning, the night across midnight and the late evening
    // of the next day. For 23:00 to 07:00 the end is 31:00, which gives 420 night minutes and,
    // from the second day window, 60 day minutes.
    int64_t night = Overlap(s, e, 0, kDayStart) + Overlap(s, e, kNightStart, kDay + kDayStart) +
                    Overlap(s, e, kDay + kNightStart, 2 * kDay);
    return {Minutes(day), Minutes(night)};
  }

  ImportMinutes out;
  if (s < kNightStart && e > kDayStart) {
    // Clamps the trip to the day window of the start day: 20:00 to 01:00 counts 20:00 to 22:59,
    // 179 minutes.
    const int64_t a = s < kDayStart ? kDayStart : s;
    const int64_t b = e > kDayEnd ? kDayEnd : e;
    // A start at or after 22:59 leaves nothing of the day window, and the difference could be
    // negative.
    if (a < b) out.day = Minutes(b - a);
  }
  // 20:00 to 01:00 takes the first case, 25:00 - 23:00, for 120 night minutes. 05:00 to 08:00
  // takes the second, with 60 night minutes beside the 120 day minutes counted above.
  if (s < kNightStart && e > kNightStart)
    out.night += Minutes(e - kNightStart);
  else if (s < kDayStart && e > kDayStart)
    out.night += Minutes(kDayStart - s);
  return out;
}

std::string ImportTripType(float amount) {
  return std::string(TripKind(amount));
}

// Holds both cultures by reference, so they must outlive the reader. The pass is fixed for its
// lifetime, which is what lets a date text be cached by its wording alone.
ImportRowReader::ImportRowReader(ImportPass pass, const Culture& device, const Culture& invariant)
    : pass_(pass), device_(device), invariant_(invariant) {
  // Only a culture whose decimal mark is the point reads both so (a point that groups digits
  // reads 15 and 1225, any other mark reads neither).
  plainDecimals_ = device.ParseFloat("1.5") == 1.5f && device.ParseFloat("12.25") == 12.25f;
}

void ImportRowReader::UseHeader(const std::vector<std::string>& header) {
  // Forgets the columns of an earlier header, so an index can't carry over to a file with another
  // layout.
  named_ = {};
  auto column = [&header](std::string_view name) -> std::optional<size_t> {
    // Names must match exactly, including case, apart from white space around them. If a name
    // appears twice, the first column is used.
    for (size_t i = 0; i < header.size(); ++i)
      if (Trim(header[i]) == name) return i;
    return std::nullopt;
  };
  named_.hourCharged = column("IsHourCharged");
  named_.specialTrip = column("IsSpecialTrip");
  named_.extraCharge = column("ExtraCharge");
  named_.extraAmount = column("ExtraChargeAmount");
  if (named_.extraAmount) {
    named_.dayMin = column("DayMin");
    named_.nightMin = column("NightMin");
  }
}

std::optional<std::string_view> ImportRowReader::Named(std::optional<size_t> column) const {
  // Unlike Field, a column beyond the end of the line is no error here. Trimming only serves the
  // blank test; the text itself is returned with its spaces.
  if (!column || *column >= views_.size() || Trim(views_[*column]).empty()) return std::nullopt;
  return views_[*column];
}

std::optional<double> ImportRowReader::NamedMinutes(std::optional<size_t> column, const char* name,
                                                    int lineNumber) const {
  const std::optional<std::string_view> text = Named(column);
  if (!text) return std::nullopt;
  // Read as the double it was written from, in the culture it was written in.
  const std::optional<double> value = device_.ParseDouble(std::string(Trim(*text)));
  // Infinity and not-a-number are refused too, as they would spoil later sums. The message takes
  // at most 256 bytes so a huge field isn't copied, yet more than ShortMessage keeps, so a long
  // text still ends in the ellipsis.
  if (!value || !std::isfinite(*value))
    throw ImportError("Line " + std::to_string(lineNumber) + ": " + name + " \"" +
                      ShortMessage(text->substr(0, 256)) + "\" is not a number");
  return value;
}

const std::optional<std::string>& ImportRowReader::StoredDate(std::string_view text) {
  // Reusing key_ lets repeated lookups work without a new string each time.
  key_.assign(text);
  if (auto it = dates_.find(key_); it != dates_.end()) return it->second;
  // A file of distinct dates would otherwise grow this without bound.
  if (dates_.size() >= 4096) dates_.clear();
  // An unreadable date is stored as well, as an empty optional, so the patterns aren't tried again
  // for the same text.
  std::optional<std::string> stored;
  if (auto date = ReadImportDate(text, pass_, device_, invariant_))
    stored = invariant_.FormatDate(*date, "ddMMyyyy");
  return dates_.emplace(key_, std::move(stored)).first->second;
}

void ImportRowReader::Split(std::string_view record) {
  views_.clear();
  // Up to a field that starts with a quote, every comma ends a field (a quote inside a field
  // stays as it is): the fields are pieces of the line itself.
  for (size_t start = 0;;) {
    // The length test matters for a line ending in a comma, where start equals the size: "a,b,"
    // then yields a third, empty field.
    if (start < record.size() && record[start] == '"') {
      // Splits the whole line again from its beginning, and assign replaces the views gathered so
      // far. The new views point into fields_, not into the line, so fields_ must stay untouched
      // while the row is in use.
      SplitCsvFields(record, fields_);
      views_.assign(fields_.begin(), fields_.end());
      return;
    }
    const size_t comma = record.find(',', start);
    if (comma == std::string_view::npos) {
      views_.push_back(record.substr(start));
      return;
    }
    views_.push_back(record.substr(start, comma - start));
    start = comma + 1;
  }
}

// Columns are read in the order the row is built, so a short line fails at the first column it
// lacks.
std::string_view ImportRowReader::Field(size_t i, int lineNumber) const {
  // The 11 in the message follows from Read, whose highest fixed column is index 10, the paid
  // flag.
  if (i >= views_.size())
    throw ImportError("Line " + std::to_string(lineNumber) + " has " +
                      std::to_string(views_.size()) + " fields; at least 11 are needed");
  return views_[i];
}

float ImportRowReader::Amount(size_t field, const char* column, int lineNumber) const {
  const std::string_view text = Trim(Field(field, lineNumber));
  // A blank amount counts as 0, but the column itself must exist, as Field has already thrown for
  // a line that is too short.
  if (text.empty()) return 0;
  if (plainDecimals_) {
    // Digits with at most one point are what the culture's reader turns into this very text
    // before it converts it, so converting it here gives the same float.
    bool plain = true, point = false;
    // A sign, a second point or a grouping mark sends the text to the culture's reader instead:
    // "-3" and "1,225.50" both take that way.
    for (const char c : text) {
      if (c == '.' && !point)
        point = true;
      else if (c < '0' || c > '9')
        plain = false;
    }
    float value = 0;
    if (plain) {
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // Requires that the whole text was used and the value fits a float. Anything else, such as a
      // lone ".", falls through to the culture's reader, which has the final say.
      if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value))
        return value;
    }
  }
  auto value = device_.ParseFloat(std::string(text));
  if (!value)
    throw ImportError("Line " + std::to_string(lineNumber) + ": " + column + " \"" +
                      ShortMessage(text.substr(0, 256)) + "\" is not a number");
  return *value;
}

const TripRowView* ImportRowReader::Read(std::string_view record, int lineNumber, Log& log,
                                         std::string* skippedDate) {
  Split(record);
  const float tripAmount = Amount(8, "Amount", lineNumber);
  const std::string_view startText = Field(4, lineNumber);
  const std::string_view endText = Field(5, lineNumber);
  ImportMinutes minutes = CalculateImportMinutes(startText, endText);
  // The export's own minutes are those the fare gave (an hour charged, a special trip's first
  // hour left out), which the times alone do not.
  const std::optional<double> dayMin = NamedMinutes(named_.dayMin, "DayMin", lineNumber);
  const std::optional<double> nightMin = NamedMinutes(named_.nightMin, "NightMin", lineNumber);
  // Used only as a pair. If either value is blank, both come from the times, so the two numbers
  // never mix sources.
  if (dayMin && nightMin) minutes = {*dayMin, *nightMin};

  std::string_view dateText = Field(2, lineNumber);
  if (pass_ == ImportPass::First)
    dateText = Trim(dateText);
  else
    log.Info(ShortMessage(dateText.substr(0, 256)));
  const std::optional<std::string>& date = StoredDate(dateText);
  // The amount, times and exported minutes are already checked here, so a fault in them fails the
  // pass even on a line with a bad date. Expense, the paid flag and the extra columns of a skipped
  // line are not looked at.
  if (!date) {
    log.Error(ShortMessage("Error parsing date: " + std::string(dateText.substr(0, 256))));
    if (skippedDate) skippedDate->assign(dateText.substr(0, 256));
    return nullptr;
  }

  // The same row object serves each line, so a field added to it must be assigned on every read,
  // with an empty value too, or it would show the previous line's value.
  TripRowView& row = row_;
  row.TripType = TripKind(tripAmount);
  row.Date = *date;
  // A spreadsheet saved in a legacy encoding writes bytes that are no UTF-8: each is replaced,
  // so that what shows or prints the entry later sees text.
  auto utf8 = [this](std::string_view text, size_t slot) -> std::string_view {
    if (!NeedsUtf8Repair(text)) return text;
    // Each text field has its own slot, since a shared one would overwrite the bytes an earlier
    // view still points to. Slots 0 to 5 fill the array; another text field needs a larger one.
    repaired_[slot] = RepairedUtf8(text);
    return repaired_[slot];
  };
  row.Details = utf8(Trim(Field(3, lineNumber)), 0);
  auto time = [](std::string_view text) -> std::optional<std::string_view> {
    // A blank time becomes no value rather than an empty text. A time that is present keeps its
    // spaces.
    if (Trim(text).empty()) return std::nullopt;
    return text;
  };
  row.TripStart = time(utf8(startText, 1));
  row.TripEnd = time(utf8(endText, 2));
  row.DayMin = minutes.day;
  row.NightMin = minutes.night;
  row.Amount = tripAmount;
  row.Expense = Amount(9, "Expense", lineNumber);
  const std::string_view paid = Trim(Field(10, lineNumber));
  auto is = [paid](std::string_view word) {
    return paid.size() == word.size() &&
           std::equal(paid.begin(), paid.end(), word.begin(), [](char a, char b) {
             // Only the file's side is lowered, so the words compared with must be written in
             // lower case.
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  };
  if (!is("true") && !is("false"))
    throw ImportError("Line " + std::to_string(lineNumber) + ": IsPaid \"" +
                      ShortMessage(paid.substr(0, 256)) + "\" is not True or False");
  row.IsPaid = is("true");
  auto note = [&](std::optional<size_t> column, size_t slot) -> std::optional<std::string_view> {
    const std::optional<std::string_view> text = Named(column);
    if (!text) return std::nullopt;
    return utf8(*text, slot);
  };
  row.IsHourCharged = note(named_.hourCharged, 3);
  row.IsSpecialTrip = note(named_.specialTrip, 4);
  row.ExtraCharge = note(named_.extraCharge, 5);
  // Named is asked first because Amount throws when a line lacks the column; an absent or blank
  // extra charge is 0.
  row.ExtraChargeAmount =
      Named(named_.extraAmount) ? Amount(*named_.extraAmount, "ExtraChargeAmount", lineNumber) : 0;
  return &row;
}

std::optional<TripEntry> ImportRowReader::Build(std::string_view record, int lineNumber,
                                                int rowNumber, Log& log, std::string* skippedDate) {
  const TripRowView* row = Read(record, lineNumber, log, skippedDate);
  if (!row) return std::nullopt;
  // Copies each view into a string of its own, so the entry survives the next read. A missing text
  // stays missing and doesn't turn into an empty string.
  auto text = [](const std::optional<std::string_view>& view) -> std::optional<std::string> {
    if (!view) return std::nullopt;
    return std::string(*view);
  };
  TripEntry trip;
  trip.TripID = rowNumber;
  trip.TripType = text(row->TripType);
  trip.Date = text(row->Date);
  trip.Details = text(row->Details);
  trip.TripStart = text(row->TripStart);
  trip.TripEnd = text(row->TripEnd);
  trip.DayMin = row->DayMin;
  trip.NightMin = row->NightMin;
  trip.Amount = row->Amount;
  trip.Expense = row->Expense;
  trip.IsPaid = row->IsPaid;
  trip.IsHourCharged = text(row->IsHourCharged);
  trip.IsSpecialTrip = text(row->IsSpecialTrip);
  trip.ExtraCharge = text(row->ExtraCharge);
  trip.ExtraChargeAmount = row->ExtraChargeAmount;
  return trip;
}

std::optional<TripEntry> BuildImportedEntry(std::string_view record, int lineNumber, int rowNumber,
                                            ImportPass pass, const Culture& device,
                                            const Culture& invariant, Log& log) {
  // The temporary reader is given no header, so the optional columns stay unread and the minutes
  // come from the times. The entry owns its texts and can outlive the reader.
  return ImportRowReader(pass, device, invariant).Build(record, lineNumber, rowNumber, log);
}

}  // namespace kelvaro
