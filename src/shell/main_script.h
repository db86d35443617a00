// SPDX-License-Identifier: GPL-3.0-or-later
// MainScript: the app shell. It owns the top-level screen (the sign-in panel, the main panel
// with its home, trips and queue pages, the vehicle-information panel, the banner, the busy
// overlay and the driver card), runs start-up, signs the driver in and holds the driver's
// record for the other components.
//
// Work that belongs to other components reaches them through MainScript::Links, which the app
// supplies at construction.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "screen/busy_overlay.h"
#include "screen/main_page.h"
#include "shell/show_panels_with_style.h"
#include "shell/user_data.h"
#include "shell/vehicle_vuvuv_row.h"
#include "shell/vuvuv_records.h"
#include "vehicle/vehicle_on_database.h"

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

  // What the shell needs of the other components and the platform.
  class Links {
   public:
    virtual ~Links() = default;
    // Start-up.
    virtual void ClearWindowFlags(int flags) = 0;  // the activity's window flags
    // SalatMv.CheckDatabase behind the start-up failure screen; false when that screen is up
    // and start-up goes no further.
    virtual bool CheckDatabase() = 0;
    // The check of the opened log that start-up leaves until its first screen is drawn;
    // false when the log failed it and the failure screen is up.
    virtual bool FinishDatabaseCheck() = 0;
    virtual void EnableTrips() = 0;          // Trips starts its own work
    virtual void EnableWeatherScript() = 0;  // WeatherScript starts its own work
    virtual void SetUpPushClient() = 0;      // push client: levels, init, consent, handlers
    virtual void CheckPushPermission() = 0;  // push ids or PromptForPush; the disabled warning
    // Pages and refresh.
    virtual void CheckMemryTrip() = 0;         // MemeroTrip.CheckMemryTrip
    virtual void RefreshPrayerTimes() = 0;     // SalatMv.RefreshPrayerTimes
    virtual void OpenCurrentMonthTrips() = 0;  // Trips.OpenCurrentMonthTrips
    virtual void LoadtheTrips() = 0;           // Trips.LoadtheTrips
    // After a driver record is loaded.
    virtual void PushLogin(const std::string& externalId) = 0;           // push service log-in
    virtual void UpdateUserShortCode(const std::string& shortCode) = 0;  // Trips
    virtual void SetupUser(const UserData& user) = 0;                    // UserUPdate
    virtual void CloseUpdatePanel() = 0;  // UserUPdate: the settings sheet, at sign-out
    // The system's link handler.
    virtual void OpenLink(const std::string& url) = 0;
  };

  MainScript(Services& services, Links& links);
  ~MainScript();
  MainScript(const MainScript&) = delete;
  MainScript& operator=(const MainScript&) = delete;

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

  // Shows or hides one page of the main panel, for the components that lead to a page.
  void SetPageVisible(MainPage page, bool visible);

  // --- Driver record and card -------------------------------------------------------------
  void RefreshData();
  // The same, with the overlay kept up by `hold` until the driver record has been answered;
  // without `announce` the banner keeps what the caller showed (an import's result) instead
  // of "Updated!".
  void RefreshData(BusyOverlay::Hold hold, bool announce = true);
  // Drops the vehicle record and the card's vehicle texts unless they are the signed-in
  // driver's (by driver code).
  void ForgetOtherDriversVehicle();
  void SetupMainPanelStuff();
  void OnRefreshClickedChangeText();

  // --- Sign-in ----------------------------------------------------------------------------
  void OnCheckIdButtonClick();  // Proceed
  void OnVerifyTelegramId();    // Send PIN
  void SignInWithPin();         // Sign in
  void SignOut();
  void OpenTelegram();
  void CheckChatIdInJson(const std::string& chatId);
  // `hold` (when held) keeps the busy overlay up until the request is answered.
  void SignInWithChatId(const std::string& chatId, BusyOverlay::Hold hold = {},
                        bool announce = true);
  void SendTelegramMessage(const std::string& json);
  // A driver is signed in: the record held is the one whose PIN was checked on this device
  // (or whose stored sign-in holds), not one merely found by the ID typed.
  bool DriverSignedIn() const;

  // --- Vehicle queue and the driver's vehicle ---------------------------------------------
  void GetVehicleQueues();  // the queue page's refresh control
  void FetchData();
  // Rebuilds both lists from `lorries` and `pickups`, then hides the loading cover.
  void OnVehiclesFetched();
  void ShowVehicleInformation(const std::string& VehicleId, const std::string& VuvuvPos);
  void OnLoggedInGetFoundUserVehicleData();
  void ie_GetFoundUserVehicleData(const std::string& shortCode);

  // --- State ------------------------------------------------------------------------------
  UserData foundUser;
  std::optional<VehicleOnDatabase> FoundUserVehicle;
  std::vector<VehicleData> lorries;
  std::vector<VehicleData> pickups;
  std::vector<VehicleData> called;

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
  // When the lists were last fetched, and why the last fetch left them as they were.
  Text& LastFetchText;
  Text& FetchFailedText;
  Button& VuvuvRefreshBtn;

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
  // "success", "error" or "info": what the banner reports, for its icon and colour.
  Text& NotificationKind;
  Button& NotificationCloseBtn;

  Panel& BusyPanel;

  // The shared busy overlay over BusyPanel; it is shown while anyone holds it.
  BusyOverlay& busyOverlay() { return busy_; }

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
  Routine SignInWithChatIdRoutine(std::string chatId, BusyOverlay::Hold hold, bool announce);
  Routine SendTelegramMessageRoutine(std::string json);
  void ReviewPath();
  void SignInSuccess();
  void AfterSignIn();
  void UnlockIdAndProceed();
  void ShowNotRegistered();
  Routine FetchDataRoutine();
  Routine OnVehiclesFetchedRoutine();
  Routine VehicleLookupRoutine(std::string shortCode);
  // A fetch that left the lists as they were: the banner, the page's line, the cover.
  void FetchFailed(const std::string& message, const std::string& why);
  void FillRows(ListContainer& list, const char* rowType, const std::vector<VehicleData>& entries,
                std::vector<std::unique_ptr<VehicleVuvuvRow>>& rows);
  // The request's error text as it may go to the log.
  std::string Loggable(const std::string& text) const;

  Services& s_;
  Links& links_;
  BusyOverlay busy_;
  // The shell's own hold: a returning driver's sign-in, from start-up until it is answered.
  std::optional<BusyOverlay::Hold> signInBusy_;
  int32_t generatedPin = 0;
  std::unique_ptr<ShowPanelsWithStyle> signOutStyle_;
  std::unique_ptr<ShowPanelsWithStyle> vehicleInfoStyle_;
  std::vector<std::unique_ptr<VehicleVuvuvRow>> lorryRows_;
  std::vector<std::unique_ptr<VehicleVuvuvRow>> pickRows_;
  std::optional<DateTime> lastFetch_;
};

}  // namespace kelvaro
