// SPDX-License-Identifier: GPL-3.0-or-later
// The trips page's history and the records panels in the window app offscreen, on entries
// stored in the app's own database: what each row, card and panel shows, read from the
// screen items bound to the model, and the receipt saved through the window's own capture.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QUrl>

#include "app_fixture.h"
#include "platform/files.h"
#include "records/trip_history.h"
#include "records_fixture.h"
#include "support/qr_reader.h"

namespace kelvaro::test {
namespace {

// Builds the path of one part of a list row, counted from 0: Row(1, "Amount") gives
// "Trips.TripsTransform[1].Amount".
QString Row(int index, const char* item) {
  return QString("Trips.TripsTransform[%1].%2").arg(index).arg(item);
}

// The state the model gives the element at this path.
std::string StateOf(RunningApp& run, const QString& path) {
  const Element* element = run.app().ui().Find(path.toStdString());
  return element ? element->state() : "(no element)";
}

// The colour an item is drawn in, 8 bits a channel.
QRgb DrawnColor(QObject* item) {
  return item ? item->property("color").value<QColor>().rgba() : 0;
}

// Every test here starts signed in, with the banner gone and the sample log stored. The page is
// opened by the test itself, after the entries are in the database.
class RecordsScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sign-in comes before StoreSampleLog, which needs an open database. A fatal failure here
    // keeps the test body from running.
    ASSERT_TRUE(run.SignInForReview());
    ASSERT_TRUE(DismissBanner(run));
    log = StoreSampleLog(run.app());
  }

  // Opens the trips page and waits for the current month's rows.
  void OpenTripsPage() {
    run.Tap("MainScript.TripsTabBtn");
    // The expense is the second row of this month, so once row 1 reads "Fuel" the list holds both
    // entries and not just the page around them.
    ASSERT_TRUE(run.RunUntil([&] {
      return run.TextOf(Row(1, "Details")) == "Fuel" && run.Shown("Trips.ShowAllTripsButton");
    }));
    Settled();
  }
  void Settled() { ASSERT_TRUE(ListSettled(run)); }

  RunningApp run;
  SampleLog log;
};

TEST_F(RecordsScreens, MonthRowsShowSealsMarkersAndColoursAndCardsOpenTheirMonth) {
  OpenTripsPage();
  EXPECT_TRUE(run.Shown("Trips.ViewPanel"));
  EXPECT_TRUE(run.Shown("Trips.ShowAllTripsButton"));

  // The unpaid trip with its extra charge and bill photo, then the expense.
  EXPECT_EQ(run.TextOf(Row(0, "TripId")), "ID: 2");
  EXPECT_EQ(run.TextOf(Row(0, "Details")), "MHA Trip");
  EXPECT_EQ(run.TextOf(Row(0, "TripTime")), "Start: 09:00 End: 09:20");
  EXPECT_EQ(run.TextOf(Row(0, "Amount")), "MVR 132.50");
  EXPECT_EQ(run.TextOf(Row(0, "Minutes")), "Minutes: 20");
  // The row's state, and the theme's colour for it on screen.
  EXPECT_EQ(StateOf(run, Row(0, "Amount")), "income");
  EXPECT_EQ(DrawnColor(run.Item(Row(0, "Amount"))), QColor("#1F8C3D").rgba());
  EXPECT_TRUE(run.Shown(Row(0, "UnpaidSeal")));
  EXPECT_FALSE(run.Shown(Row(0, "PaidSeal")));
  EXPECT_TRUE(run.Shown(Row(0, "Attachment")));
  EXPECT_TRUE(run.Shown(Row(0, "Debit")));
  EXPECT_FALSE(run.Shown(Row(0, "ExpenseObj")));

  EXPECT_EQ(run.TextOf(Row(1, "TripTime")), "~ Expense ~");
  EXPECT_EQ(run.TextOf(Row(1, "Amount")), "MVR 55.00");
  EXPECT_EQ(run.TextOf(Row(1, "Minutes")), "");
  EXPECT_EQ(StateOf(run, Row(1, "Amount")), "expense");
  EXPECT_EQ(DrawnColor(run.Item(Row(1, "Amount"))), QColor("#C72929").rgba());
  EXPECT_TRUE(run.Shown(Row(1, "ExpenseObj")));
  EXPECT_TRUE(run.Shown(Row(1, "Credit")));
  for (const char* hidden : {"PaidSeal", "UnpaidSeal", "Attachment", "Debit"})
    EXPECT_FALSE(run.Shown(Row(1, hidden))) << hidden;

  // The month list: last month first, as the table holds them; totals leave the extra out.
  run.Tap("Trips.ShowAllTripsButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Item(Row(1, "MonthYear")) != nullptr; }));
  Settled();
  EXPECT_FALSE(run.Shown("Trips.ShowAllTripsButton"));
  EXPECT_EQ(run.TextOf(Row(0, "MonthYear")), QString::fromStdString(log.lastMonthKey));
  EXPECT_EQ(run.TextOf(Row(0, "TripsAmount")), "1 trip");
  EXPECT_EQ(run.TextOf(Row(0, "Amounts")), "Total 330.00\nExpense 0.00\nProfit 330.00");
  EXPECT_EQ(run.TextOf(Row(1, "MonthYear")), QString::fromStdString(log.thisMonthKey));
  EXPECT_EQ(run.TextOf(Row(1, "TripsAmount")), "1 trip, 1 expense");
  EXPECT_EQ(run.TextOf(Row(1, "Minutes")), "Total Minutes: 20");
  EXPECT_EQ(run.TextOf(Row(1, "Amounts")), "Total 132.50\nExpense 55.00\nProfit 77.50");

  // A tap on last month's card lists its one paid trip.
  run.Tap(Row(0, "CardButton"));
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf(Row(0, "Details")) == "Lotus Fihaara 1"; }));
  Settled();
  EXPECT_TRUE(run.Shown("Trips.ShowMonthsButton"));
  EXPECT_EQ(run.TextOf(Row(0, "Amount")), "MVR 330.00");
  EXPECT_TRUE(run.Shown(Row(0, "PaidSeal")));
  EXPECT_FALSE(run.Shown(Row(0, "Attachment")));
  EXPECT_EQ(run.Item(Row(1, "Details")), nullptr);

  // The row's view control opens the entry for editing.
  run.Tap(Row(0, "ViewBtn"));
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.ViewPanel"); }));
  EXPECT_EQ(run.app().trips().CurrentSelectedTrip.Details, "Lotus Fihaara 1");
  EXPECT_TRUE(run.window().bridge().unknownPaths().isEmpty())
      << run.window().bridge().unknownPaths().join(", ").toStdString();
}

