#include "platform/culture.h"

#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/log.h"

namespace kelvaro {

namespace {

// Everything a culture needs, taken once from ICU (or fixed, for the invariant culture).
struct CultureData {
  std::string name;
  std::string decimal = ".";
  std::string group = ",";
  std::string minus = "-";
  std::string plus = "+";
  int groupSize = 3;           // 0: no grouping
  int secondaryGroupSize = 0;  // 0: same as the first group
  std::string nan = "NaN";
  std::string infinity = "Infinity";
  std::string shortDate = "MM/dd/yyyy";
  std::string longTime = "HH:mm:ss";
  std::array<std::string, 12> months{};
  std::array<std::string, 12> genitiveMonths{};  // the form used beside a day number
  std::array<std::string, 12> abbrevMonths{};
  std::array<std::string, 12> abbrevGenitiveMonths{};
  std::array<std::string, 7> days{};
  std::array<std::string, 7> abbrevDays{};
  std::string am = "AM";
  std::string pm = "PM";

  // The names case-folded once, for reading without case.
  struct FoldedNames {
    std::array<std::string, 12> months, genitiveMonths, abbrevMonths, abbrevGenitiveMonths;
    std::array<std::string, 7> days, abbrevDays;
    std::array<std::string, 2> marks, markInitials;
  } folded;
};

// ---------------------------------------------------------------------------------------------
// Text helpers

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhite(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool StartsWith(std::string_view s, size_t pos, std::string_view prefix) {
  return !prefix.empty() && s.size() - pos >= prefix.size() &&
         s.substr(pos, prefix.size()) == prefix;
}

std::string FoldCase(std::string_view s) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())))
      .foldCase()
      .toUTF8String(out);
  return out;
}

bool IsUtf8Boundary(std::string_view s, size_t i) {
  return i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
}

// The first character of a designator ("t"), whole even when it takes several bytes.
std::string FirstCharacter(const std::string& s) {
  size_t n = s.empty() ? 0 : 1;
  while (n < s.size() && !IsUtf8Boundary(s, n)) ++n;
  return s.substr(0, n);
}

bool AsciiFoldEquals(std::string_view text, std::string_view folded) {
  if (text.size() != folded.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c =
        text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != folded[i]) return false;
  }
  return true;
}

// The length in bytes of the longest name that starts `text` at `pos`, compared without case
// (`folded` holds the names already case-folded); `index` gets the name's position. 0 when
// none matches.
template <size_t N>
size_t MatchName(std::string_view text, size_t pos, const std::array<std::string, N>& folded,
                 int& index) {
  constexpr size_t kWindow = 128;
  const std::string_view window = text.substr(pos, kWindow);
  bool ascii = true;
  for (char c : window) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  size_t best = 0;
  for (size_t n = 0; n < N; ++n) {
    const std::string& name = folded[n];
    if (name.empty() || name.size() <= best) continue;
    if (ascii && name.size() <= kWindow) {
      // ASCII folds byte for byte, so only a prefix of the name's own length can match.
      if (AsciiFoldEquals(window.substr(0, name.size()), name)) {
        best = name.size();
        index = static_cast<int>(n);
      }
      continue;
    }
    // Folding may change the length, so try every prefix up to a little beyond the name.
    const size_t limit = std::min(text.size() - pos, name.size() * 2 + 4);
    for (size_t len = limit; len > best; --len) {
      if (!IsUtf8Boundary(text, pos + len)) continue;
      if (FoldCase(text.substr(pos, len)) == name) {
        best = len;
        index = static_cast<int>(n);
        break;
      }
    }
  }
  return best;
}

// ---------------------------------------------------------------------------------------------
// Numbers

// Inserts the group separator into a run of integer digits.
std::string GroupDigits(const std::string& digits, const CultureData& d) {
  if (d.groupSize <= 0 || digits.size() <= static_cast<size_t>(d.groupSize)) return digits;
  const size_t secondary = d.secondaryGroupSize > 0 ? d.secondaryGroupSize : d.groupSize;
  std::vector<size_t> cuts;  // positions from the right where a separator goes
  size_t at = d.groupSize;
  while (at < digits.size()) {
    cuts.push_back(at);
    at += secondary;
  }
  std::string out;
  size_t next = cuts.size();
  for (size_t i = 0; i < digits.size(); ++i) {
    const size_t fromRight = digits.size() - i;
    if (next > 0 && fromRight == cuts[next - 1]) {
      out += d.group;
      --next;
    }
    out += digits[i];
  }
  return out;
}

