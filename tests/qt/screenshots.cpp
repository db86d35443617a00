// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the sign-in panel, the home page, the entry form with a priced trip, the
// month list, the filter panel and a receipt, drawn by OpenGL (Mesa's software driver under a
// virtual X server), saved beside the build as artifacts and checked: drawn, not blank, and
// with text in a real font rather than boxes.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGRendererInterface>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <fstream>

#include "app_fixture.h"
#include "records/csv_layout.h"
#include "records_fixture.h"
#include "shots.h"
#include "support/entry_builder.h"
#include "support/qr_reader.h"

namespace kelvaro::test {
namespace {

// Where the item's text is drawn in the screenshot: a text item's painted text, or the whole
// item (a button).
QRect AreaOf(QQuickItem* item, const QImage& shot, qreal dpr) {
  // The default is the whole item from its own top-left corner; only items that report the size of
  // their painted text narrow it below.
  QSizeF size(item->width(), item->height());
  QPointF at(0, 0);
  // Both properties together pick out a text label. A TextInput has contentWidth but no lineCount,
  // so an input field is measured as a whole item, like a button.
  if (item->property("contentWidth").isValid() && item->property("lineCount").isValid()) {
    size =
        QSizeF(item->property("contentWidth").toReal(), item->property("contentHeight").toReal());
    // Right-aligned and centred text starts further in.
    const int align = item->property("horizontalAlignment").toInt();
    // The start is moved by the unused width: 60 painted in an item 200 wide starts at 140 when
    // right-aligned and at 70 when centred. Left-aligned text stays at 0.
    if (align == Qt::AlignRight) at.setX(item->width() - size.width());
    if (align == Qt::AlignHCenter) at.setX((item->width() - size.width()) / 2);
  }
  // Item coordinates become window coordinates here, still in logical pixels. The screenshot is in
  // device pixels, so the next step multiplies by dpr: at a ratio of 2, a 50 by 10 area at (10,
  // 20) becomes 100 by 20 at (20, 40).
  const QRectF r = item->mapRectToScene(QRectF(at, size));
  // Clipping to the image keeps every later pixel read in range. An item scrolled out of the
  // window ends up with an empty area, which counts as no ink and so fails ExpectText.
  return QRect((r.topLeft() * dpr).toPoint(), (r.size() * dpr).toSize()).intersected(shot.rect());
}

// Sum of the red, green and blue differences, from 0 for equal colours to 765 for black against
// white. Alpha is left out.
int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

// Pixels in the area that stand out from its most common colour, the background.
int InkIn(const QImage& shot, const QRect& area) {
  // Two passes over the area: the first counts each exact colour to find the background, the
  // second compares every pixel with it. No colour is fixed in advance, so light text on dark
  // works as well as dark on light.
  QHash<QRgb, int> counts;
  // QRect's bottom and right are the last pixels inside it, hence <=. For an empty area they lie
  // before top and left, so neither loop runs and the result is 0.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
  QRgb background = 0;
  // Starting below zero lets the first colour win even before any comparison; on a tie the hash's
  // iteration order decides.
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), background = it.key();
  int ink = 0;
  // The comparison adds 1 or 0 per pixel. A grey 60 steps away in each channel sums to exactly 180
  // and is not counted, while 61 steps give 183 and are, so faint edges and soft shadows stay out.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      ink += Distance(shot.pixel(x, y), background) > 180;
  return ink;
}

// The label's font is one the font database holds and it has a glyph for every character of
// the label's text, so nothing falls back to boxes.
void ExpectRealFont(QQuickItem* label) {
  // A failed ASSERT leaves only this helper, and the calling test goes on. That form of return is
  // also why the helper must be void.
  ASSERT_NE(label, nullptr);
  const QFont font = label->property("font").value<QFont>();
  // QFont holds the family that was asked for, QFontInfo the one Qt matched to it. Checking the
  // latter is what notices a silent substitution.
  const QFontInfo info(font);
  EXPECT_EQ(info.family(), "DejaVu Sans");
  EXPECT_TRUE(QFontDatabase::families().contains(info.family()));
  // The raw font is one physical font without Qt's fallback to other families, so a missing
  // character shows up here even if the screen would borrow its glyph elsewhere.
  const QRawFont raw = QRawFont::fromFont(font);
  ASSERT_TRUE(raw.isValid());
  const QString text = label->property("text").toString();
  EXPECT_FALSE(text.isEmpty());
  // The check goes by UTF-16 unit, so it suits labels whose characters each fit in one QChar.
  for (const QChar c : text)
    EXPECT_TRUE(raw.supportsCharacter(c)) << "no glyph for " << QString(c).toStdString();
}

// Passes when at least 21 pixels in the item's area stand out from its background. This tells
// drawn from not drawn and says nothing about which words are there, so tests compare TextOf where
// the wording matters.
void ExpectText(const QImage& shot, QQuickItem* item, qreal dpr) {
  ASSERT_NE(item, nullptr);
  EXPECT_GT(InkIn(shot, AreaOf(item, shot, dpr)), 20)
      << "nothing drawn for " << item->objectName().toStdString();
}

// One run gives both pictures: the sign-in panel is checked first, then the same window is signed
// in and grabbed again as the home page.
TEST(Screenshots, SignInPanelAndHomePage) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.ProceedBtn"); }));
  run.Settle();
  // Grabbed images are in device pixels while item geometry is in logical ones; this ratio is
  // handed to each check to join the two.
  const qreal dpr = window->devicePixelRatio();
  // Qt's software renderer would leave Material's shader-drawn parts out.
  EXPECT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
  // The window's size is in logical pixels, so it holds at any device pixel ratio. The layout in
  // the saved pictures depends on it.
  EXPECT_EQ(window->width(), 390);
  EXPECT_EQ(window->height(), 844);

