// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge between QML and the screen-element model, on a small model of its own and small
// QML scenes that bind to it as the app's screens do.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSignalSpy>
#include <memory>

#include "ui_bridge.h"

namespace kelvaro {
namespace {

// Each test builds a small model in ui_ (or ops_), loads a scene that looks elements up through
// Ui, then changes one side and reads the other. No window is shown and no event loop runs, so a
// test that needs layout or deferred deletes must ask for them itself.
class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() : bridge_(ui_, ops_) {}

  // Loads a scene (the body of an Item that imports the app's module) and keeps it.
  QObject* Load(const QString& body) {
    // The component is kept in the fixture beside the root it creates, so errorString() can still
    // be read after create() has failed.
    component_ = std::make_unique<QQmlComponent>(&engine_);
    component_->setData(
        ("import QtQuick\nimport QtQuick.Controls\nimport Kelvaro\nItem {\n" + body + "\n}\n")
            .toUtf8(),
        QUrl("qrc:/kelvaro-tests/scene.qml"));
    // These are EXPECTs because a fatal gtest assertion cannot be used in a function that returns
    // a value. After a failure Load still returns, with a null root, and the test goes on.
    EXPECT_TRUE(component_->isReady()) << component_->errorString().toStdString();
    root_.reset(component_->create());
    EXPECT_TRUE(root_) << component_->errorString().toStdString();
    return root_.get();
  }
  // Evaluates the expression once with the scene's root as its scope, so the properties and
  // functions a scene declares can be named directly. The call is not free of effects:
  // Read("button.click()") really clicks, once per call. A script error fails the test here, so a
  // refused write or click has to be refused without throwing.
  QVariant Read(const QString& expression) {
    QQmlExpression expr(engine_.rootContext(), root_.get(), expression);
    QVariant v = expr.evaluate();
    EXPECT_FALSE(expr.hasError()) << expr.error().toString().toStdString();
    return v;
  }
  // An expression holds one value, so the statements are wrapped in a function called on the spot;
  // that lets several, split by semicolons, run in one go.
  void Run(const QString& statement) { Read("(function(){ " + statement + " })()"); }

