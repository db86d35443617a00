// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_script.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell_fixture.h"
#include "support/test_support.h"

namespace kelvaro::test {
namespace {

using Strings = std::vector<std::string>;

// Drives the shell through its controls and methods, then reads what became visible, which texts
// were set, which haptics played, which hand-overs ran and how many requests are in flight. Time
// passes when a test calls RunFor or Settle, so a request started by a tap is still in flight
// right after it. TakeHaptics and the hooks' Take return what was recorded since the last call and
// empty the record, so each check covers only the steps since the previous take. The tests go from
// banners and page switches to the driver card, the refresh, closing panels and operations called
// by name.
struct Banner : ShellTest {
  bool shown() const { return shell.NotificationPanel.visible(); }
};

TEST_F(Banner, ShowsAtOnceAndHidesItselfAfterThreeSeconds) {
  shell.ShowNotification("Success", "Saved");
  EXPECT_TRUE(shown());
  EXPECT_EQ(shell.NotificationText.text(), "Success");
  EXPECT_EQ(shell.NotificationMessage.text(), "Saved");
  EXPECT_EQ(env.TakeHaptics(), Strings{"medium"});
  // The checks at 2.95 and 3.05 seconds stand on either side of the three-second hide, so neither
  // depends on the exact frame it falls in.
  env.RunFor(2.95);
  EXPECT_TRUE(shown());
  EXPECT_TRUE(env.TakeHaptics().empty());
  env.RunFor(0.1);
  EXPECT_FALSE(shown());
  EXPECT_EQ(env.TakeHaptics(), Strings{"light"});
}

// Each call schedules its own hide and leaves earlier ones in place. The hides here fall due at 3
// and 4 seconds, so the second banner shows for two seconds instead of three.
TEST_F(Banner, SecondBannerReplacesTheFirstAndTheFirstHideStillComesDue) {
  shell.ShowNotification("First", "one");
  env.RunFor(1);
  shell.ShowNotification("Second", "two");
  EXPECT_EQ(shell.NotificationText.text(), "Second");
  EXPECT_EQ(shell.NotificationMessage.text(), "two");
  EXPECT_EQ(env.TakeHaptics(), (Strings{"medium", "medium"}));

  env.RunFor(1.95);  // t = 2.95
  EXPECT_TRUE(shown());
  env.RunFor(0.1);  // t = 3.05: the first call's hide hides the second banner too
  EXPECT_FALSE(shown());
  EXPECT_EQ(env.TakeHaptics(), Strings{"light"});
  env.RunFor(1);  // t = 4.05: the second hide plays its haptic on the hidden panel
  EXPECT_FALSE(shown());
  EXPECT_EQ(env.TakeHaptics(), Strings{"light"});
  env.RunFor(5);
  EXPECT_TRUE(env.TakeHaptics().empty());
}

// The first hide would come due at 3 seconds, but the close at 2 seconds cancels it. The second
// banner, shown at 2, is therefore still up at 4.95 and gone at 5.05.
TEST_F(Banner, CloseCancelsPendingHidesSoANewBannerStaysItsFullTime) {
  shell.ShowNotification("First", "one");
  env.RunFor(2);
  shell.NotificationCloseBtn.Click();
  EXPECT_FALSE(shown());
  // Drops the haptics of the first banner and its closing, so that the last check sees the second
  // banner's alone.
  env.TakeHaptics();
  shell.ShowNotification("Second", "two");
  env.RunFor(2.95);  // past the first banner's 3 seconds
  EXPECT_TRUE(shown());
  env.RunFor(0.1);
  EXPECT_FALSE(shown());
  EXPECT_EQ(env.TakeHaptics(), (Strings{"medium", "light"}));
}

// One row per page switch: the page it starts from, what shows, what hides, which
// hand-over runs, whether the queue's fetch starts.
struct PageCase {
  const char* name;
  std::function<void(MainScript&)> open;
  // A function and not a panel, because the table of cases is built before any test has a shell to
  // take the panel from.
  Panel& (*from)(MainScript&);
  bool coverBefore;
  bool home, trips, vuvuv, cover;
  Strings then;
  bool fetches = false;
};
// GoogleTest finds this overload by the argument's type and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.name;
}

struct PageSwitch : ShellTest, ::testing::WithParamInterface<PageCase> {};

TEST_P(PageSwitch, ShowsItsPageRunsItsHandOverAndDoesNothingWhenAlreadyThere) {
  const PageCase& c = GetParam();
  shell.MainPanel.SetVisible(true);
  // Exactly one page is visible at the start, the one the case switches away from.
  for (Panel* p : {&shell.HomePagePanel, &shell.TripsPanel, &shell.VuvuvPanel})
    p->SetVisible(p == &c.from(shell));
  shell.VuvuvLoadingPanel.SetVisible(c.coverBefore);

  c.open(shell);
  EXPECT_EQ(shell.HomePagePanel.visible(), c.home);
  EXPECT_EQ(shell.TripsPanel.visible(), c.trips);
  EXPECT_EQ(shell.VuvuvPanel.visible(), c.vuvuv);
  EXPECT_EQ(shell.VuvuvLoadingPanel.visible(), c.cover);
  EXPECT_EQ(hooks.Take(), c.then);
  EXPECT_EQ(env.http->InFlight(), c.fetches ? 1u : 0u);
  EXPECT_EQ(env.TakeHaptics(), Strings{"light"});

  // Opening the page that already shows must do nothing. No time has passed, so the first fetch is
  // still in flight, and a repeated fetch would raise the count to 2.
  c.open(shell);
  EXPECT_TRUE(hooks.Take().empty());
  EXPECT_EQ(env.http->InFlight(), c.fetches ? 1u : 0u);
  EXPECT_TRUE(env.TakeHaptics().empty());
}

// The cases go through the buttons, so they also check that each control is wired to its page.
void TapHome(MainScript& s) {
  s.HomeTabBtn.Click();
}
void TapVuvuv(MainScript& s) {
  s.VuvuvTabBtn.Click();
}
void TapTrips(MainScript& s) {
  s.TripsTabBtn.Click();
}
void TapAllTrips(MainScript& s) {
  s.AllTripsBtn.Click();
}
Panel& HomePage(MainScript& s) {
  return s.HomePagePanel;
}
Panel& TripsPage(MainScript& s) {
  return s.TripsPanel;
}
Panel& VuvuvPage(MainScript& s) {
  return s.VuvuvPanel;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pages, PageSwitch, ::testing::Values(
    //       name        open         from       cover  home   trips  vuvuv  cover  hand-over  fetch
    // The home switch leaves the queue cover as it was.
    PageCase{"Home",     TapHome,     TripsPage, true,  true,  false, false, true,  {"CheckMemryTrip", "RefreshPrayerTimes"}},
    PageCase{"Vuvuv",    TapVuvuv,    HomePage,  false, false, false, true,  true,  {}, true},
    PageCase{"Trips",    TapTrips,    VuvuvPage, true,  false, true,  false, false, {"OpenCurrentMonthTrips"}},
    PageCase{"AllTrips", TapAllTrips, HomePage,  true,  false, true,  false, false, {"LoadtheTrips"}}),
    RowName());
// clang-format on

TEST_F(ShellTest, AllTripsDoesNothingWhileTheTripsPageShows) {
  // The page was opened for the current month, yet asking for all trips still does nothing: the
  // guard looks at which page shows, not at which list it holds.
  shell.OpenTripsPage();
  hooks.Take();
  env.TakeHaptics();
  shell.OpenAllTripsPage();
  EXPECT_TRUE(hooks.Take().empty());
  EXPECT_TRUE(env.TakeHaptics().empty());
}

struct DriverCardTest : ShellTest {
  // The vehicle type is "Lorry" for every code, which lets the tests show that the card's vehicle
  // text does not come from it.
  UserData Driver(int32_t shortCode, int32_t position) {
    UserData u;
    u.chat_id = 600000001;
    u.short_code = shortCode;
    u.position = position;
    u.vehicle_type = "Lorry";
    u.push = true;
    u.notify = false;
    return u;
  }
};

TEST_F(DriverCardTest, FillsEveryTextAndStartsTheVehicleLookup) {
  // The record has to be in place first, since SetupMainPanelStuff fills the card from foundUser.
  shell.foundUser = Driver(45, 3);
  shell.SetupMainPanelStuff();
  // The vehicle lookup is under way.
  EXPECT_EQ(env.http->InFlight(), 1u);
  EXPECT_EQ(shell.NameText.text(), "600000001");
  EXPECT_EQ(shell.PositionText.text(), "VUVUV #: 3");
  EXPECT_EQ(shell.ShortCodeText.text(), "CODE: 45");
  EXPECT_EQ(shell.VehicleText.text(), "VEHICLE: LORRY");
  // Each image marks a channel that is off: notify is false, so Telegram's shows, and push is
  // true, so the other stays hidden.
  EXPECT_TRUE(shell.TelegramDisabledImage.visible());
  EXPECT_FALSE(shell.PushDisabledImage.visible());
  // Three minutes ahead of the device clock (08:00:00), in the culture's general form.
  EXPECT_EQ(shell.LastUpdatedText.text(), "Last updated: 3/10/2024 8:03:00 AM");
  EXPECT_FALSE(shell.NotificationPanel.visible());
}

TEST_F(DriverCardTest, PositionUsesTheEarlierVehicleRecordOnlyWithoutAQueuePlace) {
  shell.foundUser = Driver(287, 0);
  shell.SetupMainPanelStuff();
  EXPECT_EQ(shell.PositionText.text(), "N/A");
  // Code 287 decides this text, although the record's vehicle type says "Lorry".
  EXPECT_EQ(shell.VehicleText.text(), "VEHICLE: PICKUP");

  VehicleOnDatabase v;
  v.short_code = 287;  // the lookup is by the driver's code
  v.current_status = "Called";
  // Set by hand as if an earlier lookup had answered. The test lets no time pass, so no real
  // answer can replace it.
  shell.FoundUserVehicle = v;
  shell.SetupMainPanelStuff();
  EXPECT_EQ(shell.PositionText.text(), "ON TRIP");

  shell.FoundUserVehicle->current_status = "assigned";  // no exact match: left as it was
  // A marker text shows that the next call leaves the position alone, rather than writing the same
  // words again.
  shell.PositionText.SetText("...");
  shell.SetupMainPanelStuff();
  EXPECT_EQ(shell.PositionText.text(), "...");

  // Another driver's vehicle record is not this driver's: it goes, with the card's texts.
  shell.VehicleNumber.SetText("P-4217\nAhmed Shiyam");
  // Code 315 does not match the stored vehicle's 287, so that record is dropped before the
  // position is worked out, which gives "N/A" instead of "ON TRIP".
  shell.foundUser = Driver(315, 0);
  shell.SetupMainPanelStuff();
  EXPECT_FALSE(shell.FoundUserVehicle);
  EXPECT_EQ(shell.PositionText.text(), "N/A");
  EXPECT_EQ(shell.VehicleNumber.text(), "");
}

// The missing type raises a warning but does not end the set-up: the texts and both images are
// still filled, and the vehicle text comes from code 7.
TEST_F(DriverCardTest, MissingVehicleTypeWarnsAndStillFillsTheCard) {
  UserData u = Driver(7, 0);
  u.vehicle_type.reset();
  u.notify = true;
  u.push = false;
  shell.foundUser = u;
  shell.SetupMainPanelStuff();
  EXPECT_TRUE(hooks.Take().empty());
  EXPECT_TRUE(shell.NotificationPanel.visible());
  EXPECT_EQ(shell.NotificationText.text(), "ERROR");
  EXPECT_EQ(shell.NotificationMessage.text(), "The user object is missing the type of Vehicle");
  EXPECT_EQ(shell.ShortCodeText.text(), "CODE: 7");
  EXPECT_EQ(shell.VehicleText.text(), "VEHICLE: PICKUP");
  EXPECT_FALSE(shell.TelegramDisabledImage.visible());
  EXPECT_TRUE(shell.PushDisabledImage.visible());
}

struct Refresh : ShellTest {
  Refresh() : ShellTest(WithServer()) {}
};

TEST_F(Refresh, EmptiesTheRecordAndReloadsItWithTheTypedId) {
  // An old ID that differs from the typed one proves that the lookup asks for the typed ID.
  shell.foundUser.chat_id = 5;
  shell.TelegramIdInput.SetText("600000002");
  shell.RefreshBtn.Click();
  // The record is emptied at the click, before the server answers, so code that runs in between
  // sees an empty driver.
  EXPECT_EQ(shell.foundUser, UserData{});
  EXPECT_EQ(shell.GateStatusText.text(), "...");
  EXPECT_EQ(shell.PositionText.text(), "...");
  EXPECT_EQ(hooks.Take(), Strings{"RefreshPrayerTimes"});
  EXPECT_EQ(env.TakeHaptics(), Strings{"light"});
  EXPECT_EQ(env.http->InFlight(), 1u);

  env.Settle();
  // The record by the typed ID, then that driver's vehicle by code.
  std::vector<std::string> asked;
  // Other requests may be on the server's list too, so only the lookups are kept. Their order
  // matters, because code 315 in the second is known only from the answer to the first.
  for (const auto& r : env.server->Requests())
    if (r["path"] == "/localdb.json")
      asked.push_back(FieldOf(r, "chat_id") + " " + FieldOf(r, "short_code"));
  EXPECT_EQ(asked, (Strings{"600000002 (missing)", "(missing) 315"}));
  EXPECT_EQ(shell.foundUser.short_code, 315);
  EXPECT_EQ(shell.VehicleText.text(), "VEHICLE: PICKUP");
}

TEST_F(ShellTest, PanelClosesAfterItsAnimation) {
  shell.MainPanel.SetVisible(true);
  shell.OpenSignOutPanelBtn.Click();
  EXPECT_TRUE(shell.MainSignOutPanel.visible());
  shell.CloseSignOutPanelBtn.Click();
  EXPECT_EQ(shell.MainSignOutPanel.animationState(), "Close");
  // The panel is still visible at 0.25 seconds, while its closing animation runs, and hidden at
  // 0.35. After that no pending close may remain.
  env.RunFor(0.25);
  EXPECT_TRUE(shell.MainSignOutPanel.visible());
  env.RunFor(0.1);
  EXPECT_FALSE(shell.MainSignOutPanel.visible());
  EXPECT_EQ(shell.signOutPanelStyle().pendingClose(), nullptr);
}

TEST_F(ShellTest, LateCloseWithNothingPendingDoesNothing) {
  shell.VehicleInfoPanel.SetVisible(true);
  // A late close acts only on a close that is still pending; otherwise it would hide a panel that
  // is meant to stay open.
  shell.vehicleInfoPanelStyle().LateClose();
  EXPECT_TRUE(shell.VehicleInfoPanel.visible());
}

TEST_F(ShellTest, OperationsAreReachableByName) {
  // Find gives null for a name it does not know, so the pointer is checked before the call. A call
  // with too few arguments throws instead of showing half a banner.
  const Operation* show = env.ops.Find("MainScript.ShowNotification");
  ASSERT_NE(show, nullptr);
  (*show)({"Hello", "World"});
  EXPECT_EQ(shell.NotificationText.text(), "Hello");
  EXPECT_THROW((*show)({"only one"}), std::invalid_argument);
  for (const char* name :
       {"MainScript.OnCheckIdButtonClick", "MainScript.OnVerifyTelegramId",
        "MainScript.SignInWithPin", "MainScript.SignOut", "MainScript.RefreshData",
        "MainScript.SetupMainPanelStuff", "MainScript.OpenHomePage",
        "MainScript.RestartTheApplicaton", "MainScript.SignInWithChatId", "MainScript.foundUser"})
    EXPECT_NE(env.ops.Find(name), nullptr) << name;
  // Called with no arguments, this operation returns the record as JSON; before any sign-in its
  // chat ID is 0.
  EXPECT_EQ((*env.ops.Find("MainScript.foundUser"))({})["chat_id"], 0);
}

TEST_F(ShellTest, TelegramControlOpensTheBotLink) {
  shell.TelegramBtn.Click();
  EXPECT_EQ(hooks.Take(), Strings{"OpenLink https://t.me/TLQVehicleToken"});
}

}  // namespace
}  // namespace kelvaro::test
