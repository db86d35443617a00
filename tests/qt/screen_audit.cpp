// SPDX-License-Identifier: GPL-3.0-or-later
// The screen audit: every page, sheet and dialog of the window app drawn at the phone's size
// (390 by 844, OpenGL under a virtual X server) and checked as a driver would read it. For each
// item on screen: it lies inside the window and inside the card that holds it, a control is
// at least 48 by 48, a text is at least 12 px, and no two texts are drawn over each other. Each
// screen is saved in build/artifacts/qt/audit-NAME.png (audit-dv-NAME.png in Dhivehi, where the
// window is mirrored). Then back is pressed on it, and what is on top after is checked: the
// screen under it, never an empty page or the app gone. Every screen is audited in English and
// in Dhivehi, where no text the catalogue has may be shown in English.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app_fixture.h"
#include "records_fixture.h"
#include "shots.h"
#include "support/entry_builder.h"
#include "ts_reader.h"

namespace kelvaro::test {
namespace {

// Slack in pixels for edges that scaling and centring put between whole pixels.
constexpr qreal kTolerance = 1.0;
constexpr qreal kTarget = 48.0;

// The layers that cover the screen, top first: while one is shown only it is read, as
// everything under it is dimmed or hidden.
const char* const kLayers[] = {
    "Trips.DiscardEntryQuestion",
    "RestoreConfirmDialog",
    "DatePickerDialog",
    "TimePickerDialog",
    "ShareSheet",
    "MediaHandle.RecordImageViewerPanel",
    "MediaHandle.CameraAndGalleryPanel",
    "Trips.ReceiptPanel",
    "ImportRecords.ImportPanel",
    "FilterRecords.FilterPanel",
    "TripTimeSelector.timePanel",
    "TripManager.AutoPanel",
    "Trips.NewEntryMenu",
    "Trips.HistoryMenu",
    "MainScript.MainSignOutPanel",
    "MainScript.VehicleInfoPanel",
    "Trips.DeleteConfirmPanel",
    "MemeroTrip.DiscardQuestion",
    "Trips.ExtraChargePanel",
    "Calendar.Sheet",
    "PrayerCard.ShiftSheet",
    "UserUPdate.UpdatePanel",
    "Charts.ChartsPanel",
};

// The catalogue's sources that say something in English, as patterns of their shown texts: a
// Dhivehi screen that shows one of them shows a text left in English.
struct EnglishSource {
  QString source;
  QRegularExpression shown;
};
const std::vector<EnglishSource>& EnglishSources() {
  static const std::vector<EnglishSource> sources = [] {
    std::vector<EnglishSource> all;
    for (const TsMessage& m : ReadTs(DhivehiCatalogueSource()))
      if (SaysSomethingInEnglish(m.source)) all.push_back({m.source, ShownPattern(m.source)});
    return all;
  }();
  return sources;
}

// The source a shown text is left in English from, or an empty text.
QString LeftInEnglish(const QString& text) {
  if (!SaysSomethingInEnglish(text)) return {};
  for (const EnglishSource& s : EnglishSources())
    if (s.shown.match(text).hasMatch()) return s.source;
  return {};
}

// Types written in QML get a class name with a generated number at the end, so the start of the
// name is compared. The walk up the base classes also finds types built on the one asked for.
bool IsA(const QObject* o, const char* qmlType) {
  for (const QMetaObject* m = o->metaObject(); m; m = m->superClass())
    if (QByteArray(m->className()).startsWith(qmlType)) return true;
  return false;
}

qreal Opacity(const QQuickItem* item) {
  qreal o = 1;
  for (; item; item = item->parentItem()) o *= item->opacity();
  return o;
}

// Many items have no name of their own, so the nearest named item from this one upwards says where
// it is. A fault then reads like: QQuickText under Trips.ViewPanel "Fuel".
QString Name(const QQuickItem* item) {
  for (const QQuickItem* i = item; i; i = i->parentItem())
    if (!i->objectName().isEmpty()) {
      QString text = item->property("text").toString().left(24);
      return QString("%1 under %2 \"%3\"")
          .arg(item->metaObject()->className(), i->objectName(), text);
    }
  return item->metaObject()->className();
}

bool Inside(const QRectF& inner, const QRectF& outer) {
  return inner.left() >= outer.left() - kTolerance && inner.top() >= outer.top() - kTolerance &&
         inner.right() <= outer.right() + kTolerance &&
         inner.bottom() <= outer.bottom() + kTolerance;
}

// Where a text item's glyphs are drawn, in the item.
QRectF TextArea(const QQuickItem* item) {
  // The text can be larger than its item when it is cut off and smaller when there is room to
  // spare, so the lesser size is taken. A text 100 wide, aligned right in an item 300 wide, starts
  // at 200.
  const QSizeF size(std::min(item->width(), item->property("contentWidth").toReal()),
                    std::min(item->height(), item->property("contentHeight").toReal()));
  QPointF at(0, 0);
  // The alignments are flag bits. Left and top need no branch, as the area starts at 0, 0.
  const int h = item->property("horizontalAlignment").toInt();
  if (h & Qt::AlignRight) at.setX(item->width() - size.width());
  if (h & Qt::AlignHCenter) at.setX((item->width() - size.width()) / 2);
  const int v = item->property("verticalAlignment").toInt();
  if (v & Qt::AlignBottom) at.setY(item->height() - size.height());
  if (v & Qt::AlignVCenter) at.setY((item->height() - size.height()) / 2);
  return QRectF(at, size);
}

// A text found on the screen. The item belongs to the window, so the pointer holds only as long as
// the screen is not rebuilt.
struct Seen {
  QQuickItem* item;
  QRectF shown;  // in the scene, cut to the clipping items above it
};

class Auditor {
 public:
  // `dhivehi`: the screens are in Dhivehi, and a text left in English is a fault too.
  Auditor(QQuickWindow* window, bool dhivehi) : window_(window), dhivehi_(dhivehi) {}

