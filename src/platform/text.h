// SPDX-License-Identifier: GPL-3.0-or-later
// Text case by a culture's rules (UTF-8 in and out).
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// Upper case as the culture named writes it ("en-US", "tr-TR", …); "" for the root rules.
std::string UpperCase(const std::string& utf8, const std::string& cultureName);
std::string LowerCase(const std::string& utf8, const std::string& cultureName);

// Whether `bytes` is well-formed UTF-8 text (shortest forms, no surrogates) without NUL bytes:
// what can be kept as a string preference and written into JSON.
bool IsUtf8Text(const std::string& bytes);

// The number of characters (code points) in UTF-8 text; a byte that starts no character of
// well-formed text (a stray continuation byte) is not counted.
size_t CodePointCount(const std::string& utf8);

// Whether `bytes` holds a byte that is not part of well-formed UTF-8, or a NUL; and the text
// with each such byte replaced by U+FFFD (a legacy encoding's bytes, a cut sequence), so that
// what draws or stores it sees only UTF-8.
bool NeedsUtf8Repair(std::string_view bytes);
std::string RepairedUtf8(std::string_view bytes);

}  // namespace kelvaro