  // The order of these members matters. They are built from the top down, so ui_ and ops_ exist
  // when bridge_ is given them, and destroyed from the bottom up, so the scene goes before its
  // engine, and the engine before the bridge and the model.
  UiRegistry ui_;
  Operations ops_;
  UiBridge bridge_;
  QQmlEngine engine_;
  std::unique_ptr<QQmlComponent> component_;
  std::unique_ptr<QObject> root_;
};

TEST_F(BridgeTest, BindingsFollowTheModelAndTheVisibilityOfEnclosingPanels) {
  auto& panel = ui_.Add<Panel>("MainScript", "LoginPanel");
  auto& status = ui_.Add<Text>("MainScript", "LoginStatusText", &panel);
  auto& proceed = ui_.Add<Button>("MainScript", "ProceedBtn", &panel);
  status.SetText("Enter your Telegram ID to continue");
  Load(R"(
    readonly property var status: Ui.element("MainScript.LoginStatusText")
    readonly property var proceed: Ui.element("MainScript.ProceedBtn")
    Label {
      objectName: "label"; text: status.text; visible: status.visible
      color: status.state === "error" ? "red" : "black"
    }
    Button { objectName: "button"; enabled: proceed.interactable; visible: proceed.visible }
  )");
  auto* label = root_->findChild<QObject*>("label");
  auto* button = root_->findChild<QObject*>("button");
  EXPECT_EQ(label->property("text").toString(), "Enter your Telegram ID to continue");
  EXPECT_EQ(Read("status.kind").toString(), "text");

  status.SetText("Checking Database, please wait!");
  // New text alone leaves the state as it was: the colour turns red only at SetState and black
  // again once the state is empty.
  EXPECT_EQ(label->property("color").value<QColor>(), QColor(Qt::black));
  status.SetState("error");
  EXPECT_EQ(label->property("text").toString(), "Checking Database, please wait!");
  EXPECT_EQ(Read("status.state").toString(), "error");
  EXPECT_EQ(label->property("color").value<QColor>(), QColor(Qt::red));
  status.SetState("");
  EXPECT_EQ(label->property("color").value<QColor>(), QColor(Qt::black));

  proceed.SetInteractable(false);
  EXPECT_FALSE(button->property("enabled").toBool());
  proceed.SetInteractable(true);
  // The button's own flag is still on here. What QML reads as interactable also depends on the
  // enclosing panel, so the button is disabled while the panel does not take touches.
  panel.SetBlocksTouches(false);
  EXPECT_FALSE(button->property("enabled").toBool());
  panel.SetBlocksTouches(true);
  EXPECT_TRUE(button->property("enabled").toBool());

  // A hidden panel hides what it holds, though their own flags stay on.
  panel.SetVisible(false);
  EXPECT_FALSE(Read("status.visible").toBool());
  EXPECT_FALSE(Read("proceed.visible").toBool());
  panel.SetVisible(true);
  EXPECT_TRUE(Read("status.visible").toBool());
  EXPECT_TRUE(bridge_.unknownPaths().isEmpty());
}

TEST_F(BridgeTest, WritesFromQmlReachInputsTogglesSlidersAndScrollViews) {
  auto& input = ui_.Add<Input>("MainScript", "TelegramIdInput");
  auto& toggle = ui_.Add<Toggle>("UserUPdate", "PushToggle");
  auto& slider = ui_.Add<Slider>("SalatMv", "SalatAdjuster");
  auto& scroll = ui_.Add<ScrollView>("Trips", "TripsScroll");
  auto& status = ui_.Add<Text>("MainScript", "LoginStatusText");
  // This range is what turns the 14.6 written below into 10, both in the model and in what QML
  // reads back.
  slider.SetRange(-10, 10, true);
  std::vector<std::string> changes, ends;
  input.OnChanged([&](const std::string& t) { changes.push_back(t); });
  input.OnEndEdit([&](const std::string& t) { ends.push_back(t); });
  Load(R"(
    readonly property var input: Ui.element("MainScript.TelegramIdInput")
    readonly property var toggle: Ui.element("UserUPdate.PushToggle")
    readonly property var slider: Ui.element("SalatMv.SalatAdjuster")
    readonly property var scroll: Ui.element("Trips.TripsScroll")
    readonly property var status: Ui.element("MainScript.LoginStatusText")
    TextField { objectName: "field"; text: input.text; onTextEdited: input.text = text }
  )");

  // Two writes give two change calls, 318 and then 3185, while endEdit reports once, with the text
  // as it stands at the end.
  Run("input.text = '318'; input.text = '3185'; input.endEdit();");
  EXPECT_EQ(input.text(), "3185");
  EXPECT_EQ(changes, (std::vector<std::string>{"318", "3185"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"3185"}));

  // A change handler that rewrites the text: the field shows the model's text.
  input.OnChanged([&](const std::string& t) {
    // This runs inside the write from QML, so the model's text is already different from the
    // written one when the write returns. The bag and the field bound to it must both show the
    // empty text, not "bad".
    if (t == "bad") input.SetTextWithoutNotify("");
  });
  Run("input.text = 'bad'");
  EXPECT_EQ(Read("input.text").toString(), "");
  EXPECT_EQ(root_->findChild<QObject*>("field")->property("text").toString(), "");

  Run("toggle.isOn = true; slider.value = 14.6; scroll.position = 0.25;");
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(slider.value(), 10);
  EXPECT_EQ(Read("slider.value").toDouble(), 10);
  EXPECT_FLOAT_EQ(scroll.position(), 0.25f);

  // Locked controls and read-only keys keep the model's values.
  input.SetInteractable(false);
  // A locked input drops the end of the edit as well as the text: ends still holds the single
  // entry from before.
  Run("input.text = 'typed while locked'; input.endEdit();");
  EXPECT_EQ(input.text(), "");
  EXPECT_EQ(Read("input.text").toString(), "");
  EXPECT_EQ(ends.size(), 1u);
  status.SetText("kept");
  // A Text's text and an element's visible flag belong to the model. Assigning them raises no
  // error, which Run would report, and the next read gives the model's value again.
  Run("status.text = 'changed from QML'; input.visible = false;");
  EXPECT_EQ(status.text(), "kept");
  EXPECT_EQ(Read("status.text").toString(), "kept");
  EXPECT_TRUE(Read("input.visible").toBool());
}

TEST_F(BridgeTest, TapsReachOnlyVisibleUnlockedButtons) {
  auto& panel = ui_.Add<Panel>("MainScript", "LoginPanel");
  auto& button = ui_.Add<Button>("MainScript", "SignInBtn", &panel);
  ui_.Add<Text>("MainScript", "NameText");
  int clicks = 0;
  button.OnClick([&] { ++clicks; });
  Load(R"(
    readonly property var button: Ui.element("MainScript.SignInBtn")
    readonly property var name: Ui.element("MainScript.NameText")
  )");
  EXPECT_TRUE(Read("button.click()").toBool());
  button.SetVisible(false);
  EXPECT_FALSE(Read("button.click()").toBool());
  button.SetVisible(true);
  button.SetInteractable(false);
  EXPECT_FALSE(Read("button.click()").toBool());
  button.SetInteractable(true);
  panel.SetVisible(false);
  EXPECT_FALSE(Read("button.click()").toBool());
  // This element is visible and lies in no panel, but it is a Text, so there is nothing to click.
  // Of the five click() calls in this test only the first one counts.
  EXPECT_FALSE(Read("name.click()").toBool());
  EXPECT_EQ(clicks, 1);
}

// A row's bags follow the row's elements while it stands; a bag asked for before its row is
// made follows it once it is. When the row or one before it goes, its bags go too: they show
// nothing, the bridge no longer counts them, and asking by path again finds the row that stands
// there now.
TEST_F(BridgeTest, RowBagsFollowTheirRowsAndAreReleasedWithThem) {
  auto& list = ui_.Add<ListContainer>("Trips", "TripsTransform");
  // The list is still empty when the scene asks for row 1. The property is writable because a bag,
  // once let go, does not come back to life: ask() has to look the path up again and store the new
  // one.
  Load(R"(
    property var details: Ui.element("Trips.TripsTransform[1].Details")
    readonly property var list: Ui.element("Trips.TripsTransform")
    function ask() { details = Ui.element("Trips.TripsTransform[1].Details") }
  )");
  EXPECT_FALSE(Read("details.exists").toBool());
  EXPECT_EQ(Read("details.text").toString(), "");

  list.AddRow("TripRow").Add<Text>("Details").SetText("first");
  list.AddRow("TripRow").Add<Text>("Details").SetText("second");
  // The third row is there for the removal below: once row 0 is gone the path with index 1 means
  // "third" instead of "second".
  list.AddRow("TripRow").Add<Text>("Details").SetText("third");
  EXPECT_TRUE(Read("details.exists").toBool());
  EXPECT_EQ(Read("details.text").toString(), "second");
  EXPECT_EQ(Read("list.rows").toInt(), 3);
  list.row(1).Get<Text>("Details")->SetText("second, edited");
  list.row(1).SetVisible(false);
  EXPECT_EQ(Read("details.text").toString(), "second, edited");
  EXPECT_FALSE(Read("details.visible").toBool());
  // Kept for comparison, so the test does not depend on how many bags the scene needs in all.
  // Losing the row's bag gives one less, ask() adds one again, and Clear() takes it away.
  const size_t withRow = bridge_.bagCount();
  // A QPointer turns null when its object is destroyed, which is how the test sees the bag being
  // freed later on.
  const QPointer<QObject> old = Read("details").value<QObject*>();

  // Removing the row before it moves the path on to the next row: the old bag is let go.
  list.RemoveRow(0);
  EXPECT_FALSE(Read("details.exists").toBool());
  EXPECT_EQ(Read("details.text").toString(), "");
  EXPECT_EQ(bridge_.bagCount(), withRow - 1);
  Run("ask()");
  EXPECT_EQ(Read("details.text").toString(), "third");
  // Nothing holds the old bag now: the collector frees it.
  engine_.collectGarbage();
  // The collector hands the object over for deferred deletion, and without a running event loop
  // that is carried out only when the posted events are sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());

  list.Clear();
  EXPECT_EQ(Read("list.rows").toInt(), 0);
  EXPECT_EQ(Read("details.text").toString(), "");
  EXPECT_EQ(bridge_.bagCount(), withRow - 1);
  list.AddRow("TripRow").Add<Text>("Details").SetText("again");
  list.AddRow("TripRow").Add<Text>("Details").SetText("again, second");
  // A row stands at index 1 again, but the bag in details was let go with the earlier row and
  // stays empty. Only a bag that has not yet had a row waits for one.
  EXPECT_EQ(Read("details.text").toString(), "");
  Run("ask()");
  EXPECT_EQ(Read("details.text").toString(), "again, second");
}

// A view's delegates hang in its content item, not under their QObject parents.
QQuickItem* Delegate(QQuickItem* view, const QString& name) {
  auto* content = view->property("contentItem").value<QQuickItem*>();
  // Matches on objectName, which the scenes bind to rowPath, so the answer is the delegate that
  // stands at that path now. Null means that the view has made no such delegate.
  for (QQuickItem* item : content ? content->childItems() : QList<QQuickItem*>())
    if (item->objectName() == name) return item;
  return nullptr;
}

// The list's item model reports each row made and removed, and rows that moved, and never
// resets: a view keeps the delegates of rows that stay while rows arrive.
TEST_F(BridgeTest, TheListModelReportsRowsAndAViewKeepsItsDelegates) {
  auto& list = ui_.Add<ListContainer>("Trips", "TripsTransform");
  list.AddRow("MonthCard").Add<Text>("MonthYear").SetText("July 2024");
  // The view is 2000 high so that the handful of rows used here all get delegates at once. The
  // count test in monthList keeps rowTypeAt from being asked about an empty list.
  Load(R"(
    readonly property var rows: Ui.rows("Trips.TripsTransform")
    readonly property bool monthList: rows.count > 0 && rows.rowTypeAt(0) === "MonthCard"
    ListView {
      objectName: "view"
      width: 200; height: 2000
      model: rows
      delegate: Label {
        required property string rowPath
        required property string rowType
        objectName: rowPath
        text: rowType + " " + Ui.element(rowPath + ".Details").text
      }
    }
  )");
  auto* model = bridge_.rows("Trips.TripsTransform");
  // QML and C++ must get the same model object, or the spies below would watch a different one
  // from the view's.
  ASSERT_EQ(model, Read("rows").value<QObject*>());
  EXPECT_TRUE(Read("monthList").toBool());
  auto* view = root_->findChild<QQuickItem*>("view");
  ASSERT_NE(view, nullptr);

  // The spies start after the month card was added, so its insertion is not counted, but its
  // removal by Clear() is.
  QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(model, &QAbstractItemModel::modelReset);
  list.Clear();
  EXPECT_FALSE(Read("monthList").toBool());
  for (int i = 0; i < 5; ++i)
    list.AddRow("TripRow").Add<Text>("Details").SetText("trip " + std::to_string(i));
  EXPECT_FALSE(Read("monthList").toBool());
  QCoreApplication::processEvents();
  // A view lays out its delegates lazily, when its window next polishes it, and this one has no
  // window. The call goes by name because the ListView class is not part of Qt's public C++ API.
  QMetaObject::invokeMethod(view, "forceLayout");
  auto* third = Delegate(view, "Trips.TripsTransform[2]");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->property("text").toString(), "TripRow trip 2");