  QStringList Audit(QQuickItem* root) {
    // Both lists are emptied first, so an auditor used again does not report the last screen's
    // faults.
    faults_.clear();
    texts_.clear();
    const QRectF all(0, 0, window_->width(), window_->height());
    Walk(root, all, nullptr);
    for (size_t i = 0; i < texts_.size(); ++i)
      for (size_t j = i + 1; j < texts_.size(); ++j) {
        // Up to 2 px of overlap is let through: texts ending at 20 and starting at 19 merely
        // touch. A text that lies inside another in the item tree is not counted against it.
        const QRectF both = texts_[i].shown.intersected(texts_[j].shown);
        if (both.width() > 2 && both.height() > 2 &&
            !texts_[i].item->isAncestorOf(texts_[j].item) &&
            !texts_[j].item->isAncestorOf(texts_[i].item))
          faults_ << "texts overlap: " + Name(texts_[i].item) + " and " + Name(texts_[j].item);
      }
    return faults_;
  }

 private:
  // Shadows and ripples are drawn around their items by design.
  static bool Effect(const QQuickItem* item) {
    // These types are private to Qt Quick or made in QML, so they are known by their class names.
    auto effect = [](const QQuickItem* i) {
      const QByteArray name = i->metaObject()->className();
      return name.startsWith("QQuickShaderEffect") || name.contains("BoxShadow") ||
             name.contains("Ripple") || name.contains("ElevationEffect");
    };
    if (effect(item)) return true;
    // The elevation's own holder, a bare item of shadows.
    if (!QByteArray(item->metaObject()->className()).startsWith("QQuickItem_QML")) return false;
    // One shadow or ripple among the direct children marks the bare item as a holder, and Walk
    // then leaves out everything in it.
    for (const QQuickItem* child : item->childItems())
      if (effect(child)) return true;
    return false;
  }

  // The clip and the card are passed by value, so what one branch narrows or sets does not reach
  // its siblings.
  void Walk(QQuickItem* item, QRectF clip, QQuickItem* card) {
    if (!item->isVisible() || Opacity(item) < 0.02 || Effect(item)) return;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF shown = rect.intersected(clip);
    // An item without a size is not checked itself, but its children are still visited, since they
    // can be drawn outside it.
    const bool drawn = item->width() > 0 && item->height() > 0;
    // Nothing under a clipping item that is wholly out of sight can be seen, so the branch ends
    // here.
    if (drawn && shown.isEmpty() && item->clip()) return;
    if (drawn && !shown.isEmpty()) Check(item, rect, shown, card);
    // From here down the items are cut to this one: in a list that ends at 700, a row from 680 to
    // 760 counts as 680 to 700.
    if (item->clip()) clip = shown;
    // Set after the item's own check, so a card is measured against the card around it and its
    // children against the card itself.
    if (IsA(item, "Card_QMLTYPE") || IsA(item, "SectionCard_QMLTYPE")) card = item;
    for (QQuickItem* child : item->childItems()) Walk(child, clip, card);
  }

