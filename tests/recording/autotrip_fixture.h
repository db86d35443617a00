// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "storage/salat_mv.h"
#include "support/component_fixture.h"
#include "support/recorded_links.h"
#include "support/test_support.h"
#include "vehicle/vehicle_on_database.h"

namespace kelvaro::test {

struct RecordingLaunch : ComponentParts {
  RecordingLaunch(const std::string& folder, DateTime now)
      : ComponentParts({.dataFolder = folder, .now = now}) {
    store.CheckDatabase();
    // As the app follows the log; the history is noted, the photos are not followed here.
    tripLog.Subscribe(trips);
    tripLog.Subscribe(history);
    tripLog.Subscribe(manager);
    tripLog.Subscribe(memero);
    dropdown.AttachToInput();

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

  // The recording components wired to one another as the app wires them; the shell and the
  // history are noted.
  struct Wiring : RecordedLinks {
    explicit Wiring(RecordingLaunch& launch) : l(launch) {}
    void LoadTheTripsForDropDown() override { l.dropdown.LoadTheTripsForDropDown(); }
    void HideSuggestions() override { l.dropdown.HideSuggestions(); }
    void CheckMemryTrip() override { l.memero.CheckMemryTrip(); }
    void NormalGoBack() override { l.memero.NormalGoBack(); }
    void TripStartTimeChanged(Input& input) override { l.memero.TripStartTimeChanged(input); }
    void TripEndTimeChanged(Input& input) override { l.memero.TripEndTimeChanged(input); }
    void DeleteTheImageAfterCancel() override { l.deletedPhotos.push_back(mediaName); }
    void LoadtheTrips() override { ++l.monthListRebuilds; }
    RecordingLaunch& l;
  };

  // The history's reload of the current month, noted.
  struct History final : TripLogListener {
    explicit History(std::vector<std::string>& c) : calls(c) {}
    void EntrySaved(const TripEntry&, bool) override { calls.push_back("ReloadCurrentMonth"); }
    void EntryDeleted(int32_t) override { calls.push_back("ReloadCurrentMonth"); }
    std::vector<std::string>& calls;
  };

  std::vector<std::string> deletedPhotos;
  int monthListRebuilds = 0;
  Wiring links{*this};
  SalatMv store{services, links};
  TripLog tripLog{store, services.invariant, services.log};
  Trips trips{services, store, tripLog, links};
  MarkDropDown dropdown{services, store, trips.tripNameInput, links};
  MemeroTrip memero{services, trips, store, links};
  TripManager manager{services, trips, store, links};
  History history{links.calls};

  std::optional<VehicleOnDatabase>& vehicle = links.vehicle;
  std::vector<std::pair<std::string, std::string>>& banners = links.banners;
  std::map<Trips::Page, bool>& pages = links.pages;
  std::string& mediaName = links.mediaName;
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
