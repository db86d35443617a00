// SPDX-License-Identifier: GPL-3.0-or-later
// The queue page's lists and the driver card's vehicle, fetched with real requests from the
// stand-in back ends on loopback.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/preferences.h"
#include "shell_fixture.h"

namespace kelvaro::test {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;
using Banner = std::pair<std::string, std::string>;

// The banner the shell shows, title and message; empty after ClearBanner until one is shown.
struct BannerWatch {
  // A reference, so the texts are read live from the labels and the shell must outlive the watch.
  MainScript& shell;
  // Needed between fetches that fail with the same message: without it, a banner left by the
  // previous case would pass for a new one.
  void ClearBanner() {
    shell.NotificationText.SetText("");
    shell.NotificationMessage.SetText("");
  }
  // Reads the label texts, not their visibility. An empty `Banner{}` therefore stands for no
  // banner since the labels were last empty.
  Banner Shown() const { return {shell.NotificationText.text(), shell.NotificationMessage.text()}; }
};

// Other values derive from the id, so a check can tell which entry a text came from. Id 602 gives
// registration "P-602", vehicle id 1602 and, as 602 % 50 is 2, the time 07:12. The minute stays
// within 10 to 59, so it has two digits.
json Entry(int id, int shortCode, const std::string& driver, const std::string& type) {
  return {{"id", id},
          {"vehicle_id", id + 1000},
          {"enqueue_time", "10 Mar 2024 07:" + std::to_string(10 + id % 50)},
          {"call_tr_id", nullptr},
          {"vehicle",
           {{"id", id + 1000},
            {"registration_no", "P-" + std::to_string(id)},
            {"driver", driver},
            {"short_code", shortCode},
            {"current_status", {{"code", 1}, {"status", "Queued"}, {"transport_request_id", 0}}},
            {"type", {{"id", 1}, {"name", type}}}}}};
}

// Three lorries and two pickups, and one called vehicle that is not shown.
json ThreeLorriesTwoPickups() {
  return {{"errors", false},
          {"data",
           {{"lorries",
             {Entry(501, 18, "Ali Waheed", "Lorry"), Entry(502, 42, "Ahmed Shiyam", "Lorry"),
              Entry(503, 26, "Adam Shareef", "Lorry")}},
            {"pickups",
             {Entry(601, 204, "Yoosuf Hameed", "Pickup"),
              Entry(602, 233, "Hussain Latheef", "Pickup")}},
            {"called", {Entry(401, 315, "Ibrahim Nasir", "Pickup")}}}}};
}

// Puts the five-row queue on the server and gives the driver code 42, which is the second lorry's
// code and no pickup's. One row in the whole queue should therefore be marked as the driver's own.
struct Queue : ShellTest {
  BannerWatch banner{shell};
  Queue() : ShellTest(WithServer()) {
    env.server->SetData("queue", ThreeLorriesTwoPickups());
    shell.foundUser.short_code = 42;
  }
  // Gathers one named text from each row, top to bottom, so a single comparison checks both the
  // row count and the order.
  Strings Column(ListContainer& list, const char* item) {
    Strings out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list.row(i).Get<Text>(item)->text());
    return out;
  }
  std::vector<bool> Own(ListContainer& list) {
    std::vector<bool> out;
    for (size_t i = 0; i < list.size(); ++i)
      out.push_back(list.row(i).Get<Image>("OwnVehicle")->visible());
    return out;
  }
  // The loading panel is switched on first, so finding it hidden afterwards proves that the fetch
  // hid it. The click starts a real request, and `Settle` must run before the results are checked.
  void Fetch() {
    shell.VuvuvLoadingPanel.SetVisible(true);
    shell.VuvuvRefreshBtn.Click();
    env.Settle();
  }
  // Positions start again at 1 in each list. Also used after failed fetches, to show that the
  // earlier rows are still there.
  void ExpectTheFiveRows() {
    EXPECT_EQ(Column(shell.LorryListTransform, "PositionText"), (Strings{"1", "2", "3"}));
    EXPECT_EQ(Column(shell.LorryListTransform, "CodeText"), (Strings{"18", "42", "26"}));
    EXPECT_EQ(Column(shell.PickListTransform, "PositionText"), (Strings{"1", "2"}));
    EXPECT_EQ(Column(shell.PickListTransform, "CodeText"), (Strings{"204", "233"}));
  }
};