  const QImage signIn = window->grabWindow();
  ASSERT_FALSE(signIn.isNull());
  EXPECT_TRUE(signIn.save(ArtifactsDir() + "/sign-in.png"));
  ExpectNotBlank(signIn);
  ExpectRealFont(run.Item("MainScript.LoginStatusText"));
  ExpectText(signIn, run.Item("MainScript.LoginStatusText"), dpr);
  ExpectText(signIn, run.Item("MainScript.ProceedBtn"), dpr);

  ASSERT_TRUE(run.SignInForReview());
  // The banner is closed before the grab so that it does not lie over the page being checked.
  ASSERT_TRUE(DismissBanner(run));
  run.Settle();
  const QImage home = window->grabWindow();
  ASSERT_FALSE(home.isNull());
  EXPECT_TRUE(home.save(ArtifactsDir() + "/home.png"));
  ExpectNotBlank(home);
  ExpectRealFont(run.Item("MainScript.ShortCodeText"));
  for (const char* path :
       {"MainScript.NameText", "MainScript.ShortCodeText", "MainScript.VehicleText",
        "MainScript.PositionText", "MainScript.LastUpdatedText", "MainScript.HomeTabBtn"})
    ExpectText(home, run.Item(path), dpr);
}

// The home page scrolled to its end, so that the prayer card shows under the header.
void ScrollHomeToEnd(RunningApp& run) {
  // Looks through all descendants for the first plain Flickable, scrolls it and returns. It is
  // void because ASSERT and FAIL both leave through a plain return.
  QQuickItem* home = run.Item("MainScript.HomePagePanel");
  ASSERT_NE(home, nullptr);
  for (QObject* child : home->findChildren<QObject*>()) {
    // The class name must match exactly, so a ListView or another type derived from Flickable is
    // passed over, unlike with the inherits() test used for the entry form.
    if (QString(child->metaObject()->className()) != "QQuickFlickable") continue;
    // The furthest scroll position is the content's height less the visible height: 1200 of
    // content in a 700 high view gives 500. Content shorter than the view gives a negative number,
    // which is raised to 0.
    const qreal end =
        child->property("contentHeight").toReal() - child->property("height").toReal();
    child->setProperty("contentY", std::max<qreal>(0, end));
    return;
  }
  FAIL() << "no scrolling area on the home page";
}

