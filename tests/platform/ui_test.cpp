// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/operations.h"

namespace kelvaro {
namespace {

TEST(UiModel, VisibilityAndInteractabilityFollowTheEnclosingPanels) {
  UiRegistry ui;
  auto& panel = ui.Add<Panel>("MainScript", "LoginPanel");
  auto& button = ui.Add<Button>("MainScript", "ProceedBtn", &panel);
  EXPECT_TRUE(button.VisibleInTree());
  panel.SetVisible(false);
  EXPECT_FALSE(button.VisibleInTree());
  // The element's own flag stays true while a hidden panel hides it, so showing the panel again
  // brings it back without touching the button.
  EXPECT_TRUE(button.visible());
  panel.SetVisible(true);
  button.SetInteractable(false);
  EXPECT_TRUE(button.VisibleInTree());
  EXPECT_FALSE(button.InteractableInTree());
  button.SetInteractable(true);
  // A panel that does not block touches makes its children unusable, though they remain visible.
  panel.SetBlocksTouches(false);
  EXPECT_FALSE(button.InteractableInTree());
}

TEST(UiModel, CodeChangesRunChangeHandlersOnlyWhenTheValueChanges) {
  UiRegistry ui;
  auto& input = ui.Add<Input>("Trips", "TripNameInput");
  auto& slider = ui.Add<Slider>("SalatMv", "SalatAdjuster");
  // The last argument limits the slider to whole numbers, so 4.4 becomes 4 below, while 40 is
  // clamped to the upper bound of 10.
  slider.SetRange(-10, 10, true);
  int changes = 0, ends = 0, slides = 0;
  input.OnChanged([&](const std::string&) { ++changes; });
  input.OnEndEdit([&](const std::string&) { ++ends; });
  slider.OnChanged([&](float) { ++slides; });
  input.SetText("Port");
  input.SetText("Port");
  input.SetTextWithoutNotify("Other");
  // Of the three writes, the first counts; the second repeats the same text and the third asks for
  // no notification. None of them ends the edit.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ends, 0);
  input.EndEdit();
  EXPECT_EQ(ends, 1);
  slider.SetValue(0);  // already 0
  slider.SetValue(4.4f);
  EXPECT_EQ(slides, 1);
  EXPECT_EQ(slider.value(), 4);
  slider.SetValue(40);
  EXPECT_EQ(slider.value(), 10);
}

TEST(UiModel, RegistryFindsRowsAndTheirItemsByPath) {
  UiRegistry ui;
  auto& list = ui.Add<ListContainer>("Trips", "TripsTransform");
  list.AddRow("TripRow").Add<Text>("Details").SetText("first");
  list.AddRow("TripRow").Add<Text>("Details").SetText("second");
  // A row is addressed by its zero-based position in brackets, then the item's name. An index past
  // the end, an unknown name or a non-numeric index gives null instead of an exception.
  auto* details = ui.Get<Text>("Trips.TripsTransform[1].Details");
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->text(), "second");
  EXPECT_EQ(ui.Find("Trips.TripsTransform[2].Details"), nullptr);
  EXPECT_EQ(ui.Find("Trips.Missing"), nullptr);
  EXPECT_EQ(ui.Find("Trips.TripsTransform[x]"), nullptr);

