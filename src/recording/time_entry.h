// Time entry: the tidying of a typed time.
#pragma once

#include <string>

namespace kelvaro {

// Trims white space at both ends; four characters that read as a whole number (an optional
// sign, then digits) become "xx:yy". No range check: "0930" gives "09:30", "9999" gives
// "99:99", "-123" gives "-1:23"; "930" and "9:30" stay as typed.
std::string FormatTimeText(const std::string& text);

}  // namespace kelvaro