// Follows one page through several states in a fixed order: header, scrolled card, shift sheet,
// web times. Each step starts from what the one before left on screen.
TEST(Screenshots, HomePageWithPrayerTimesWeatherAndClock) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  App& app = run.app();
  // The weather, the web prayer times and the clock fill in separately. The test waits for all
  // three, as a grab before that could show empty labels.
  ASSERT_TRUE(run.RunUntil([&] {
    return !app.weather().weatherText.text().empty() &&
           !app.salatTimes().fajrTimeText.text().empty() && !app.clockDisplay().Hour.text().empty();
  }));
  run.Settle();
  const qreal dpr = window->devicePixelRatio();

  // The header: the clock and the weather with its icon from the icon font.
  const QImage top = window->grabWindow();
  EXPECT_TRUE(top.save(ArtifactsDir() + "/home-info.png"));
  ExpectNotBlank(top);
  for (const char* path : {"Clock.Hour", "Clock.Minute", "WeatherScript.weatherText"})
    ExpectText(top, run.Item(path), dpr);
  QQuickItem* icon = run.Item("WeatherScript.weatherIcon");
  ASSERT_NE(icon, nullptr);
  // Ink alone would not be enough for the icon: with another font a box or plain letters would
  // still be drawn. The matched family is therefore checked as well.
  EXPECT_EQ(QFontInfo(icon->property("font").value<QFont>()).family(), "Material Icons");
  EXPECT_GT(InkIn(top, AreaOf(icon, top, dpr)), 20) << "no weather icon drawn";
  // The full text is compared, line breaks and rounding included, so a change to the label's
  // format has to be made here too.
  EXPECT_EQ(run.TextOf("WeatherScript.weatherText"), "LIGHT RAIN\nTemp.: 29.5°C\nWind: 4.12 m/s");

  // The prayer card: the table's six times, the next one marked.
  ScrollHomeToEnd(run);
  run.Settle();
  const QImage table = window->grabWindow();
  EXPECT_TRUE(table.save(ArtifactsDir() + "/home-prayer-times.png"));
  for (const char* path : {"SalatMv.fajrText", "SalatMv.sunriseText", "SalatMv.dhuhrText",
                           "SalatMv.asrText", "SalatMv.maghribText", "SalatMv.ishaText"}) {
    ExpectText(table, run.Item(path), dpr);
    // A colon shows that the label holds a time and not just some drawn text. The times themselves
    // are not fixed here.
    EXPECT_TRUE(run.TextOf(path).contains(':')) << path;
  }

  // The shift sheet: moving the slider shifts the times.
  const QString fajr = run.TextOf("SalatMv.fajrText");
  run.Tap("PrayerCard.ShiftButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("SalatMv.SalatAdjuster"); }));
  QQuickItem* slider = run.Item("SalatMv.SalatAdjuster");
  // A point three quarters along the slider, at half its height, turned into window coordinates
  // because mouseClick on a window takes positions relative to that window.
  const QPoint along =
      slider->mapToScene(QPointF(slider->width() * 0.75, slider->height() / 2)).toPoint();
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, along);
  run.Settle();
  // A lower bound and not an exact value, since the minutes depend on how the slider maps the
  // clicked point. The label is then compared with the app's own number, which ties the stored
  // setting, the display and the text together.
  EXPECT_GT(app.prefs().GetInt("SalatAdjust"), 5);
  EXPECT_EQ(run.TextOf("SalatMv.sliderValueText"),
            "+" + QString::number(app.prayerDisplay().TheAdjustMinutes) + " min");
  const QImage sheet = window->grabWindow();
  EXPECT_TRUE(sheet.save(ArtifactsDir() + "/prayer-shift.png"));
  ExpectText(sheet, run.Item("SalatMv.sliderValueText"), dpr);
  EXPECT_NE(run.TextOf("SalatMv.fajrText"), fajr);
  // The sheet is closed before the card's next view is chosen, so the following picture shows the
  // card and not the sheet over it.
  run.Tap("PrayerCard.CloseShiftSheet");
  run.Settle();

  // The web times as the card's second view.
  QQuickItem* views = run.Item("PrayerCard.Views");
  ASSERT_NE(views, nullptr);
  // The view is switched by its property and not by a swipe, so the picture does not depend on a
  // gesture being recognised.
  views->setProperty("currentIndex", 1);
  run.Settle();
  const QImage web = window->grabWindow();
  EXPECT_TRUE(web.save(ArtifactsDir() + "/home-web-prayer-times.png"));
  for (const char* path : {"SalatTimes.fajrTimeText", "SalatTimes.ishaTimeText"})
    ExpectText(web, run.Item(path), dpr);
  EXPECT_EQ(run.TextOf("SalatTimes.fajrTimeText"), "04:52");
}

// Prices a trip by typing only; nothing is saved. The form is then scrolled so that the result can
// be seen in the picture.
TEST(Screenshots, EntryFormWithAPricedTrip) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  run.Tap("TripManager.MainCreateTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  run.Settle();
  // The fields go in one after another through the real inputs. 21:40 to 23:55 is 135 minutes, all
  // on one day.
  run.Type("Trips.tripNameInput", "Port to depot");
  run.Type("Trips.tripStartTimeInput", "21:40");
  run.Type("Trips.tripEndTimeInput", "23:55");
  // Checked before scrolling: without a priced result the breakdown would have no final height to
  // scroll to.
  ASSERT_TRUE(run.TextOf("Trips.ChargeBreakdownText").contains("Total Cost: "));
  // The form scrolled until the priced result, under the times, is in full view.
  QQuickItem* breakdown = run.Item("Trips.ChargeBreakdownText");
  // Climbs from the label to the nearest scrolling ancestor. inherits() also accepts types derived
  // from Flickable, and the break keeps any outer scrolling area untouched.
  for (QQuickItem* p = breakdown; p; p = p->parentItem())
    if (p->inherits("QQuickFlickable")) {
      auto* content = p->property("contentItem").value<QQuickItem*>();
      // The label's lower edge is measured inside the scrolled content, so the number does not
      // depend on where the form is scrolled to now.
      const qreal bottom = breakdown->mapToItem(content, QPointF(0, breakdown->height())).y();
      // Puts that edge 36 above the bottom of the view. With the edge at 900 and a view 600 high,
      // contentY becomes 900 + 36 - 600 = 336; a label that already fits would give a negative
      // value, held at 0.
      p->setProperty("contentY", std::max<qreal>(0, bottom + 36 - p->height()));
      break;
    }
  run.Settle();

  const qreal dpr = window->devicePixelRatio();
  const QImage form = window->grabWindow();
  ASSERT_FALSE(form.isNull());
  EXPECT_TRUE(form.save(ArtifactsDir() + "/entry-form.png"));
  ExpectNotBlank(form);
  ExpectRealFont(run.Item("Trips.AmountText"));
  // The save button and the end time must be in view along with the results, because anything
  // scrolled out of the window has no area and counts as not drawn.
  for (const char* path :
       {"Trips.AmountText", "Trips.TotalMinutesText", "Trips.ChargeBreakdownText",
        "Trips.CurrentRatesText", "Trips.SaveTripButton", "Trips.tripEndTimeInput"})
    ExpectText(form, run.Item(path), dpr);
}

