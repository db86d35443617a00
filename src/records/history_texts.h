// SPDX-License-Identifier: GPL-3.0-or-later
// What the history list shows: one card per month and one row per entry.
#pragma once

#include <string>
#include <vector>

#include "storage/month_groups.h"
#include "storage/trip_entry.h"

namespace kelvaro {

class Culture;

struct MonthCardTexts {
  std::string MonthYear;
  std::string TripsAmount;  // "{0} trips", and ", {1} expenses" when there are any
  std::string Minutes;      // "Total Minutes: {0}"
  std::string Amounts;      // "Total …\nExpense …\nProfit …"
};

// The card of one month. Total sums the income as the rows show it (fares with their extra
// charges); Total and Expense add up in single precision in list order.
MonthCardTexts MakeMonthCard(const MonthSummary& month, const Culture& culture);
// The same card from the month's entries.
MonthCardTexts MakeMonthCard(const std::string& monthKey, const std::vector<TripEntry>& trips,
                             const Culture& culture);

struct TripRowTexts {
  std::string TripId;
  std::string Date;
  std::string Details;
  std::string TripTime;
  std::string Amount;
  std::string Minutes;
  bool expense = false;  // shows the Credit and ExpenseObj markers, in the expense colour
  bool paid = false;     // a trip's seal: paid or unpaid
};

TripRowTexts MakeTripRow(const TripEntry& trip, const Culture& culture);

// "ddMMyyyy" as "dd MMMM yyyy" in upper case (01 AUGUST 2024); a stored text that does not
// read as a date is shown as it is.
std::string FormatRowDate(const std::string& stored, const Culture& culture);

// The bill photo of an entry number, inside the data folder.
std::string BillPhotoPath(const std::string& dataFolder, const std::string& entryNumber);

}  // namespace kelvaro