  // More rows arrive: the delegates already made stay.
  const QPointer<QQuickItem> kept = third;
  list.AddRow("TripRow").Add<Text>("Details").SetText("trip 5");
  QMetaObject::invokeMethod(view, "forceLayout");
  // If the delegate had been destroyed and made anew, kept would be null, even if the new one had
  // the same path and text.
  EXPECT_EQ(kept.data(), Delegate(view, "Trips.TripsTransform[2]"));
  EXPECT_EQ(view->property("count").toInt(), 6);

  // A row removed before others: they move up and their paths say so.
  list.RemoveRow(1);
  QMetaObject::invokeMethod(view, "forceLayout");
  // Carries out the deletion of the removed row's delegate, so that the lookups below deal with
  // the rows that stay.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(model->rowCount(), 5);
  EXPECT_EQ(model->data(model->index(1), ElementListModel::RowPathRole).toString(),
            "Trips.TripsTransform[1]");
  EXPECT_EQ(Delegate(view, "Trips.TripsTransform[1]")->property("text").toString(),
            "TripRow trip 2");

  EXPECT_EQ(reset.count(), 0);
  ASSERT_EQ(inserted.count(), 6);
  // Argument 1 of the signal is the first row inserted: 0 to 4 for the five trips, then 5 for the
  // one added later, each reported on its own.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(inserted[i][1].toInt(), i) << i;
  ASSERT_EQ(removed.count(), 2);
  EXPECT_EQ(removed[0][1].toInt(), 0);  // the month card, first..last
  EXPECT_EQ(removed[0][2].toInt(), 0);
  EXPECT_EQ(removed[1][1].toInt(), 1);
  // Removing row 1 of six leaves five, and the four behind it move up. Their new paths are
  // reported in one change covering rows 1 to 4.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
  EXPECT_EQ(changed[0][1].toModelIndex().row(), 4);
}

