// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/csv_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/culture.h"

namespace kelvaro {

namespace {

// Writes trips as lines of comma-separated text and reads such text back from bytes into records
// and fields. Writing runs through ExportLine, which quotes text with CsvField and takes its date
// from an ExportDates cache. Reading has two routes that share the UTF-8 encoder: DecodeCsvText
// with SplitCsvRecords works on a whole text, while CsvRecordReader pulls pieces from its source,
// with Advance calling Fill and Fill calling Decode. Records leave both routes with their quotes
// still in place, and SplitCsvFields removes them. The reader's flags carry quote, comma and CR
// state over piece borders, so its calls must come in sequence on one object.
void AppendUtf8(std::string& out, uint32_t cp) {
  // Surrogate halves and values past the Unicode range have no UTF-8 form, so each becomes U+FFFD
  // and the output stays valid.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: U+20AC gives E2, 82, AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// char may be signed. Without the cast a byte such as 0xFF would widen to a negative number and
// spoil the shifts and ORs that build a code unit.
uint8_t Byte(std::string_view b, size_t i) {
  return static_cast<uint8_t>(b[i]);
}

std::string FromUtf16(std::string_view b, bool big) {
  std::string out;
  auto unit = [&](size_t i) -> uint32_t {
    return big ? (Byte(b, i) << 8 | Byte(b, i + 1)) : (Byte(b, i + 1) << 8 | Byte(b, i));
  };
  // Testing i + 1 rather than size() - 1 keeps an empty text from wrapping around, and an odd last
  // byte is dropped.
  for (size_t i = 0; i + 1 < b.size(); i += 2) {
    uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < b.size()) {
      const uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step over the low half is
        // taken only for a real pair; a lone half goes on to AppendUtf8 and becomes U+FFFD.
        u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, u);
  }
  return out;
}

std::string FromUtf32(std::string_view b, bool big) {
  std::string out;
  for (size_t i = 0; i + 3 < b.size(); i += 4) {
    // The top byte is widened first, because a shift by 24 in plain int could reach the sign bit.
    const uint32_t cp = big ? (uint32_t{Byte(b, i)} << 24 | Byte(b, i + 1) << 16 |
                               Byte(b, i + 2) << 8 | Byte(b, i + 3))
                            : (uint32_t{Byte(b, i + 3)} << 24 | Byte(b, i + 2) << 16 |
                               Byte(b, i + 1) << 8 | Byte(b, i));
    AppendUtf8(out, cp);
  }
  return out;
}

// substr shortens itself to what is there, so a text shorter than the prefix just compares
// unequal.
bool StartsWith(std::string_view b, std::string_view prefix) {
  return b.substr(0, prefix.size()) == prefix;
}

}  // namespace

// The text 5" pipe, new is written as "5"" pipe, new". Text without any of the four characters is
// copied unchanged.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

// A date that cannot be read is kept too, as an empty optional, so it is parsed only once. The
// pointer leads into the map, whose elements stay put when it grows, so it holds for as long as
// this object lives.
const std::string* ExportDates::Field(const std::string& stored) {
  auto it = fields_.find(stored);
  if (it == fields_.end()) {
    std::optional<std::string> field;
    if (auto day = culture_.ParseExact(stored, "ddMMyyyy"))
      field = CsvField(culture_.FormatGeneral(day->Date()));
    it = fields_.emplace(stored, std::move(field)).first;
  }
  return it->second ? &*it->second : nullptr;
}

// Without a cache from the caller, one is made for this call alone, and it must live until the
// date has been copied into the line. A cache passed in should be built on the same culture, since
// dates are formatted with the cache's culture and numbers with the argument.
std::optional<std::string> ExportLine(const TripEntry& trip, const Culture& culture,
                                      ExportDates* dates) {
  std::optional<ExportDates> own;
  if (!dates) dates = &own.emplace(culture);
  const std::string* date = dates->Field(trip.Date.value_or(""));
  if (!date) return std::nullopt;
  std::string line;
  line.reserve(128);
  // Every field is followed by a separator; the last one becomes the line's end.
  auto add = [&line](std::string_view field) {
    line += field;
    line += ',';
  };
  auto text = [&](const std::optional<std::string>& s) { add(CsvField(s.value_or(""))); };
  // Numbers are quoted like text because a culture may use a decimal comma: 12,5 must go out as
  // "12,5" to remain one field.
  auto number = [&](auto value) { add(CsvField(culture.FormatShortest(value))); };
  // The order of these calls is the column order of kExportHeader; a change to one needs the same
  // change in the other.
  add(std::to_string(trip.TripID));
  text(trip.TripType);
  add(*date);
  text(trip.Details);
  text(trip.TripStart);
  text(trip.TripEnd);
  number(trip.DayMin);
  number(trip.NightMin);
  number(trip.Amount);
  number(trip.Expense);
  add(trip.IsPaid ? "True" : "False");
  text(trip.IsHourCharged);
  text(trip.IsSpecialTrip);
  text(trip.ExtraCharge);
  number(trip.ExtraChargeAmount);
  line.back() = '\n';
  return line;
}

std::string DecodeCsvText(std::string_view b) {
  using namespace std::string_view_literals;
  if (StartsWith(b, "\xEF\xBB\xBF"sv)) return std::string(b.substr(3));
  // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so it must be tested first. The
  // sv suffix keeps the zero bytes, at which a plain C string would end.
  if (StartsWith(b, "\xFF\xFE\x00\x00"sv)) return FromUtf32(b.substr(4), false);
  if (StartsWith(b, "\x00\x00\xFE\xFF"sv)) return FromUtf32(b.substr(4), true);
  if (StartsWith(b, "\xFF\xFE"sv)) return FromUtf16(b.substr(2), false);
  if (StartsWith(b, "\xFE\xFF"sv)) return FromUtf16(b.substr(2), true);
  return std::string(b);
}

// Quotes are followed only to tell which line breaks are data, and they stay in the record. A
// blank line gives an empty record.
std::vector<std::string> SplitCsvRecords(std::string_view text) {
  std::vector<std::string> records;
  size_t start = 0;
  bool inQuotes = false, fieldStart = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"')
          ++i;
        else
          inQuotes = false;
      }
      continue;
    }
    // A quote opens a quoted part only at the start of a field, the same rule as in
    // SplitCsvFields. In 5" pipe it is an ordinary character and cannot swallow the line break
    // after it.
    if (c == '"' && fieldStart) {
      inQuotes = true;
      fieldStart = false;
    } else if (c == ',') {
      fieldStart = true;
    } else if (c == '\n' || c == '\r') {
      records.emplace_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
      fieldStart = true;
    } else {
      fieldStart = false;
    }
  }
  // Keeps a last record that has no terminator, including one whose quote was never closed.
  if (start < text.size()) records.emplace_back(text.substr(start));
  return records;
}

