// SPDX-License-Identifier: GPL-3.0-or-later
// Entries grouped by month key ("MMMM yyyy" in the device culture), months in the order of
// their first entry.
#pragma once

#include <string>
#include <vector>

#include "storage/trip_entry.h"

namespace kelvaro {

struct MonthGroup {
  std::string monthKey;
  std::vector<TripEntry> trips;
};

using MonthGroups = std::vector<MonthGroup>;

// What a month's card shows of its entries: how many (and how many of them are expenses),
// and their sums taken in table order: the minutes in double precision, the income (each
// entry's fare with its extra charge, as its row shows it) and the expenses in single precision
// as the records hold them.
struct MonthSummary {
  std::string monthKey;
  size_t entries = 0;
  size_t expenseEntries = 0;
  double minutes = 0;
  float income = 0;
  float expenses = 0;

  void Add(double dayMin, double nightMin, float entryIncome, float expense, bool isExpense) {
    ++entries;
    expenseEntries += isExpense ? 1 : 0;
    minutes += dayMin + nightMin;
    income += entryIncome;
    expenses += expense;
  }
  void Add(const TripEntry& trip) {
    // An extra charge is a trip's income only, as the takings and the charts count it.
    Add(trip.DayMin, trip.NightMin, trip.IsExpense() ? trip.Amount : trip.Income(), trip.Expense,
        trip.IsExpense());
  }
};

// The group with this key, or nullptr.
inline const MonthGroup* FindMonth(const MonthGroups& groups, const std::string& monthKey) {
  for (const auto& group : groups)
    if (group.monthKey == monthKey) return &group;
  return nullptr;
}

}  // namespace kelvaro
