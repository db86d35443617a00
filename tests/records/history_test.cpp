// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "records/history_texts.h"
#include "records/records_fixture.h"

namespace kelvaro {
namespace {

using test::Expense;
using test::RecordsApp;
using test::TempDir;
using test::Trip;

// Checks the history list in its two views, month cards and the rows of one month, by reading the
// texts and visibility of the list's items. Opening a month builds rows in batches, the first
// within the call or after the cover has shown, and the rest as the test advances frames. The busy
// state lasts until the final batch, so tests step frames before they look at a finished list. A
// replaceable work clock makes the batch sizes repeatable, and photo files written to the data
// folder decide the attachment marker.
class History : public ::testing::Test {
 protected:
  // The result is dereferenced unchecked, so the row must exist and its type must have a text of
  // that name: month cards and trip rows carry different ones.
  Text& TextAt(size_t row, const std::string& name) {
    return *app.history.TripsTransform.row(row).Get<Text>(name);
  }
  bool Shown(size_t row, const std::string& name) {
    return app.history.TripsTransform.row(row).Find(name)->visible();
  }
  std::string RowType(size_t row) { return app.history.TripsTransform.row(row).type(); }
  // The file is named after the entry's id and holds a single byte, as the tests depend on its
  // presence and not on a readable picture.
  void WritePhoto(int id) {
    std::filesystem::create_directories(app.files.DataFolder() + "/MarkReceipts");
    std::ofstream(app.files.DataFolder() + "/MarkReceipts/Mark_" + std::to_string(id) + ".jpg")
        << "x";
  }