// The charts, opened from the home page's tile: on the first open and in every view, a bar
// and a label for each month the rows under them name, the newest month included, the bars'
// values those of the rows, and an axis whose labels differ.
TEST_F(RecordsScreens, ChartsShowEveryMonthTheyNameFromTheFirstOpen) {
  auto expectChartsMatchRows = [&](const std::string& view) {
    SCOPED_TRACE(view);
    QQuickItem* money = run.Item("Charts.MoneyChart");
    ASSERT_NE(money, nullptr);
    const QVariantList labels = money->property("labels").toList();
    ASSERT_EQ(labels.size(), 12);
    const QVariantList sets = money->property("sets").toList();
    ASSERT_EQ(sets.size(), 2);
    const QVariantList income = sets[0].toMap()["values"].toList();
    ASSERT_EQ(income.size(), 12);
    for (int i = 0; i < 12; ++i) {
      const std::string row = "Charts.Months[" + std::to_string(i) + "].";
      EXPECT_FALSE(labels[i].toString().isEmpty()) << i;
      EXPECT_EQ(labels[i].toString().toStdString(),
                run.app().ui().Get<Text>(row + "Label")->text());
      EXPECT_DOUBLE_EQ(income[i].toDouble(),
                       std::stod(run.app().ui().Get<Text>(row + "Income")->text()))
          << i;
      // A month with income has its bar drawn.
      if (income[i].toDouble() > 0) {
        QQuickItem* column = run.Item(QString("Charts.MoneyChart[%1]").arg(i));
        ASSERT_NE(column, nullptr) << i;
        qreal tallest = 0;
        for (QQuickItem* bar : column->childItems()) tallest = std::max(tallest, bar->height());
        EXPECT_GT(tallest, 1) << i;
      }
    }
    QStringList marks;
    for (const QVariant& mark : money->property("axis").toMap()["marks"].toList()) {
      QVariant text;
      QMetaObject::invokeMethod(money, "markText", Q_RETURN_ARG(QVariant, text),
                                Q_ARG(QVariant, mark));
      marks << text.toString();
    }
    EXPECT_EQ(marks.size(), QSet<QString>(marks.begin(), marks.end()).size())
        << marks.join(" ").toStdString();
  };

  run.app().ui().Get<Button>("Charts.OpenChartsBtn")->Click();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Charts.MoneyChart"); }));
  run.Settle();
  EXPECT_EQ(run.app().ui().Get<Text>("Charts.Months[11].Month")->text(), log.thisMonthKey);
  expectChartsMatchRows("last 12 months");

  // Last year's view ends with December, which holds last month's trip when this is January.
  run.Tap("Charts.PreviousYearBtn");
  ASSERT_TRUE(run.RunUntil(
      [&] { return run.TextOf("Charts.TitleText") == QString::number(log.thisYear - 1); }));
  run.Settle();
  EXPECT_EQ(run.app().ui().Get<Text>("Charts.Months[11].Month")->text(),
            "December " + std::to_string(log.thisYear - 1));
  expectChartsMatchRows("last year");
  run.Tap("Charts.NextYearBtn");
  ASSERT_TRUE(run.RunUntil(
      [&] { return run.TextOf("Charts.TitleText") == QString::number(log.thisYear); }));
  run.Settle();
  expectChartsMatchRows("this year");
}

