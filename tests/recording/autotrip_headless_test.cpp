// SPDX-License-Identifier: GPL-3.0-or-later
// The whole app in the headless driver: a timed trip started from the start panel, carried
// over a restart of the app, ended and read back from salat.db; a half-typed form found again
// after a restart and saved.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/driver_session.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/sqlite.h"
#include "support/headless_fixture.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

using nlohmann::json;

// Drives the app through text commands, with a second Launch() standing for a restart: the old
// session ends and a new one signs in over the same data folder, so only what reached the disk
// carries over. The tests check the screen through the session and the stored trips through
// Rows(), which reads salat.db itself.
struct HeadlessAutoTrip : test::HeadlessTest {
  void Launch(DateTime now) {
    if (session) {
      // The old session ends first, so the key below is deleted between two runs of the app and
      // not under a live one.
      session.reset();
      // Offline, the stored chat id's own sign-in cannot load the record; sign in by PIN again.
      Log log;
      OpenSqlitePreferences(data.File("preferences.db"), log)->DeleteKey("TGID");
    }
    StartSignedIn(now);
    Run("tap MainScript.HomeTabBtn");
  }
  // Every command of these flows is expected to be accepted.
  json Run(const std::string& line) { return Ok(line); }
  json Prefs() { return Run("prefs")["prefs"]; }
  struct Row {
    int id;
    std::string date, details, start, end;
  };
  std::vector<Row> Rows() {
    // A read-only connection of its own sees what was really written to the file and cannot change
    // it.
    SqliteDb db(data.File("salat.db"), SqliteDb::Mode::ReadOnly);
    SqliteStatement q(db, "SELECT TripID, Date, Details, TripStart, TripEnd FROM TripEntry");
    std::vector<Row> rows;
    // Columns are read by their zero-based place in the SELECT, so a change to its list must be
    // matched here and in the order of Row's fields.
    while (q.Step())
      rows.push_back({static_cast<int>(q.Int(0)), q.Text(1), q.Text(2), q.Text(3), q.Text(4)});
    return rows;
  }
};

TEST_F(HeadlessAutoTrip, TimedTripRunsAcrossARestartAndIsStored) {
  Launch({2024, 3, 10, 8, 0, 0});
  Run("tap TripManager.AutoTripButton");
  // The name is still empty, short of the three characters a start needs.
  EXPECT_EQ(Element("TripManager.StartTripBtn")["interactable"], false);
  Run(R"(type TripManager.TripNameInput "Harbour run")");
  Run("tap TripManager.StartTripBtn");
  EXPECT_EQ(Prefs()["AutoTrip"]["value"], 1);
  EXPECT_EQ(Prefs()["TripName"]["value"], "Harbour run");
  EXPECT_EQ(Element("TripManager.StartTripPanel")["visible"], false);
  Run("wait 30");
  EXPECT_EQ(Text("TripManager.TheTripCurrentTimeText"), "Time passed: 00:00:30");

  Launch({2024, 3, 10, 9, 15, 0});
  EXPECT_EQ(Text("TripManager.TheTripNameText"), "Mark: Harbour run");
  EXPECT_EQ(Text("TripManager.TheTripStartedText"), "TIme started: 08:00");
  // The running time is written on a frame, so one must pass before it is read: 09:15 less the
  // stored start of 08:00 gives 01:15:00.
  Run("frames 1");
  EXPECT_EQ(Text("TripManager.TheTripCurrentTimeText"), "Time passed: 01:15:00");
  EXPECT_EQ(Element("TripManager.MainCreateTripButton")["visible"], false);
  EXPECT_EQ(Element("TripManager.AutoTripButton")["interactable"], false);
  Run("tap TripManager.EndButton");

  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].date, "10032024");
  EXPECT_EQ(rows[0].details, "Harbour run");
  EXPECT_EQ(rows[0].start, "08:00");
  EXPECT_EQ(rows[0].end, "09:15");
  EXPECT_EQ(Text("Trips.TripIdText"), "Record #: " + std::to_string(rows[0].id));
  EXPECT_FALSE(Prefs().contains("AutoTrip"));
  EXPECT_EQ(Run("call TripManager.State")["result"]["isTrip"], false);
  // A second end finds no running trip.
  Run("call TripManager.EndAutoTrip");
  EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(HeadlessAutoTrip, HalfTypedFormIsFoundAgainAfterARestart) {
  Launch({2024, 3, 10, 8, 0, 0});
  Run("tap TripManager.MainCreateTripButton");
  Run(R"(type Trips.tripNameInput "Male port")");
  Run("type Trips.tripStartTimeInput 0730");
  // Nothing has been saved at this point: typing into the form is enough for it to be remembered.
  EXPECT_EQ(Run("call MemeroTrip.State")["result"]["IsActiveTrip"], true);

  Launch({2024, 3, 10, 8, 20, 0});
  Run("frames 1");
  EXPECT_EQ(Element("MemeroTrip.MemoryTripNotification")["visible"], true);
  // The time shown counts from the typed start, not from the last launch: 08:20 less 07:30 is 50
  // minutes.
  EXPECT_EQ(Text("MemeroTrip.TimeText"), "00:50:00");
  Run("tap MemeroTrip.OpenMemoryTripButton");
  Run("frames 1");
  EXPECT_EQ(Text("Trips.tripNameInput"), "Male port");
  EXPECT_EQ(Text("Trips.tripStartTimeInput"), "07:30");
  Run("type Trips.tripEndTimeInput 08:20");
  Run("call Trips.SaveTheTrip");

  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].details, "Male port");
  EXPECT_EQ(rows[0].start, "07:30");
  EXPECT_EQ(rows[0].end, "08:20");
  // Saving the form also drops what was remembered of it.
  EXPECT_FALSE(Prefs().contains("StartTime"));
  EXPECT_EQ(Run("call MemeroTrip.State")["result"]["IsActiveTrip"], false);
}

}  // namespace
}  // namespace kelvaro
