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

#include "platform/sqlite.h"
#include "recording/mark_drop_down.h"
#include "recording/memero_trip.h"
#include "recording/trip_manager.h"
#include "recording/trips.h"
#include "shell/vehicle_on_database.h"
#include "storage/salat_mv.h"
#include "support/component_fixture.h"
#include "support/test_support.h"

namespace kelvaro::test {

struct RecordingLaunch : ComponentParts {
  RecordingLaunch(const std::string& folder, DateTime now)
      : ComponentParts({.dataFolder = folder, .now = now}) {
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

  // Moves the clock on without running frames (the phone asleep), then runs one frame.
  void Sleep(double seconds) {
    clock.Advance(seconds);
    Frames(1);
  }
  std::vector<TripEntry> Stored() { return store.GetAllTrips().ToVector(); }
  std::string Pref(const std::string& key) { return prefs->GetString(key); }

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
  RecordingTest() { CreateEmptyDatabase(dir.path()); }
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
