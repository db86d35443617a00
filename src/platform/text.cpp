// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text.h"

#include <unicode/ucasemap.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace kelvaro {

namespace {

using CaseFn = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

// Changes the case of UTF-8 text by the rules of a culture through ICU, and checks, counts and
// repairs UTF-8. Case mapping hands back its input unchanged when ICU reports a failure. The check
// and the repair share one decoder for a single sequence, and both treat a NUL byte as bad
// although it is well-formed UTF-8.
std::string MapCase(const std::string& utf8, const std::string& cultureName, CaseFn fn) {
  std::string locale = cultureName;
  std::replace(locale.begin(), locale.end(), '-', '_');
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(
      ucasemap_open(locale.c_str(), 0, &status), &ucasemap_close);
  if (U_FAILURE(status)) return utf8;
  // Mapping can lengthen the text: "ŉ" takes two bytes and its upper case three. The spare room
  // usually saves a second pass.
  std::vector<char> out(utf8.size() + 16);
  for (int attempt = 0; attempt < 2; ++attempt) {
    // ICU functions do nothing when the status passed in already holds a failure, so the overflow
    // of the first pass must be cleared.
    status = U_ZERO_ERROR;
    const int32_t n = fn(map.get(), out.data(), static_cast<int32_t>(out.size()), utf8.data(),
                         static_cast<int32_t>(utf8.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      // On overflow `n` is the full length needed, so the second pass fits.
      out.resize(static_cast<size_t>(n) + 1);
      continue;
    }
    if (U_FAILURE(status)) return utf8;
    return std::string(out.data(), static_cast<size_t>(n));
  }
  return utf8;
}

}  // namespace

std::string UpperCase(const std::string& utf8, const std::string& cultureName) {
  return MapCase(utf8, cultureName, &ucasemap_utf8ToUpper);
}

std::string LowerCase(const std::string& utf8, const std::string& cultureName) {
  return MapCase(utf8, cultureName, &ucasemap_utf8ToLower);
}

namespace {

// The length of the well-formed UTF-8 sequence at `i` (shortest form, no surrogate), or 0.
size_t SequenceAt(std::string_view bytes, size_t i) {
  auto byteAt = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char b = byteAt(i);
  if (b < 0x80) return 1;
  size_t length = 0;
  uint32_t code = 0;
  if ((b & 0xE0) == 0xC0) {
    length = 2;
    code = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3;
    code = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4;
    code = b & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed.
  if (i + length > bytes.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char c = byteAt(i + k);
    if ((c & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 41 = 233, U+00E9.
    code = (code << 6) | (c & 0x3F);
  }
  // Refuses longer forms than needed, such as C0 80, which decodes to 0, below 0x80.
  const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool IsUtf8Text(const std::string& bytes) {
  for (size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\0') return false;
    const size_t length = SequenceAt(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Counts the bytes that do not continue a sequence, without checking that the text is well-formed.
size_t CodePointCount(const std::string& utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// False means RepairedUtf8 would return the same bytes, so a caller can skip the copy.
bool NeedsUtf8Repair(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\0') return true;
    const size_t length = SequenceAt(bytes, i);
    if (length == 0) return true;
    i += length;
  }
  return false;
}

std::string RepairedUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = bytes[i] == '\0' ? 0 : SequenceAt(bytes, i);
    if (length == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
      // Moves on by one byte only, so a cut-off E2 82 becomes two replacement characters and a
      // good sequence right after a bad byte is kept.
      ++i;
    } else {
      out.append(bytes.substr(i, length));
      i += length;
    }
  }
  return out;
}

}  // namespace kelvaro