TEST(RecordsScreensEmpty, AnEmptyLogShowsThePlaceholderInBothViews) {
  RunningApp run;
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  run.Tap("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ShowAllTripsButton"); }));
  // The list's view makes the placeholder's delegate when it next lays out.
  EXPECT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripsTransform[0]"); }));
  ASSERT_TRUE(ListSettled(run));
  EXPECT_EQ(run.app().ui().Get<kelvaro::Row>("Trips.TripsTransform[0]")->type(), "EmptyList");
  run.Tap("Trips.ShowAllTripsButton");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.ShowAllTripsButton"); }));
  EXPECT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripsTransform[0]"); }));
  EXPECT_EQ(run.Item("Trips.TripsTransform[1]"), nullptr);
}

TEST_F(RecordsScreens, FilterPanelAnswersMonthYearAndEntrySearches) {
  OpenTripsPage();
  run.Tap("Trips.FilterRecordsBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("FilterRecords.FilterPanel"); }));
  run.Settle();
  // Nothing to summarise until a filter has found entries.
  EXPECT_FALSE(run.Item("FilterRecords.ShowMonthlyBtn")->isEnabled());
  EXPECT_FALSE(run.Item("FilterRecords.FilterYearMonthButton")->isEnabled());

  run.Type("FilterRecords.YearInput", QString::number(log.thisYear));
  run.Type("FilterRecords.MonthInput", QString::number(log.thisMonth));
  ASSERT_TRUE(run.Item("FilterRecords.FilterYearMonthButton")->isEnabled());
  run.Tap("FilterRecords.FilterYearMonthButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("FilterRecords.ShowMonthlyBtn")->isEnabled(); }));
  run.Tap("FilterRecords.ShowMonthlyBtn");
  EXPECT_EQ(run.TextOf("FilterRecords.StatusText"),
            QString("Month: %1\nTotal Minutes: 20\nAmount (Rf): 132.50\nExpense (Rf): 55.00\n"
                    "Profit (Rf): 77.50")
                .arg(log.thisMonth));

  run.Type("FilterRecords.TripIdInput", "2");
  run.Tap("FilterRecords.SearchTripIdBtn");
  EXPECT_EQ(run.TextOf("FilterRecords.StatusText"),
            "Trip ID: 2\nDetails: MHA Trip\nReceived (Rf): 120.00\nPaid: False");

  // A word of the details, typed as the driver types it.
  EXPECT_FALSE(run.Item("FilterRecords.SearchDetailsBtn")->isEnabled());
  run.Type("FilterRecords.DetailsInput", "mha");
  ASSERT_TRUE(run.Item("FilterRecords.SearchDetailsBtn")->isEnabled());
  run.Tap("FilterRecords.SearchDetailsBtn");
  EXPECT_TRUE(
      run.TextOf("FilterRecords.StatusText").startsWith("Entries with \"mha\": 1\n2 \u00b7 "))
      << run.TextOf("FilterRecords.StatusText").toStdString();

  run.Tap("FilterRecords.CloseFilterPanelBtn");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("FilterRecords.FilterPanel"); }));
  EXPECT_EQ(run.TextOf("FilterRecords.TripIdInput"), "");
}

