#include "app/app.h"

#include "app/screen_layout.h"

namespace kelvaro {

namespace {

std::unique_ptr<Clock> MakeClock(const std::optional<DateTime>& virtualNow) {
  if (!virtualNow) return std::make_unique<RealClock>();
  return std::make_unique<VirtualClock>(*virtualNow, SystemUtcOffsetSeconds(*virtualNow));
}

class StartupLinks : public StartupErrorsLinks {
 public:
  explicit StartupLinks(MainScript& shell) : shell_(shell) {}
  void RestartStartup() override { shell_.RestartTheApplicaton(); }
  // Automatic backups are another component's (not built yet): until it is wired here, none
  // is offered and a restore is refused.
  std::optional<std::string> LatestAutomaticBackup() override { return std::nullopt; }
  bool RestoreBackup(const std::string&, std::string& error) override {
    error = "automatic backups are not available";
    return false;
  }

 private:
  MainScript& shell_;
};

}  // namespace

App::App(AppOptions options, AppPorts ports)
    : settings_(std::move(options.settings)),
      clock_(MakeClock(options.virtualNow)),
      loop_(*clock_, log_),
      files_(options.dataFolder.empty() ? Files::DefaultDataFolder() : options.dataFolder,
             options.assetsFolder) {
  log_.SetEchoToStderr(options.logToStderr);

  // A data folder that cannot be written still gives a running app: the log goes to standard
  // error only and the preferences live in memory.
  if (auto made = files_.CreateFolders(files_.DataFolder()); !made.ok)
    log_.Error("Data folder cannot be created: " + files_.DataFolder() + ": " + made.error);
  if (!log_.OpenFile(Files::Join(files_.DataFolder(), "kelvaro.log")))
    log_.Error("Log file cannot be written in " + files_.DataFolder());
  prefs_ = OpenSqlitePreferences(Files::Join(files_.DataFolder(), "preferences.db"), log_);
  if (!prefs_) {
    log_.Warning("Preferences are kept in memory only for this run");
    prefs_ = MakeMemoryPreferences();
  }

  const std::string cultureName = !options.culture.empty() ? options.culture : settings_.culture;
  culture_ = MakeCulture(cultureName, &log_);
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
  http_ = MakeCurlHttp(loop_, log_, settings_);

  services_ =
      std::unique_ptr<Services>(new Services{loop_, log_, files_, *prefs_, *culture_, *invariant_,
                                             *haptics, *dialogs, ui_, ops_, *http_, settings_});
  Wire();
}

App::~App() = default;

void App::Wire() {
  // Components are constructed and linked here as they are added.
  salat_ = std::make_unique<SalatMv>(*services_);
  mainScript_ = std::make_unique<MainScript>(*services_);

  MainScript& shell = *mainScript_;
  startup_links_ = std::make_unique<StartupLinks>(shell);
  startup_errors_ = std::make_unique<StartupErrors>(*services_, *salat_, *startup_links_);
  shell.CheckDatabase = [this] { startup_errors_->CheckDatabase(); };
  shell.DatabaseFailed = [this] { return startup_errors_->Stopped(); };
  salat_->RestartStartup = [&shell] { shell.RestartTheApplicaton(); };
  salat_->ShowNotification = [&shell](const std::string& title, const std::string& message) {
    shell.ShowNotification(title, message);
  };
  shell.OpenLink = [this](const std::string& url) { links_->Open(url); };

  // Trips adds the trips page's panels and buttons that the records components reach
  // (ViewPanel, RecordPanel, the page's buttons), so it is built before them.
  trips_ = std::make_unique<Trips>(*services_, *salat_);
  Trips& trips = *trips_;
  trip_time_selector_ = std::make_unique<TripTimeSelector>(*services_, trips);
  trip_time_selector_->HideKeyboardLine = [this](Input& field) { keyboard_line_->Hide(field); };
  trip_time_selector_->HideKeyboardLineEverywhere = [this] { keyboard_line_->HideEverywhere(); };
  trip_time_selector_->Enable();

  // Records.
  auto banner = [&shell](const std::string& title, const std::string& message) {
    shell.ShowNotification(title, message);
  };
  auto busy = [&shell](bool shown) { shell.BusyPanel.SetVisible(shown); };
  media_ = std::make_unique<MediaHandle>(*services_, *share_);
  history_ = std::make_unique<TripHistory>(*services_, *salat_, *media_);
  filter_ = std::make_unique<FilterRecords>(*services_, *salat_);
  export_ = std::make_unique<TripExport>(*services_, *salat_, *share_);
  import_ = std::make_unique<ImportRecords>(*services_, *salat_);
  receipts_ = std::make_unique<Receipts>(*services_, *share_, *capture_);
  media_->ShowNotification = banner;
  history_->SetBusy = busy;
  export_->SetBusy = busy;
  export_->ShowNotification = banner;
  import_->SetBusy = busy;
  import_->ShowNotification = banner;
  import_->RefreshData = [&shell] { shell.RefreshData(); };
  import_->LoadtheTrips = [this] { history_->LoadtheTrips(); };
  receipts_->ShowNotification = banner;
  receipts_->ScrollToBottom = [this] { history_->ScrollToBottom(); };
  history_->EditTripEntry = [&trips](const TripEntry& trip) { trips.EditTripEntry(trip); };
  receipts_->CurrentSelectedTrip = [&trips] {
    return std::optional<TripEntry>(trips.CurrentSelectedTrip);
  };
  receipts_->ShortCode = [&trips] { return trips.shortCode; };
  receipts_->DayRate = [&trips] { return trips.dayRate; };
  receipts_->NightRate = [&trips] { return trips.nightRate; };
  export_->ShortCode = [&trips] { return trips.shortCode; };
  trips.ShowNotification = banner;
  trips.ReloadCurrentMonth = [this] { history_->OpenCurrentMonthTrips(); };
  trips.NameMediaFile = [this](const std::string& name) { media_->NameMediaFile(name); };
  trips.CheckIfImageExits = [this] { media_->CheckIfImageExits(); };
  trips.DeleteMediaFile = [this](const std::string& url) { media_->DeleteMediaFile(url); };
  trips.SetPageVisible = [&shell](Trips::Page page, bool visible) {
    switch (page) {
      case Trips::Page::Home:
        shell.HomePagePanel.SetVisible(visible);
        break;
      case Trips::Page::Trips:
        shell.TripsPanel.SetVisible(visible);
        break;
      case Trips::Page::Queue:
        shell.VuvuvPanel.SetVisible(visible);
        break;
      case Trips::Page::QueueLoading:
        shell.VuvuvLoadingPanel.SetVisible(visible);
        break;
    }
  };
  trips.FoundUser = [&shell] {
    const UserData& user = shell.foundUser;
    return Trips::DriverRecord{user.vehicle_type, user.approved, user.chat_id, user.short_code};
  };
  shell.EnableTrips = [&trips] { trips.Enable(); };
  shell.UpdateUserShortCode = [&trips](const std::string& code) {
    trips.UpdateUserShortCode(code);
  };
  shell.HideTripsBusyPanel = [&trips] { trips.BusyPanel.SetVisible(false); };
  shell.OpenCurrentMonthTrips = [this] { history_->OpenCurrentMonthTrips(); };
  shell.LoadtheTrips = [this] { history_->LoadtheTrips(); };

  time_update_input_ = std::make_unique<TimeUpdateInput>(*services_);

  // The form's companions: name suggestions, the remembered form, the timed trip.
  drop_down_ = std::make_unique<MarkDropDown>(*services_, *salat_, trips.tripNameInput);
  memero_ = std::make_unique<MemeroTrip>(*services_, trips, *salat_);
  trip_manager_ = std::make_unique<TripManager>(*services_, trips, *salat_);
  MarkDropDown& dropDown = *drop_down_;
  MemeroTrip& memero = *memero_;
  TripManager& manager = *trip_manager_;
  dropDown.CheckMemryTrip = [&memero] { memero.CheckMemryTrip(); };
  dropDown.AttachToInput();
  trips.LoadTheTripsForDropDown = [&dropDown] { dropDown.LoadTheTripsForDropDown(); };
  trips.HideSuggestions = [&dropDown] { dropDown.HideSuggestions(); };
  trips.CheckMemryTrip = [&memero] { memero.CheckMemryTrip(); };
  trips.NormalGoBack = [&memero] { memero.NormalGoBack(); };
  trips.TripStartTimeChanged = [&memero](Input& input) { memero.TripStartTimeChanged(input); };
  trips.TripEndTimeChanged = [&memero](Input& input) { memero.TripEndTimeChanged(input); };
  shell.CheckMemryTrip = [&memero] { memero.CheckMemryTrip(); };
  memero.NameMediaFile = [this](const std::string& name) { media_->NameMediaFile(name); };
  memero.DeleteTheImageAfterCancel = [this] { media_->DeleteTheImageAfterCancel(); };
  trips.OnAutoTripSaved = [&manager] { manager.OnAutoTripSaved(); };
  manager.ShowNotification = banner;
  manager.SetPageVisible = trips.SetPageVisible;
  manager.FoundUserVehicle = [&shell] { return shell.FoundUserVehicle; };
  manager.LoadtheTrips = [this] { history_->LoadtheTrips(); };
  manager.Enable();
  memero.CheckMemryTrip();

  PlaceOnPages(ui_);
}

void App::Start() {
  log_.Info("Kelvaro starting; data folder " + files_.DataFolder());
  import_->Start();
  mainScript_->Start();
}

void App::BeginFrame(double dt) {
  http_->Pump();
  loop_.BeginFrame(dt);
}

}  // namespace kelvaro