  void Check(QQuickItem* item, const QRectF& rect, const QRectF& shown, QQuickItem* card) {
    const QRectF window(0, 0, window_->width(), window_->height());
    if (!Inside(shown, window)) faults_ << "outside the window: " + Name(item);
    if (card && item != card) {
      const QRectF box = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
      if (!Inside(shown, box)) faults_ << "outside its card: " + Name(item);
    }
    const bool control = item->inherits("QQuickAbstractButton") ||
                         item->inherits("QQuickTextInput") ||
                         (item->inherits("QQuickMouseArea") && !item->objectName().isEmpty() &&
                          item->property("enabled").toBool());
    if (control && (rect.width() < kTarget - 0.5 || rect.height() < kTarget - 0.5))
      faults_
          << QString("smaller than 48 by 48 (%1 by %2): ").arg(rect.width()).arg(rect.height()) +
                 Name(item);
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty()) {
      const QFont font = item->property("font").value<QFont>();
      const int px = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
      if (px < 12) faults_ << QString("text of %1 px: ").arg(px) + Name(item);
      // A text wider than its box and neither cut short nor wrapped runs over what is beside it.
      if (item->property("contentWidth").toReal() > item->width() + 2 &&
          item->property("elide").toInt() == 0 && item->property("wrapMode").toInt() == 0 &&
          item->width() > 0)
        faults_ << QString("text wider than its box (%1 in %2): ")
                           .arg(item->property("contentWidth").toReal())
                           .arg(item->width()) +
                       Name(item);
      if (dhivehi_) {
        const QString text = item->property("text").toString();
        if (const QString source = LeftInEnglish(text); !source.isEmpty())
          faults_ << "left in English: " + Name(item) + " \"" + text + "\" (the catalogue's \"" +
                         source + "\")";
      }
      const QRectF area = item->mapRectToScene(TextArea(item)).intersected(shown);
      if (!area.isEmpty()) texts_.push_back({item, area});
    }
  }

  QQuickWindow* window_;
  bool dhivehi_;
  QStringList faults_;
  std::vector<Seen> texts_;
};

class ScreenAudit : public ::testing::TestWithParam<Language> {
 protected:
  bool Dhivehi() const { return GetParam() == Language::Dhivehi; }

  QQuickWindow* Window() { return run.window().window(); }

  // The topmost covering layer shown, or the whole window.
  QQuickItem* TopLayer() {
    // The first layer shown wins, so the order of the list decides: a time picker opened over the
    // entry form is read without the form.
    for (const char* layer : kLayers)
      if (run.Shown(layer)) return run.Item(layer);
    return Window()->contentItem();
  }

  // The name of the topmost covering layer shown, or null.
  const char* TopLayerName() {
    for (const char* layer : kLayers)
      if (run.Shown(layer)) return layer;
    return nullptr;
  }

  // Saves the screen and checks it; every fault is reported with the screen's name. With
  // `below`, back is then pressed: the layer or page on top goes, `below` shows and the app
  // stays (`on` names what was on top when it is no covering layer).
  void Screen(const char* name, const char* below = nullptr, const char* on = nullptr) {
    run.Settle();
    const QImage shot = Window()->grabWindow();
    EXPECT_FALSE(shot.isNull());
    const QString prefix = Dhivehi() ? "/audit-dv-" : "/audit-";
    EXPECT_TRUE(shot.save(ArtifactsDir() + prefix + name + ".png"));
    Auditor auditor(Window(), Dhivehi());
    for (const QString& fault : auditor.Audit(TopLayer()))
      ADD_FAILURE() << name << ": " << fault.toStdString();
    if (!below) return;
    const char* top = on ? on : TopLayerName();
    QTest::keyClick(Window(), Qt::Key_Back);
    if (top) {
      EXPECT_TRUE(run.RunUntil([&] { return !run.Shown(top); }))
          << name << ": " << top << " stayed after back";
    }
    EXPECT_TRUE(run.RunUntil([&] { return run.Shown(below); }))
        << name << ": " << below << " is not shown after back";
    EXPECT_FALSE(run.window().exit().requested()) << name << ": back left the app";
    run.Settle();
  }