// Builds the path of one part of a list row: Row(1, "Amounts") is
// "Trips.TripsTransform[1].Amounts". Month cards and trip rows share this list, so the part's name
// tells which kind is showing.
QString Row(int index, const char* item) {
  return QString("Trips.TripsTransform[%1].%2").arg(index).arg(item);
}

// Copies the screenshot into the reader's own bitmap type and returns the text of each code found
// in it.
std::vector<std::string> QrCodesIn(const QImage& shot) {
  // Three bytes per pixel in red, green, blue order, to match the three channels the bitmap is
  // made with.
  const QImage rgb = shot.convertToFormat(QImage::Format_RGB888);
  Bitmap picture(rgb.width(), rgb.height(), 3);
  // Copied line by line because QImage pads each line to a multiple of four bytes: 390 pixels take
  // 1170 bytes, but the next line starts at 1172. One copy of the whole block would slant the
  // picture.
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(picture.At(0, y), rgb.constScanLine(y), static_cast<size_t>(rgb.width()) * 3);
  return ReadQrCodes(picture);
}

// Walks the way a user would: month cards, filter panel, one month's rows, one trip's receipt.
// Each wait names something that exists only in the state being waited for.
TEST(Screenshots, MonthListFilterPanelAndReceipt) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  // The log is stored before the trips tab is opened, so the list is first shown with these
  // entries in it.
  const SampleLog log = StoreSampleLog(run.app());
  const qreal dpr = window->devicePixelRatio();

  run.Tap("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ShowAllTripsButton"); }));
  ASSERT_TRUE(ListSettled(run));
  run.Tap("Trips.ShowAllTripsButton");
  // The second card's Amounts part can exist only once the list holds at least two month cards, so
  // this waits out the change from whatever the list showed before.
  ASSERT_TRUE(run.RunUntil([&] { return run.Item(Row(1, "Amounts")) != nullptr; }));
  ASSERT_TRUE(ListSettled(run));
  run.Settle();
  const QImage months = Shoot(window, "month-list.png");
  ExpectRealFont(run.Item(Row(0, "MonthYear")));
  for (int row : {0, 1})
    for (const char* item : {"MonthYear", "TripsAmount", "Minutes", "Amounts"})
      ExpectText(months, run.Item(Row(row, item)), dpr);

  run.Tap("Trips.FilterRecordsBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("FilterRecords.FilterPanel"); }));
  run.Settle();
  // Year and month come from the sample log and not from fixed numbers, so the filter finds
  // entries whatever day the test runs on.
  run.Type("FilterRecords.YearInput", QString::number(log.thisYear));
  run.Type("FilterRecords.MonthInput", QString::number(log.thisMonth));
  run.Tap("FilterRecords.FilterYearMonthButton");
  // The monthly button is enabled only after the filter has been applied; a tap before that would
  // do nothing.
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("FilterRecords.ShowMonthlyBtn")->isEnabled(); }));
  run.Tap("FilterRecords.ShowMonthlyBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf("FilterRecords.StatusText") != ""; }));
  // The month field gives up the focus before the picture, so that it is not drawn in its editing
  // state.
  run.Item("FilterRecords.MonthInput")->setFocus(false);
  run.Settle();
  const QImage filter = Shoot(window, "filter-panel.png");
  for (const char* path : {"FilterRecords.StatusText", "FilterRecords.FilterYearMonthButton",
                           "FilterRecords.ShowMonthlyBtn", "FilterRecords.YearInput"})
    ExpectText(filter, run.Item(path), dpr);
  run.Tap("FilterRecords.CloseFilterPanelBtn");
  // The panel must be gone before the next tap, which is aimed at a card in the list under it.
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("FilterRecords.FilterPanel"); }));

  // This month's card, its first trip, and that trip's receipt.
  run.Settle();
  run.Tap(Row(1, "CardButton"));
  // Waiting for this exact text proves that the tapped card has opened: a month card has no such
  // Details, and another month's rows would not read the same.
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf(Row(1, "Details")) == "Fuel"; }));
  ASSERT_TRUE(ListSettled(run));
  run.Settle();
  const QImage rows = Shoot(window, "month-rows.png");
  for (int row : {0, 1})
    for (const char* item : {"TripId", "Details", "Date", "TripTime", "Amount"})
      ExpectText(rows, run.Item(Row(row, item)), dpr);
  // These marks are looked for on the first row only, and the expense mark on the second, so the
  // check relies on the order of the sample log's entries.
  for (const char* marker : {"UnpaidSeal", "Attachment"})
    ExpectText(rows, run.Item(Row(0, marker)), dpr);
  ExpectText(rows, run.Item(Row(1, "ExpenseObj")), dpr);
  run.Tap(Row(0, "ViewBtn"));
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.ViewPanel"); }));
  // Clicked through the app's own button object, so the click needs no visible point on the screen
  // to land on.
  run.app().ui().Get<Button>("Trips.CreateReceiptButton")->Click();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ReceiptPanel"); }));
  run.Settle();
  const QImage receipt = Shoot(window, "receipt.png");
  for (const char* path :
       {"Trips.RecieptTripIdText", "Trips.RecieptDateText", "Trips.RecieptTripDetailText",
        "Trips.RecieptTripHoursText", "Trips.RecieptTripMinuteRatesText",
        "Trips.RecieptTripTotalMinutesText", "Trips.RecieptExtraChargeText",
        "Trips.RecieptTripTotalAmountText", "Trips.SaveBtn"})
    ExpectText(receipt, run.Item(path), dpr);
  // The whole list is compared, so the receipt must hold exactly one readable code with this text;
  // none, or a second one, fails.
  EXPECT_EQ(QrCodesIn(receipt), std::vector<std::string>{"287|2"});
}

