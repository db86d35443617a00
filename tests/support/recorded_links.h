// SPDX-License-Identifier: GPL-3.0-or-later
// Links for components built on their own in tests: every link a component can take is
// answered here by noting the call (and its argument) in `calls`, with the shell's banner,
// pages and busy overlay kept as state a test can look at. A fixture that wires components
// to one another overrides the links it forwards.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/keyboard.h"
#include "platform/ui.h"
#include "recording/mark_drop_down.h"
#include "recording/memero_trip.h"
#include "recording/trip_draft.h"
#include "recording/trip_manager.h"
#include "recording/trip_time_selector.h"
#include "recording/trips.h"
#include "records/filter_records.h"
#include "records/import_records.h"
#include "records/media_handle.h"
#include "records/receipts.h"
#include "records/trip_export.h"
#include "records/trip_history.h"
#include "screen/busy_overlay.h"
#include "shell/main_script.h"
#include "storage/salat_mv.h"
#include "triplog/trip_log.h"

namespace kelvaro::test {

class RecordedLinks : public MainScript::Links,
                      public FilterRecords::Links,
                      public SalatMv::Links,
                      public Trips::Links,
                      public TripTimeSelector::Links,
                      public MediaHandle::Links,
                      public TripHistory::Links,
                      public TripExport::Links,
                      public ImportRecords::Links,
                      public Receipts::Links,
                      public MarkDropDown::Links,
                      public MemeroTrip::Links,
                      public TripManager::Links {
 public:
  // Members are built in the order they are declared, so ui has to stay above busyPanel, and
  // busyPanel above overlay: each is made from the one before.
  RecordedLinks() : busyPanel(ui.Add<Panel>("Test", "BusyPanel")), overlay(busyPanel) {
    // Makes Busy() false at the start.
    busyPanel.SetVisible(false);
  }

  // What a test looks at.
  std::vector<std::string> calls;
  // Title and message of each notification, oldest first.
  std::vector<std::pair<std::string, std::string>> banners;
  // The last state set for each page. A page that was never set has no entry, and reading it with
  // [] would add one that says false.
  std::map<MainPage, bool> pages;
  std::vector<TripEntry> opened;  // entries the history opened in the form
  int refreshes = 0;
  int quits = 0;
  int prayerTimeRuns = 0;
  // Stays empty until the first SetLogLoaded, which tells "never told" apart from "told false".
  std::optional<bool> logLoaded;  // what the records' controls were last told
  std::string mediaName;
  RecordingKeyboardLine keyboard;
  // What the links answer.
  Trips::DriverRecord driver{std::string("Pickup"), true, 7012345678, 287};
  // Empty by default, so FoundUserVehicle answers that the driver has no vehicle until a test sets
  // one.
  std::optional<VehicleOnDatabase> vehicle;
  std::optional<TripEntry> currentTrip;
  std::string shortCode = "12345";
  float dayRate = 6;
  float nightRate = 8;
  bool keepLog = true;  // what KeepLogBeforeReplace answers

  // The busy overlay the links hand out holds of.
  UiRegistry ui;
  // Refers to the panel that ui created, so it is valid only as long as ui is.
  Panel& busyPanel;
  BusyOverlay overlay;
  bool Busy() const { return busyPanel.visible(); }

  // Hands over the calls so far and leaves the list empty, so the next check sees only what
  // happened in between.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  // --- Shell --------------------------------------------------------------------------------
  void ShowNotification(const std::string& title, const std::string& message) override {
    banners.emplace_back(title, message);
  }
  BusyOverlay::Hold HoldBusy() override { return overlay.Take(); }
  void SetPageVisible(MainPage page, bool visible) override { pages[page] = visible; }
  Trips::DriverRecord FoundUser() override { return driver; }
  std::optional<VehicleOnDatabase> FoundUserVehicle() override { return vehicle; }
  void RefreshData(BusyOverlay::Hold) override { ++refreshes; }
  void RestartStartup() override { Note("RestartStartup"); }
  void OpenLink(const std::string& url) override { Note("OpenLink", url); }
  void Quit() override { ++quits; }
  void HideKeyboardLine(Input& field) override { keyboard.Hide(field); }
  void HideKeyboardLineEverywhere() override { keyboard.HideEverywhere(); }
  void ClearWindowFlags(int flags) override { Note("ClearWindowFlags", std::to_string(flags)); }
  bool CheckDatabase() override {
    Note("CheckDatabase");
    return true;
  }
  bool FinishDatabaseCheck() override {
    Note("FinishDatabaseCheck");
    return true;
  }
  void EnableTrips() override { Note("EnableTrips"); }
  void EnableWeatherScript() override { Note("EnableWeatherScript"); }
  void SetUpPushClient() override { Note("SetUpPushClient"); }
  void CheckPushPermission() override { Note("CheckPushPermission"); }
  void PushLogin(const std::string& id) override { Note("PushLogin", id); }
  void RefreshPrayerTimes() override { Note("RefreshPrayerTimes"); }
  void SetupUser(const UserData& user) override { Note("SetupUser", std::to_string(user.chat_id)); }
  void ComputePrayerTimes() override { ++prayerTimeRuns; }
  void UpdateUserShortCode(const std::string& code) override { Note("UpdateUserShortCode", code); }
  void CloseUpdatePanel() override { Note("CloseUpdatePanel"); }

  // --- Trip component, history, photos ------------------------------------------------------
  void OpenStoredEntry(const TripEntry& trip) override { opened.push_back(trip); }
  std::optional<TripEntry> CurrentSelectedTrip() override { return currentTrip; }
  std::string ShortCode() override { return shortCode; }
  float DayRate() override { return dayRate; }
  float NightRate() override { return nightRate; }
  void OpenCurrentMonthTrips() override { Note("OpenCurrentMonthTrips"); }
  void LoadtheTrips() override { Note("LoadtheTrips"); }
  LogKeeper KeepLogBeforeReplace() override {
    Note("KeepLogBeforeReplace");
    return [keep = keepLog](WorkerJob&) -> Expected<std::string, std::string> {
      if (!keep) return Unexpected(std::string("the disk is full"));
      return std::string();
    };
  }
  void LogImported() override { Note("LogImported"); }
  void LogKept(const std::string& keptPath) override { Note("LogKept", keptPath); }
  void ScrollToBottom() override { Note("ScrollToBottom"); }
  void NameMediaFile(const std::string& name) override { mediaName = name; }
  void CheckIfImageExits() override { Note("CheckIfImageExits"); }
  void EntryDeleted(const TripEntry& entry) override {
    Note("EntryDeleted " + std::to_string(entry.TripID));
  }
  void OpenDateCalendar(const DateTime& date, std::function<void(const DateTime&)>) override {
    Note("OpenDateCalendar", date.ToIso());
  }
  void SetLogLoaded(bool loaded) override { logLoaded = loaded; }
  void DeleteTheImageAfterCancel() override { Note("DeleteTheImageAfterCancel " + mediaName); }
  void LoadTheTripsForDropDown() override { Note("LoadTheTripsForDropDown"); }
  void HideSuggestions() override { Note("HideSuggestions"); }
  void CheckMemryTrip() override { Note("CheckMemryTrip"); }
  void NormalGoBack() override { Note("NormalGoBack"); }
  void TripStartTimeChanged(Input&) override { Note("TripStartTimeChanged"); }
  void TripEndTimeChanged(Input&) override { Note("TripEndTimeChanged"); }

 protected:
  // Note("PushLogin", "7") adds "PushLogin 7". An empty argument adds the bare name, so it looks
  // the same as a call without one.
  void Note(const std::string& name, const std::string& arg = "") {
    calls.push_back(arg.empty() ? name : name + " " + arg);
  }
};

// What the app's followers of the trip log do, noted by name in `calls`: the bill photo goes
// before the form's own steps (Photos), the history, the ended timed trip and the remembered
// form follow them (After; the remembered form's keys go as MemeroTrip drops them).
struct RecordedFollowers {
  struct Photos final : TripLogListener {
    explicit Photos(std::vector<std::string>& c) : calls(c) {}
    void EntryDeleted(int32_t id) override {
      calls.push_back("DeleteMediaFile " + std::to_string(id));
    }
    std::vector<std::string>& calls;
  };
  struct After final : TripLogListener {
    After(std::vector<std::string>& c, Preferences& p) : calls(c), prefs(p) {}
    void EntrySaved(const TripEntry&, bool timed) override {
      calls.push_back("ReloadCurrentMonth");
      if (timed) calls.push_back("OnAutoTripSaved");
      Remembered();
    }
    void EntryDeleted(int32_t) override {
      calls.push_back("ReloadCurrentMonth");
      Remembered();
    }
    void Remembered() {
      TripDraft(prefs).DiscardForm();
      calls.push_back("CheckMemryTrip");
    }
    std::vector<std::string>& calls;
    Preferences& prefs;
  };

  RecordedFollowers(std::vector<std::string>& calls, Preferences& prefs)
      : photos(calls), after(calls, prefs) {}
  // The log's followers in the app's order, with `form` in its place.
  void Follow(TripLog& log, TripLogListener& form) {
    log.Subscribe(photos);
    log.Subscribe(form);
    log.Subscribe(after);
  }
  Photos photos;
  After after;
};

}  // namespace kelvaro::test