std::string NonFinite(double value, const CultureData& d) {
  if (std::isnan(value)) return d.nan;
  return value < 0 ? d.minus + d.infinity : d.infinity;
}

// Fixed-point text of the exact binary value, rounded halves to even by the C library
// (ICU's decimal formatter would round the shortest decimal form instead: 0.005 -> 0.00).
std::string FormatFixed(double value, int decimals, bool grouped, const CultureData& d) {
  if (!std::isfinite(value)) return NonFinite(value, d);
  char buf[400];  // the largest double has 309 integer digits
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string text = buf;
  // Negative values keep their sign after rounding to zero ("-0.00"), as .NET Core 3+ does.
  const bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  const size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string out = negative ? d.minus : "";
  out += grouped ? GroupDigits(whole, d) : whole;
  if (point != std::string::npos) out += d.decimal + text.substr(point + 1);
  return out;
}

// The shortest digits that read back to the value, laid out as .NET's "G" does: plain unless
// the decimal exponent passes the type's round-trip digit count or the value is below 1E-04.
template <typename T>
std::string FormatShortestOf(T value, int roundTripDigits, const CultureData& d) {
  if (!std::isfinite(value)) return NonFinite(static_cast<double>(value), d);
  const std::string sign = std::signbit(value) ? d.minus : "";
  if (value == 0) return sign + "0";
  char buf[64];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::abs(value), std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (IsDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
  const int scale = exponent + 1;  // value = 0.digits x 10^scale
  const int maxDigits = std::max(static_cast<int>(digits.size()), roundTripDigits);
  std::string out = sign;
  if (scale > maxDigits || scale < -3) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += d.decimal + digits.substr(1);
    const int shown = scale - 1;
    out += 'E';
    out += shown < 0 ? d.minus : d.plus;
    if (std::abs(shown) < 10) out += '0';
    out += std::to_string(std::abs(shown));
  } else if (scale <= 0) {
    out += "0" + d.decimal + std::string(static_cast<size_t>(-scale), '0') + digits;
  } else if (static_cast<size_t>(scale) >= digits.size()) {
    out += digits + std::string(static_cast<size_t>(scale) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(scale)) + d.decimal +
           digits.substr(static_cast<size_t>(scale));
  }
  return out;
}

// Reads a leading sign: '+', '-' or the culture's own signs.
size_t MatchSign(std::string_view s, size_t pos, const CultureData& d, bool& negative) {
  for (const std::string_view minus : {std::string_view(d.minus), std::string_view("-")}) {
    if (StartsWith(s, pos, minus)) {
      negative = true;
      return minus.size();
    }
  }
  for (const std::string_view plus : {std::string_view(d.plus), std::string_view("+")}) {
    if (StartsWith(s, pos, plus)) return plus.size();
  }
  return 0;
}

// Reads [white][sign]digits[group digits...][.digits][e[sign]digits][white] into an ASCII form
// that std::from_chars reads with correct rounding.
std::optional<std::string> NormalizeDecimal(const std::string& text, const CultureData& d) {
  const std::string_view s = TrimWhite(text);
  size_t i = 0;
  bool negative = false;
  i += MatchSign(s, i, d, negative);
  std::string mantissa;
  bool sawDigit = false;
  bool sawPoint = false;
  // A group separator of no-break space is typed as a plain space as often as not.
  const bool spaceGroups = d.group == "\u00A0" || d.group == "\u202F";
  while (i < s.size()) {
    if (IsDigit(s[i])) {
      mantissa += s[i++];
      sawDigit = true;
    } else if (!sawPoint && StartsWith(s, i, d.decimal)) {
      mantissa += '.';
      sawPoint = true;
      i += d.decimal.size();
    } else if (sawDigit && !sawPoint && StartsWith(s, i, d.group)) {
      i += d.group.size();
    } else if (sawDigit && !sawPoint && spaceGroups && s[i] == ' ') {
      ++i;
    } else {
      break;
    }
  }
  if (!sawDigit) return std::nullopt;
  std::string out = negative ? "-" : "";
  out += mantissa;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    j += MatchSign(s, j, d, expNegative);
    if (j < s.size() && IsDigit(s[j])) {
      out += expNegative ? "e-" : "e";
      while (j < s.size() && IsDigit(s[j])) out += s[j++];
      i = j;
    }
  }
  if (i != s.size()) return std::nullopt;
  return out;
}