// A trip named in Dhivehi, as drivers write them (Thaana with Latin), in this month's rows and
// its receipt: the Thaana letters draw with the Thaana font, not as boxes.
TEST(Screenshots, DhivehiTripNameInTheRowsAndTheReceipt) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  // Dated by the app's own clock, so the trip falls in the month the list opens with. The times
  // and the minutes agree: 08:10 to 09:15 is 65.
  TripEntry trip =
      ATrip(run.app().clock().LocalNow())
          .Details("\u0789\u07a7\u078d\u07ac \u078a\u07a6\u0785\u07aa \u2192 Hulhumal\u00e9")
          .From("08:10", "09:15")
          .Minutes(65)
          .Fare(390);
  run.app().salat().InsertOrUpdateTrip(trip);
  // A name in Latin letters with a Thaana word, and one in Thaana too long for its row.
  TripEntry latin = trip;
  // With the id at 0 the copy goes in as a new entry and does not overwrite the trip it was copied
  // from. The third trip does the same.
  latin.TripID = 0;
  latin.Details = "Crane at \u078a\u07a6\u0785\u07aa north";
  run.app().salat().InsertOrUpdateTrip(latin);
  TripEntry longer = trip;
  longer.TripID = 0;
  longer.Details = "\u0780\u07aa\u0785\u07aa\u0789\u07a7\u078d\u07ac";
  // Each round adds a space and four characters, so 200 in all, far more than one row can show.
  for (int i = 0; i < 40; ++i) *longer.Details += " \u078a\u07a6\u0785\u07aa";
  run.app().salat().InsertOrUpdateTrip(longer);
  const qreal dpr = window->devicePixelRatio();

  run.Tap("MainScript.TripsTabBtn");
  // Index 2 is the last of the three trips, so text there means all of them are listed.
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf(Row(2, "Details")) != ""; }));
  ASSERT_TRUE(ListSettled(run));
  run.Settle();
  // Each name sits at the edge its own direction starts from, inside its row.
  int first = -1;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QQuickItem* details = run.Item(Row(i, "Details"));
    ASSERT_NE(details, nullptr);
    const std::string text = run.TextOf(Row(i, "Details")).toStdString();
    if (text == trip.Details) first = i;
    // Direction follows the first strongly directed letter. Only the "Crane at" name starts in
    // Latin; the other two start in Thaana, which runs right to left, even where Latin comes
    // later.
    const bool thaanaFirst = text != latin.Details;
    // The effective alignment is the side Qt really uses once the text's direction is taken into
    // account, whereas horizontalAlignment may only repeat what was set.
    EXPECT_EQ(details->property("effectiveHorizontalAlignment").toInt(),
              thaanaFirst ? Qt::AlignRight : Qt::AlignLeft)
        << text;
    // Half a pixel is allowed for fractional text widths. For the long name this holds only
    // because it is cut short, which the truncated check then confirms.
    EXPECT_LE(details->property("contentWidth").toReal(), details->width() + 0.5) << text;
    if (text == longer.Details) {
      EXPECT_TRUE(details->property("truncated").toBool());
    }
  }
  // Stops here if the first name was not found, since a row index of -1 would make every later
  // path meaningless.
  ASSERT_GE(first, 0);
  EXPECT_EQ(run.TextOf(Row(first, "Details")).toStdString(), trip.Details);
  const QImage rows = Shoot(window, "history-dhivehi.png");
  ExpectText(rows, run.Item(Row(first, "Details")), dpr);
  run.Tap(Row(first, "ViewBtn"));
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.ViewPanel"); }));
  run.app().ui().Get<Button>("Trips.CreateReceiptButton")->Click();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ReceiptPanel"); }));
  run.Settle();
  const QImage receipt = Shoot(window, "receipt-dhivehi.png");
  ExpectText(receipt, run.Item("Trips.RecieptTripDetailText"), dpr);
  EXPECT_EQ(
      run.Item("Trips.RecieptTripDetailText")->property("effectiveHorizontalAlignment").toInt(),
      Qt::AlignRight);
}