// A long list scrolled through keeps bags only for the rows its delegates show: a row's bags
// go with its last delegate, and a delegate made for the row again follows the model afresh.
TEST_F(BridgeTest, RowBagsGoWithTheirLastDelegate) {
  auto& list = ui_.Add<ListContainer>("Trips", "TripsTransform");
  for (int i = 0; i < 200; ++i)
    list.AddRow("TripRow").Add<Text>("Details").SetText("trip " + std::to_string(i));
  // Holding and releasing must balance for each delegate. The path is copied into heldPath when it
  // is held, so the release names that same row even if rowPath has changed since.
  Load(R"(
    ListView {
      objectName: "view"
      width: 200; height: 100
      model: Ui.rows("Trips.TripsTransform")
      delegate: Item {
        required property string rowPath
        property string heldPath: ""
        Component.onCompleted: { Ui.holdRow(rowPath); heldPath = rowPath }
        Component.onDestruction: Ui.releaseRow(heldPath)
        objectName: rowPath
        width: 200; height: 20
        property string text: Ui.element(rowPath + ".Details").text
      }
    }
  )");
  auto* view = root_->findChild<QQuickItem*>("view");
  ASSERT_NE(view, nullptr);
  // The order matters: layout drops the delegates that scrolled away, sending the deferred deletes
  // runs their onDestruction and so releaseRow, and only then is the bag count worth reading.
  auto settle = [&] {
    QMetaObject::invokeMethod(view, "forceLayout");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  };
  settle();
  const size_t atTop = bridge_.bagCount();
  ASSERT_NE(Delegate(view, "Trips.TripsTransform[0]"), nullptr);
  // The view shows 100 / 20 = 5 rows, and each step of 50 moves half a view, so no row is jumped
  // over on the way down.
  for (int y = 0; y <= 200 * 20; y += 50) {
    view->setProperty("contentY", y);
    settle();
  }
  ASSERT_NE(Delegate(view, "Trips.TripsTransform[199]"), nullptr);
  // The margin is one view's worth of rows. Bags kept for every row passed would add up to nearly
  // 200.
  EXPECT_LE(bridge_.bagCount(), atTop + 5);

  view->setProperty("contentY", 0);
  settle();
  auto* first = Delegate(view, "Trips.TripsTransform[0]");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->property("text").toString(), "trip 0");
  // The edit shows that the bag made for the returning row is tied to the model, and did not just
  // read the text once.
  list.row(0).Get<Text>("Details")->SetText("trip 0, edited");
  EXPECT_EQ(first->property("text").toString(), "trip 0, edited");
}

