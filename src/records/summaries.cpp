// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/summaries.h"

#include <algorithm>

#include "platform/culture.h"

namespace kelvaro {

namespace {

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
    if (!d) continue;
    const int key = kind == SummaryKind::Monthly ? d->month : d->year;
    auto it = std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == key; });
    if (it == groups.end()) it = groups.insert(groups.end(), {key, Group{}});
    it->second.minutes += t.DayMin + t.NightMin;
    it->second.amount += t.Amount;
    it->second.extra += t.ExtraChargeAmount;
    it->second.expense += t.Expense;
  }
  std::string text;
  for (const auto& [key, g] : groups) {
    const float totalAmount = static_cast<float>(g.amount);
    const float totalExtra = static_cast<float>(g.extra);
    const float totalExpense = static_cast<float>(g.expense);
    const float amount = totalAmount + totalExtra;
    const float profit = amount - totalExpense;
    text = std::string(kind == SummaryKind::Monthly ? "Month: " : "Year: ") + std::to_string(key) +
           "\nTotal Minutes: " + culture.FormatShortest(g.minutes) +
           "\nAmount (Rf): " + culture.FormatN2(amount) +
           "\nExpense (Rf): " + culture.FormatN2(totalExpense) +
           "\nProfit (Rf): " + culture.FormatN2(profit);
  }
  return text;
}

std::string SearchResultText(const TripEntry& t, const Culture& culture) {
  if (t.IsExpense())
    return "Expense ID: " + std::to_string(t.TripID) + "\nDetails: " + t.Details.value_or("") +
           "\nExpense (Rf): " + culture.FormatN2(t.Expense);
  return "Trip ID: " + std::to_string(t.TripID) + "\nDetails: " + t.Details.value_or("") +
         "\nReceived (Rf): " + culture.FormatN2(t.Amount) +
         "\nPaid: " + (t.IsPaid ? "True" : "False");
}

bool YearAndMonthUsable(const std::string& year, const std::string& month, const Culture& culture) {
  return year.size() == 4 && !month.empty() && culture.ParseInt(year) && culture.ParseInt(month);
}

bool TripIdUsable(const std::string& text, const Culture& culture) {
  auto n = culture.ParseInt(text);
  return n && *n > 0;
}

}  // namespace kelvaro