  std::vector<std::string> paths;
  ui.ForEach([&](const std::string& path, Element&) { paths.push_back(path); });
  // The walk goes depth first: a list comes before its rows, and each row before its own items.
  EXPECT_EQ(paths,
            (std::vector<std::string>{"Trips.TripsTransform", "Trips.TripsTransform[0]",
                                      "Trips.TripsTransform[0].Details", "Trips.TripsTransform[1]",
                                      "Trips.TripsTransform[1].Details"}));
}

TEST(UiModel, ObserversSeeEveryPropertyChange) {
  UiRegistry ui;
  auto& text = ui.Add<Text>("MainScript", "NotificationText");
  std::vector<std::string> seen;
  int token = text.Listen([&](Element&, const std::string& p) { seen.push_back(p); });
  text.SetText("Success");
  text.SetVisible(false);
  text.Unlisten(token);
  text.SetText("Other");
  // "Other" was set after Unlisten, so it is absent here, while Describe reads the current state
  // and does show it.
  EXPECT_EQ(seen, (std::vector<std::string>{"text", "visible"}));
  EXPECT_EQ(text.Describe()["text"], "Other");
  EXPECT_EQ(text.Describe()["kind"], "text");
}

// Listeners that leave or join while an element notifies: one removed by an earlier listener
// is not called, one added meanwhile (even into a freed slot) hears only later changes, and a
// removed token stays removed.
TEST(UiModel, ListenersMayComeAndGoWhileAChangeIsReported) {
  Text text("Status");
  std::vector<std::string> seen;
  int second = 0;
  int added = 0;
  const int first = text.Listen([&](Element&, const std::string& p) {
    seen.push_back("first " + p);
    if (second) text.Unlisten(std::exchange(second, 0));
    if (!added)
      added = text.Listen([&](Element&, const std::string& q) { seen.push_back("added " + q); });
  });
  second = text.Listen([&](Element&, const std::string& p) { seen.push_back("second " + p); });
  text.SetText("a");
  EXPECT_EQ(seen, (std::vector<std::string>{"first text"}));
  EXPECT_EQ(text.listenerCount(), 2u);

  seen.clear();
  text.SetVisible(false);
  EXPECT_EQ(seen, (std::vector<std::string>{"first visible", "added visible"}));
  text.Unlisten(first);
  text.Unlisten(first);
  text.Unlisten(added);
  EXPECT_EQ(text.listenerCount(), 0u);
  seen.clear();
  text.SetText("b");
  EXPECT_TRUE(seen.empty());
}

// A list tells its row listeners of each change while the rows are as the change says: rows
// about to be removed are still there, inserted ones already are; a removal before other rows
// says those moved.
TEST(UiModel, AListReportsInsertedRemovedAndMovedRows) {
  ListContainer list("TripsTransform");
  std::vector<std::string> seen;
  const int token = list.ListenRows([&](const RowsChange& c) {
    static const char* kinds[] = {"about to insert", "inserted", "about to remove", "removed",
                                  "moved"};
    seen.push_back(std::string(kinds[c.kind]) + " " + std::to_string(c.first) + "+" +
                   std::to_string(c.count) + " of " + std::to_string(list.size()));
  });
  list.AddRow("TripRow");
  list.AddRow("TripRow");
  list.AddRow("TripRow");
  list.RemoveRow(0);
  list.RemoveRow(1);
  list.AddRow("TripRow");
  list.Clear();
  list.Clear();
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "about to insert 0+1 of 0", "inserted 0+1 of 1", "about to insert 1+1 of 1",
                      "inserted 1+1 of 2", "about to insert 2+1 of 2", "inserted 2+1 of 3",
                      "about to remove 0+1 of 3", "removed 0+1 of 2", "moved 0+2 of 2",
                      "about to remove 1+1 of 2", "removed 1+1 of 1", "about to insert 1+1 of 1",
                      "inserted 1+1 of 2", "about to remove 0+2 of 2", "removed 0+2 of 0"}));
  list.UnlistenRows(token);
  list.AddRow("TripRow");
  EXPECT_EQ(seen.size(), 15u);
}

TEST(UiModel, EachPathNamesTheClassThatCreatedIt) {
  UiRegistry ui;
  auto& view = ui.Add<Panel>("Trips", "ViewPanel");
  // The last argument names the creator when it differs from the scope in the path. Rows added
  // later take over the list's creator; without the argument, the scope itself counts as owner.
  auto& list = ui.Add<ListContainer>("Trips", "TripsTransform", &view, "TripHistory");
  list.AddRow("TripRow");
  // Found again rather than made: the first creator stays the owner.
  ui.Ensure<Panel>("Trips", "ViewPanel", nullptr, "TripHistory");
  EXPECT_EQ(ui.OwnerOf("Trips.ViewPanel"), "Trips");
  EXPECT_EQ(ui.OwnerOf("Trips.TripsTransform"), "TripHistory");
  EXPECT_EQ(ui.OwnerOf("Trips.TripsTransform[0]"), "TripHistory");
  EXPECT_EQ(ui.OwnerOf("Trips.Nothing"), "");
}

TEST(Operations, ANameRegisteredTwiceIsRefusedAndTheFirstStays) {
  Operations ops;
  int first = 0;
  ops.Add("Trips.CalculateTrip", [&] { ++first; });
  EXPECT_THROW(ops.Add("Trips.CalculateTrip", [] {}), std::logic_error);
  (*ops.Find("Trips.CalculateTrip"))({});
  // The refused handler is empty, so a count of 1 proves that the first one is still the one
  // stored.
  EXPECT_EQ(first, 1);
}

TEST(Operations, ArgumentsReadAlikeEverywhere) {
  const OperationArgs args = {"on", "maybe"};
  EXPECT_TRUE(BoolArg(args, 0, "isOn"));
  EXPECT_THROW(BoolArg(args, 1, "isOn"), std::invalid_argument);
  // EXPECT_THROW would not give access to the message, hence the explicit try. Index 2 is one past
  // the two arguments, and ADD_FAILURE catches the case where nothing is thrown.
  try {
    Arg(args, 2, "end time");
    ADD_FAILURE() << "a missing argument was read";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "missing argument: end time");
  }
}

}  // namespace
}  // namespace kelvaro