std::vector<std::string> SplitCsvFields(std::string_view record) {
  std::vector<std::string> fields;
  SplitCsvFields(record, fields);
  return fields;
}

// The record must not be a view into one of the strings in fields, as they are overwritten while
// it is read. The record a,"b,c"d, gives three fields: a, then b,cd, then an empty one. An empty
// record gives one empty field.
void SplitCsvFields(std::string_view r, std::vector<std::string>& fields) {
  size_t used = 0;
  // Adding a string may move the others, so a pointer from an earlier call must not be used after
  // this one; the loop replaces its pointer each time.
  auto next = [&]() -> std::string& {
    if (used == fields.size()) fields.emplace_back();
    std::string& field = fields[used++];
    field.clear();
    return field;
  };
  std::string* field = &next();
  size_t i = 0;
  for (;;) {
    // At the start of a field: a quote opens a quoted part, which runs to the next lone quote
    // ("" inside it is one quote; without a closing quote it runs to the end of the record).
    if (i < r.size() && r[i] == '"') {
      ++i;
      for (;;) {
        const size_t quote = r.find('"', i);
        if (quote == std::string_view::npos) {
          field->append(r.substr(i));
          i = r.size();
          break;
        }
        field->append(r.substr(i, quote - i));
        if (quote + 1 < r.size() && r[quote + 1] == '"') {
          *field += '"';
          i = quote + 2;
          continue;
        }
        i = quote + 1;
        break;
      }
    }
    // The rest of the field is taken as it stands, quotes included, up to the next comma.
    const size_t comma = r.find(',', i);
    if (comma == std::string_view::npos) {
      field->append(r.substr(i));
      break;
    }
    field->append(r.substr(i, comma - i));
    field = &next();
    i = comma + 1;
  }
  // Drops what a longer record before this one left behind.
  fields.resize(used);
}

