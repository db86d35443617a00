// SPDX-License-Identifier: GPL-3.0-or-later
// What the history, the filter panel and the receipt show, as texts.
#include <gtest/gtest.h>

#include "platform/culture.h"
#include "platform/log.h"
#include "records/history_texts.h"
#include "records/receipt_texts.h"
#include "records/records_fixture.h"
#include "records/summaries.h"

namespace kelvaro {
namespace {

using test::Expense;
using test::Trip;

// Checks the texts shown in the month cards, history rows, filter summaries, search results and
// receipts, by passing hand-built entries to plain functions and comparing the strings they
// return. The entries come from the fixture's Trip and Expense helpers, and the tests then set the
// fields that matter to them. All tests format with the en-US culture held here, which decides
// digit grouping, decimal sign and month names. The log must stay declared above the culture,
// because members are built in that order and MakeCulture receives the log's address.
class Texts : public ::testing::Test {
 protected:
  Log log;
  std::unique_ptr<Culture> us = MakeCulture("en-US", &log);
};

TEST_F(Texts, MonthCardsSumIncomeWithExtraChargesAndAnExpenseMonthShowsALoss) {
  TripEntry extra = Trip("01082024", "Port", "10:00", "11:00", 60, 0, 360);
  // Income is fare plus extra charge, so this trip brings 360 + 50 = 410, and with the 1,494.50 of
  // the second trip the total is 1,904.50.
  extra.ExtraChargeAmount = 50;
  // An extra charge on an expense is no income: the takings and the charts leave it out too.
  TripEntry fuel = Expense("03082024", "Fuel", 55);
  fuel.ExtraChargeAmount = 7;
  auto card = MakeMonthCard(
      "August 2024", {extra, Trip("02082024", "MHA", "22:50", "23:55", 9, 55, 1494.5f), fuel}, *us);
  EXPECT_EQ(card.MonthYear, "August 2024");
  EXPECT_EQ(card.TripsAmount, "2 trips, 1 expense");
  // Both minute figures of every trip are added: 60 + 0 + 9 + 55 = 124.
  EXPECT_EQ(card.Minutes, "Total Minutes: 124");
  EXPECT_EQ(card.Amounts, "Total 1,904.50\nExpense 55.00\nProfit 1,849.50");

  auto expenses = MakeMonthCard(
      "May 2024", {Expense("01052024", "Fuel", 55), Expense("09052024", "Oil", 20.25f)}, *us);
  // With no trips the total still prints as 0.00, and the profit is 0 - (55 + 20.25) = -75.25.
  EXPECT_EQ(expenses.Amounts, "Total 0.00\nExpense 75.25\nProfit -75.25");
  EXPECT_EQ(expenses.Minutes, "Total Minutes: 0");
}

// The card counts trips and expenses apart, each in English's singular or plural.
TEST_F(Texts, MonthCardsCountTripsAndExpensesApart) {
  // A month without expenses drops that part of the text, while a month without trips keeps "0
  // trips" in front of its expenses.
  struct Case {
    int trips, expenses;
    const char* shown;
  } cases[] = {{1, 0, "1 trip"},
               {2, 0, "2 trips"},
               {0, 1, "0 trips, 1 expense"},
               {1, 2, "1 trip, 2 expenses"},
               {21, 1, "21 trips, 1 expense"}};
  for (const Case& c : cases) {
    std::vector<TripEntry> entries;
    for (int i = 0; i < c.trips; ++i)
      entries.push_back(Trip("01082024", "Port", "10:00", "11:00", 60, 0, 360));
    for (int i = 0; i < c.expenses; ++i) entries.push_back(Expense("02082024", "Fuel", 5));
    EXPECT_EQ(MakeMonthCard("August 2024", entries, *us).TripsAmount, c.shown);
  }
}

TEST_F(Texts, RowsShowIncomeWithTheExtraChargeAndExpensesWithoutSeals) {
  TripEntry trip = Trip("01082024", "Lotus", "10:25", "11:20", 55, 12.5, 330, false);
  trip.TripID = 56;
  // 12.125 is exact in binary, so 330 + 12.125 = 342.125 is a true tie at two decimals. It shows
  // as 342.12, where rounding halves up would give 342.13.
  trip.ExtraChargeAmount = 12.125f;
  auto row = MakeTripRow(trip, *us);
  EXPECT_EQ(row.TripId, "ID: 56");
  EXPECT_EQ(row.Date, "01 AUGUST 2024");
  EXPECT_EQ(row.TripTime, "Start: 10:25 End: 11:20");
  EXPECT_EQ(row.Minutes, "Minutes: 67.5");
  EXPECT_EQ(row.Amount, "MVR342.12");
  EXPECT_FALSE(row.expense);
  EXPECT_FALSE(row.paid);

  auto expense = MakeTripRow(Expense("02082024", "Fuel", 55), *us);
  EXPECT_EQ(expense.TripTime, "~ Expense ~");
  EXPECT_EQ(expense.Amount, "MVR55.00");
  EXPECT_EQ(expense.Minutes, "");
  EXPECT_TRUE(expense.expense);
  EXPECT_FALSE(expense.paid);

  auto french = MakeCulture("fr-FR", &log);
  // The upper-casing must reach beyond ASCII: the two escaped bytes are the UTF-8 form of a
  // capital U with circumflex.
  EXPECT_EQ(FormatRowDate("15082024", *french), "15 AO\xC3\x9BT 2024");
  // A date that is not eight digits, day first, comes back unchanged instead of failing the row.
  EXPECT_EQ(FormatRowDate("2024-08-15", *us), "2024-08-15");
}

TEST_F(Texts, SummariesAndSearch) {
  TripEntry extra = Trip("10032024", "Port", "10:00", "11:00", 60, 0.5, 360);
  extra.TripID = 4;
  extra.ExtraChargeAmount = 40;
  // This local list hides the fixture's log inside the test; the culture keeps using the member.
  // One entry lies in another year and one has an unreadable date, so three of the five belong to
  // 2024.
  TripDataList log{{Trip("01022024", "Feb", "10:00", "11:00", 60, 0, 100), extra,
                    Expense("11032024", "Fuel", 55),
                    Trip("05032023", "Old", "10:00", "11:00", 60, 0, 999),
                    Trip("bad", "?", "", "", 1, 1, 1)}};
  auto year = FilterByYear(log, 2024);
  ASSERT_EQ(year.size(), 3u);
  auto march = FilterByMonth(year, 3);
  ASSERT_EQ(march.size(), 2u);
  // A month that does not exist gives an empty list, not an error.
  EXPECT_TRUE(FilterByMonth(year, 13).empty());

  // Minutes are 60 + 0.5, the amount is 360 + 40 = 400, and the profit is 400 - 55 = 345.
  EXPECT_EQ(SummaryText(SummaryKind::Monthly, march, *us),
            "Month: 3\nTotal Minutes: 60.5\nAmount (Rf): 400.00\nExpense (Rf): 55.00\nProfit (Rf): "
            "345.00");
  // February's trip joins in: 60 + 60.5 = 120.5 minutes and 100 + 400 = 500 in income, less 55.
  EXPECT_EQ(SummaryText(SummaryKind::Yearly, year, *us),
            "Year: 2024\nTotal Minutes: 120.5\nAmount (Rf): 500.00\nExpense (Rf): 55.00\nProfit "
            "(Rf): 445.00");
  EXPECT_EQ(
      SummaryText(SummaryKind::Monthly, {Expense("11032024", "Fuel", 55)}, *us),
      "Month: 3\nTotal Minutes: 0\nAmount (Rf): 0.00\nExpense (Rf): 55.00\nProfit (Rf): -55.00");

  // The search shows the fare alone.
  auto found = SearchTripByID(log, 4);
  ASSERT_TRUE(found);
  EXPECT_EQ(SearchResultText(*found, *us),
            "Trip ID: 4\nDetails: Port\nReceived (Rf): 360.00\nPaid: True");
  TripEntry fuel = Expense("11032024", "Fuel", 1234.5f);
  fuel.TripID = 9;
  // An expense gets its own labels and has no paid line.
  EXPECT_EQ(SearchResultText(fuel, *us), "Expense ID: 9\nDetails: Fuel\nExpense (Rf): 1,234.50");
  EXPECT_FALSE(SearchTripByID(log, 77));
}

TEST_F(Texts, InputChecks) {
  // Month "13" passes because this check does not hold the month to twelve; FilterByMonth then
  // finds nothing for it.
  struct Case {
    const char* year;
    const char* month;
    bool usable;
  } cases[] = {{"2024", "3", true}, {"2024", "13", true}, {"2024", "", false},
               {"202", "3", false}, {"20x4", "3", false}, {"2024", "x", false}};
  for (const auto& c : cases)
    EXPECT_EQ(YearAndMonthUsable(c.year, c.month, *us), c.usable) << c.year << "/" << c.month;
  EXPECT_TRUE(TripIdUsable("12", *us));
  // A usable trip ID is a whole number above zero.
  EXPECT_FALSE(TripIdUsable("0", *us));
  EXPECT_FALSE(TripIdUsable("-3", *us));
  EXPECT_FALSE(TripIdUsable("", *us));
  EXPECT_FALSE(TripIdUsable("1.5", *us));
}

TEST_F(Texts, ReceiptsShowTheTripAtTodaysRates) {
  ReceiptContext context{6.5f, 8, "P-1234", "Ahmed"};
  TripEntry t = Trip("01082024", "Lotus", "10:25", "11:20", 55, 10, 400, true);
  t.TripID = 56;
  t.ExtraCharge = "Crane";
  t.ExtraChargeAmount = 12.125f;
  auto r = MakeReceiptTexts(t, context, *us);
  EXPECT_EQ(r.RecieptTripIdText, "Trip Number: 56");
  EXPECT_EQ(r.RecieptTripPaidStatusText, "PAID");
  EXPECT_EQ(r.RecieptDateText, "01 August 2024");
  EXPECT_EQ(r.RecieptVehicleNumText, "P-1234");
  EXPECT_EQ(r.RecieptDriveNameText, "Ahmed");
  EXPECT_EQ(r.RecieptTripHoursText, "10:25:00\n11:20:00");
  EXPECT_EQ(r.RecieptTripMinutesText, "55\n10");
  EXPECT_EQ(r.RecieptTripMinuteRatesText, "Rf 6.50\nRf 8.00");
  // Each line is minutes times the context's rate: 55 x 6.50 = 357.50 and 10 x 8.00 = 80.00.
  EXPECT_EQ(r.RecieptTripMinutePriceText, "Rf 357.50\nRf 80.00");
  EXPECT_EQ(r.RecieptTripTotalMinutesText, "Total Minutes: 65");
  EXPECT_EQ(r.RecieptExtraChargeText, "Crane - Rf 12.12");  // the half goes to the even digit
  // The total is the stored fare plus the extra charge, 400 + 12.125, and not the sum of the two
  // prices above, which would be 437.50.
  EXPECT_EQ(r.RecieptTripTotalAmountText, "Total MVR 412.12");
  EXPECT_EQ(r.RecieptSpecialText, "");

  TripEntry special = t;
  special.IsSpecialTrip = "Special Trip Rate (for 1 hour): 500.00 MVR";
  special.IsHourCharged = "Trip was charged: 390.00 MVR for 60 minuntes";
  // Only the description is cleared. The amount of 12.125 stays in the entry, yet the receipt's
  // extra charge line is empty.
  special.ExtraCharge.reset();
  special.IsPaid = false;
  auto s = MakeReceiptTexts(special, context, *us);
  EXPECT_EQ(s.RecieptTripTotalMinutesText, "Special Trip Minutes: 60\nExtra Minutes: 65");
  EXPECT_EQ(s.RecieptSpecialText, "Special Trip Rate (for 1 hour): 500.00 MVR");
  EXPECT_EQ(s.RecieptExtraChargeText, "");
  EXPECT_EQ(s.RecieptTripPaidStatusText, "UNPAID");

  TripEntry hour = special;
  // With only IsHourCharged left, the 60 comes out of that text, since the entry's own minutes are
  // 55 and 10.
  hour.IsSpecialTrip.reset();
  EXPECT_EQ(MakeReceiptTexts(hour, context, *us).RecieptTripTotalMinutesText,
            "Charged for Minutes: 60");
}

TEST_F(Texts, ReceiptNameAndPayload) {
  EXPECT_EQ(ReceiptQrPayload("12345", 56), "12345|56");
  TripEntry t = test::ATrip("01082024").Id(56);
  EXPECT_EQ(ReceiptFileName(t), "01082024_56.png");
  // Only the digits of the date reach the file name, so separators and dots in it cannot turn the
  // name into a path.
  t.Date = "../../etc/01/08";
  EXPECT_EQ(ReceiptFileName(t), "0108_56.png");
}

}  // namespace
}  // namespace kelvaro