// The name suggestions for a beginning typed in Thaana: each name sits at the edge its own
// direction starts from, elided inside its row.
TEST(Screenshots, DhivehiNameSuggestions) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  const DateTime now = run.app().clock().LocalNow();
  char date[16];
  // Day, month and four-digit year without separators: 5 March 2024 becomes "05032024", eight
  // characters and the closing zero in a buffer of 16.
  std::snprintf(date, sizeof date, "%02d%02d%04d", now.day, now.month, now.year);
  const std::string mixed =
      "\u0789\u07a7\u078d\u07ac \u078a\u07a6\u0785\u07aa \u2192 Hulhumal\u00e9";
  // Both names start with the same word, so the two characters typed later match both and two
  // suggestions are expected. The 30 repeats make this one too long for its row.
  std::string longer = "\u0789\u07a7\u078d\u07ac";
  for (int i = 0; i < 30; ++i) longer += " \u078a\u07a6\u0785\u07aa";
  for (const std::string& name : {mixed, longer}) {
    TripEntry trip;
    trip.TripType = "Debit";
    trip.Date = date;
    trip.Details = name;
    trip.TripStart = "08:10";
    trip.TripEnd = "09:15";
    trip.DayMin = 65;
    trip.Amount = 390;
    run.app().salat().InsertOrUpdateTrip(trip);
  }
  run.Tap("TripManager.MainCreateTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  // The panel has to stop moving before the text is set, so that the list opens beside a field at
  // its final place.
  run.WaitStill("Trips.RecordPanel");
  // Typed through the model: the test's key clicks are Latin only.
  run.app().ui().Get<Input>("Trips.tripNameInput")->SetText("\u0789\u07a7");
  // The second suggestion is the one waited for: once index 1 is shown, both names are in the
  // list.
  const QString second = "MarkDropDown.contentPanel[1].Button";
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown(second); }));
  run.WaitStill(second);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    QQuickItem* row = run.Item(QString("MarkDropDown.contentPanel[%1].Button").arg(i));
    ASSERT_NE(row, nullptr);
    const auto* content = row->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);
    const QList<QQuickItem*> parts = content->childItems();
    // The label is found by its place, as the second of exactly two parts. A change to how a
    // suggestion row is built stops the test here instead of measuring the wrong item.
    ASSERT_EQ(parts.size(), 2);
    const QQuickItem* label = parts[1];
    // Both stored names start in Thaana, so both must be right-aligned; there is no Latin case in
    // this list.
    EXPECT_EQ(label->property("effectiveHorizontalAlignment").toInt(), Qt::AlignRight);
    EXPECT_LE(label->property("contentWidth").toReal(), label->width() + 0.5);
    EXPECT_LE(label->x() + label->width(), row->width());
  }
  Shoot(window, "suggestions-dhivehi.png");
}

