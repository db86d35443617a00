// SPDX-License-Identifier: GPL-3.0-or-later
// The comma-separated layout of the log: the export's lines, the sample file, and the reading
// of a file back into records and fields.
//
// Fields are written as they are, except that a field holding a comma, a double quote or a
// line break is quoted (RFC 4180: in double quotes, inner quotes doubled). Without that such
// a field would shift the columns after it; every other line is unchanged by the quoting.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "storage/trip_entry.h"

namespace kelvaro {

class Culture;

inline constexpr std::string_view kExportHeader =
    "TripID,TripType,Date,Details,TripStart,TripEnd,DayMin,NightMin,Amount,Expense,IsPaid,"
    "IsHourCharged,IsSpecialTrip,ExtraCharge,ExtraChargeAmount";

// The sample a driver downloads to see what the import accepts: four lines, no line feed
// after the last one.
inline constexpr std::string_view kSampleCsv =
    "TripID,TripType,Date,Details,TripStart,TripEnd,DayMin,NightMin,Amount,Expense,IsPaid\n"
    "1,Debit,8/1/2024 12:00:00 AM,Lotus Fihaara 1,10:25,11:20,55,0,330,0,True\n"
    "2,Debit,8/1/2024 12:00:00 AM,MHA Trip,22:50,23:55,9,55,494,0,True\n"
    "3,Credit,8/2/2024 12:00:00 AM,Fuel,,,0,0,0,55,False";

// The field as written: quoted only when it holds a comma, a double quote, CR or LF.
std::string CsvField(std::string_view text);

// The export's date field of each stored "ddMMyyyy" date: that day at 00:00:00 in the
// culture's general date-and-time form. Each day is formatted once, however many entries
// share it.
class ExportDates {
 public:
  explicit ExportDates(const Culture& culture) : culture_(culture) {}
  // Nothing when the stored date does not read.
  const std::string* Field(const std::string& stored);

 private:
  const Culture& culture_;
  std::unordered_map<std::string, std::optional<std::string>> fields_;
};

// One export line for the entry, "\n" included: numbers in their shortest form and the paid
// flag as "True"/"False", in the culture. Nothing when the stored date does not read.
std::optional<std::string> ExportLine(const TripEntry& trip, const Culture& culture,
                                      ExportDates* dates = nullptr);

// The file's text as UTF-8: a UTF-8 byte-order mark is dropped; a UTF-16 or UTF-32 one
// names the encoding the rest is converted from. Without a mark the bytes are UTF-8.
std::string DecodeCsvText(std::string_view bytes);

// The file's records. A record ends at LF, CR LF or CR outside double quotes; a terminator at
// the very end opens no further record, so "a\nb\n" holds two.
std::vector<std::string> SplitCsvRecords(std::string_view text);

// The fields of one record, split at each comma outside double quotes; an empty piece is
// still a field. A quoted field loses its quotes and reads "" as one quote.
std::vector<std::string> SplitCsvFields(std::string_view record);
// The same into `fields`, whose strings are reused from record to record.
void SplitCsvFields(std::string_view record, std::vector<std::string>& fields);

// The records of a file read a piece at a time: the same records as
// SplitCsvRecords(DecodeCsvText(bytes)), while only one piece and the current record are held.
class CsvRecordReader {
 public:
  // Fills up to `size` bytes and answers how many; 0 at the end.
  using Source = std::function<size_t(char* out, size_t size)>;
  explicit CsvRecordReader(Source source, size_t pieceSize = size_t{64} << 10);

  // The next record into `record`; false after the last one.
  bool Next(std::string& record) { return Advance(&record); }
  // Passes over the next record; false after the last one.
  bool Skip() { return Advance(nullptr); }

 private:
  enum class Encoding { Unknown, Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };
  bool Advance(std::string* record);
  bool Fill();  // the next piece of decoded text; false at the end
  void Decode();
  // Where `c` is next in the text at or after `from` (size_ when nowhere), using and
  // updating `cached`, the answer of an earlier search in the same piece.
  size_t Next(char c, size_t& cached, size_t from) const;

  static constexpr size_t kUnknown = static_cast<size_t>(-1);

  Source source_;
  size_t pieceSize_;
  std::string raw_;   // bytes read and not yet decoded
  std::string text_;  // decoded text, the first size_ bytes of it
  size_t size_ = 0;
  size_t pos_ = 0;
  bool end_ = false;
  Encoding encoding_ = Encoding::Unknown;
  bool inQuotes_ = false;
  bool fieldStart_ = true;
  bool quotePending_ = false;  // a quote inside quotes ended the last piece
  bool crPending_ = false;     // a CR ended the last piece; a LF after it belongs to it
  size_t nextQuote_ = kUnknown;
  size_t nextCr_ = kUnknown;
  size_t nextLf_ = kUnknown;
};

}  // namespace kelvaro
