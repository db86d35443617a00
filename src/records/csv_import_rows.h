// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one data line of an imported file into an entry: its kind from the amount, its day
// and night minutes recomputed from its times, its date by a list of patterns.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/datetime.h"
#include "storage/trip_entry.h"
#include "storage/trip_table.h"

namespace kelvaro {

class Culture;
class Log;

// A line that cannot be read fails the whole pass; the message says which line and why.
class ImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure's message as the log and the banner show it: at most 200 bytes, cut at a
// character boundary and ended with "…" when it was longer (a field of a bad file can be
// megabytes long).
std::string ShortMessage(std::string_view message);

// The first pass reads dates month first and trims them; the second reads them day first,
// untrimmed, and logs each before reading it.
enum class ImportPass { First, Second };

const std::vector<std::string>& ImportDatePatterns(ImportPass pass);

// The pass's patterns in order with the invariant culture, then the device culture's own
// general date-and-time form and its short date (so the app's own exports read back under
// every culture). The time of day is dropped.
std::optional<DateTime> ReadImportDate(std::string_view text, ImportPass pass,
                                       const Culture& device, const Culture& invariant);

struct ImportMinutes {
  double day = 0;
  double night = 0;
  friend bool operator==(const ImportMinutes&, const ImportMinutes&) = default;
};

// Day minutes fall between 06:00 and 22:59, night minutes after 23:00 up to 06:00; an end at
// or before the start is on the next day. Times that do not read as hours and minutes of a
// day give 0 and 0. A trip that straddles 06:00 or 23:00 counts as the import always has
// (only one of the two night spans is added); one that starts at or after 23:00 or ends by
// 05:59 counts each of its minutes in the window it lies in.
ImportMinutes CalculateImportMinutes(std::string_view tripStart, std::string_view tripEnd);

// "Debit" for an amount above 0, "Credit" otherwise.
std::string ImportTripType(float amount);

// Reads data lines of one pass into entries, keeping what rows share (the split fields'
// storage, each distinct date text read once) from line to line.
class ImportRowReader {
 public:
  ImportRowReader(ImportPass pass, const Culture& device, const Culture& invariant);

  // The file's header line, split into fields. A header that names the export's own columns
  // (IsHourCharged, IsSpecialTrip, ExtraCharge, ExtraChargeAmount) has them read back from
  // the column it names; the export's full header (with ExtraChargeAmount) also has the day
  // and night minutes read as written, so the app's own export comes back as it left. Any
  // other header: those columns are not read and the minutes are worked out from the times.
  void UseHeader(const std::vector<std::string>& header);

  // The line's fields as BuildImportedEntry below reads them, or nullptr when its date does
  // not read (then `skippedDate`, if given, gets the date's text). The texts are views into
  // `record` and the reader's own storage: they hold until the next line is read or `record`
  // changes. Throws ImportError as BuildImportedEntry.
  const TripRowView* Read(std::string_view record, int lineNumber, Log& log,
                          std::string* skippedDate = nullptr);
  // As Read, into an entry numbered `rowNumber`.
  std::optional<TripEntry> Build(std::string_view record, int lineNumber, int rowNumber, Log& log,
                                 std::string* skippedDate = nullptr);

 private:
  const std::optional<std::string>& StoredDate(std::string_view text);
  void Split(std::string_view record);
  float Amount(size_t field, const char* column, int lineNumber) const;
  std::string_view Field(size_t i, int lineNumber) const;
  // A column the header names, which a line may lack: nothing then, or when it is blank.
  std::optional<std::string_view> Named(std::optional<size_t> column) const;
  // The export's minutes, or nothing when the header has none or the line leaves them blank.
  std::optional<double> NamedMinutes(std::optional<size_t> column, const char* name,
                                     int lineNumber) const;

  ImportPass pass_;
  const Culture& device_;
  const Culture& invariant_;
  // Amounts of plain digits with one point read without the culture's reader when the
  // culture's decimal mark is the point (so that reader would give the same float).
  bool plainDecimals_ = false;
  std::vector<std::string> fields_;      // a quoted line's fields, unquoted
  std::vector<std::string_view> views_;  // the line's fields
  TripRowView row_;
  // Columns of the header by name (see UseHeader).
  struct {
    std::optional<size_t> dayMin, nightMin, hourCharged, specialTrip, extraCharge, extraAmount;
  } named_;
  std::array<std::string, 6> repaired_;  // a text field's bytes made UTF-8, which the row shows
  std::string key_;
  std::unordered_map<std::string, std::optional<std::string>> dates_;  // text -> "ddMMyyyy"
};

// The entry for one data line (`lineNumber` counts the file's lines from 1, the header being
// line 1), numbered `rowNumber`, or nothing when no pattern reads its date ("Error parsing
// date: " and the text go to the log). Throws ImportError for a line with too few fields or
// an amount or paid flag that does not read.
std::optional<TripEntry> BuildImportedEntry(std::string_view record, int lineNumber, int rowNumber,
                                            ImportPass pass, const Culture& device,
                                            const Culture& invariant, Log& log);

}  // namespace kelvaro
