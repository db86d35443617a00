// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/history_texts.h"

#include "platform/culture.h"
#include "platform/files.h"
#include "platform/text.h"

namespace kelvaro {

MonthCardTexts MakeMonthCard(const MonthSummary& month, const Culture& culture) {
  const float profit = month.fares - month.expenses;
  MonthCardTexts card;
  card.MonthYear = month.monthKey;
  card.TripsAmount = std::to_string(month.entries) + " trips";
  card.Minutes = "Total Minutes: " + culture.FormatShortest(month.minutes);
  card.Amounts = "Total " + culture.FormatN2(month.fares) + "\nExpense " +
                 culture.FormatN2(month.expenses) + "\nProfit " + culture.FormatN2(profit);
  return card;
}

MonthCardTexts MakeMonthCard(const std::string& monthKey, const std::vector<TripEntry>& trips,
                             const Culture& culture) {
  MonthSummary month{monthKey};
  for (const auto& trip : trips) month.Add(trip);
  return MakeMonthCard(month, culture);
}

TripRowTexts MakeTripRow(const TripEntry& t, const Culture& culture) {
  TripRowTexts row;
  row.TripId = "ID: " + std::to_string(t.TripID);
  row.Date = FormatRowDate(t.Date.value_or(""), culture);
  row.Details = t.Details.value_or("");
  row.expense = t.IsExpense();
  if (row.expense) {
    row.TripTime = "~ Expense ~";
    row.Amount = "MVR" + culture.FormatN2(t.Expense);
  } else {
    row.TripTime = "Start: " + t.TripStart.value_or("") + " End: " + t.TripEnd.value_or("");
    row.Minutes = "Minutes: " + culture.FormatShortest(t.DayMin + t.NightMin);
    row.Amount = "MVR" + culture.FormatN2(t.Income());
    row.paid = t.IsPaid;
  }
  return row;
}

std::string FormatRowDate(const std::string& stored, const Culture& culture) {
  auto date = ReadStoredDate(stored);
  if (!date) date = culture.ParseExact(stored, "ddMMyyyy");
  if (!date) return stored;
  return UpperCase(culture.FormatDate(*date, "dd MMMM yyyy"), culture.Name());
}

std::string BillPhotoPath(const std::string& dataFolder, const std::string& entryNumber) {
  return dataFolder + "/MarkReceipts/Mark_" + entryNumber + ".jpg";
}

}  // namespace kelvaro