  TempDir dir;
  RecordsApp app{dir.path()};
};

TEST_F(History, AnEmptyLogShowsThePlaceholderInBothViews) {
  app.history.LoadtheTrips();
  ASSERT_EQ(app.history.TripsTransform.size(), 1u);
  EXPECT_EQ(RowType(0), "EmptyList");
  EXPECT_FALSE(app.Busy());

  // Hidden first, so that the check below proves opening the month shows it again, even with no
  // rows to fill.
  app.history.ShowAllTripsButton.SetVisible(false);
  app.history.OpenCurrentMonthTrips();
  ASSERT_EQ(app.history.TripsTransform.size(), 1u);
  EXPECT_EQ(RowType(0), "EmptyList");
  EXPECT_TRUE(app.history.ShowAllTripsButton.visible());
  EXPECT_FALSE(app.Busy());
  EXPECT_TRUE(app.log.Contains("Loading trips for: August 2024"));
}

TEST_F(History, TheCurrentMonthFillsInBatchesThenScrollsToTheBottom) {
  TripEntry extra = Trip("05082024", "Port", "10:00", "11:00", 60, 0, 360, false);
  extra.ExtraChargeAmount = 40;
  // July takes id 1 and is left out of the current month, August 2024, so the first row shown is
  // id 2 and three rows remain.
  app.Store({Trip("01072024", "July", "10:00", "11:00", 60, 0, 100), extra,
             Expense("06082024", "Fuel", 55),
             Trip("07082024", "MHA", "22:50", "23:55", 9, 55, 494)});
  // Moved off 0, the bottom, so that the final scroll can be seen to happen.
  app.history.TripsScroll.SetPosition(1);
  app.history.ShowAllTripsButton.SetVisible(false);
  // Each row costs 5 ms of the frame's 8: two rows a frame.
  double now = 0;
  // Time moves only when the clock is read, which keeps the batches independent of the machine's
  // speed.
  app.loop.SetWorkClock([&] { return now += 0.005; });

  app.history.OpenCurrentMonthTrips();
  // The first two rows are there before any frame has run. The button and the scroll position wait
  // for the third, which ends the fill.
  EXPECT_EQ(app.history.TripsTransform.size(), 2u);
  EXPECT_TRUE(app.Busy());
  EXPECT_FALSE(app.history.ShowAllTripsButton.visible());
  EXPECT_EQ(app.history.TripsScroll.position(), 1);
  app.Frames(1);
  ASSERT_EQ(app.history.TripsTransform.size(), 3u);
  EXPECT_FALSE(app.Busy());
  EXPECT_TRUE(app.history.ShowAllTripsButton.visible());
  EXPECT_EQ(app.history.TripsScroll.position(), 0);

  // The trip with an extra charge shows it in its amount, drawn as income.
  EXPECT_EQ(TextAt(0, "TripId").text(), "ID: 2");
  // 360 fare + 40 extra charge.
  EXPECT_EQ(TextAt(0, "Amount").text(), "MVR400.00");
  EXPECT_EQ(TextAt(0, "Amount").state(), "income");
  EXPECT_TRUE(Shown(0, "UnpaidSeal"));
  EXPECT_FALSE(Shown(0, "PaidSeal"));
  EXPECT_TRUE(Shown(0, "Debit"));
  EXPECT_FALSE(Shown(0, "Credit"));
  // The expense: its own marker and colour, no seal, no minutes.
  EXPECT_EQ(TextAt(1, "TripTime").text(), "~ Expense ~");
  EXPECT_EQ(TextAt(1, "Amount").state(), "expense");
  EXPECT_EQ(TextAt(1, "Minutes").text(), "");
  EXPECT_TRUE(Shown(1, "Credit"));
  EXPECT_TRUE(Shown(1, "ExpenseObj"));
  EXPECT_FALSE(Shown(1, "PaidSeal"));
  EXPECT_FALSE(Shown(1, "UnpaidSeal"));
  EXPECT_TRUE(Shown(2, "PaidSeal"));
  EXPECT_EQ(TextAt(2, "Date").text(), "07 AUGUST 2024");
  EXPECT_NE(app.ui.Find("Trips.TripsTransform[2].Details"), nullptr);
}

// A month's rows come in batches that each end once the frame's budget is spent, the busy
// cover held until the last; a cheap month comes whole in the first, a dear one a row a frame.
TEST_F(History, AMonthsRowsComeInBatchesUnderTheFrameBudget) {
  std::vector<TripEntry> month;
  for (int i = 0; i < 20; ++i)
    month.push_back(Trip("05082024", "Trip " + std::to_string(i), "10:00", "11:00", 60, 0, 1));
  app.Store(month);
  struct Case {
    double secondsPerRow;
    std::vector<size_t> rowsAfterEachFrame;  // the first before any frame
  };
  // A batch stops after the row that reaches 8 ms. At 3 ms a row that is the third (9 ms), so 20
  // rows take six batches of three and one of two. At 10 ms the first row already exceeds the
  // budget, yet one row still gets in per batch, so the fill always advances.
  for (const Case& c :
       {Case{0.0001, {20}}, Case{0.003, {3, 6, 9, 12, 15, 18, 20}},
        Case{0.005, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
        Case{0.01, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}}) {
    SCOPED_TRACE(c.secondsPerRow);
    double now = 0;
    app.loop.SetWorkClock([&] { return now += c.secondsPerRow; });
    app.history.OnMonthSelected("August 2024");
    app.Frames(2);  // the cover shows, then the list is cleared
    std::vector<size_t> seen{app.history.TripsTransform.size()};
    // The cap ends the loop if the busy state never clears; the longest case needs 20 entries.
    while (app.Busy() && seen.size() < 30) {
      app.Frames(1);
      seen.push_back(app.history.TripsTransform.size());
    }
    EXPECT_EQ(seen, c.rowsAfterEachFrame);
    EXPECT_EQ(app.history.TripsTransform.row(19).Get<Text>("Details")->text(), "Trip 19");
  }
}

TEST_F(History, MonthCardsComeInOnePassAndACardOpensItsMonth) {
  TripEntry extra = Trip("05082024", "Port", "10:00", "11:00", 60, 0, 360);
  extra.ExtraChargeAmount = 40;
  app.Store({extra, Expense("01072024", "Fuel", 55), Expense("02072024", "Oil", 20),
             Trip("07082024", "MHA", "22:50", "23:55", 9, 55, 494)});
  app.history.LoadtheTrips();
  ASSERT_EQ(app.history.TripsTransform.size(), 2u);
  EXPECT_FALSE(app.history.ShowAllTripsButton.visible());
  EXPECT_FALSE(app.history.ShowMonthsButton.visible());
  EXPECT_TRUE(app.history.TripConfigButton.visible());
  EXPECT_EQ(TextAt(0, "MonthYear").text(), "August 2024");
  EXPECT_EQ(TextAt(0, "TripsAmount").text(), "2 trips");
  // Day and night minutes together: 60 from Port, 9 + 55 from MHA.
  EXPECT_EQ(TextAt(0, "Minutes").text(), "Total Minutes: 124");
  // The extra charge is income, as the row shows it.
  EXPECT_EQ(TextAt(0, "Amounts").text(), "Total 894.00\nExpense 0.00\nProfit 894.00");
  EXPECT_EQ(TextAt(1, "Amounts").text(), "Total 0.00\nExpense 75.00\nProfit -75.00");
  EXPECT_FALSE(app.Busy());

  // Card 1 is July, whose two rows are both expenses.
  app.ui.Get<Button>("Trips.TripsTransform[1].CardButton")->Click();
  EXPECT_TRUE(app.history.ShowMonthsButton.visible());
  EXPECT_FALSE(app.history.MainGoBack.visible());
  EXPECT_FALSE(app.history.TripConfigButton.visible());
  app.Frames(5);
  // The size was 2 for the cards as well, so it is the details that show the rows have replaced
  // them.
  ASSERT_EQ(app.history.TripsTransform.size(), 2u);
  EXPECT_EQ(TextAt(0, "Details").text(), "Fuel");
  EXPECT_EQ(TextAt(1, "Details").text(), "Oil");
  EXPECT_FALSE(app.Busy());
}

// The month list sums each month in one pass without its rows; its cards must be the ones the
// rows give. Income adds in single precision in table order (2^24 with its extra charge of 3 is
// 2^24 + 4, and + 1 + 1 stays there), months
// come in the order of their first row even when they interleave, dates that do not read are
// left out, and stored values of other types convert as the records' fields do.
TEST_F(History, MonthCardsFromTheSumsAreTheCardsOfTheRows) {
  // Above 2^24 single precision steps by 2, so 16777219 lies midway between two values and rounds
  // to 16777220. Adding 1 is again a tie and rounds back to 16777220, whereas summing in double
  // would give other digits.
  TripEntry big = Trip("01082024", "Big", "10:00", "11:00", 0.1, 0.2, 16777216.0f);
  big.ExtraChargeAmount = 3;
  TripEntry noDate = Trip("01082024", "No date", "10:00", "11:00", 5, 0, 7);
  noDate.Date.reset();
  // Near 1e16 doubles are 2 apart, so the small minutes added before it are rounded, and the later
  // -1e16 exposes that. The minutes text therefore depends on the order of addition. The entry
  // also has no type, and still counts as a trip.
  TripEntry noType = Trip("03082024", "No type", "10:00", "11:00", 1e16, 0, 1);
  noType.TripType.reset();
  // August's first row precedes July's, so August is the first card. The ISO date, 31 February and
  // the entry without a date belong to no card.
  app.Store({big, Trip("02072024", "July", "10:00", "11:00", 0.3, 0, 0.1f),
             Trip("02082024", "One", "10:00", "11:00", 1, 0, 1), noType,
             Expense("03072024", "Fuel", 0.1f), Trip("2024-08-15", "Iso", "", "", 9, 9, 9),
             Trip("31022024", "No day", "", "", 9, 9, 9), noDate,
             Trip("04072024", "Text fare", "10:00", "11:00", 2, 0, 0),
             Expense("05072024", "Text expense", 0), Trip("06072024", "Null fare", "", "", 0, 0, 0),
             Trip("05082024", "Last", "10:00", "11:00", -1e16, 0.7, 1)});
  // Written with SQL because the entry's typed fields cannot hold text in a number column.
  SqliteDb& db = *app.salat->Connection();
  db.Exec("UPDATE TripEntry SET Amount = '12.5' WHERE Details = 'Text fare'");
  // The leading number of the text counts, 0.35, which with Fuel's 0.1 makes the 0.45 expected
  // below.
  db.Exec("UPDATE TripEntry SET Expense = '0.35abc', DayMin = 3 WHERE Details = 'Text expense'");
  // A null amount adds 0, but the row still counts among July's three trips.
  db.Exec("UPDATE TripEntry SET Amount = NULL, NightMin = NULL WHERE Details = 'Null fare'");

  // The grouped rows are the reference: cards made from them must match, text for text, the cards
  // the view shows.
  const MonthGroups groups = app.salat->GetTripsGroupedByMonth();
  ASSERT_EQ(groups.size(), 2u);
  app.history.LoadtheTrips();
  ASSERT_EQ(app.history.TripsTransform.size(), groups.size());
  for (size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE(groups[i].monthKey);
    const MonthCardTexts rows = MakeMonthCard(groups[i].monthKey, groups[i].trips, *app.culture);
    EXPECT_EQ(TextAt(i, "MonthYear").text(), rows.MonthYear);
    EXPECT_EQ(TextAt(i, "TripsAmount").text(), rows.TripsAmount);
    EXPECT_EQ(TextAt(i, "Minutes").text(), rows.Minutes);
    EXPECT_EQ(TextAt(i, "Amounts").text(), rows.Amounts);
  }
  // Fixed values as well, since the comparison above would pass if both ways went wrong alike.
  EXPECT_EQ(TextAt(0, "MonthYear").text(), "August 2024");
  EXPECT_EQ(TextAt(0, "TripsAmount").text(), "4 trips");
  EXPECT_EQ(TextAt(0, "Amounts").text(), "Total 16,777,220.00\nExpense 0.00\nProfit 16,777,220.00");
  EXPECT_EQ(TextAt(1, "MonthYear").text(), "July 2024");
  EXPECT_EQ(TextAt(1, "TripsAmount").text(), "3 trips, 2 expenses");
  EXPECT_EQ(TextAt(1, "Amounts").text(), "Total 12.60\nExpense 0.45\nProfit 12.15");
}

TEST_F(History, AStartedFillStopsWhenAnotherViewIsAskedFor) {
  app.Store({Trip("05082024", "A", "10:00", "11:00", 60, 0, 1),
             Trip("06082024", "B", "10:00", "11:00", 60, 0, 1),
             Trip("07082024", "C", "10:00", "11:00", 60, 0, 1)});
  app.history.OpenCurrentMonthTrips();
  app.history.LoadtheTrips();
  // Gives a leftover batch of the abandoned month time to arrive; it must add nothing to the
  // single card.
  app.Frames(5);
  ASSERT_EQ(app.history.TripsTransform.size(), 1u);
  EXPECT_EQ(RowType(0), "MonthCard");
  EXPECT_FALSE(app.Busy());
}

TEST_F(History, TheAttachmentMarkerFollowsThePhotoFile) {
  app.Store({Trip("05082024", "A", "10:00", "11:00", 60, 0, 1)});
  WritePhoto(1);
  app.history.OpenCurrentMonthTrips();
  app.Frames(2);
  EXPECT_TRUE(Shown(0, "Attachment"));
  std::filesystem::remove(app.files.DataFolder() + "/MarkReceipts/Mark_1.jpg");
  // The month is opened again because the marker is checked against the file when the rows are
  // built.
  app.history.OpenCurrentMonthTrips();
  app.Frames(2);
  EXPECT_FALSE(Shown(0, "Attachment"));
}

TEST_F(History, TheViewButtonOpensTheEntryWithItsPhotoState) {
  app.Store({Trip("05082024", "A", "10:00", "11:00", 60, 0, 1),
             Trip("06082024", "B", "10:00", "11:00", 60, 0, 2)});
  WritePhoto(2);
  app.history.OpenCurrentMonthTrips();
  app.Frames(3);
  app.ui.Get<Button>("Trips.TripsTransform[1].ViewBtn")->Click();
  ASSERT_EQ(app.edited.size(), 1u);
  EXPECT_EQ(app.edited[0].Details, "B");
  EXPECT_EQ(app.media.ThisFileName(), "2");
  EXPECT_TRUE(app.media.TripAttachmentButton.visible());
  // Entry 1 has no photo, so opening it must hide the button that entry 2 left visible.
  app.ui.Get<Button>("Trips.TripsTransform[0].ViewBtn")->Click();
  EXPECT_FALSE(app.media.TripAttachmentButton.visible());
}

TEST(HistoryCulture, MonthKeysFollowTheDevicesMonthNames) {
  TempDir dir;
  RecordsApp app(dir.path(), "fr-FR");
  app.Store({Trip("05082024", "A", "10:00", "11:00", 60, 0, 1)});
  app.history.LoadtheTrips();
  // The bytes C3 BB are the UTF-8 form of û.
  EXPECT_EQ(app.ui.Get<Text>("Trips.TripsTransform[0].MonthYear")->text(), "ao\xC3\xBBt 2024");
  app.ui.Get<Button>("Trips.TripsTransform[0].CardButton")->Click();
  app.Frames(4);
  // The row's month is in capitals, and the accented letter must change too: C3 BB becomes C3 9B,
  // which a conversion of ASCII letters alone would leave as it was.
  EXPECT_EQ(app.ui.Get<Text>("Trips.TripsTransform[0].Date")->text(), "05 AO\xC3\x9BT 2024");
}

}  // namespace
}  // namespace kelvaro