// The charts page: first over an empty log (its plain empty state), then over the sample
// log, where a month's row opens that month's entries with the statement control.
TEST(Screenshots, ChartsPage) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  const qreal dpr = window->devicePixelRatio();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Charts.OpenChartsBtn"); }));

  run.app().ui().Get<Button>("Charts.OpenChartsBtn")->Click();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Charts.ChartsPanel"); }));
  run.Settle();
  const QImage empty = Shoot(window, "charts-empty.png");
  ExpectText(empty, run.Item("Charts.TitleText"), dpr);
  // With no entries the page shows its title but no chart, so the chart's later appearance can
  // serve as the sign that the data has arrived.
  EXPECT_FALSE(run.Shown("Charts.MoneyChart"));
  run.Tap("Charts.CloseChartsBtn");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Charts.ChartsPanel"); }));

  // Stored while the page is closed, so the next opening is the first to see these entries.
  const SampleLog log = StoreSampleLog(run.app());
  run.app().ui().Get<Button>("Charts.OpenChartsBtn")->Click();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Charts.MoneyChart"); }));
  run.Settle();
  const QImage charts = Shoot(window, "charts.png");
  for (const char* path : {"Charts.TitleText", "Charts.MoneyChart", "Charts.MinutesChart",
                           "Charts.LastMonthsBtn", "Charts.Months[11].MonthBtn"})
    ExpectText(charts, run.Item(path), dpr);

  // The newest month's row, at the top of the list under the charts.
  run.WaitStill("Charts.Months[11].MonthBtn");
  run.Tap("Charts.Months[11].MonthBtn");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Charts.ChartsPanel"); }));
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.StatementBtn"); }));
  // Read from the app's own text object, which can still be asked after the panel has closed.
  EXPECT_EQ(run.app().ui().Get<Text>("Charts.Months[11].Month")->text(), log.thisMonthKey);
  ASSERT_TRUE(run.RunUntil([&] { return run.Item(Row(0, "Details")) != nullptr; }));

  // A month's bars open that month: last month holds the one Lotus entry.
  run.app().ui().Get<Button>("Charts.OpenChartsBtn")->Click();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Charts.MoneyChart"); }));
  // The bars share the index of the month rows: 11 is the newest month, so 10 is the one before
  // it.
  run.WaitStill("Charts.MoneyChart[10]");
  run.Tap("Charts.MoneyChart[10]");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Charts.ChartsPanel"); }));
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf(Row(0, "Details")) == "Lotus Fihaara 1"; }));
}

// The import's preview of a file with a line it skips, before the log is replaced.
TEST(Screenshots, ImportPreview) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  StoreSampleLog(run.app());
  const qreal dpr = window->devicePixelRatio();
  const std::string file = Files::Join(run.app().files().DataFolder(), "picked.csv");
  ASSERT_TRUE(run.app()
                  .files()
                  .WriteText(file, std::string(kSampleCsv) +
                                       "\n4,Debit,2024-08-03,Harbour,10:00,11:00,60,0,360,0,True")
                  .has_value());

  run.Tap("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ImportRecordsBtn"); }));
  run.Settle();
  run.Tap("Trips.ImportRecordsBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("ImportRecords.PickFileButton"); }));
  run.Settle();
  run.Tap("ImportRecords.PickFileButton");
  DesktopDialogs& dialogs = run.window().dialogs();
  // The dialog's kind is the guide through the steps: the file picker must be open before a file
  // can be chosen, and the preview must follow before its buttons are looked for.
  ASSERT_TRUE(run.RunUntil([&] { return dialogs.kind() == "file-picker"; }));
  ASSERT_TRUE(ChooseFile(run, window->findChild<QObject*>("Pickers.CsvDialog"), file));
  ASSERT_TRUE(run.RunUntil([&] { return dialogs.kind() == "import-preview"; }));
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("ImportRecords.ReplaceLogButton"); }));
  run.Settle();
  const QImage preview = Shoot(window, "import-preview.png");
  EXPECT_EQ(run.TextOf("ImportRecords.PreviewSkippedText"),
            "Lines skipped: 1\nLine 5: the date \"2024-08-03\" does not read");
  for (const char* path : {"ImportRecords.PreviewEntriesText", "ImportRecords.PreviewDatesText",
                           "ImportRecords.PreviewIncomeText", "ImportRecords.PreviewExpenseText",
                           "ImportRecords.PreviewSkippedText", "ImportRecords.ReplaceLogButton",
                           "ImportRecords.CancelPreviewButton"})
    ExpectText(preview, run.Item(path), dpr);
  EXPECT_GE(run.Item("ImportRecords.ReplaceLogButton")->height(), 48);
  EXPECT_GE(run.Item("ImportRecords.CancelPreviewButton")->height(), 48);

  // Cancel goes back to the import panel with the log as it was.
  const size_t before = run.app().salat().GetAllTrips().ToVector().size();
  run.Tap("ImportRecords.CancelPreviewButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("ImportRecords.PickFileButton"); }));
  EXPECT_FALSE(run.Shown("ImportRecords.ImportPreviewPanel"));
  EXPECT_EQ(run.app().salat().GetAllTrips().ToVector().size(), before);
}

// The start-up failure screen over a salat.db that is not a database.
TEST(Screenshots, StartupFailureScreen) {
  TempDir data;
  // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before the app opens the folder. The folder is declared before the app and so outlives it.
  std::ofstream(data.File("salat.db")) << "these bytes are no SQLite database";
  RunningApp run(data.path());
  QQuickWindow* window = run.window().window();
  // There is no sign-in here: the failure panel comes up in place of the usual start.
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.StartupErrorPanel"); }));
  run.Settle();
  const qreal dpr = window->devicePixelRatio();
  const QImage shot = Shoot(window, "startup-error.png");
  ExpectRealFont(run.Item("MainScript.StartupErrorTitle"));
  for (const char* path : {"MainScript.StartupErrorTitle", "MainScript.StartupErrorText",
                           "MainScript.StartupRetryBtn", "MainScript.StartupNewLogBtn"})
    ExpectText(shot, run.Item(path), dpr);
}