TEST_F(BridgeTest, MisspeltPathsAreReported) {
  ui_.Add<Panel>("MainScript", "MainPanel");
  Load(R"(
    readonly property var panel: Ui.element("MainScript.MainPanel")
    readonly property var typo: Ui.element("MainScript.MainPanle")
    readonly property var row: Ui.element("Trips.TripsTransform[0].Details")
  )");
  EXPECT_FALSE(Read("typo.exists").toBool());
  // The row path is not listed although its list is missing from the model too: a row may be made
  // later, so an absent one is no misspelling.
  EXPECT_EQ(bridge_.unknownPaths(), QStringList{"MainScript.MainPanle"});
}

TEST_F(BridgeTest, OperationsRunByNameAndUnknownOrFailingOnesAnswerFalse) {
  int backs = 0;
  ops_.Add("Trips.GoBack", [&] { ++backs; });
  ops_.Add("Trips.Broken",
           [](const OperationArgs&) -> nlohmann::json { throw std::runtime_error("broken"); });
  Load("function run(name) { return Ui.call(name) }");
  EXPECT_TRUE(Read("run(\"Trips.GoBack\")").toBool());
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(Read("run(\"Trips.GoBak\")").toBool());
  EXPECT_FALSE(Read("run(\"Trips.Broken\")").toBool());
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace kelvaro
