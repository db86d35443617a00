// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include <algorithm>

#include "app/screen_layout.h"
#include "platform/text_catalog.h"

namespace kelvaro {

namespace {

std::unique_ptr<Clock> MakeClock(const std::optional<DateTime>& virtualNow) {
  if (!virtualNow) return std::make_unique<RealClock>();
  return std::make_unique<VirtualClock>(*virtualNow, SystemUtcOffsetSeconds(*virtualNow));
}

}  // namespace

// Every component's links, answered by the component (or platform port) that does the work.
// One method answers every interface that names it (the banner, the busy overlay, the month
// list…).
class AppLinks final : public MainScript::Links,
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
                       public TripManager::Links,
                       public Backup::Links,
                       public StartupErrors::Links,
                       public UserUPdate::Links,
                       public PushSetUp::Links,
                       public Charts::Links,
                       public MonthStatement::Links,
                       public UndoDelete::Links,
                       public FilterRecords::Links {
 public:
  explicit AppLinks(App& app) : a_(app) {}

  // --- The shell ----------------------------------------------------------------------------
  void ShowNotification(const std::string& title, const std::string& message) override {
    a_.mainScript_->ShowNotification(title, message);
  }
  BusyOverlay::Hold HoldBusy() override { return a_.mainScript_->busyOverlay().Take(); }
  void SetPageVisible(MainPage page, bool visible) override {
    a_.mainScript_->SetPageVisible(page, visible);
  }
  Trips::DriverRecord FoundUser() override {
    const UserData& user = a_.mainScript_->foundUser;
    return Trips::DriverRecord{user.vehicle_type, user.approved, user.chat_id, user.short_code};
  }
  std::optional<VehicleOnDatabase> FoundUserVehicle() override {
    return a_.mainScript_->FoundUserVehicle;
  }
  void RefreshData(BusyOverlay::Hold hold) override {
    // The import's own result ("Entries imported: N") stays on the banner.
    a_.mainScript_->RefreshData(std::move(hold), false);
  }
  void RestartStartup() override { a_.mainScript_->RestartTheApplicaton(); }
  void RefreshData() override { a_.mainScript_->RefreshData(); }
  void SetupMainPanelStuff() override { a_.mainScript_->SetupMainPanelStuff(); }
  UserData& ShellFoundUser() override { return a_.mainScript_->foundUser; }
  bool DriverSignedIn() override { return a_.mainScript_->DriverSignedIn(); }
  void SetupUser(const UserData& user) override { a_.user_update_->SetupUser(user); }
  void CloseUpdatePanel() override { a_.user_update_->SignedOut(); }

  // --- Push ---------------------------------------------------------------------------------
  void SetUpPushClient() override { a_.push_set_up_->SetUpPushClient(); }
  void CheckPushPermission() override { a_.push_set_up_->CheckPushPermission(); }
  void PushLogin(const std::string& externalId) override { a_.push_set_up_->PushLogin(externalId); }

  // --- Platform ports -----------------------------------------------------------------------
  void OpenLink(const std::string& url) override { a_.links_->Open(url); }
  void Quit() override { a_.exit_->Quit(); }
  void HideKeyboardLine(Input& field) override { a_.keyboard_line_->Hide(field); }
  void HideKeyboardLineEverywhere() override { a_.keyboard_line_->HideEverywhere(); }
  // The phone's full-screen flag; a desktop window and the headless screen have none.
  void ClearWindowFlags(int) override {}

  // --- The store ----------------------------------------------------------------------------
  bool CheckDatabase() override {
    a_.startup_errors_->CheckDatabase();
    return !a_.startup_errors_->Stopped();
  }
  bool FinishDatabaseCheck() override {
    a_.startup_errors_->FinishCheck();
    return !a_.startup_errors_->Stopped();
  }

  // --- The trip component -------------------------------------------------------------------
  void EnableTrips() override { a_.trips_->Enable(); }
  void UpdateUserShortCode(const std::string& code) override {
    a_.trips_->UpdateUserShortCode(code);
  }
  void OpenStoredEntry(const TripEntry& trip) override { a_.trips_->OpenStoredEntry(trip); }
  std::optional<TripEntry> CurrentSelectedTrip() override { return a_.trips_->CurrentSelectedTrip; }
  std::string ShortCode() override { return a_.trips_->shortCode; }
  float DayRate() override { return a_.trips_->dayRate; }
  float NightRate() override { return a_.trips_->nightRate; }

  // --- History ------------------------------------------------------------------------------
  void OpenCurrentMonthTrips() override { a_.history_->OpenCurrentMonthTrips(); }
  void LoadtheTrips() override { a_.history_->LoadtheTrips(); }
  // The automatic backup of the log an import is about to replace.
  ImportRecords::Links::LogKeeper KeepLogBeforeReplace() override {
    return a_.backup_->KeeperOfCurrentLog("import");
  }
  void LogImported() override { a_.backup_->SetAsideKeptPhotos(); }
  void LogKept(const std::string& keptPath) override { a_.backup_->LogKept("import", keptPath); }
  void ScrollToBottom() override { a_.history_->ScrollToBottom(); }
  std::string ShownHistoryMonth() override { return a_.history_->shownMonth(); }
  // A month tapped on the charts: its rows on the trips page.
  void OpenHistoryMonth(const std::string& monthKey) override {
    for (MainPage page : {MainPage::Home, MainPage::Queue, MainPage::QueueLoading})
      a_.mainScript_->SetPageVisible(page, false);
    a_.mainScript_->SetPageVisible(MainPage::Trips, true);
    a_.history_->OnMonthSelected(monthKey);
  }

  // --- Bill photos --------------------------------------------------------------------------
  void NameMediaFile(const std::string& name) override { a_.media_->NameMediaFile(name); }
  void CheckIfImageExits() override { a_.media_->CheckIfImageExits(); }
  void EntryDeleted(const TripEntry& entry) override { a_.undo_delete_->Offer(entry); }
  bool RestoreDeletedPhoto(const std::string& number) override {
    return a_.media_->RestoreDeletedPhoto(number);
  }
  void EntryPutBack() override {
    a_.trips_->LoadTripDataNew();
    if (a_.mainScript_->TripsPanel.visible()) a_.history_->OpenCurrentMonthTrips();
  }
  void DeleteTheImageAfterCancel() override { a_.media_->DeleteTheImageAfterCancel(); }

  // --- The calendar -------------------------------------------------------------------------
  void OpenDateCalendar(const DateTime& date,
                        std::function<void(const DateTime&)> picked) override {
    a_.calendar_->OpenOn(date, std::move(picked));
  }

  // --- Records' controls ----------------------------------------------------------------------
  void SetLogLoaded(bool loaded) override {
    a_.export_->SetAvailable(loaded);
    a_.filter_->SetAvailable(loaded);
  }

  // --- Suggestions and the remembered form --------------------------------------------------
  void LoadTheTripsForDropDown() override { a_.drop_down_->LoadTheTripsForDropDown(); }
  void HideSuggestions() override { a_.drop_down_->HideSuggestions(); }
  void CheckMemryTrip() override { a_.memero_->CheckMemryTrip(); }
  void NormalGoBack() override { a_.memero_->NormalGoBack(); }
  void TripStartTimeChanged(Input& input) override { a_.memero_->TripStartTimeChanged(input); }
  void TripEndTimeChanged(Input& input) override { a_.memero_->TripEndTimeChanged(input); }

  // --- Backups ------------------------------------------------------------------------------
  SqliteDb* LiveDatabase() override { return a_.salat_->Connection(); }
  std::optional<std::string> LatestAutomaticBackup() override {
    return a_.backup_->LatestAutomaticBackup();
  }
  Expected<void, std::string> RestoreBackup(const std::string& path) override {
    return a_.backup_->RestoreNow(path);
  }
  // The log and the settings were replaced: the setup panel's fields, the home totals, the
  // open month list and the remembered form follow.
  void LogReplaced() override {
    a_.trips_->ShowStoredRates();
    a_.trips_->LoadTripDataNew();
    if (a_.mainScript_->TripsPanel.visible()) a_.history_->OpenCurrentMonthTrips();
    a_.memero_->CheckMemryTrip();
  }

  // --- Prayer times and weather -------------------------------------------------------------
  void EnableWeatherScript() override { a_.weather_->Enable(); }
  void RefreshPrayerTimes() override { a_.prayer_display_->RefreshPrayerTimes(); }
  void ComputePrayerTimes() override { a_.prayer_display_->GetPrayerTimes("Male"); }

 private:
  App& a_;
};

// The history shows the current month again after every save and delete; a deleted entry's
// bill photo goes with it.
class LogFollowers {
 public:
  struct History final : TripLogListener {
    explicit History(TripHistory& h) : history(h) {}
    void EntrySaved(const TripEntry&, bool) override { history.OpenCurrentMonthTrips(); }
    void EntryDeleted(int32_t) override { history.OpenCurrentMonthTrips(); }
    TripHistory& history;
  };
  struct Photos final : TripLogListener {
    explicit Photos(MediaHandle& m) : media(m) {}
    void EntryDeleted(int32_t id) override { media.DeleteMediaFile(std::to_string(id)); }
    MediaHandle& media;
  };