CsvRecordReader::CsvRecordReader(Source source, size_t pieceSize)
    : source_(std::move(source)), pieceSize_(pieceSize == 0 ? 1 : pieceSize) {}

// Replaces the current piece, so Advance must have used all of it. The cached search results are
// positions in the old piece and have to be forgotten with it.
bool CsvRecordReader::Fill() {
  pos_ = 0;
  size_ = 0;
  nextQuote_ = nextCr_ = nextLf_ = kUnknown;
  // Once the text is known to be UTF-8 and no bytes wait, pieces go straight into text_, whose
  // size stays at a piece (size_ says how much of it holds text).
  if (encoding_ == Encoding::Utf8 && raw_.empty()) {
    if (end_) return false;
    if (text_.size() < pieceSize_) text_.resize(pieceSize_);
    size_ = source_(text_.data(), pieceSize_);
    if (size_ == 0) end_ = true;
    return size_ > 0;
  }
  text_.clear();
  for (;;) {
    if (!end_) {
      // Bytes of a character cut off by the last piece are still at the front of raw_; the new
      // bytes are joined on behind them.
      const size_t had = raw_.size();
      raw_.resize(had + pieceSize_);
      const size_t got = source_(raw_.data() + had, pieceSize_);
      raw_.resize(had + got);
      if (got == 0) end_ = true;
    }
    if (encoding_ == Encoding::Unknown) {
      // The byte-order mark needs the first four bytes (or the whole of a shorter file).
      if (raw_.size() < 4 && !end_) continue;
      using namespace std::string_view_literals;
      const std::string_view b = raw_;
      size_t mark = 0;
      encoding_ = Encoding::Utf8;
      if (StartsWith(b, "\xEF\xBB\xBF"sv)) {
        mark = 3;
      } else if (StartsWith(b, "\xFF\xFE\x00\x00"sv)) {
        encoding_ = Encoding::Utf32LE;
        mark = 4;
      } else if (StartsWith(b, "\x00\x00\xFE\xFF"sv)) {
        encoding_ = Encoding::Utf32BE;
        mark = 4;
      } else if (StartsWith(b, "\xFF\xFE"sv)) {
        encoding_ = Encoding::Utf16LE;
        mark = 2;
      } else if (StartsWith(b, "\xFE\xFF"sv)) {
        encoding_ = Encoding::Utf16BE;
        mark = 2;
      }
      raw_.erase(0, mark);
    }
    Decode();
    size_ = text_.size();
    // A piece may hold only part of a character and decode to nothing. Reading goes on then, since
    // false would end the file early.
    if (size_ > 0) return true;
    if (end_) return false;
  }
}

// UTF-8 is handed over without a copy. A character split between pieces does no harm there,
// because commas, quotes and line breaks never occur inside a multi-byte sequence.
void CsvRecordReader::Decode() {
  if (encoding_ == Encoding::Utf8) {
    text_.swap(raw_);
    raw_.clear();
    return;
  }
  const std::string_view b = raw_;
  size_t i = 0;
  if (encoding_ == Encoding::Utf16LE || encoding_ == Encoding::Utf16BE) {
    const bool big = encoding_ == Encoding::Utf16BE;
    auto unit = [&](size_t at) -> uint32_t {
      return big ? (Byte(b, at) << 8 | Byte(b, at + 1)) : (Byte(b, at + 1) << 8 | Byte(b, at));
    };
    for (; i + 1 < b.size(); i += 2) {
      uint32_t u = unit(i);
      if (u >= 0xD800 && u <= 0xDBFF) {
        if (i + 3 < b.size()) {
          const uint32_t low = unit(i + 2);
          if (low >= 0xDC00 && low <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
          }
        } else if (!end_) {
          break;  // its low half may be in the next piece
        }
      }
      AppendUtf8(text_, u);
    }
  } else {
    const bool big = encoding_ == Encoding::Utf32BE;
    for (; i + 3 < b.size(); i += 4) {
      const uint32_t cp = big ? (uint32_t{Byte(b, i)} << 24 | Byte(b, i + 1) << 16 |
                                 Byte(b, i + 2) << 8 | Byte(b, i + 3))
                              : (uint32_t{Byte(b, i + 3)} << 24 | Byte(b, i + 2) << 16 |
                                 Byte(b, i + 1) << 8 | Byte(b, i));
      AppendUtf8(text_, cp);
    }
  }
  // A unit cut short at the very end is dropped, as in a whole-file decode.
  if (end_)
    raw_.clear();
  else
    raw_.erase(0, i);
}

