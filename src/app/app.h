// SPDX-License-Identifier: GPL-3.0-or-later
// The composition root: builds the platform services and every component, wires them
// together and runs start-up. The Qt app and the headless driver both drive one App.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scripted_dialogs.h"
#include "backup/backup.h"
#include "calendar/calendar.h"
#include "info/clock.h"
#include "info/prayer_display.h"
#include "info/salat_times.h"
#include "info/weather_script.h"
#include "platform/app_exit.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/push_ntfy.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/share.h"
#include "platform/ui.h"
#include "recording/mark_drop_down.h"
#include "recording/memero_trip.h"
#include "recording/time_update_input.h"
#include "recording/trip_manager.h"
#include "recording/trip_time_selector.h"
#include "recording/trips.h"
#include "records/charts.h"
#include "records/filter_records.h"
#include "records/import_records.h"
#include "records/media_handle.h"
#include "records/month_statement.h"
#include "records/receipts.h"
#include "records/trip_export.h"
#include "records/trip_history.h"
#include "records/undo_delete.h"
#include "shell/main_script.h"
#include "shell/push_set_up.h"
#include "shell/startup_errors.h"
#include "shell/user_update.h"
#include "storage/salat_mv.h"

namespace kelvaro {

struct AppOptions {
  std::string dataFolder;              // empty: the platform default
  std::string assetsFolder;            // the read-only assets (salat.db)
  std::string culture;                 // empty: settings.culture, then the system's
  std::optional<Language> language;    // unset: settings.language, then the system's
  std::string translationsFolder;      // the .qm catalogues; empty: the assets' "translations"
  std::optional<DateTime> virtualNow;  // set: a virtual clock starting at this local time
  Settings settings = Settings::Defaults();
  bool logToStderr = true;
  std::string logFile;  // empty: Log::DefaultFilePath()
};

// Services the renderer supplies: the desktop forms in the Qt app, scripted ones in the driver.
struct AppPorts {
  Haptics* haptics = nullptr;
  Dialogs* dialogs = nullptr;
  Share* share = nullptr;
  Links* links = nullptr;
  ScreenCapture* capture = nullptr;
  KeyboardLine* keyboardLine = nullptr;
  AppExit* exit = nullptr;
};

class AppLinks;
class LogFollowers;

class App {
 public:
  App(AppOptions options, AppPorts ports);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The shell's start-up runs: its first screen is set.
  void Start();
  // For a window: web requests wait until FirstFrameShown, so that the first frame waits for
  // neither the web library nor its set-up. Asked before Start.
  void HoldWebUntilShown();
  void FirstFrameShown();

  // One frame: web transfers are moved on, then the loop's frame; EndFrame after drawing.
  void BeginFrame(double dt);
  void EndFrame() { loop_.EndFrame(); }
  // How long a window may sleep before the next frame: 0 while requests are in flight or the
  // loop has work for the next frame; while only a stream is open, its data is read every
  // kStreamPollSeconds; otherwise until the loop's next due call.
  double SecondsUntilNextFrame() const;
  static constexpr double kStreamPollSeconds = 0.5;

  Services& services() { return *services_; }
  SalatMv& salat() { return *salat_; }
  PrayerDisplay& prayerDisplay() { return *prayer_display_; }
  MainScript& mainScript() { return *mainScript_; }
  Trips& trips() { return *trips_; }
  Backup& backup() { return *backup_; }
  UndoDelete& undoDelete() { return *undo_delete_; }
  ImportRecords& importRecords() { return *import_; }
  // The push client with its device side (prompt, system setting, shown notifications).
  NtfyPushClient& pushClient() { return *push_client_; }
  Calendar& calendar() { return *calendar_; }
  SalatTimes& salatTimes() { return *salat_times_; }
  WeatherScript& weather() { return *weather_; }
  info::Clock& clockDisplay() { return *clock_display_; }
  Loop& loop() { return loop_; }
  Log& log() { return log_; }
  Clock& clock() { return *clock_; }
  Files& files() { return files_; }
  Preferences& prefs() { return *prefs_; }
  Culture& culture() { return *culture_; }
  // The language the texts are shown in (and the month and weekday names).
  Language language() const { return language_; }
  UiRegistry& ui() { return ui_; }
  Operations& ops() { return ops_; }
  Http& http() { return *http_; }
  const Settings& settings() const { return settings_; }
  // The app's own haptics and dialogs when the renderer supplied none (driver, tests).
  RecordingHaptics* recordedHaptics() { return own_haptics_.get(); }
  ScriptedDialogs* scriptedDialogs() { return own_dialogs_.get(); }
  RecordingShare* recordedShare() { return own_share_.get(); }
  Share& share() { return *share_; }
  RecordingLinks* recordedLinks() { return own_links_.get(); }
  RecordingKeyboardLine* recordedKeyboardLine() { return own_keyboard_line_.get(); }
  // Whether the user asked to close the app (when the renderer supplied no exit of its own).
  bool quitRequested() const { return own_exit_ && own_exit_->requested(); }

