// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/history_texts.h"

#include "platform/culture.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/text_catalog.h"

namespace kelvaro {

MonthCardTexts MakeMonthCard(const MonthSummary& month, const Culture& culture) {
  const float profit = month.income - month.expenses;
  MonthCardTexts card;
  card.MonthYear = month.monthKey;
  const int trips = static_cast<int>(month.entries - month.expenseEntries);
  //: A month card in the history: how many trips the month has
  card.TripsAmount = Tr("History", "%n trip(s)", nullptr, trips);
  const int expenses = static_cast<int>(month.expenseEntries);
  if (expenses > 0) {
    //: A month card in the history, after the trips: how many expenses the month has
    card.TripsAmount += Tr("History", ", %n expense(s)", nullptr, expenses);
  }
  //: A month card: the month's minutes
  card.Minutes =
      texts::Filled(Tr("History", "Total Minutes: %1"), {culture.FormatShortest(month.minutes)});
  //: A month card, three lines: the income, the expenses and their difference
  card.Amounts = texts::Filled(
      Tr("History", "Total %1\nExpense %2\nProfit %3"),
      {culture.FormatN2(month.income), culture.FormatN2(month.expenses), culture.FormatN2(profit)});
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
  //: A history row: the entry's number
  row.TripId = texts::Filled(Tr("History", "ID: %1"), {std::to_string(t.TripID)});
  row.Date = FormatRowDate(t.Date.value_or(""), culture);
  row.Details = t.Details.value_or("");
  row.expense = t.IsExpense();
  if (row.expense) {
    //: A history row: in place of the times, the entry is an expense
    row.TripTime = Tr("History", "~ Expense ~");
    row.Amount = "MVR" + culture.FormatN2(t.Expense);
  } else {
    //: A history row: the trip's start and end times
    row.TripTime = texts::Filled(Tr("History", "Start: %1 End: %2"),
                                 {t.TripStart.value_or(""), t.TripEnd.value_or("")});
    //: A history row: the trip's minutes
    row.Minutes = texts::Filled(Tr("History", "Minutes: %1"),
                                {culture.FormatShortest(t.DayMin + t.NightMin)});
    row.Amount = "MVR" + culture.FormatN2(t.Income());
    row.paid = t.IsPaid;
  }
  return row;
}

std::string FormatRowDate(const std::string& stored, const Culture& culture) {
  auto date = ReadStoredDate(stored);
  if (!date) date = culture.ParseExact(stored, "ddMMyyyy");
  // Text that neither reader accepts, an empty string included, comes back unchanged and without
  // upper-casing.
  if (!date) return stored;
  return UpperCase(culture.FormatDate(*date, "dd MMMM yyyy"), culture.Name());
}

std::string BillPhotoPath(const std::string& dataFolder, const std::string& entryNumber) {
  // Folder /d and entry 57 give /d/MarkReceipts/Mark_57.jpg. MediaHandle::UploadAvatar spells out
  // the same path itself, so change both together.
  return dataFolder + "/MarkReceipts/Mark_" + entryNumber + ".jpg";
}

}  // namespace kelvaro
