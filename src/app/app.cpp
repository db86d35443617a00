#include "app/app.h"

namespace kelvaro {

namespace {

std::unique_ptr<Clock> MakeClock(const std::optional<DateTime>& virtualNow) {
  if (!virtualNow) return std::make_unique<RealClock>();
  return std::make_unique<VirtualClock>(*virtualNow, SystemUtcOffsetSeconds(*virtualNow));
}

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
  shell.CheckDatabase = [this] { salat_->CheckDatabase(); };
  salat_->RestartStartup = [&shell] { shell.RestartTheApplicaton(); };
  salat_->ShowNotification = [&shell](const std::string& title, const std::string& message) {
    shell.ShowNotification(title, message);
  };

  // Trips; its hooks into the remembered form, history and bill photos are linked as those
  // components arrive.
  trips_ = std::make_unique<Trips>(*services_, *salat_);
  trip_time_selector_ = std::make_unique<TripTimeSelector>(*services_, *trips_);
  trip_time_selector_->Enable();
  Trips& trips = *trips_;
  trips.ShowNotification = [&shell](const std::string& title, const std::string& message) {
    shell.ShowNotification(title, message);
  };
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
}

void App::Start() {
  log_.Info("Kelvaro starting; data folder " + files_.DataFolder());
  mainScript_->Start();
}

void App::BeginFrame(double dt) {
  http_->Pump();
  loop_.BeginFrame(dt);
}

}  // namespace kelvaro
