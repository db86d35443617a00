// A Trips component over a real salat.db and real preferences in a temporary folder, the
// en-US culture, a loop on a virtual clock, recorded haptics and dialogs the test answers.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sqlite.h"
#include "platform/ui.h"
#include "recording/trips.h"
#include "storage/salat_mv.h"
#include "support/test_support.h"

namespace kelvaro::test {

// Trip recording makes no web requests.
class NoWeb final : public Http {
 public:
  explicit NoWeb(Loop& loop) : loop_(loop) {}
  Future<HttpResponse> Get(const std::string&) override { return Refuse(); }
  Future<HttpResponse> PostForm(const std::string&, const FormFields&) override { return Refuse(); }
  Future<HttpResponse> PostBody(const std::string&, const std::string&,
                                const std::string&) override {
    return Refuse();
  }
  void Pump() override {}

 private:
  Future<HttpResponse> Refuse() {
    Promise<HttpResponse> promise(loop_);
    promise.Set({true, false, 0, "no network here", ""});
    return promise.GetFuture();
  }
  Loop& loop_;
};

// Dialog requests wait until the test answers them, oldest first by kind.
class AnsweredDialogs final : public Dialogs {
 public:
  explicit AnsweredDialogs(Loop& loop) : loop_(loop) {}
  Future<DialogAnswer> Ask(const std::string& kind, const std::string& argument) override {
    Promise<DialogAnswer> promise(loop_);
    pending_[kind].push_back({argument, promise});
    return promise.GetFuture();
  }
  bool Answer(const std::string& kind, DialogAnswer answer) {
    auto& queue = pending_[kind];
    if (queue.empty()) return false;
    queue.front().second.Set(std::move(answer));
    queue.pop_front();
    return true;
  }
  // The argument the oldest pending request of this kind was opened with.
  std::optional<std::string> Pending(const std::string& kind) {
    auto& queue = pending_[kind];
    if (queue.empty()) return std::nullopt;
    return queue.front().first;
  }

 private:
  Loop& loop_;
  std::map<std::string, std::deque<std::pair<std::string, Promise<DialogAnswer>>>> pending_;
};

struct TripsTest : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60;

  TripsTest() {
    { SqliteDb created(dir.File("salat.db"), SqliteDb::Mode::ReadWriteCreate); }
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

  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop.RunFrame(kFrame);
  }
  void RunFor(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) loop.RunFrame(kFrame);
  }
  // A person types into an input and leaves it.
  static void Type(Input& input, const std::string& text) {
    input.SetText(text);
    input.EndEdit();
  }
  std::vector<TripEntry> Stored() { return store.GetAllTrips().ToVector(); }
  std::pair<std::string, std::string> LastBanner() const {
    return banners.empty() ? std::pair<std::string, std::string>{} : banners.back();
  }
  std::vector<std::string> TakeHaptics() {
    std::vector<std::string> names;
    for (Haptic h : haptics.Take()) names.push_back(HapticName(h));
    return names;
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

  TempDir dir;
  VirtualClock clock{DateTime{2024, 3, 5, 9, 30, 0}, 5 * 3600};
  Log log;
  Loop loop{clock, log};
  Files files{dir.path(), dir.File("assets")};
  std::unique_ptr<Preferences> prefs = OpenSqlitePreferences(dir.File("preferences.db"), log);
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

  Trips::DriverRecord driver{std::string("Pickup"), true, 7012345678, 287};
  std::vector<std::pair<std::string, std::string>> banners;
  std::map<Trips::Page, bool> pages;
  std::vector<std::string> calls;
  std::string mediaName;
};

}  // namespace kelvaro::test
