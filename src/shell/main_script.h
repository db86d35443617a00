// MainScript: the app shell. It owns the top-level screen (the sign-in panel, the main panel
// with its home, trips and queue pages, the vehicle-information panel, the banner, the busy
// overlay and the driver card), runs start-up, signs the driver in and holds the driver's
// record for the other components.
//
// Work that belongs to other components reaches them through the hooks below, which the app
// wires; a hook left empty does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "shell/show_panels_with_style.h"
#include "shell/user_data.h"
#include "shell/vehicle_on_database.h"

namespace kelvaro {

class MainScript {
 public:
  // The banner hides itself this long after it was shown.
  static constexpr double kBannerSeconds = 3;
  // The returning driver's sign-in starts this long after the sign-in panel is set.
  static constexpr double kAutoSignInDelay = 0.5;
  // The Android full-screen window flag; clearing it lets the status bar show.
  static constexpr int kFullScreenFlag = 1024;
  static constexpr const char* kTelegramLink = "https://t.me/TLQVehicleToken";

  explicit MainScript(Services& services);
  ~MainScript();
  MainScript(const MainScript&) = delete;
  MainScript& operator=(const MainScript&) = delete;

  // --- Hooks, wired by the app ----------------------------------------------------------
  // Start-up.
  std::function<void(int flags)> ClearWindowFlags;  // the activity's window flags
  std::function<void()> CheckDatabase;              // SalatMv.CheckDatabase
  std::function<void()> EnableTrips;                // Trips starts its own work
  std::function<void()> EnableWeatherScript;        // WeatherScript starts its own work
  std::function<void()> SetUpPushClient;            // push client: levels, init, consent, handlers
  std::function<void()> CheckPushPermission;  // push ids or PromptForPush; the disabled warning
  // The start-up failure screen is up after CheckDatabase: start-up goes no further.
  std::function<bool()> DatabaseFailed;
  // Pages and refresh.
  std::function<void()> CheckMemryTrip;         // MemeroTrip.CheckMemryTrip
  std::function<void()> RefreshPrayerTimes;     // SalatMv.RefreshPrayerTimes
  std::function<void()> FetchData;              // the vehicle-queue fetch; hides the cover
  std::function<void()> OpenCurrentMonthTrips;  // Trips.OpenCurrentMonthTrips
  std::function<void()> LoadtheTrips;           // Trips.LoadtheTrips
  // After a driver record is loaded.
  std::function<void(const std::string& externalId)> PushLogin;           // push service log-in
  std::function<void(const std::string& shortCode)> UpdateUserShortCode;  // Trips
  std::function<void(const UserData& user)> SetupUser;                    // UserUPdate
  std::function<void()> OnLoggedInGetFoundUserVehicleData;  // the driver's vehicle lookup
  std::function<void()> HideTripsBusyPanel;                 // Trips.BusyPanel
  // The system's link handler.
  std::function<void(const std::string& url)> OpenLink;

  // --- Start-up ---------------------------------------------------------------------------
  // The first screen is shown: clears the full-screen flag and starts the start-up routine.
  void Start();
  void RestartTheApplicaton();
  Routine StartupRoutine();
  // The push set-up at the end of start-up, with the shell's first panel state inside it.
  void RunPushSetUp();
  void SetFirstPanelState();

  // --- Banner and pages -------------------------------------------------------------------
  void ShowNotification(const std::string& notifyTitle, const std::string& notifyMessage);
  void HideNotification();
  void CloseNotification();
  void OpenHomePage();
  void OpenVuvuvPage();
  void OpenTripsPage();
  void OpenAllTripsPage();

  // --- Driver record and card -------------------------------------------------------------
  void RefreshData();
  void SetupMainPanelStuff();
  void OnRefreshClickedChangeText();

  // --- Sign-in ----------------------------------------------------------------------------
  void OnCheckIdButtonClick();  // Proceed
  void OnVerifyTelegramId();    // Send PIN
  void SignInWithPin();         // Sign in
  void SignOut();
  void OpenTelegram();
  void CheckChatIdInJson(const std::string& chatId);
  void SignInWithChatId(const std::string& chatId);
  void SendTelegramMessage(const std::string& json);

  // --- State ------------------------------------------------------------------------------
  UserData foundUser;
  std::optional<VehicleOnDatabase> FoundUserVehicle;

  // --- Screen elements --------------------------------------------------------------------
  Panel& LoginPanel;
  Text& LoginStatusText;
  Input& TelegramIdInput;
  Input& SixDigitCodeInput;
  Button& ProceedBtn;
  Button& SendPinBtn;
  Button& SignInBtn;
  Button& SignOutBtn;
  Button& TelegramBtn;

  Panel& MainPanel;
  Panel& HomePagePanel;
  Panel& TripsPanel;
  Panel& VuvuvPanel;
  Panel& VuvuvLoadingPanel;
  Button& HomeTabBtn;
  Button& TripsTabBtn;
  Button& AllTripsBtn;
  Button& VuvuvTabBtn;

  // Driver card.
  Text& NameText;
  Text& ShortCodeText;
  Text& VehicleText;
  Text& PositionText;
  Text& GateStatusText;
  Text& LastUpdatedText;
  Text& OtherInfo;
  Text& VehicleNumber;
  Image& TelegramDisabledImage;
  Image& PushDisabledImage;
  Button& RefreshBtn;

  // Queue page lists.
  ListContainer& LorryListTransform;
  ListContainer& PickListTransform;

  Panel& MainSignOutPanel;
  Button& OpenSignOutPanelBtn;
  Button& MainSignOutBtn;
  Button& CloseSignOutPanelBtn;

  Panel& VehicleInfoPanel;
  Text& DriverName;
  Text& RegistrationNumber;
  Text& TlqShortCode;
  Text& GateStatus;
  Text& VehicleType;
  Text& EnqueueTime;
  Text& TLQVehicleId;
  Text& VuvuvPosition;
  Button& VehicleInfoCloseBtn;

  Panel& NotificationPanel;
  Text& NotificationText;
  Text& NotificationMessage;
  Button& NotificationCloseBtn;

  Panel& BusyPanel;

  ShowPanelsWithStyle& signOutPanelStyle() { return *signOutStyle_; }
  ShowPanelsWithStyle& vehicleInfoPanelStyle() { return *vehicleInfoStyle_; }

 private:
  void BindControls();
  void RegisterOperations();
  void SetInitialLayout();
  // Shows this one of the three pages and hides the other two; false when it was shown already.
  bool ShowOnlyPage(Panel& page);
  // The trips page, its list filled by `load`.
  void OpenTripsPageWith(const std::function<void()>& load);

  Routine CheckChatIdInJsonRoutine(std::string chatId);
  Routine SignInWithChatIdRoutine(std::string chatId);
  Routine SendTelegramMessageRoutine(std::string json);
  void ReviewPath();
  void SignInSuccess();
  void AfterSignIn();
  void UnlockIdAndProceed();
  void ShowNotRegistered();
  // The request's error text as it may go to the log.
  std::string Loggable(const std::string& text) const;

  Services& s_;
  int32_t generatedPin = 0;
  std::unique_ptr<ShowPanelsWithStyle> signOutStyle_;
  std::unique_ptr<ShowPanelsWithStyle> vehicleInfoStyle_;
};

}  // namespace kelvaro