template <typename T>
std::optional<T> ParseDecimal(const std::string& text, const CultureData& d) {
  const auto normal = NormalizeDecimal(text, d);
  if (!normal) return std::nullopt;
  T value{};
  const char* first = normal->data();
  const char* last = first + normal->size();
  const auto res = std::from_chars(first, last, value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small reads as zero; too large does not read (an infinite amount is never meant).
    const size_t e = normal->find('e');
    long exponent = 0;
    if (e != std::string::npos) {
      const std::string expText = normal->substr(e + 1);
      exponent = std::strtol(expText.c_str(), nullptr, 10);
    }
    const std::string mant = normal->substr(0, e);
    const size_t firstNonZero = mant.find_first_of("123456789");
    const size_t point = mant.find('.');
    const long pointPos = static_cast<long>(point == std::string::npos ? mant.size() : point);
    const long magnitude = exponent + pointPos - static_cast<long>(firstNonZero);
    if (magnitude < 0) return (*normal)[0] == '-' ? -T{0} : T{0};
    return std::nullopt;
  }
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int32_t> ParseWhole(const std::string& text, const CultureData& d) {
  const std::string_view s = TrimWhite(text);
  size_t i = 0;
  bool negative = false;
  i += MatchSign(s, i, d, negative);
  if (i == s.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return std::nullopt;
    value = value * 10 + (s[i] - '0');
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

// ---------------------------------------------------------------------------------------------
// Date patterns

struct PatternToken {
  char letter = 0;  // 0 for literal text
  int count = 0;
  std::string literal;
};

bool IsFieldLetter(char c) {
  switch (c) {
    case 'd':
    case 'M':
    case 'y':
    case 'H':
    case 'h':
    case 'm':
    case 's':
    case 't':
    case 'f':
      return true;
    default:
      return false;
  }
}

std::vector<PatternToken> Tokenize(const std::string& pattern) {
  std::vector<PatternToken> tokens;
  auto addLiteral = [&tokens](const std::string& text) {
    if (text.empty()) return;
    if (!tokens.empty() && tokens.back().letter == 0) {
      tokens.back().literal += text;
    } else {
      tokens.push_back({0, 0, text});
    }
  };
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (IsFieldLetter(c)) {
      size_t j = i;
      while (j < pattern.size() && pattern[j] == c) ++j;
      tokens.push_back({c, static_cast<int>(j - i), {}});
      i = j;
    } else if (c == '\'' || c == '"') {
      const size_t end = pattern.find(c, i + 1);
      addLiteral(pattern.substr(i + 1, end == std::string::npos ? end : end - i - 1));
      i = end == std::string::npos ? pattern.size() : end + 1;
    } else if (c == '\\' && i + 1 < pattern.size()) {
      addLiteral(pattern.substr(i + 1, 1));
      i += 2;
    } else {
      addLiteral(std::string(1, c));
      ++i;
    }
  }
  return tokens;
}

// A reader is handed the same few patterns again and again (an import tries its list on every
// row), so each is tokenized once per thread. Nothing here calls back into it while a returned
// list is in use, so the clearing of a full cache cannot pull one away.
const std::vector<PatternToken>& CachedTokens(const std::string& pattern) {
  thread_local std::unordered_map<std::string, std::vector<PatternToken>> cache;
  auto it = cache.find(pattern);
  if (it == cache.end()) {
    if (cache.size() >= 256) cache.clear();
    it = cache.emplace(pattern, Tokenize(pattern)).first;
  }
  return it->second;
}

bool HasDayNumber(const std::vector<PatternToken>& tokens) {
  for (const auto& t : tokens)
    if (t.letter == 'd' && t.count <= 2) return true;
  return false;
}

std::string Padded(int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return digits;
}

std::string FormatWithPattern(const DateTime& v, const std::string& pattern, const CultureData& d) {
  const auto tokens = Tokenize(pattern);
  const bool genitive = HasDayNumber(tokens);
  std::string out;
  for (const auto& t : tokens) {
    const int n = t.count;
    switch (t.letter) {
      case 0:
        out += t.literal;
        break;
      case 'd':
        if (n <= 2) {
          out += Padded(v.day, n);
        } else {
          out += (n == 3 ? d.abbrevDays : d.days)[static_cast<size_t>(v.DayOfWeek())];
        }
        break;
      case 'M':
        if (n <= 2) {
          out += Padded(v.month, n);
        } else if (n == 3) {
          out += (genitive ? d.abbrevGenitiveMonths
                           : d.abbrevMonths)[static_cast<size_t>(v.month - 1)];
        } else {
          out += (genitive ? d.genitiveMonths : d.months)[static_cast<size_t>(v.month - 1)];
        }
        break;
      case 'y':
        out += n <= 2 ? Padded(v.year % 100, n) : Padded(v.year, n);
        break;
      case 'H':
        out += Padded(v.hour, std::min(n, 2));
        break;
      case 'h':
        out += Padded(v.hour % 12 == 0 ? 12 : v.hour % 12, std::min(n, 2));
        break;
      case 'm':
        out += Padded(v.minute, std::min(n, 2));
        break;
      case 's':
        out += Padded(v.second, std::min(n, 2));
        break;
      case 't': {
        const std::string& mark = v.hour < 12 ? d.am : d.pm;
        out += n == 1 ? FirstCharacter(mark) : mark;
        break;
      }
      case 'f': {
        const int width = std::min(n, 7);
        std::string frac = Padded(v.millisecond, 3) + "0000";
        out += frac.substr(0, static_cast<size_t>(width));
        break;
      }
    }
  }
  return out;
}

// Reads `count` digits (count 1: one or two).
bool ReadNumber(std::string_view s, size_t& pos, int count, int& value) {
  const size_t minDigits = count == 1 ? 1 : static_cast<size_t>(count);
  const size_t maxDigits = count == 1 ? 2 : static_cast<size_t>(count);
  size_t n = 0;
  int v = 0;
  while (n < maxDigits && pos + n < s.size() && IsDigit(s[pos + n]))
    v = v * 10 + (s[pos + n++] - '0');
  if (n < minDigits) return false;
  pos += n;
  value = v;
  return true;
}

// Sets a field once; a second, different value of the same field fails the reading.
bool SetField(int& field, int value) {
  if (field != -1 && field != value) return false;
  field = value;
  return true;
}

std::optional<DateTime> ParseWithPattern(std::string_view s, const std::string& pattern,
                                         const CultureData& d, bool lenientDigits) {
  int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1, millis = -1;
  int dayOfWeek = -1;
  int pm = -1;  // -1 none, 0 AM, 1 PM
  bool twelveHour = false;
  size_t pos = 0;
  for (const auto& t : CachedTokens(pattern)) {
    int value = 0;
    // The general reader takes one or two digits wherever a pattern asks for exactly two.
    const int digits = lenientDigits && t.count == 2 ? 1 : std::min(t.count, 2);
    switch (t.letter) {
      case 0:
        if (s.substr(pos, t.literal.size()) != t.literal) return std::nullopt;
        pos += t.literal.size();
        break;
      case 'd':
        if (t.count <= 2) {
          if (!ReadNumber(s, pos, digits, value) || !SetField(day, value)) return std::nullopt;
        } else {
          const size_t len =
              MatchName(s, pos, t.count == 3 ? d.folded.abbrevDays : d.folded.days, value);
          if (len == 0 || !SetField(dayOfWeek, value)) return std::nullopt;
          pos += len;
        }
        break;
      case 'M':
        if (t.count <= 2) {
          if (!ReadNumber(s, pos, digits, value) || !SetField(month, value)) return std::nullopt;
        } else {
          int a = 0;
          int b = 0;
          const bool abbrev = t.count == 3;
          const size_t la = MatchName(s, pos, abbrev ? d.folded.abbrevMonths : d.folded.months, a);
          const size_t lb = MatchName(
              s, pos, abbrev ? d.folded.abbrevGenitiveMonths : d.folded.genitiveMonths, b);
          if (la == 0 && lb == 0) return std::nullopt;
          if (!SetField(month, (la >= lb ? a : b) + 1)) return std::nullopt;
          pos += std::max(la, lb);
        }
        break;
      case 'y':
        if (t.count <= 2) {
          if (!ReadNumber(s, pos, t.count, value)) return std::nullopt;
          // Two-digit years fall in 1950..2049.
          value += value <= 49 ? 2000 : 1900;
        } else if (!ReadNumber(s, pos, t.count, value)) {
          return std::nullopt;
        }
        if (!SetField(year, value)) return std::nullopt;
        break;
      case 'H':
      case 'h':
        if (!ReadNumber(s, pos, digits, value) || !SetField(hour, value)) return std::nullopt;
        twelveHour = twelveHour || t.letter == 'h';
        break;
      case 'm':
        if (!ReadNumber(s, pos, digits, value) || !SetField(minute, value)) return std::nullopt;
        break;
      case 's':
        if (!ReadNumber(s, pos, digits, value) || !SetField(second, value)) return std::nullopt;
        break;
      case 't': {
        const size_t len =
            MatchName(s, pos, t.count == 1 ? d.folded.markInitials : d.folded.marks, value);
        if (len == 0 || !SetField(pm, value)) return std::nullopt;
        pos += len;
        break;
      }
      case 'f': {
        if (t.count > 7 || pos + static_cast<size_t>(t.count) > s.size()) return std::nullopt;
        int64_t frac = 0;
        for (int k = 0; k < t.count; ++k) {
          if (!IsDigit(s[pos])) return std::nullopt;
          frac = frac * 10 + (s[pos++] - '0');
        }
        for (int k = t.count; k < 3; ++k) frac *= 10;
        for (int k = 3; k < t.count; ++k) frac /= 10;
        if (!SetField(millis, static_cast<int>(frac))) return std::nullopt;
        break;
      }
    }
  }
  if (pos != s.size()) return std::nullopt;
  // Fields the pattern leaves out take the start of their range.
  if (year == -1) year = 1;
  if (month == -1) month = 1;
  if (day == -1) day = 1;
  if (hour == -1) hour = 0;
  if (pm != -1) {
    if (hour > 12) return std::nullopt;
    if (pm == 0 && hour == 12) hour = 0;
    if (pm == 1 && hour < 12) hour += 12;
  } else if (twelveHour && hour > 12) {
    return std::nullopt;
  }
  DateTime result{year,
                  month,
                  day,
                  hour,
                  minute == -1 ? 0 : minute,
                  second == -1 ? 0 : second,
                  millis == -1 ? 0 : millis};
  if (!DateTime::IsValid(result.year, result.month, result.day, result.hour, result.minute,
                         result.second))
    return std::nullopt;
  if (dayOfWeek != -1 && result.DayOfWeek() != dayOfWeek) return std::nullopt;
  return result;
}

// ---------------------------------------------------------------------------------------------
// The culture

template <size_t N>
std::array<std::string, N> FoldAll(const std::array<std::string, N>& names) {
  std::array<std::string, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = FoldCase(names[i]);
  return out;
}

void FoldNames(CultureData& d) {
  d.folded.months = FoldAll(d.months);
  d.folded.genitiveMonths = FoldAll(d.genitiveMonths);
  d.folded.abbrevMonths = FoldAll(d.abbrevMonths);
  d.folded.abbrevGenitiveMonths = FoldAll(d.abbrevGenitiveMonths);
  d.folded.days = FoldAll(d.days);
  d.folded.abbrevDays = FoldAll(d.abbrevDays);
  d.folded.marks = FoldAll(std::array<std::string, 2>{d.am, d.pm});
  d.folded.markInitials =
      FoldAll(std::array<std::string, 2>{FirstCharacter(d.am), FirstCharacter(d.pm)});
}

class DataCulture final : public Culture {
 public:
  explicit DataCulture(CultureData data) : d_(std::move(data)) { FoldNames(d_); }

  std::string Name() const override { return d_.name; }

  std::string FormatN2(double value) const override { return FormatFixed(value, 2, true, d_); }
  std::string FormatF0(double value) const override { return FormatFixed(value, 0, false, d_); }
  std::string FormatShortest(double value) const override {
    return FormatShortestOf(value, 17, d_);
  }
  std::string FormatShortest(float value) const override { return FormatShortestOf(value, 9, d_); }
  std::string FormatD2(int value) const override {
    const int64_t magnitude = std::abs(int64_t{value});
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, "0");
    return value < 0 ? d_.minus + digits : digits;
  }

  std::string FormatDate(const DateTime& value, const std::string& pattern) const override {
    return FormatWithPattern(value, pattern, d_);
  }
  std::string FormatGeneral(const DateTime& value) const override {
    return FormatWithPattern(value, GeneralPattern(), d_);
  }
  std::string ShortDatePattern() const override { return d_.shortDate; }
  std::string LongTimePattern() const override { return d_.longTime; }
  std::string MonthName(int month) const override { return Pick(d_.months, month - 1); }
  std::string AbbreviatedMonthName(int month) const override {
    return Pick(d_.abbrevMonths, month - 1);
  }
  std::string DayName(int dayOfWeek) const override { return Pick(d_.days, dayOfWeek); }
  std::string AbbreviatedDayName(int dayOfWeek) const override {
    return Pick(d_.abbrevDays, dayOfWeek);
  }
  std::string AmDesignator() const override { return d_.am; }
  std::string PmDesignator() const override { return d_.pm; }

  std::optional<DateTime> ParseExact(const std::string& text,
                                     const std::string& pattern) const override {
    return ParseWithPattern(text, pattern, d_, false);
  }
  std::optional<DateTime> ParseGeneral(const std::string& text) const override {
    const std::string_view s = TrimWhite(text);
    for (const std::string& pattern :
         {GeneralPattern(), d_.shortDate, std::string("dd MMMM yyyy")}) {
      if (auto value = ParseWithPattern(s, pattern, d_, true)) return value;
    }
    return std::nullopt;
  }
  std::optional<double> ParseDouble(const std::string& text) const override {
    return ParseDecimal<double>(text, d_);
  }
  std::optional<float> ParseFloat(const std::string& text) const override {
    return ParseDecimal<float>(text, d_);
  }
  std::optional<int32_t> ParseInt(const std::string& text) const override {
    return ParseWhole(text, d_);
  }

 private:
  std::string GeneralPattern() const { return d_.shortDate + " " + d_.longTime; }

  template <size_t N>
  static std::string Pick(const std::array<std::string, N>& names, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)] : "";
  }

  CultureData d_;
};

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