TEST_F(Queue, RowsNumberedInQueueOrderWithDriverCodesAndTheDriversOwnMarked) {
  Fetch();
  ExpectTheFiveRows();
  EXPECT_EQ(Own(shell.LorryListTransform), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Own(shell.PickListTransform), (std::vector<bool>{false, false}));
  EXPECT_FALSE(shell.VuvuvLoadingPanel.visible());
  EXPECT_EQ(shell.LastFetchText.text(), "Updated at 08:00");
  EXPECT_FALSE(shell.FetchFailedText.visible());
  // The called vehicle is kept in `shell.called` but gets no row in either list.
  ASSERT_EQ(shell.called.size(), 1u);
  EXPECT_EQ(shell.called[0].vehicle.short_code, 315);
  // Comparing the whole target also shows that no query string is sent.
  EXPECT_EQ(env.LastRequest("/vehicle_vuvuv_new_api")["target"], "/vehicle_vuvuv_new_api");
  EXPECT_EQ(banner.Shown(), Banner{});

  // A second fetch replaces the rows; it does not add to them.
  env.server->SetData(
      "queue",
      {{"errors", false}, {"data", {{"lorries", {Entry(503, 26, "Adam Shareef", "Lorry")}}}}});
  // Moves the clock on by a minute, so the second fetch shows 08:01 and cannot be confused with
  // the first.
  env.RunFor(60);
  Fetch();
  EXPECT_EQ(Column(shell.LorryListTransform, "PositionText"), (Strings{"1"}));
  EXPECT_EQ(Column(shell.LorryListTransform, "CodeText"), (Strings{"26"}));
  // The new body has no "pickups" key at all, and a missing list must empty the rows just as an
  // empty one would.
  EXPECT_EQ(shell.PickListTransform.size(), 0u);
  EXPECT_EQ(shell.LastFetchText.text(), "Updated at 08:01");
}

TEST_F(Queue, TappingARowShowsThatEntrysDetails) {
  Fetch();
  // Row 1 is the second pickup, id 602, so the position shown below is 2: rows count from 0,
  // positions from 1.
  shell.PickListTransform.row(1).Get<Button>("RowButton")->Click();
  EXPECT_TRUE(shell.VehicleInfoPanel.visible());
  EXPECT_EQ(shell.DriverName.text(), "Hussain Latheef");
  EXPECT_EQ(shell.RegistrationNumber.text(), "P-602");
  EXPECT_EQ(shell.GateStatus.text(), "Queued");
  EXPECT_EQ(shell.VehicleType.text(), "Pickup");
  EXPECT_EQ(shell.EnqueueTime.text(), "10 Mar 2024 07:12");
  EXPECT_EQ(shell.TLQVehicleId.text(), "602");
  EXPECT_EQ(shell.VuvuvPosition.text(), "2");
  EXPECT_EQ(shell.TlqShortCode.text(), "233");

  // An id that no entry has: the panel opens with the previous entry's texts.
  shell.VehicleInfoPanel.SetVisible(false);
  // The position "7" is ignored along with the unknown id, so the panel keeps "2". It was hidden
  // just before, so its being visible shows that this call opened it.
  shell.ShowVehicleInformation("999", "7");
  EXPECT_TRUE(shell.VehicleInfoPanel.visible());
  EXPECT_EQ(shell.DriverName.text(), "Hussain Latheef");
  EXPECT_EQ(shell.VuvuvPosition.text(), "2");
}

