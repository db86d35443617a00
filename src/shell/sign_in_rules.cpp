// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sign_in_rules.h"

#include <sys/random.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <limits>

#include "platform/http.h"

namespace kelvaro {

// Turns text into sign-in decisions and draws PINs, with no state kept between calls. LookupUrl
// builds the request and IsRefusal sorts its answer, while DrawPin makes the number that ReadPin's
// result is compared with. SecureRandomWord is DrawPin's source unless the caller passes another.
std::string LookupUrl(const std::string& base, const std::string& key, const std::string& value,
                      const std::string& secret) {
  return base + "?" + key + "=" + UrlEncode(value) + "&secret_code=" + UrlEncode(secret);
}

bool IsRefusal(const std::string& body) {
  return body.find("error") != std::string::npos;
}

std::optional<int32_t> ReadPin(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  if (begin < end && text[begin] == '+') ++begin;
  if (begin == end) return std::nullopt;
  int32_t value = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // Trailing text fails as well as overflow: "12a" stops at the a, so ptr is short of last.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

bool SecureRandomWord(uint32_t& word) {
  for (;;) {
    const ssize_t n = getrandom(&word, sizeof word, 0);
    if (n == static_cast<ssize_t>(sizeof word)) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

std::optional<int32_t> DrawPin(const RandomWords& source) {
  constexpr uint64_t range = static_cast<uint64_t>(kPinHigh - kPinLow) + 1;
  constexpr uint64_t words = uint64_t{1} << 32;
  // The range is 899999, so limit is 4294795228 and the top 172068 words are redrawn; taking them
  // would favour the lowest PINs.
  constexpr uint64_t limit = words - words % range;  // words below this map evenly
  for (;;) {
    uint32_t word = 0;
    if (!source(word)) return std::nullopt;
    if (word < limit) return static_cast<int32_t>(kPinLow + word % range);
  }
}

}  // namespace kelvaro
