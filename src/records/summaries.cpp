// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/summaries.h"

#include <algorithm>

#include "platform/culture.h"
#include "platform/text_catalog.h"

namespace kelvaro {

namespace {

// Narrows the log to the entries of a year or month, finds one by number, and turns the outcome
// into the texts the filter panel shows. FilterByYear works on the whole log and FilterByMonth on
// a plain list, so a single month comes from chaining them; the month filter alone would mix March
// of one year with March of another. StoredDate is the one place a date is read here, so an entry
// with no date and one with an unreadable date drop out alike. The two Usable checks judge typed
// text before any of this runs.
std::optional<DateTime> StoredDate(const TripEntry& t) {
  return t.Date ? ReadStoredDate(*t.Date) : std::nullopt;
}

}  // namespace

std::vector<TripEntry> FilterByYear(const TripDataList& list, int year) {
  std::vector<TripEntry> out;
  for (const auto& t : list.tripData)
    if (auto d = StoredDate(t); d && d->year == year) out.push_back(t);
  return out;
}

std::vector<TripEntry> FilterByMonth(const std::vector<TripEntry>& trips, int month) {
  std::vector<TripEntry> out;
  for (const auto& t : trips)
    if (auto d = StoredDate(t); d && d->month == month) out.push_back(t);
  return out;
}

// Scans from the front and hands back a copy, so changing the result leaves the log as it was; an
// unknown number gives nullopt.
std::optional<TripEntry> SearchTripByID(const TripDataList& list, int id) {
  for (const auto& t : list.tripData)
    if (t.TripID == id) return t;
  return std::nullopt;
}

std::string SummaryText(SummaryKind kind, const std::vector<TripEntry>& trips,
                        const Culture& culture) {
  struct Group {
    double minutes = 0, amount = 0, extra = 0, expense = 0;
  };
  std::vector<std::pair<int, Group>> groups;
  for (const auto& t : trips) {
    auto d = StoredDate(t);
    // Undated entries are passed over here too, because the list need not have come from the
    // filters.
    if (!d) continue;
    const int key = kind == SummaryKind::Monthly ? d->month : d->year;
    auto it = std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == key; });
    // The insert may move the vector's storage, so the iterator is taken from its return value and
    // not kept from the search.
    if (it == groups.end()) it = groups.insert(groups.end(), {key, Group{}});
    it->second.minutes += t.DayMin + t.NightMin;
    it->second.amount += t.Amount;
    it->second.extra += t.ExtraChargeAmount;
    it->second.expense += t.Expense;
  }
  std::string text;
  for (const auto& [key, g] : groups) {
    // Sums run in double and are narrowed to float once per group, not once per entry. A fare of
    // 100 with 20 extra and 50 of expenses gives an amount of 120 and a profit of 70.
    const float totalAmount = static_cast<float>(g.amount);
    const float totalExtra = static_cast<float>(g.extra);
    const float totalExpense = static_cast<float>(g.expense);
    const float amount = totalAmount + totalExtra;
    const float profit = amount - totalExpense;
    //: The filter panel's month or year totals: %1 the month or year number, then the sums
    text = texts::Filled(
        kind == SummaryKind::Monthly ? Tr("Summaries",
                                          "Month: %1\nTotal Minutes: %2\nAmount (Rf): %3\n"
                                          "Expense (Rf): %4\nProfit (Rf): %5")
                                     : Tr("Summaries",
                                          "Year: %1\nTotal Minutes: %2\nAmount (Rf): %3\n"
                                          "Expense (Rf): %4\nProfit (Rf): %5"),
        {std::to_string(key), culture.FormatShortest(g.minutes), culture.FormatN2(amount),
         culture.FormatN2(totalExpense), culture.FormatN2(profit)});
  }
  return text;
}

// An expense returns early with its own text, so the paid line is shown for trips alone; missing
// details become an empty string.
std::string SearchResultText(const TripEntry& t, const Culture& culture) {
  if (t.IsExpense())
    return texts::Filled(
        Tr("Summaries", "Expense ID: %1\nDetails: %2\nExpense (Rf): %3"),
        {std::to_string(t.TripID), t.Details.value_or(""), culture.FormatN2(t.Expense)});
  //: The filter panel's search answer for a trip; %4 is whether the driver was paid
  return texts::Filled(
      Tr("Summaries", "Trip ID: %1\nDetails: %2\nReceived (Rf): %3\nPaid: %4"),
      {std::to_string(t.TripID), t.Details.value_or(""), culture.FormatN2(t.Amount),
       t.IsPaid ? Tr("Summaries", "True") : Tr("Summaries", "False")});
}

// The length is tested before the number, so "24" is refused although it reads as one, while
// "2024" with month "13" passes.
bool YearAndMonthUsable(const std::string& year, const std::string& month, const Culture& culture) {
  return year.size() == 4 && !month.empty() && culture.ParseInt(year) && culture.ParseInt(month);
}

bool TripIdUsable(const std::string& text, const Culture& culture) {
  // The optional is tested before its value is read, so text that is no number gives false just as
  // "0" does.
  auto n = culture.ParseInt(text);
  return n && *n > 0;
}

}  // namespace kelvaro
