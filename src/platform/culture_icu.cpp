// SPDX-License-Identifier: GPL-3.0-or-later
// A culture's data taken from ICU: symbols, names and the short date and long time patterns
// rewritten in our pattern letters; and how a culture name is resolved to an ICU locale.
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <cstdlib>

#include "platform/culture_parts.h"

namespace kelvaro::culture_detail {

namespace {

std::string ToUtf8(const UChar* s, int32_t length) {
  std::string out;
  icu::UnicodeString(s, length).toUTF8String(out);
  return out;
}

std::string DateSymbol(UDateFormat* fmt, UDateFormatSymbolType type, int32_t index) {
  UChar buf[128];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = udat_getSymbols(fmt, type, index, buf, 128, &status);
  return U_SUCCESS(status) ? ToUtf8(buf, n) : std::string();
}

std::string IcuPattern(const char* locale, UDateFormatStyle timeStyle, UDateFormatStyle dateStyle) {
  UErrorCode status = U_ZERO_ERROR;
  UDateFormat* fmt = udat_open(timeStyle, dateStyle, locale, nullptr, 0, nullptr, 0, &status);
  if (U_FAILURE(status)) return {};
  UChar buf[256];
  const int32_t n = udat_toPattern(fmt, false, buf, 256, &status);
  udat_close(fmt);
  return U_SUCCESS(status) ? ToUtf8(buf, n) : std::string();
}

size_t CopyQuoted(const std::string& icu, size_t i, std::string& out) {
  // Copies '...' (with its quotes) and returns the index after it; '' is a literal quote.
  const size_t end = icu.find('\'', i + 1);
  const size_t stop = end == std::string::npos ? icu.size() : end + 1;
  out += icu.substr(i, stop - i);
  return stop;
}

// ICU date pattern letters to ours: the stand-alone month L is M (more than four letters are
// cut to three), a lone y is the full year, the day-of-week letters E e c become ddd (up to
// three) or dddd, and era, week, quarter and day-of-year letters are dropped. A two-digit year
// is widened to four.
std::string ConvertIcuDatePattern(const std::string& icu) {
  std::string out;
  for (size_t i = 0; i < icu.size();) {
    const char c = icu[i];
    if (c == '\'') {
      i = CopyQuoted(icu, i, out);
      continue;
    }
    size_t j = i;
    while (j < icu.size() && icu[j] == c) ++j;
    const size_t n = j - i;
    switch (c) {
      case 'L':
      case 'M':
        out.append(n > 4 ? 3 : n, 'M');
        break;
      case 'E':
      case 'e':
      case 'c':
        out += n <= 3 ? "ddd" : "dddd";
        break;
      case 'y':
        out.append(n == 1 ? 4 : n, 'y');
        break;
      case 'G':
      case 'Y':
      case 'u':
      case 'U':
      case 'r':
      case 'Q':
      case 'q':
      case 'w':
      case 'W':
      case 'D':
      case 'F':
      case 'g':
        break;
      default:
        out.append(icu, i, n);
        break;
    }
    i = j;
  }
  // A two-digit year in the short date is widened to four.
  const size_t y = out.find("yy");
  if (y != std::string::npos && (y + 2 >= out.size() || out[y + 2] != 'y')) out.insert(y, "yy");
  return out;
}

// ICU time pattern to ours: H h m s ':' '.' and quoted text stay, the first 'a' becomes "tt",
// every kind of space (ICU 72 puts U+202F before AM/PM) an ordinary one, and any other letter is
// dropped along with spaces it leaves at either end.
std::string ConvertIcuTimePattern(const std::string& icu) {
  std::string out;
  bool amPm = false;
  for (size_t i = 0; i < icu.size();) {
    const char c = icu[i];
    if (c == '\'') {
      i = CopyQuoted(icu, i, out);
    } else if (c == ':' || c == '.' || c == 'H' || c == 'h' || c == 'm' || c == 's') {
      out += c;
      ++i;
    } else if (c == ' ') {
      out += ' ';
      ++i;
    } else if (StartsWith(icu, i, "\u00A0") || StartsWith(icu, i, "\u202F")) {
      out += ' ';
      i += std::string_view(StartsWith(icu, i, "\u00A0") ? "\u00A0" : "\u202F").size();
    } else if (c == 'a') {
      if (!amPm) out += "tt";
      amPm = true;
      ++i;
    } else {
      ++i;
      while (i < icu.size() && (static_cast<unsigned char>(icu[i]) & 0xC0) == 0x80) ++i;
    }
  }
  // Dropped letters can leave a space at either end.
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(0, 1);
  return out;
}

std::string NumberSymbol(UNumberFormat* fmt, UNumberFormatSymbol symbol,
                         const std::string& fallback) {
  UChar buf[32];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = unum_getSymbol(fmt, symbol, buf, 32, &status);
  return U_SUCCESS(status) && n > 0 ? ToUtf8(buf, n) : fallback;
}

}  // namespace

CultureData InvariantData() {
  CultureData d;
  d.name = "";
  d.months = {"January", "February", "March",     "April",   "May",      "June",
              "July",    "August",   "September", "October", "November", "December"};
  d.genitiveMonths = d.months;
  d.abbrevMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  d.abbrevGenitiveMonths = d.abbrevMonths;
  d.days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  d.abbrevDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return d;
}

CultureData IcuData(const std::string& name, const std::string& localeId) {
  CultureData d = InvariantData();
  d.name = name;
  const std::string gregorian = localeId + "@calendar=gregorian";
  d.shortDate = ConvertIcuDatePattern(IcuPattern(gregorian.c_str(), UDAT_NONE, UDAT_SHORT));
  d.longTime = ConvertIcuTimePattern(IcuPattern(gregorian.c_str(), UDAT_MEDIUM, UDAT_NONE));

  UErrorCode status = U_ZERO_ERROR;
  UDateFormat* fmt =
      udat_open(UDAT_DEFAULT, UDAT_DEFAULT, gregorian.c_str(), nullptr, 0, nullptr, 0, &status);
  if (U_SUCCESS(status)) {
    for (int i = 0; i < 12; ++i) {
      const auto k = static_cast<size_t>(i);
      d.months[k] = DateSymbol(fmt, UDAT_STANDALONE_MONTHS, i);
      d.genitiveMonths[k] = DateSymbol(fmt, UDAT_MONTHS, i);
      d.abbrevMonths[k] = DateSymbol(fmt, UDAT_STANDALONE_SHORT_MONTHS, i);
      d.abbrevGenitiveMonths[k] = DateSymbol(fmt, UDAT_SHORT_MONTHS, i);
    }
    for (int i = 0; i < 7; ++i) {  // ICU counts weekdays from 1 (Sunday)
      d.days[static_cast<size_t>(i)] = DateSymbol(fmt, UDAT_STANDALONE_WEEKDAYS, i + 1);
      d.abbrevDays[static_cast<size_t>(i)] = DateSymbol(fmt, UDAT_STANDALONE_SHORT_WEEKDAYS, i + 1);
    }
    d.am = DateSymbol(fmt, UDAT_AM_PMS, 0);
    d.pm = DateSymbol(fmt, UDAT_AM_PMS, 1);
    udat_close(fmt);
  }

  status = U_ZERO_ERROR;
  UNumberFormat* num = unum_open(UNUM_DECIMAL, nullptr, 0, localeId.c_str(), nullptr, &status);
  if (U_SUCCESS(status)) {
    d.decimal = NumberSymbol(num, UNUM_DECIMAL_SEPARATOR_SYMBOL, ".");
    d.group = NumberSymbol(num, UNUM_GROUPING_SEPARATOR_SYMBOL, ",");
    d.minus = NumberSymbol(num, UNUM_MINUS_SIGN_SYMBOL, "-");
    d.plus = NumberSymbol(num, UNUM_PLUS_SIGN_SYMBOL, "+");
    d.nan = NumberSymbol(num, UNUM_NAN_SYMBOL, "NaN");
    d.infinity = NumberSymbol(num, UNUM_INFINITY_SYMBOL, "Infinity");
    d.groupSize =
        unum_getAttribute(num, UNUM_GROUPING_USED) ? unum_getAttribute(num, UNUM_GROUPING_SIZE) : 0;
    d.secondaryGroupSize = unum_getAttribute(num, UNUM_SECONDARY_GROUPING_SIZE);
    unum_close(num);
  }
  return d;
}

bool IcuHasLanguage(const std::string& language) {
  if (language.empty()) return false;
  const int32_t count = uloc_countAvailable();
  for (int32_t i = 0; i < count; ++i) {
    char lang[ULOC_LANG_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLanguage(uloc_getAvailable(i), lang, ULOC_LANG_CAPACITY, &status);
    if (U_SUCCESS(status) && language == lang) return true;
  }
  return false;
}

std::string SystemCultureName() {
  const char* env = std::getenv("LC_ALL");
  if (!env || !*env) env = std::getenv("LANG");
  std::string name = env ? env : "";
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return "en-US";
  return name;
}

std::optional<ResolvedLocale> Resolve(const std::string& name) {
  std::string tag = name;
  for (char& c : tag)
    if (c == '_') c = '-';
  char id[ULOC_FULLNAME_CAPACITY];
  int32_t parsed = 0;
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(tag.c_str(), id, ULOC_FULLNAME_CAPACITY, &parsed, &status);
  if (U_FAILURE(status) || parsed != static_cast<int32_t>(tag.size()) || !*id) return std::nullopt;
  ResolvedLocale r;
  r.localeId = id;
  char buf[ULOC_FULLNAME_CAPACITY];
  status = U_ZERO_ERROR;
  uloc_toLanguageTag(id, buf, ULOC_FULLNAME_CAPACITY, false, &status);
  r.tag = U_SUCCESS(status) ? buf : tag;
  status = U_ZERO_ERROR;
  uloc_getLanguage(id, buf, ULOC_LANG_CAPACITY, &status);
  r.language = U_SUCCESS(status) ? buf : "";
  status = U_ZERO_ERROR;
  uloc_getCountry(id, buf, ULOC_COUNTRY_CAPACITY, &status);
  r.country = U_SUCCESS(status) ? buf : "";
  return r;
}

}  // namespace kelvaro::culture_detail
