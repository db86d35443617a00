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
#include "support/test_support.h"

namespace kelvaro::test {

struct TripsTest : ::testing::Test, ComponentParts {
  TripsTest() : ComponentParts({.now = DateTime{2024, 3, 5, 9, 30, 0}}) {
    CreateEmptyDatabase(dir.path());
    store.CheckDatabase();
    trips.ShowNotification = [this](const std::string& title, const std::string& message) {
      banners.emplace_back(title, message);
    };
    trips.SetPageVisible = [this](Trips::Page page, bool visible) { pages[page] = visible; };
    trips.FoundUser = [this] { return driver; };
    trips.CheckMemryTrip = [this] { calls.push_back("CheckMemryTrip"); };
    trips.NormalGoBack = [this] { calls.push_back("NormalGoBack"); };
    trips.ReloadCurrentMonth = [this] { calls.push_back("ReloadCurrentMonth"); };
    trips.OnAutoTripSaved = [this] { calls.push_back("OnAutoTripSaved"); };
    trips.NameMediaFile = [this](const std::string& name) { mediaName = name; };
    trips.DeleteMediaFile = [this](const std::string& url) {
      calls.push_back("DeleteMediaFile " + url);
    };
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

  SalatMv store{services};
  Trips trips{services, store};

  Trips::DriverRecord driver{std::string("Pickup"), true, 7012345678, 287};
  std::vector<std::pair<std::string, std::string>> banners;
  std::map<Trips::Page, bool> pages;
  std::vector<std::string> calls;
  std::string mediaName;
};

}  // namespace kelvaro::test
