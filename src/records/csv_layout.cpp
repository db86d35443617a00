#include "records/csv_layout.h"

#include <cstdint>

#include "platform/culture.h"

namespace kelvaro {

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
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

uint8_t Byte(std::string_view b, size_t i) {
  return static_cast<uint8_t>(b[i]);
}

std::string FromUtf16(std::string_view b, bool big) {
  std::string out;
  auto unit = [&](size_t i) -> uint32_t {
    return big ? (Byte(b, i) << 8 | Byte(b, i + 1)) : (Byte(b, i + 1) << 8 | Byte(b, i));
  };
  for (size_t i = 0; i + 1 < b.size(); i += 2) {
    uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < b.size()) {
      const uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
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
    const uint32_t cp = big ? (uint32_t{Byte(b, i)} << 24 | Byte(b, i + 1) << 16 |
                               Byte(b, i + 2) << 8 | Byte(b, i + 3))
                            : (uint32_t{Byte(b, i + 3)} << 24 | Byte(b, i + 2) << 16 |
                               Byte(b, i + 1) << 8 | Byte(b, i));
    AppendUtf8(out, cp);
  }
  return out;
}

bool StartsWith(std::string_view b, std::string_view prefix) {
  return b.substr(0, prefix.size()) == prefix;
}

}  // namespace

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
  auto number = [&](auto value) { add(CsvField(culture.FormatShortest(value))); };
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
  if (StartsWith(b, "\xFF\xFE\x00\x00"sv)) return FromUtf32(b.substr(4), false);
  if (StartsWith(b, "\x00\x00\xFE\xFF"sv)) return FromUtf32(b.substr(4), true);
  if (StartsWith(b, "\xFF\xFE"sv)) return FromUtf16(b.substr(2), false);
  if (StartsWith(b, "\xFE\xFF"sv)) return FromUtf16(b.substr(2), true);
  return std::string(b);
}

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
  if (start < text.size()) records.emplace_back(text.substr(start));
  return records;
}

std::vector<std::string> SplitCsvFields(std::string_view record) {
  std::vector<std::string> fields(1);
  bool inQuotes = false, fieldStart = true;
  for (size_t i = 0; i < record.size(); ++i) {
    const char c = record[i];
    if (inQuotes) {
      if (c == '"') {
        if (i + 1 < record.size() && record[i + 1] == '"') {
          fields.back() += '"';
          ++i;
        } else {
          inQuotes = false;
        }
      } else {
        fields.back() += c;
      }
      continue;
    }
    if (c == '"' && fieldStart) {
      inQuotes = true;
      fieldStart = false;
    } else if (c == ',') {
      fields.emplace_back();
      fieldStart = true;
    } else {
      fields.back() += c;
      fieldStart = false;
    }
  }
  return fields;
}

}  // namespace kelvaro