// A result of size_ also counts as an answer, so a character absent from the rest of the piece is
// searched for once. This relies on from never going back within a piece. kUnknown is the largest
// size_t and needs its own test, as it is never below from.
size_t CsvRecordReader::Next(char c, size_t& cached, size_t from) const {
  if (cached == kUnknown || cached < from) {
    const void* at = std::memchr(text_.data() + from, c, size_ - from);
    cached = at ? static_cast<size_t>(static_cast<const char*>(at) - text_.data()) : size_;
  }
  return cached;
}

// A null record runs the same scan without copying. any remembers whether text was seen since the
// last terminator, so an unterminated last record is returned and a file ending in a line break
// yields no extra one.
bool CsvRecordReader::Advance(std::string* record) {
  if (record) record->clear();
  bool any = false;
  for (;;) {
    if (pos_ == size_ && !Fill()) return any;
    if (crPending_) {
      crPending_ = false;
      // The record was already returned at the CR, so this LF is only skipped. The loop then
      // starts over because it may have been the piece's only byte.
      if (text_[pos_] == '\n') {
        ++pos_;
        continue;
      }
    }
    if (quotePending_) {
      quotePending_ = false;
      if (text_[pos_] == '"') {
        // The second quote of a "" pair: still inside the quotes.
        if (record) *record += '"';
        any = true;
        ++pos_;
        continue;
      }
      inQuotes_ = false;
    }
    const char* d = text_.data();
    const size_t n = size_;
    size_t i = pos_;
    // The piece is searched for the few characters that matter (memchr, not a byte at a
    // time); where each was found last is kept, so no stretch is searched twice for it.
    while (i < n) {
      if (inQuotes_) {
        const size_t quote = Next('"', nextQuote_, i);
        if (quote == n) {
          i = n;
        } else if (quote + 1 == n) {
          quotePending_ = true;
          i = n;
        } else if (d[quote + 1] == '"') {
          i = quote + 2;
        } else {
          inQuotes_ = false;
          i = quote + 1;
        }
        continue;
      }
      // Outside quotes only a quote or a line break matters. A quote opens a quoted part only
      // at a field's start: after a comma, or where the last piece left a field starting.
      const size_t lf = Next('\n', nextLf_, i);
      const size_t cr = Next('\r', nextCr_, i);
      const size_t quote = Next('"', nextQuote_, i);
      const size_t at = std::min({lf, cr, quote});
      if (at == n) {
        i = n;
        break;
      }
      if (at == quote) {
        if (at == pos_ ? fieldStart_ : d[at - 1] == ',') {
          inQuotes_ = true;
          fieldStart_ = false;
        }
        i = at + 1;
        continue;
      }
      // Earlier pieces of this record are already in place, so only the part from pos_ is added,
      // without its terminator.
      if (record) record->append(d + pos_, at - pos_);
      fieldStart_ = true;
      i = at;
      if (d[at] == '\r') {
        if (at + 1 == n)
          crPending_ = true;
        else if (d[at + 1] == '\n')
          ++i;
      }
      pos_ = i + 1;
      return true;
    }
    // If a piece ends in 1,Debit, the next one begins a field, and a quote there opens a quoted
    // part. Inside quotes a final comma is data, so the flag stays false.
    if (!inQuotes_) fieldStart_ = d[n - 1] == ',';
    // Copied now because the next Fill overwrites the piece.
    if (record) record->append(d + pos_, n - pos_);
    any = any || n > pos_;
    pos_ = n;
  }
}

}  // namespace kelvaro
