// SPDX-License-Identifier: GPL-3.0-or-later
// Month and weekday names in Dhivehi, for the culture of a Dhivehi interface. Neither ICU 72 nor
// Qt 6.4 has Dhivehi data; these are glibc's dv_MV locale (the full names, which it also gives
// as the short ones).
#include "platform/culture_parts.h"

namespace kelvaro::culture_detail {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {
    "ޖެނުއަރީ",    // January
    "ފެބްރުއަރީ",   // February
    "މާރޗް",     // March
    "އެޕްރީލް",    // April
    "މެއި",      // May
    "ޖޫން",      // June
    "ޖުލައި",     // July
    "އޮގަސްޓް",    // August
    "ސެޕްޓެންބަރ",  // September
    "އޮކްޓޫބަރ",   // October
    "ނޮވެންބަރ",   // November
    "ޑިސެންބަރ",   // December
};

constexpr std::array<std::string_view, 7> kDays = {
    "އާދީއްތަ",   // Sunday
    "ހޯމަ",     // Monday
    "އަންގާރަ",   // Tuesday
    "ބުދަ",     // Wednesday
    "ބުރާސްފަތި",  // Thursday
    "ހުކުރު",    // Friday
    "ހޮނިހިރު",   // Saturday
};

template <size_t N>
std::array<std::string, N> Names(const std::array<std::string_view, N>& names) {
  std::array<std::string, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = names[i];
  return out;
}

}  // namespace

void UseDhivehiNames(CultureData& d) {
  d.months = Names(kMonths);
  d.genitiveMonths = d.months;
  d.abbrevMonths = d.months;
  d.abbrevGenitiveMonths = d.months;
  d.days = Names(kDays);
  d.abbrevDays = d.days;
}

}  // namespace kelvaro::culture_detail