TEST_F(RecordsScreens, AReceiptIsCapturedFromTheWindowAndItsCopySavedWhereTheDriverChooses) {
  LinkCatcher handlers;
  OpenTripsPage();
  run.Tap(Row(0, "ViewBtn"));
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.ViewPanel"); }));
  // The entry form's receipt control.
  run.app().ui().Get<Button>("Trips.CreateReceiptButton")->Click();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ReceiptPanel"); }));
  run.Settle();
  EXPECT_EQ(run.TextOf("Trips.RecieptTripIdText"), "Trip Number: 2");
  EXPECT_EQ(run.TextOf("Trips.RecieptTripPaidStatusText"), "UNPAID");
  EXPECT_EQ(run.TextOf("Trips.RecieptTripDetailText"), "MHA Trip");
  EXPECT_EQ(run.TextOf("Trips.RecieptTripHoursText"), "09:00:00\n09:20:00");
  EXPECT_EQ(run.TextOf("Trips.RecieptExtraChargeText"), "Crane - Rf 12.50");
  EXPECT_EQ(run.TextOf("Trips.RecieptTripTotalAmountText"), "Total MVR 132.50");
  EXPECT_TRUE(run.Shown("QRCodeGenerator.qrCodeImage"));

  run.Tap("Trips.SaveBtn");
  DesktopShare& share = run.window().share();
  ASSERT_TRUE(run.RunUntil([&] { return share.isOpen(); }));
  ASSERT_EQ(share.shared().size(), 1u);
  const ShareRequest shared = share.shared().back();
  EXPECT_EQ(shared.subject, "TLQ Vuvuv App - Receipt");
  EXPECT_EQ(shared.text, "Veruzida Bill #:2");
  EXPECT_EQ(
      QFileInfo(QString::fromStdString(shared.file)).fileName(),
      QString::fromStdString(run.app().trips().CurrentSelectedTrip.Date.value_or("")) + "_2.png");

  // The saved picture is the window as drawn, with the code a scanner reads.
  const auto png = run.app().files().Read(shared.file);
  ASSERT_TRUE(png);
  const auto picture = DecodeImage(*png);
  ASSERT_TRUE(picture);
  QQuickWindow* window = run.window().window();
  EXPECT_EQ(picture->width, qRound(window->width() * window->devicePixelRatio()));
  EXPECT_EQ(picture->height, qRound(window->height() * window->devicePixelRatio()));
  EXPECT_EQ(ReadQrCodes(*picture), std::vector<std::string>{"287|2"});
  EXPECT_FALSE(run.app().ui().Get<Panel>("Trips.ReceiptPanel")->visible());

  // The share sheet saves a copy where the driver chooses and shows the copy's folder.
  run.Settle();
  EXPECT_TRUE(run.Shown("ShareSheet"));
  EXPECT_TRUE(run.TextOf("ShareSheet.SavePath")
                  .endsWith("/" + QFileInfo(QString::fromStdString(shared.file)).fileName()));
  TempDir chosen;
  const QString target = QString::fromStdString(chosen.File("receipt-copy.png"));
  auto* path = run.Item("ShareSheet.SavePath");
  ASSERT_NE(path, nullptr);
  path->setProperty("text", target);
  run.Tap("ShareSheet.SaveCopy");
  ASSERT_TRUE(run.RunUntil([&] { return !share.isOpen(); }, 3000));
  const auto copy = run.app().files().Read(target.toStdString());
  ASSERT_TRUE(copy);
  EXPECT_EQ(*copy, *png);
  // And says where it went.
  EXPECT_EQ(run.app().ui().Get<Text>("MainScript.NotificationText")->text(), "SAVED");
  EXPECT_EQ(run.app().ui().Get<Text>("MainScript.NotificationMessage")->text(),
            "Saved to " + target.toStdString());
  EXPECT_EQ(handlers.opened,
            QStringList{QUrl::fromLocalFile(QString::fromStdString(chosen.path())).toString()});
}

TEST_F(RecordsScreens, ImportPanelWritesTheSampleAndExportIsShared) {
  OpenTripsPage();
  run.Tap("Trips.ImportRecordsBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("ImportRecords.ImportPanel"); }));
  run.Settle();  // the panel is laid out and its opening animation over
  EXPECT_TRUE(run.Shown("ImportRecords.PickFileButton"));
  EXPECT_TRUE(run.Shown("ImportRecords.fileUrl"));
  run.Tap("ImportRecords.DownloadSampleButton");
  const std::string sample = Files::Join(run.app().files().DataFolder(), "SampleData.csv");
  ASSERT_TRUE(run.RunUntil([&] { return run.app().files().Exists(sample); }, 3000));

  // An empty link is refused with the banner.
  run.Tap("ImportRecords.OpenImportFileButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf("MainScript.NotificationText") == "BLANK"; }));
  run.Tap("ImportRecords.CloseImportPanelButton");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("ImportRecords.ImportPanel"); }));

  run.Tap("Trips.ExportRecordsBtn");
  DesktopShare& share = run.window().share();
  ASSERT_TRUE(run.RunUntil([&] { return share.isOpen(); }));
  run.Settle();
  EXPECT_EQ(share.subject(), "KelvaroApp - Export");
  EXPECT_EQ(share.text(), "Trips History for TLQ Code:287");
  run.Tap("ShareSheet.Close");
  ASSERT_TRUE(run.RunUntil([&] { return !share.isOpen(); }));
}

}  // namespace
}  // namespace kelvaro::test
