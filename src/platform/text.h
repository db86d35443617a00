// Text case by a culture's rules (UTF-8 in and out).
#pragma once

#include <string>

namespace kelvaro {

// Upper case as the culture named writes it ("en-US", "tr-TR", …); "" for the root rules.
std::string UpperCase(const std::string& utf8, const std::string& cultureName);

}  // namespace kelvaro
