// SPDX-License-Identifier: GPL-3.0-or-later
// Trips: the home page's totals and the account-status check.
#include <cmath>

#include "platform/culture.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/text_catalog.h"
#include "recording/trips.h"
#include "storage/salat_mv.h"

namespace kelvaro {

// Reads the log's figures from the store and formats them for the home page, once the driver's
// record is approved. LoadTripDataNew is the full reload, run for an approved driver and after a
// save or delete: it asks for the next id before the figures, then updates the entry count, the
// form's number and the media file name. UpdateTotalAmountText repeats the sums alone. Both pass
// their figures to ShowTotals, which does the arithmetic and formatting.
void Trips::LoadTripDataNew() {
  // Asked first: it refreshes the store's empty-table flag that the count and sums rely on.
  const int next = store_.GetNextTripID();
  const HomeFigures figures = store_.GetHomeFigures(s_.loop.clock().LocalNow());
  TripDataCount = figures.entries;
  links_.SetLogLoaded(true);
  TotatTripsHomeText.SetText(
      texts::Filled(Tr("Trips", "Total Entries: %1"), {std::to_string(TripDataCount)}));
  TripIdText.SetText(
      texts::Filled(Tr("Trips", "Entry Number: %1"), {std::to_string(TripDataCount + 1)}));
  links_.NameMediaFile(std::to_string(next));
  ShowTotals(figures);
}

void Trips::UpdateTotalAmountText() {
  ShowTotals(store_.GetHomeFigures(s_.loop.clock().LocalNow()));
}

void Trips::ShowTotals(const HomeFigures& figures) {
  const Culture& culture = s_.culture;
  const LogTotals& totals = figures.totals;
  TotalDayMinutesHomeText.SetText(culture.FormatF0(totals.dayMin));
  TotalNightMinutesHomeText.SetText(culture.FormatF0(totals.nightMin));
  // Extra charges are summed apart from the fares, so they are added here. With 100 in fares, 5 in
  // extra charges and 30 in expenses, income is 105 and profit 75.
  const float income = totals.amount + totals.extraChargeAmount;
  const float expense = totals.expense;
  const float profit = income - expense;
  TotalIncomeHomeText.SetText(culture.FormatN2(income));
  TotalExpenseHomeText.SetText(culture.FormatN2(expense));
  BalanceText.SetText(culture.FormatN2(profit));
  TotalProfitHomeText.SetText(culture.FormatN2(profit));

  // Rounds to whole minutes before splitting, so the minutes part stays below 60. 125.5 becomes
  // 126 and shows 2 h 6 min, 124.5 becomes 124 and shows 2 h 4 min; a negative sum counts as 0.
  auto hours = [&](double minutes) {
    // Rounded as the minutes' own text is, half to even.
    const long long whole = static_cast<long long>(std::nearbyint(minutes < 0 ? 0 : minutes));
    //: The home page's minutes card: day or night minutes as hours and minutes
    return texts::Filled(Tr("Trips", "%1 h %2 min"),
                         {culture.FormatF0(static_cast<double>(whole / 60)),
                          culture.FormatF0(static_cast<double>(whole % 60))});
  };
  TotalDayHoursHomeText.SetText(hours(totals.dayMin));
  TotalNightHoursHomeText.SetText(hours(totals.nightMin));

  // Takings are counted in whole cents and turned into money only for display: 1250 shows as
  // 12.50. The cast keeps the division from dropping the cents.
  auto show = [&](const Takings& takings, Text& incomeText, Text& tripsText, Text& unpaidText) {
    incomeText.SetText(culture.FormatN2(static_cast<double>(takings.incomeCents) / 100));
    tripsText.SetText(culture.FormatF0(takings.trips));
    unpaidText.SetText(culture.FormatN2(static_cast<double>(takings.unpaidCents) / 100));
  };
  show(figures.day, TodayIncomeHomeText, TodayTripsHomeText, TodayUnpaidHomeText);
  show(figures.month, MonthIncomeHomeText, MonthTripsHomeText, MonthUnpaidHomeText);
  // Only trips and unpaid are taken from here; the overall income text was filled above from the
  // totals.
  const Takings& all = figures.all;
  TotalTripsHomeText.SetText(culture.FormatF0(all.trips));
  TotalUnpaidHomeText.SetText(culture.FormatN2(static_cast<double>(all.unpaidCents) / 100));
}

// DriverRecordIn goes first, so the vehicle's rates follow the record whether or not the driver is
// approved. Without approval the suspended panel goes up and no totals are loaded here.
void Trips::UpdateUserShortCode(const std::string& ShortCode) {
  shortCode = ShortCode;
  DriverRecordIn();
  const DriverRecord driver = links_.FoundUser();
  s_.log.Info(std::string("Checking if user status is active: ") +
              (driver.approved ? "True" : "False"));
  if (driver.approved) {
    SuspendedPanel.SetVisible(false);
    LoadTripDataNew();
    return;
  }
  SuspendedPanel.SetVisible(true);
  TheUserInfo.SetText(
      texts::Filled(Tr("Trips", "Telegram ID: %1\n TLQ Code: %2"),
                    {std::to_string(driver.chat_id), std::to_string(driver.short_code)}));
  s_.haptics.Play(Haptic::Warning);
}

}  // namespace kelvaro