  QRectF SceneRect(const char* path) {
    QQuickItem* item = run.Item(path);
    EXPECT_NE(item, nullptr) << path;
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
  }
  void Click(const char* path) {
    Button* button = run.app().ui().Get<Button>(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->visible() && button->interactable()) << path;
    button->Click();
  }
  void Call(const char* name) {
    const Operation* op = run.app().ops().Find(name);
    ASSERT_NE(op, nullptr) << name;
    (*op)({});
  }
  void Wait(const char* path) {
    ASSERT_TRUE(run.RunUntil([&] { return run.Shown(path); })) << path << " did not show";
  }
  void WaitGone(const char* path) {
    ASSERT_TRUE(run.RunUntil([&] { return !run.Shown(path); })) << path << " did not go";
  }
  void Store(float amount, float extra) {
    TripEntry trip = ATrip(run.app().clock().LocalNow())
                         .Details("Harbour to depot")
                         .From("09:00", "10:30")
                         .Minutes(90)
                         .Fare(amount)
                         .Extra(extra);
    run.app().salat().InsertOrUpdateTrip(trip);
    Call("Trips.LoadTripDataNew");
  }

  RunningApp run{"", GetParam()};
};

constexpr const char* kHome = "MainScript.HomePagePanel";
constexpr const char* kForm = "Trips.RecordPanel";
constexpr const char* kHistory = "Trips.ViewPanel";
constexpr const char* kAsk = "Trips.DiscardEntryQuestion";

// Back on the sign-in page and the home page leaves the app, so these screens are not backed
// out of here (the back navigation's own test does that).
TEST_P(ScreenAudit, SignInAndTheHomePageWithFourAndSevenDigitTotals) {
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.ProceedBtn"); }));
  Screen("sign-in");
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  Screen("home-new-driver");
  Store(1234.0f, 0);
  Screen("home-four-digits");
  // The timed trip's start is in the first screen, between the app bar and the tab bar.
  const QRectF start = SceneRect("TripManager.AutoTripButton");
  EXPECT_GE(start.top(), SceneRect("MainScript.HomePagePanel").top());
  EXPECT_LE(start.bottom(), SceneRect("MainScript.HomeTabBtn").top());
  // The other end of the card: the list scrolled to the totals.
  QQuickItem* totals = run.Item("Trips.TodayTakings");
  ASSERT_NE(totals, nullptr);
  Store(9998765.0f, 0);
  EXPECT_EQ(run.TextOf("Trips.BalanceText"), "9,999,999.00");
  for (QQuickItem* p = totals; p; p = p->parentItem())
    if (p->inherits("QQuickFlickable")) {
      p->setProperty("contentY",
                     std::max<qreal>(0, p->property("contentHeight").toReal() - p->height()));
      break;
    }
  Screen("home-seven-digits");
}

TEST_P(ScreenAudit, HomeSheetsTheChartsAndARunningTrip) {
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  Click("MainScript.OpenSignOutPanelBtn");
  Wait("MainScript.MainSignOutPanel");
  Screen("sign-out", kHome);

  Click("TripManager.AutoTripButton");
  Wait("TripManager.StartTripPanel");
  Screen("timed-trip-start", kHome);
  Click("TripManager.AutoTripButton");
  Wait("TripManager.StartTripPanel");
  run.app().ui().Get<Input>("TripManager.TripNameInput")->SetText("ABC");
  Click("TripManager.StartTripBtn");
  Wait("TripManager.AutoTripNotification");
  Wait("TripManager.EndButton.Reason");
  Screen("timed-trip-running");
  // The running trip's card lies wholly below the app bar.
  EXPECT_GE(SceneRect("TripManager.AutoTripNotification").top(),
            SceneRect("MainScript.HomePagePanel").top());

  Click("MainScript.OpenSettingsBtn");
  Wait("UserUPdate.UpdatePanel");
  Screen("settings", kHome);
  // Trip setup from the driver card, on the trips page: back leaves it for the history.
  run.WaitStill("DriverCard.TripSetupButton");
  run.Tap("DriverCard.TripSetupButton");
  Wait("Trips.SettingPanel");
  Screen("trip-setup-from-home", kHistory, "Trips.SettingPanel");
  Click("MainScript.HomeTabBtn");
  Wait(kHome);
  // The home page fades back in: tap once it stands still.
  run.WaitStill("PrayerCard.ShiftButton");
  run.Tap("PrayerCard.ShiftButton");
  Wait("PrayerCard.ShiftSheet");
  Screen("prayer-shift", kHome);
  Click("Charts.OpenChartsBtn");
  Wait("Charts.ChartsPanel");
  Screen("charts-empty", kHome);
  StoreSampleLog(run.app());
  Call("Trips.LoadTripDataNew");
  Click("Charts.OpenChartsBtn");
  Wait("Charts.MoneyChart");
  Screen("charts", kHome);
  Click("Charts.OpenChartsBtn");
  Wait("Charts.MoneyChart");
  Click("Charts.PreviousYearBtn");
  Screen("charts-last-year", kHome);
}

TEST_P(ScreenAudit, TheEntryFormItsSheetsAndItsDialogs) {
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  Click("TripManager.MainCreateTripButton");
  Wait(kForm);
  Screen("entry-form-new", kHome, kForm);
  Click("TripManager.MainCreateTripButton");
  Wait(kForm);
  run.WaitStill(kForm);
  run.Type("Trips.tripNameInput", "Port to depot");
  run.Type("Trips.tripStartTimeInput", "21:40");
  run.Type("Trips.tripEndTimeInput", "23:55");
  // Back on a form with typed input asks first, and back on the question keeps the form.
  Screen("entry-form-priced", kAsk);
  Screen("discard-entry-question", kForm);

  Click("Trips.ExtraChargeBtn");
  Wait("Trips.ExtraChargePanel");
  Screen("extra-charge", kForm);

  Click("TripTimeSelector.startWheelButton");
  Wait("TripTimeSelector.timePanel");
  Screen("time-wheels", kForm);

  Click("Trips.timePickerStartButton");
  Wait("TimePickerDialog");
  Screen("time-picker", kForm);

  Click("Trips.AndroidDatePicker");
  Wait("DatePickerDialog");
  Screen("date-picker", kForm);

  Click("Trips.DateCalendarButton");
  Wait("Calendar.Sheet");
  Screen("calendar", kForm);

  Click("Trips.SwitchTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripExpenseInput"); }));
  Screen("entry-form-expense", kAsk);
  EXPECT_TRUE(run.Shown(kForm));
}