// Every way a fetch can fail leaves the rows of the last good one and says so.
TEST_F(Queue, AFailedFetchKeepsTheRowsAndSaysWhy) {
  // A good fetch at 08:00 supplies the rows and the time that each failure below must preserve.
  Fetch();
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string message;  // empty: the transport's error text
  };
  const std::string apiError = "Error getting Vehicle Vuvuv data from server.";
  // The first two cases get an answer whose content is refused, and share one fixed message.
  // "eighteen" is no whole number, so that one field spoils the whole body. The HTTP failure comes
  // last because its fault stays set on the server and would hide the other two.
  const Case cases[] = {
      {"errors true",
       [&] {
         env.server->SetData("queue", {{"errors", true}, {"data", json::object()}});
       },
       apiError},
      {"wrong type",
       [&] {
         json q = ThreeLorriesTwoPickups();
         q["data"]["lorries"][0]["vehicle"]["short_code"] = "eighteen";
         env.server->SetData("queue", q);
       },
       apiError},
      {"http 500", [&] { env.server->SetFault("/vehicle_vuvuv_new_api", "500"); }, ""},
  };
  for (const Case& c : cases) {
    c.make();
    banner.ClearBanner();
    Fetch();
    EXPECT_EQ(banner.Shown().first, "Error") << c.name;
    if (c.message.empty())
      EXPECT_NE(banner.Shown().second.find("500"), std::string::npos) << c.name;
    else
      EXPECT_EQ(banner.Shown().second, c.message) << c.name;
    ExpectTheFiveRows();
    EXPECT_FALSE(shell.VuvuvLoadingPanel.visible()) << c.name;
    EXPECT_TRUE(shell.FetchFailedText.visible()) << c.name;
    // The warning names the time of the last good fetch, not of the failed attempt.
    EXPECT_NE(shell.FetchFailedText.text().find("The list is from 08:00."), std::string::npos)
        << shell.FetchFailedText.text();
  }
  // The next good fetch clears the warning.
  env.server->SetFault("/vehicle_vuvuv_new_api", "none");
  // Clearing the fault is not enough: the server still holds the body with "eighteen" from the
  // second case.
  env.server->SetData("queue", ThreeLorriesTwoPickups());
  Fetch();
  EXPECT_FALSE(shell.FetchFailedText.visible());
}

// The driver's own vehicle, looked up by driver code, on the driver card.
struct DriverVehicle : ShellTest {
  BannerWatch banner{shell};
  DriverVehicle() : ShellTest(WithServer()) {
    shell.foundUser.short_code = 315;
    // The lookup needs a vehicle type; without one it stops before sending a request.
    shell.foundUser.vehicle_type = "Pickup";
    // A marker text, so a label that was left alone can be told from one that was written, even
    // with an empty text.
    shell.OtherInfo.SetText("(before)");
    shell.PositionText.SetText("(before)");
    env.prefs->SetString("driver", "STORED NAME");
  }
  // Lays the changes over a complete record for code 315, replacing keys of the same name. An
  // empty object leaves the record as it is: status "Called", tonnage 812.
  void Vehicle(json changes) {
    json v = {{"id", 2},
              {"vehicle_id", 12},
              {"short_code", 315},
              {"registration_no", "P-3150"},
              {"vehicle_type", "Pickup"},
              {"driver", "Ibrahim Nasir"},
              {"tonnage", 812},
              {"current_status", "Called"}};
    if (changes.is_object()) v.update(changes);
    env.server->SetData("vehicles", json::array({v}));
  }
  void Lookup() {
    shell.OnLoggedInGetFoundUserVehicleData();
    env.Settle();
  }
};