// Permission comes first, then the open stream, then the messages; each step needs the one before
// it.
TEST(Screenshots, SettingsSheetAndANotification) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  const qreal dpr = window->devicePixelRatio();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.ProceedBtn"); }));
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));

  run.Tap("MainScript.OpenSettingsBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("UserUPdate.UpdatePanel"); }));
  // The phone's permission, refused at the first start, is turned on from the sheet.
  run.Tap("Push.SystemPermissionToggle");
  // Waits for the push client's own state and not for the toggle's look, so the permission has
  // really been granted when the sheet is grabbed.
  ASSERT_TRUE(run.RunUntil([&] { return run.app().pushClient().Permission(); }));
  run.Settle();
  const QImage sheet = window->grabWindow();
  ASSERT_FALSE(sheet.isNull());
  EXPECT_TRUE(sheet.save(ArtifactsDir() + "/settings-sheet.png"));
  for (const char* path :
       {"UserUPdate.UserInfoText", "UserUPdate.TelegramText", "UserUPdate.PushText",
        "UserUPdate.TlqCodeInput", "UserUPdate.UpdateBtn", "Push.SystemPermissionToggle"})
    ExpectText(sheet, run.Item(path), dpr);
  run.Tap("UserUPdate.UpdateCloseBtn");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("UserUPdate.UpdatePanel"); }));

  NtfyPushClient& push = run.app().pushClient();
  // The app must be listening on its topic before anything is posted to it.
  ASSERT_TRUE(run.RunUntil([&] { return push.StreamOpen(); }, 10000));
  const std::string topicUrl = run.app().settings().pushServer + "/" + push.Topic();
  run.app().http().PostBody(topicUrl, "Queue moved", "text/plain");
  // The plain message has to be shown before the second is sent. That fixes which of the two is
  // the earlier one.
  ASSERT_TRUE(run.RunUntil([&] { return push.Shown().size() == 1; }, 10000));
  // An urgent one with tags over an earlier one: the mark, the tags and the count show.
  run.app().http().PostBody(topicUrl + "?title=Gate%20open&priority=urgent&tags=warning,gate-3",
                            "Lorry 42: proceed to gate 3", "text/plain");
  ASSERT_TRUE(run.RunUntil([&] { return push.Shown().size() == 2; }, 10000));
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Push.NotificationCard"); }, 10000));
  run.Settle();
  const QImage shown = window->grabWindow();
  ASSERT_FALSE(shown.isNull());
  EXPECT_TRUE(shown.save(ArtifactsDir() + "/notification.png"));
  // The tag, priority and count labels draw only because of the second message: the first carried
  // none of these, and alone it would leave nothing to count.
  for (const char* path : {"Push.CardTitle", "Push.CardMessage", "Push.CardTags",
                           "Push.CardPriority", "Push.CardMore"})
    ExpectText(shown, run.Item(path), dpr);
}

// A success and an error banner side by side in one run, and the snackbar a delete leaves.
TEST(Screenshots, BannersAndTheUndoSnackbar) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  const qreal dpr = window->devicePixelRatio();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.ProceedBtn"); }));
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));

  // One row per picture: the file to save, then the banner's title and message. A further banner
  // needs only another row here.
  struct Shot {
    const char* file;
    const char* title;
    const char* message;
  } shots[] = {{"banner-success.png", "DATA IMPORTED!", "Entries imported: 3"},
               {"banner-error.png", "Error ", "File not found!"}};
  for (const Shot& shot : shots) {
    // Without the hides the sign-in's banners left pending.
    run.app().mainScript().CloseNotification();
    run.app().mainScript().ShowNotification(shot.title, shot.message);
    ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.NotificationPanel"); }));
    run.Settle();
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(ArtifactsDir() + "/" + shot.file));
    ExpectText(image, run.Item("MainScript.NotificationText"), dpr);
    ExpectText(image, run.Item("MainScript.NotificationMessage"), dpr);
    // Closed at the end of each round as well, so the next round's wait cannot be met by the
    // banner already on screen, and none is left over the snackbar.
    run.app().mainScript().CloseNotification();
  }

  TripEntry trip;
  trip.TripID = 4;
  // The offer is made directly, with no entry stored or deleted; the snackbar needs only the trip
  // it is given.
  run.app().undoDelete().Offer(trip);
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("UndoDelete.Snackbar"); }));
  run.Settle();
  const QImage snackbar = window->grabWindow();
  ASSERT_FALSE(snackbar.isNull());
  EXPECT_TRUE(snackbar.save(ArtifactsDir() + "/undo-snackbar.png"));
  ExpectText(snackbar, run.Item("UndoDelete.SnackbarText"), dpr);
  ExpectText(snackbar, run.Item("UndoDelete.UndoButton"), dpr);
}

}  // namespace
}  // namespace kelvaro::test