TEST_P(ScreenAudit, TheHistoryItsMenusAndTheRecordsPanels) {
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  StoreSampleLog(run.app());
  Call("Trips.LoadTripDataNew");
  auto openTrips = [&] {
    Click("MainScript.TripsTabBtn");
    ASSERT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[1].Amount"); }));
    ASSERT_TRUE(ListSettled(run));
  };
  openTrips();
  Screen("history-this-month", kHome, "MainScript.TripsPanel");
  openTrips();
  run.Tap("Trips.HistoryMenuButton");
  Wait("Trips.HistoryMenu");
  Screen("history-menu", kHistory);
  run.Tap("Trips.NewEntry");
  Wait("Trips.NewEntryMenu");
  Screen("new-entry-menu", kHistory);

  Click("Trips.FilterRecordsBtn");
  Wait("FilterRecords.FilterPanel");
  Screen("filter", kHistory);
  Click("Trips.ImportRecordsBtn");
  Wait("ImportRecords.ImportPanel");
  Screen("import", kHistory);

  auto openMonths = [&] {
    Click("Trips.ShowAllTripsButton");
    ASSERT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[1].CardButton"); }));
    ASSERT_TRUE(ListSettled(run));
  };
  openMonths();
  Screen("history-months", kHome, "MainScript.TripsPanel");
  openTrips();
  openMonths();

  Click("Trips.TripConfigButton");
  Wait("Trips.SettingPanel");
  Screen("trip-setup", kHistory, "Trips.SettingPanel");

  // A month's rows go back to the month list.
  auto openMonth = [&] {
    run.Tap("Trips.TripsTransform[1].CardButton");
    ASSERT_TRUE(
        run.RunUntil([&] { return run.TextOf("Trips.TripsTransform[0].Details") == "MHA Trip"; }));
    ASSERT_TRUE(ListSettled(run));
  };
  openMonth();
  Screen("history-month-rows", "Trips.TripsTransform[1].CardButton");
  ASSERT_TRUE(ListSettled(run));
  openMonth();

  // The entry with the bill photo: its form, its photo, its receipt and its delete question.
  auto openEntry = [&] {
    run.Tap("Trips.TripsTransform[0].ViewBtn");
    Wait(kForm);
    run.WaitStill(kForm);
  };
  openEntry();
  Screen("entry-form-stored", kHistory, kForm);
  ASSERT_TRUE(ListSettled(run));
  openEntry();
  Click("MediaHandle.TripAttachmentButton");
  Wait("MediaHandle.RecordImageViewerPanel");
  Screen("photo-viewer", kForm);
  Click("MediaHandle.AddPhotoButton");
  Wait("MediaHandle.CameraAndGalleryPanel");
  Screen("photo-chooser", kForm);
  Click("Trips.CreateReceiptButton");
  Wait("Trips.ReceiptPanel");
  Screen("receipt", kForm);
  Click("Trips.DeleteRecordButton");
  Wait("Trips.DeleteConfirmPanel");
  Screen("delete-question", kForm);
  EXPECT_EQ(run.app().salat().GetAllTrips().ToVector().size(), 3u);
}