// ---------------------------------------------------------------------------------------------
// ICU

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

// ICU date pattern letters to ours, as the .NET runtime maps them: L is M, a lone y is the
// full year, day-of-week letters become ddd/dddd, letters we have no use for are dropped.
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

// ICU time pattern to ours, as the .NET runtime maps it: 'a' becomes "tt", every kind of
// space (ICU 72 puts U+202F before AM/PM) an ordinary one, other letters are dropped.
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

// Whether ICU has data of its own for the locale's language (ICU answers unknown languages with
// its root data, months "M01".."M12").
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

// "en_GB.UTF-8" -> "en-GB"; "C" and "POSIX" -> "en-US".
std::string SystemCultureName() {
  const char* env = std::getenv("LC_ALL");
  if (!env || !*env) env = std::getenv("LANG");
  std::string name = env ? env : "";
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return "en-US";
  return name;
}

struct ResolvedLocale {
  std::string localeId;  // ICU's form, "en_GB"
  std::string tag;       // "en-GB"
  std::string language;
  std::string country;
};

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

}  // namespace

std::unique_ptr<Culture> MakeCulture(const std::string& name, Log* log) {
  const std::string wanted = name.empty() ? SystemCultureName() : name;
  const auto resolved = Resolve(wanted);
  std::string note;
  ResolvedLocale use;
  if (resolved && IcuHasLanguage(resolved->language)) {
    use = *resolved;
  } else {
    const bool maldives = resolved && resolved->country == "MV";
    use = *Resolve(maldives ? "en-MV" : "en-US");
    note = " (" + (resolved ? resolved->tag : wanted) + " has no data)";
  }
  if (log) log->Info("Culture in use: " + use.tag + note);
  return std::make_unique<DataCulture>(IcuData(use.tag, use.localeId));
}