  LogFollowers(TripHistory& history, MediaHandle& media) : history_(history), photos_(media) {}
  History& history() { return history_; }
  Photos& photos() { return photos_; }

 private:
  History history_;
  Photos photos_;
};

// Built after AppLinks and LogFollowers are complete: the constructor destroys them when a
// later member throws.
App::App(AppOptions options, AppPorts ports)
    : settings_(std::move(options.settings)),
      clock_(MakeClock(options.virtualNow)),
      loop_(*clock_, log_),
      files_(options.dataFolder.empty() ? Files::DefaultDataFolder() : options.dataFolder,
             options.assetsFolder) {
  log_.SetEchoToStderr(options.logToStderr);

  // A data folder that cannot be written still gives a running app: the log goes to standard
  // error only and the preferences live in memory.
  if (auto made = files_.CreateFolders(files_.DataFolder()); !made)
    log_.Error("Data folder cannot be created: " + files_.DataFolder() + ": " +
               made.error().message);
  // The program's log lives in the state folder: the data folder holds the driver's data only.
  const std::string logFile = options.logFile.empty() ? Log::DefaultFilePath() : options.logFile;
  if (!log_.OpenFile(logFile)) log_.Error("Log file cannot be written: " + logFile);
  prefs_ = OpenSqlitePreferences(Files::Join(files_.DataFolder(), "preferences.db"), log_);
  if (!prefs_) {
    log_.Warning("Preferences are kept in memory only for this run");
    prefs_ = MakeMemoryPreferences();
  }
  // Before anything opens salat.db: a restore cut short by a crash is finished here.
  CompleteInterruptedRestore(files_.DataFolder(), *prefs_, settings_, log_);

  const std::string cultureName = !options.culture.empty() ? options.culture : settings_.culture;
  language_ = options.language.value_or(settings_.language.value_or(SystemLanguage()));
  log_.Info("Language in use: " + LanguageCode(language_));
  // Before any component is made: they set their first texts as they are built.
  const std::string translations = options.translationsFolder.empty()
                                       ? Files::Join(files_.AssetsFolder(), "translations")
                                       : options.translationsFolder;
  if (auto set = texts::SetLanguage(translations, LanguageCode(language_)); !set)
    log_.Warning("The texts stay in English: " + set.error());
  culture_ = MakeCulture(cultureName, &log_, language_);
  invariant_ = MakeInvariantCulture();

  Haptics* haptics = ports.haptics;
  if (!haptics) {
    own_haptics_ = std::make_unique<RecordingHaptics>();
    haptics = own_haptics_.get();
  }
  Dialogs* dialogs = ports.dialogs;
  if (!dialogs) {
    own_dialogs_ = std::make_unique<ScriptedDialogs>(loop_);
    dialogs = own_dialogs_.get();
  }
  share_ = ports.share;
  if (!share_) {
    own_share_ = std::make_unique<RecordingShare>();
    share_ = own_share_.get();
  }
  links_ = ports.links;
  if (!links_) {
    own_links_ = std::make_unique<RecordingLinks>();
    links_ = own_links_.get();
  }
  capture_ = ports.capture;
  if (!capture_) {
    own_capture_ = std::make_unique<ModelCapture>(ui_, kScreenWidth, kScreenHeight);
    capture_ = own_capture_.get();
  }
  keyboard_line_ = ports.keyboardLine;
  if (!keyboard_line_) {
    own_keyboard_line_ = std::make_unique<RecordingKeyboardLine>();
    keyboard_line_ = own_keyboard_line_.get();
  }
  exit_ = ports.exit;
  if (!exit_) {
    own_exit_ = std::make_unique<RecordingAppExit>();
    exit_ = own_exit_.get();
  }
  http_ = MakeCurlHttp(loop_, log_, settings_);
  push_client_ = std::make_unique<NtfyPushClient>(loop_, log_, *http_, files_, settings_, ui_);

  services_ =
      std::unique_ptr<Services>(new Services{loop_, log_, files_, *prefs_, *culture_, *invariant_,
                                             *haptics, *dialogs, ui_, ops_, *http_, settings_});
  Wire();
}

App::~App() = default;

void App::Wire() {
  // Components are built in this order; a link is answered only once all are built (none
  // is called while the components are being constructed).
  links_wiring_ = std::make_unique<AppLinks>(*this);
  AppLinks& links = *links_wiring_;
  salat_ = std::make_unique<SalatMv>(*services_, links);
  // The table's prayer times on the home page, read through the store's connection.
  prayer_display_ = std::make_unique<PrayerDisplay>(*services_, *salat_);
  mainScript_ = std::make_unique<MainScript>(*services_, links);
  startup_errors_ = std::make_unique<StartupErrors>(*services_, *salat_, links);

  // Trips adds the trips page's panels and buttons that the records components reach
  // (ViewPanel, RecordPanel, the page's buttons), so it is built before them.
  trip_log_ = std::make_unique<TripLog>(*salat_, services_->invariant, services_->log);
  trips_ = std::make_unique<Trips>(*services_, *salat_, *trip_log_, links);
  Trips& trips = *trips_;
  trip_time_selector_ = std::make_unique<TripTimeSelector>(*services_, trips, links);
  trip_time_selector_->Enable();

  // Records.
  media_ = std::make_unique<MediaHandle>(*services_, *share_, links);
  history_ = std::make_unique<TripHistory>(*services_, *salat_, *media_, links);
  filter_ = std::make_unique<FilterRecords>(*services_, *salat_, links);
  export_ = std::make_unique<TripExport>(*services_, *salat_, *share_, links);
  import_ = std::make_unique<ImportRecords>(*services_, *salat_, links);
  receipts_ = std::make_unique<Receipts>(*services_, *share_, *capture_, links);
  undo_delete_ = std::make_unique<UndoDelete>(*services_, *salat_, links);

  time_update_input_ = std::make_unique<TimeUpdateInput>(*services_);

  // The form's companions: name suggestions, the remembered form, the timed trip.
  drop_down_ = std::make_unique<MarkDropDown>(*services_, *salat_, trips.tripNameInput, links);
  memero_ = std::make_unique<MemeroTrip>(*services_, trips, *salat_, links);
  trip_manager_ = std::make_unique<TripManager>(*services_, trips, *salat_, links);

  // What follows a save or a delete, in this order: the photo goes with its entry, the form
  // closes and the home totals follow, the history shows the month again, an ended timed
  // trip is over, and the remembered form is checked.
  log_followers_ = std::make_unique<LogFollowers>(*history_, *media_);
  trip_log_->Subscribe(log_followers_->photos());
  trip_log_->Subscribe(*trips_);
  trip_log_->Subscribe(log_followers_->history());
  trip_log_->Subscribe(*trip_manager_);
  trip_log_->Subscribe(*memero_);

  drop_down_->AttachToInput();
  trip_manager_->Enable();
  memero_->CheckMemryTrip();

  backup_ = std::make_unique<Backup>(*services_, *share_, links);
  user_update_ = std::make_unique<UserUPdate>(*services_, links);
  push_set_up_ = std::make_unique<PushSetUp>(*services_, *push_client_, links);
  charts_ = std::make_unique<Charts>(*services_, *salat_, links);
  statement_ = std::make_unique<MonthStatement>(*services_, *salat_, *share_, links);

  // Prayer times from the web, the weather and the clock, which runs while the home page shows.
  salat_times_ = std::make_unique<SalatTimes>(*services_);
  weather_ = std::make_unique<WeatherScript>(*services_);
  clock_display_ = std::make_unique<info::Clock>(*services_);
  auto followHome = [this](Element&, const std::string& property) {
    if (property != "visible") return;
    if (mainScript_->HomePagePanel.VisibleInTree())
      clock_display_->Enable();
    else
      clock_display_->Disable();
  };
  mainScript_->HomePagePanel.Listen(followHome);
  mainScript_->MainPanel.Listen(followHome);
  followHome(mainScript_->HomePagePanel, "visible");

  calendar_ = std::make_unique<Calendar>(*services_);

  PlaceOnPages(ui_);
}

void App::Start() {
  log_.Info("Kelvaro starting; data folder " + files_.DataFolder());
  import_->Start();
  mainScript_->Start();
  salat_times_->Start();
}

void App::HoldWebUntilShown() {
  http_->HoldRequests();
}

void App::FirstFrameShown() {
  http_->ReleaseRequests();
}

void App::BeginFrame(double dt) {
  http_->Pump();
  loop_.BeginFrame(dt);
}

double App::SecondsUntilNextFrame() const {
  if (http_->InFlight() > 0) return 0;
  const double work = loop_.SecondsUntilWork();
  return http_->OpenStreams() > 0 ? std::min(work, kStreamPollSeconds) : work;
}

}  // namespace kelvaro
