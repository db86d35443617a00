// One launch of the trip recording components (the trip store, Trips, the auto trip, the
// remembered form and the name suggestions), wired to one another as the app wires them, over
// a data folder that outlives the launch: a restart is a new launch over the same folder.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sqlite.h"
#include "platform/ui.h"
#include "recording/mark_drop_down.h"
#include "recording/memero_trip.h"
#include "recording/trip_manager.h"
#include "recording/trips.h"
#include "shell/vehicle_on_database.h"
#include "storage/salat_mv.h"
#include "support/test_support.h"
#include "trips_fixture.h"

namespace kelvaro::test {

struct RecordingLaunch {
  static constexpr double kFrame = 1.0 / 60;

  RecordingLaunch(const std::string& folder, DateTime now)
      : clock(now, 5 * 3600),
        files(folder, folder + "/assets"),
        prefs(OpenSqlitePreferences(folder + "/preferences.db", log)) {
    store.CheckDatabase();
    auto banner = [this](const std::string& title, const std::string& message) {
      banners.emplace_back(title, message);
    };
    auto page = [this](Trips::Page p, bool visible) { pages[p] = visible; };
    trips.ShowNotification = banner;
    trips.SetPageVisible = page;
    trips.FoundUser = [] {
      return Trips::DriverRecord{std::string("Pickup"), true, 7012345678, 287};
    };
    trips.LoadTheTripsForDropDown = [this] { dropdown.LoadTheTripsForDropDown(); };
    trips.HideSuggestions = [this] { dropdown.HideSuggestions(); };
    trips.CheckMemryTrip = [this] { memero.CheckMemryTrip(); };
    trips.NormalGoBack = [this] { memero.NormalGoBack(); };
    trips.TripStartTimeChanged = [this](Input& input) { memero.TripStartTimeChanged(input); };
    trips.TripEndTimeChanged = [this](Input& input) { memero.TripEndTimeChanged(input); };
    trips.OnAutoTripSaved = [this] { manager.OnAutoTripSaved(); };
    trips.NameMediaFile = [this](const std::string& name) { mediaName = name; };
    dropdown.CheckMemryTrip = [this] { memero.CheckMemryTrip(); };
    dropdown.AttachToInput();
    memero.NameMediaFile = [this](const std::string& name) { mediaName = name; };
    memero.DeleteTheImageAfterCancel = [this] { deletedPhotos.push_back(mediaName); };
    manager.ShowNotification = banner;
    manager.SetPageVisible = page;
    manager.FoundUserVehicle = [this] { return vehicle; };
    manager.LoadtheTrips = [this] { ++monthListRebuilds; };

    trips.Enable();
    manager.Enable();
    memero.CheckMemryTrip();
    haptics.Take();
    banners.clear();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop.RunFrame(kFrame);
  }
  // Moves the clock on without running frames (the phone asleep), then runs one frame.
  void Sleep(double seconds) {
    clock.Advance(seconds);
    Frames(1);
  }
  static void Type(Input& input, const std::string& text) {
    input.SetText(text);
    input.EndEdit();
  }
  std::vector<TripEntry> Stored() { return store.GetAllTrips().ToVector(); }
  std::vector<std::string> TakeHaptics() {
    std::vector<std::string> names;
    for (Haptic h : haptics.Take()) names.push_back(HapticName(h));
    return names;
  }
  std::string Pref(const std::string& key) { return prefs->GetString(key); }

  VirtualClock clock;
  Log log;
  Loop loop{clock, log};
  Files files;
  std::unique_ptr<Preferences> prefs;
  std::unique_ptr<Culture> culture = MakeCulture("en-US", nullptr);
  std::unique_ptr<Culture> invariant = MakeInvariantCulture();
  RecordingHaptics haptics;
  AnsweredDialogs dialogs{loop};
  UiRegistry ui;
  Operations ops;
  NoWeb http{loop};
  Settings settings = Settings::Defaults();
  Services services{loop,    log,     files, *prefs, *culture, *invariant,
                    haptics, dialogs, ui,    ops,    http,     settings};
  SalatMv store{services};
  Trips trips{services, store};
  MarkDropDown dropdown{services, store, trips.tripNameInput};
  MemeroTrip memero{services, trips, store};
  TripManager manager{services, trips, store};

  std::optional<VehicleOnDatabase> vehicle;
  std::vector<std::pair<std::string, std::string>> banners;
  std::map<Trips::Page, bool> pages;
  std::string mediaName;
  std::vector<std::string> deletedPhotos;
  int monthListRebuilds = 0;
};

// A data folder with an empty trip table; Launch() starts the app over it, again after a
// restart.
struct RecordingTest : ::testing::Test {
  RecordingTest() { SqliteDb created(dir.File("salat.db"), SqliteDb::Mode::ReadWriteCreate); }
  RecordingLaunch& Launch(DateTime now) {
    app.reset();
    app = std::make_unique<RecordingLaunch>(dir.path(), now);
    return *app;
  }
  // Ends this launch as the platform would close the app.
  void Close() { app.reset(); }

  TempDir dir;
  std::unique_ptr<RecordingLaunch> app;
};

}  // namespace kelvaro::test
