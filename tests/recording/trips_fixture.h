// SPDX-License-Identifier: GPL-3.0-or-later
// A Trips component on the real parts over a salat.db in a temporary folder, with dialogs the
// test answers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sqlite.h"
#include "recording/trips.h"
#include "storage/salat_mv.h"
#include "support/component_fixture.h"
#include "support/entry_builder.h"
#include "support/recorded_links.h"
#include "support/test_support.h"

namespace kelvaro::test {

struct TripsTest : ::testing::Test, ComponentParts {
  TripsTest() : ComponentParts({.now = DateTime{2024, 3, 5, 9, 30, 0}}) {
    CreateEmptyDatabase(dir.path());
    store.CheckDatabase();
    followers.Follow(tripLog, trips);
    trips.Enable();
    haptics.Take();
    banners.clear();
  }

  std::vector<TripEntry> Stored() { return store.GetAllTrips().ToVector(); }
  std::pair<std::string, std::string> LastBanner() const {
    return banners.empty() ? std::pair<std::string, std::string>{} : banners.back();
  }
  // A second connection to salat.db, to look at or break the table behind the store's back.
  SqliteDb Raw() { return SqliteDb(dir.File("salat.db"), SqliteDb::Mode::ReadWrite); }

  // A new trip typed into the form: name, times, then leaving each input.
  void EnterTrip(const std::string& name, const std::string& start, const std::string& end) {
    trips.CreateTrip();
    Type(trips.tripNameInput, name);
    Type(trips.tripStartTimeInput, start);
    Type(trips.tripEndTimeInput, end);
  }

  // The form's links, noting only the calls these tests follow.
  struct FormLinks : RecordedLinks {
    void LoadTheTripsForDropDown() override {}
    void HideSuggestions() override {}
    void CheckIfImageExits() override {}
    void TripStartTimeChanged(Input&) override {}
    void TripEndTimeChanged(Input&) override {}
  };

  FormLinks links;
  SalatMv store{services, links};
  TripLog tripLog{store, services.invariant, services.log};
  Trips trips{services, store, tripLog, links};
  RecordedFollowers followers{links.calls, *prefs};

  Trips::DriverRecord& driver = links.driver;
  std::vector<std::pair<std::string, std::string>>& banners = links.banners;
  std::map<Trips::Page, bool>& pages = links.pages;
  std::string& mediaName = links.mediaName;
  std::vector<std::string>& calls = links.calls;
};

}  // namespace kelvaro::test