std::unique_ptr<Culture> MakeInvariantCulture() {
  return std::make_unique<DataCulture>(InvariantData());
}

namespace {

// Reads a run of digits; false when there is none or it passes `limit`.
bool ReadSpanNumber(std::string_view s, size_t& pos, int64_t limit, int64_t& value) {
  const size_t start = pos;
  value = 0;
  while (pos < s.size() && IsDigit(s[pos])) {
    value = value * 10 + (s[pos++] - '0');
    if (value > limit) return false;
  }
  return pos > start;
}

}  // namespace

std::optional<TimeSpan> ParseTimeSpan(const std::string& text) {
  constexpr int64_t kMaxDays = 10'675'199;  // the largest whole day count that fits in ticks
  const std::string_view s = TrimWhite(text);
  size_t pos = 0;
  const bool negative = !s.empty() && s[0] == '-';
  if (negative) ++pos;

  // Numbers and the separators between them: [n] ('.' | ':') n ...
  std::vector<int64_t> numbers;
  std::string separators;
  int64_t value = 0;
  if (!ReadSpanNumber(s, pos, 99'999'999, value)) return std::nullopt;
  numbers.push_back(value);
  int64_t fraction = -1;  // in ticks, when the seconds carry one
  while (pos < s.size()) {
    const char sep = s[pos++];
    if (sep != '.' && sep != ':') return std::nullopt;
    const bool isFraction = sep == '.' && separators.find(':') != std::string::npos;
    if (isFraction) {
      const size_t start = pos;
      int64_t digits = 0;
      while (pos < s.size() && IsDigit(s[pos])) digits = digits * 10 + (s[pos++] - '0');
      const size_t count = pos - start;
      if (count == 0 || count > 7 || pos != s.size()) return std::nullopt;
      for (size_t k = count; k < 7; ++k) digits *= 10;
      fraction = digits;
      separators += 'f';
      break;
    }
    if (!ReadSpanNumber(s, pos, 99'999'999, value)) return std::nullopt;
    numbers.push_back(value);
    separators += sep;
  }

  int64_t days = 0, hours = 0, minutes = 0, seconds = 0;
  std::string shape = separators;
  if (fraction >= 0) shape.pop_back();  // the fraction only follows seconds
  if (shape.empty()) {
    if (fraction >= 0) return std::nullopt;
    days = numbers[0];
  } else if (shape == ":") {
    if (fraction >= 0) return std::nullopt;
    hours = numbers[0], minutes = numbers[1];
  } else if (shape == "::") {
    if (numbers[0] > 23 && fraction < 0) {
      // An hour past 23 makes the first number days: "24:00:00" is 24 days.
      days = numbers[0], hours = numbers[1], minutes = numbers[2];
    } else {
      hours = numbers[0], minutes = numbers[1], seconds = numbers[2];
    }
  } else if (shape == ".:") {
    if (fraction >= 0) return std::nullopt;
    days = numbers[0], hours = numbers[1], minutes = numbers[2];
  } else if (shape == ".::" || shape == ":::") {
    days = numbers[0], hours = numbers[1], minutes = numbers[2], seconds = numbers[3];
  } else {
    return std::nullopt;
  }
  if (days > kMaxDays || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  int64_t ticks = days * TimeSpan::kTicksPerDay;
  const int64_t rest = hours * TimeSpan::kTicksPerHour + minutes * TimeSpan::kTicksPerMinute +
                       seconds * TimeSpan::kTicksPerSecond + (fraction > 0 ? fraction : 0);
  if (__builtin_add_overflow(ticks, rest, &ticks)) return std::nullopt;  // past the largest span
  return TimeSpan{negative ? -ticks : ticks};
}

}  // namespace kelvaro
