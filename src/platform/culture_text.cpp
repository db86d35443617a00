// SPDX-License-Identifier: GPL-3.0-or-later
// Text helpers of the culture: case folding and matching names without regard to case.
#include <unicode/unistr.h>

#include <algorithm>

#include "platform/culture_parts.h"

namespace kelvaro::culture_detail {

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

std::string FirstCharacter(const std::string& s) {
  size_t n = s.empty() ? 0 : 1;
  while (n < s.size() && !IsUtf8Boundary(s, n)) ++n;
  return s.substr(0, n);
}

namespace {

bool AsciiFoldEquals(std::string_view text, std::string_view folded) {
  if (text.size() != folded.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c =
        text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != folded[i]) return false;
  }
  return true;
}

}  // namespace

size_t MatchName(std::string_view text, size_t pos, std::span<const std::string> folded,
                 int& index) {
  constexpr size_t kWindow = 128;
  const std::string_view window = text.substr(pos, kWindow);
  bool ascii = true;
  for (char c : window) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  size_t best = 0;
  for (size_t n = 0; n < folded.size(); ++n) {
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

}  // namespace kelvaro::culture_detail