// Follows the record from the server to the labels and the stored preferences. Unlike the other
// texts, the gate text is set for any status here, so "assigned" gives "ASSIGNED" while the two
// marker texts stay.
TEST_F(DriverVehicle, CardByPositionAndStatus) {
  struct Case {
    int position;
    json changes;
    std::string otherInfo, positionText, gate;
  };
  const Case cases[] = {
      {4, {{"current_status", "Assigned"}}, "TR-ID: NOT ASSIGNED", "VUVUV #: 4", "ASSIGNED"},
      {0, json::object(), "TR-ID: 812", "ON TRIP", "CALLED"},
      {0,
       {{"tonnage", 812.5}, {"id", "2"}, {"vehicle_id", 12.0}},
       "TR-ID: 812.5",
       "ON TRIP",
       "CALLED"},
      {0, {{"current_status", "Gate out"}}, "TR-ID: NOT ASSIGNED", "VUVUV #: 0", "GATE OUT"},
      {0, {{"current_status", "assigned"}}, "(before)", "(before)", "ASSIGNED"},
  };
  for (const Case& c : cases) {
    // Reset for each case, since the last one expects the marker texts and would otherwise find
    // those of the case before.
    shell.OtherInfo.SetText("(before)");
    shell.PositionText.SetText("(before)");
    shell.foundUser.position = c.position;
    Vehicle(c.changes);
    Lookup();
    EXPECT_EQ(shell.OtherInfo.text(), c.otherInfo) << c.changes.dump();
    EXPECT_EQ(shell.PositionText.text(), c.positionText) << c.changes.dump();
    EXPECT_EQ(shell.GateStatusText.text(), c.gate) << c.changes.dump();
    EXPECT_EQ(shell.VehicleNumber.text(), "P-3150\nIbrahim Nasir");
    // Stops the test before the record is dereferenced if the lookup stored none.
    ASSERT_TRUE(shell.FoundUserVehicle);
    EXPECT_EQ(shell.FoundUserVehicle->short_code, 315);
  }
  EXPECT_EQ(banner.Shown(), Banner{});
  const json request = env.LastRequest("/localdb.json");
  EXPECT_EQ(FieldOf(request, "short_code"), "315");
  EXPECT_EQ(FieldOf(request, "secret_code"), kTestSecret);
  // The registration number is stored as received, but the driver's name is stored in capitals,
  // while the card shows it as "Ibrahim Nasir".
  EXPECT_EQ(env.prefs->GetString("vehicle"), "P-3150");
  EXPECT_EQ(env.prefs->GetString("driver"), "IBRAHIM NASIR");
}

// Empty names in the record do not overwrite the stored ones, yet the lookup still counts as a
// success: the status "Called" puts "ON TRIP" on the card.
TEST_F(DriverVehicle, EmptyNamesKeepTheStoredOnes) {
  env.prefs->SetString("vehicle", "P-OLD");
  Vehicle({{"driver", ""}, {"registration_no", ""}});
  Lookup();
  EXPECT_EQ(env.prefs->GetString("driver"), "STORED NAME");
  EXPECT_EQ(env.prefs->GetString("vehicle"), "P-OLD");
  EXPECT_EQ(shell.PositionText.text(), "ON TRIP");
}

TEST_F(DriverVehicle, NoRecordIsLoggedOnlyAndAFailureIsShown) {
  // The back end's refusal for an unknown code, and a record with a field of the wrong type.
  for (const json& vehicles :
       {json::array(), json::array({{{"short_code", 315}, {"tonnage", "812"}}})}) {
    // Starts with a record in place, so finding none afterwards proves that the failed lookup
    // cleared it.
    shell.FoundUserVehicle = VehicleOnDatabase{};
    env.server->SetData("vehicles", vehicles);
    // The log line must come from this pass, not from the one before.
    env.log.Clear();
    Lookup();
    EXPECT_EQ(banner.Shown(), Banner{}) << vehicles.dump();
    EXPECT_TRUE(
        env.log.Contains("Cannot find the User's Vehicle from the Database Table 'Vehicle'"))
        << vehicles.dump();
    EXPECT_FALSE(shell.FoundUserVehicle) << vehicles.dump();
    EXPECT_EQ(shell.OtherInfo.text(), "(before)");
    EXPECT_EQ(shell.PositionText.text(), "(before)");
    EXPECT_EQ(env.prefs->GetString("driver"), "STORED NAME");
  }

  // Here the request itself fails, and that does reach the driver as a banner, unlike an answer
  // without a usable record.
  env.server->SetFault("/localdb.json", "404");
  Lookup();
  EXPECT_EQ(banner.Shown().first, "Error");
  EXPECT_NE(banner.Shown().second.find("404"), std::string::npos) << banner.Shown().second;
  EXPECT_EQ(shell.PositionText.text(), "(before)");
  // The secret code goes out with the request but must not reach the log. The log was last cleared
  // in the loop's final pass, so this covers that lookup and the failed one.
  EXPECT_FALSE(env.log.Contains(kTestSecret));
}

// The missing type is caught before the network is used: a banner appears, and the server has no
// request on record for this path.
TEST_F(DriverVehicle, NoVehicleTypeNoLookup) {
  shell.foundUser.vehicle_type.reset();
  Lookup();
  EXPECT_EQ(banner.Shown(), (Banner{"ERROR", "The user object is missing the type of Vehicle"}));
  EXPECT_FALSE(env.server->LastRequest("/localdb.json"));
}

}  // namespace
}  // namespace kelvaro::test