  // The headless screen, as the driver's capture draws it.
  static constexpr int kScreenWidth = 720;
  static constexpr int kScreenHeight = 1280;

 private:
  friend class AppLinks;
  void Wire();

  Settings settings_;
  Log log_;
  std::unique_ptr<Clock> clock_;
  Loop loop_;
  Files files_;
  std::unique_ptr<Preferences> prefs_;
  Language language_ = Language::English;
  std::unique_ptr<Culture> culture_;
  std::unique_ptr<Culture> invariant_;
  std::unique_ptr<RecordingHaptics> own_haptics_;
  std::unique_ptr<ScriptedDialogs> own_dialogs_;
  std::unique_ptr<RecordingShare> own_share_;
  Share* share_ = nullptr;
  std::unique_ptr<RecordingLinks> own_links_;
  Links* links_ = nullptr;
  UiRegistry ui_;
  std::unique_ptr<ScreenCapture> own_capture_;
  ScreenCapture* capture_ = nullptr;
  std::unique_ptr<RecordingKeyboardLine> own_keyboard_line_;
  KeyboardLine* keyboard_line_ = nullptr;
  Operations ops_;
  std::unique_ptr<RecordingAppExit> own_exit_;
  AppExit* exit_ = nullptr;
  std::unique_ptr<Http> http_;
  std::unique_ptr<NtfyPushClient> push_client_;
  std::unique_ptr<Services> services_;
  // Every component's links; built before the components and gone after them.
  std::unique_ptr<AppLinks> links_wiring_;
  // The history's and the bill photos' answers to the trip log.
  std::unique_ptr<LogFollowers> log_followers_;

  // Components, in construction order (see app.cpp).
  std::unique_ptr<SalatMv> salat_;
  std::unique_ptr<PrayerDisplay> prayer_display_;
  std::unique_ptr<TripLog> trip_log_;
  std::unique_ptr<MainScript> mainScript_;
  std::unique_ptr<StartupErrors> startup_errors_;
  std::unique_ptr<Trips> trips_;
  std::unique_ptr<TripTimeSelector> trip_time_selector_;
  std::unique_ptr<MediaHandle> media_;
  std::unique_ptr<TripHistory> history_;
  std::unique_ptr<FilterRecords> filter_;
  std::unique_ptr<TripExport> export_;
  std::unique_ptr<ImportRecords> import_;
  std::unique_ptr<Receipts> receipts_;
  std::unique_ptr<UndoDelete> undo_delete_;
  std::unique_ptr<TimeUpdateInput> time_update_input_;
  std::unique_ptr<MarkDropDown> drop_down_;
  std::unique_ptr<MemeroTrip> memero_;
  std::unique_ptr<TripManager> trip_manager_;
  std::unique_ptr<Backup> backup_;
  std::unique_ptr<UserUPdate> user_update_;
  std::unique_ptr<PushSetUp> push_set_up_;
  std::unique_ptr<SalatTimes> salat_times_;
  std::unique_ptr<WeatherScript> weather_;
  std::unique_ptr<info::Clock> clock_display_;
  std::unique_ptr<Calendar> calendar_;
  std::unique_ptr<Charts> charts_;
  std::unique_ptr<MonthStatement> statement_;
};

}  // namespace kelvaro