// A long month list and a long month, scrolled to their ends: the last row ends above the
// floating New entry button, and a month's rows have its name and figures above them.
TEST_P(ScreenAudit, TheEndsOfLongListsClearTheNewEntryButton) {
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  const DateTime now = run.app().clock().LocalNow();
  for (int back = 0; back < 14; ++back) {
    const int index = now.year * 12 + now.month - 1 - back;
    const TripEntry trip = ATrip(DateTime{index / 12, index % 12 + 1, 3})
                               .Details("Harbour to depot")
                               .From("09:00", "10:00")
                               .Minutes(60)
                               .Fare(360);
    for (int i = 0; i < (back == 0 ? 12 : 1); ++i) {
      TripEntry fresh = trip;  // a new entry each time, never an edit of the last
      run.app().salat().InsertOrUpdateTrip(fresh);
    }
  }
  Call("Trips.LoadTripDataNew");
  auto expectEndClear = [&](const char* screen) {
    ASSERT_TRUE(ListSettled(run));
    run.Settle();
    int last = 0;
    while (run.Item(QString("Trips.TripsTransform[%1]").arg(last + 1))) ++last;
    const QRectF row = SceneRect(qPrintable(QString("Trips.TripsTransform[%1]").arg(last)));
    EXPECT_LE(row.bottom(), SceneRect("Trips.NewEntry").top()) << screen;
  };
  Click("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[11].Amount"); }));
  expectEndClear("history-long-month");
  EXPECT_TRUE(run.Shown("Trips.MonthTitleText"));
  if (!Dhivehi()) {
    EXPECT_EQ(run.TextOf("Trips.MonthFiguresText").left(9), "12 trips ");
  }
  Screen("history-long-month");
  Click("Trips.ShowAllTripsButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[13].CardButton"); }));
  expectEndClear("history-long-months");
  EXPECT_FALSE(run.Shown("Trips.MonthTitleText"));
  Screen("history-long-months");
}

TEST_P(ScreenAudit, TheQueuePage) {
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  Click("MainScript.VuvuvTabBtn");
  Wait("MainScript.VuvuvPanel");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.LorryListTransform[0]"); }));
  Screen("queue");
  Click("MainScript.LorryListTransform[0].RowButton");
  Wait("MainScript.VehicleInfoPanel");
  Screen("vehicle-sheet", "MainScript.VuvuvPanel");
  run.Tap("QueuePage.pickupsTab");
  run.Settle();
  Screen("queue-pickups", kHome, "MainScript.VuvuvPanel");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenAudit,
                         ::testing::Values(Language::English, Language::Dhivehi),
                         [](const ::testing::TestParamInfo<Language>& language) {
                           return language.param == Language::Dhivehi ? "Dhivehi" : "English";
                         });

}  // namespace
}  // namespace kelvaro::test
