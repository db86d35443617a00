// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of signing in, apart from the screen: request addresses, how a back-end body is
// read, how a typed PIN is read and how a PIN is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kelvaro {

// The user-list address with one lookup key and the shared secret, both percent-encoded:
// base?key=value&secret_code=secret. Never log the result: it carries the secret.
std::string LookupUrl(const std::string& base, const std::string& key, const std::string& value,
                      const std::string& secret);

// The back-end scripts refuse with a body holding the lowercase word "error" anywhere.
bool IsRefusal(const std::string& body);

// The PIN field as a decimal whole number (surrounding white space and a sign allowed,
// 32-bit range); nothing for empty or other text.
std::optional<int32_t> ReadPin(const std::string& text);

// PINs are drawn uniformly from kPinLow..kPinHigh inclusive, so every PIN has six digits.
inline constexpr int32_t kPinLow = 100000;
inline constexpr int32_t kPinHigh = 999998;

// A source of uniformly random 32-bit words; false when it has none to give.
using RandomWords = std::function<bool(uint32_t& word)>;
// The operating system's secure source (getrandom).
bool SecureRandomWord(uint32_t& word);
// Draws a PIN from `source` without modulo bias (words past the last whole multiple of the
// range are drawn again); nothing when the source fails.
std::optional<int32_t> DrawPin(const RandomWords& source = SecureRandomWord);

}  // namespace kelvaro
