// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_script.h"

#include <stdexcept>

#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/text_catalog.h"
#include "shell/banner_kind.h"
#include "shell/driver_card.h"

namespace kelvaro {

namespace {

// Builds the shell's screen, wires its buttons and named operations, and runs start-up up to the
// sign-in. The constructor leaves the main panels hidden; Start then launches a routine that
// checks the database, prepares the sign-in panel and, for a stored ID, proceeds by itself. Page
// changes go through ShowOnlyPage, which decides whether a page's data is loaded again. The driver
// card is filled by SetupMainPanelStuff from two shared records, foundUser and FoundUserVehicle,
// which are dropped or compared before use so that one driver's data does not show for another.
constexpr const char* kC = "MainScript";

}  // namespace

// Members are initialised in the order the header declares them, not the order written here. A
// panel must therefore be declared before the elements that take it as parent, and BusyPanel
// before busy_. The elements come before s_ in the header, which is why their initialisers use the
// `services` parameter: s_ is not yet bound at that point.
MainScript::MainScript(Services& services, Links& links)
    : LoginPanel(services.ui.Add<Panel>(kC, "LoginPanel")),
      LoginStatusText(services.ui.Add<Text>(kC, "LoginStatusText", &LoginPanel)),
      TelegramIdInput(services.ui.Add<Input>(kC, "TelegramIdInput", &LoginPanel)),
      SixDigitCodeInput(services.ui.Add<Input>(kC, "SixDigitCodeInput", &LoginPanel)),
      ProceedBtn(services.ui.Add<Button>(kC, "ProceedBtn", &LoginPanel)),
      SendPinBtn(services.ui.Add<Button>(kC, "SendPinBtn", &LoginPanel)),
      SignInBtn(services.ui.Add<Button>(kC, "SignInBtn", &LoginPanel)),
      SignOutBtn(services.ui.Add<Button>(kC, "SignOutBtn", &LoginPanel)),
      TelegramBtn(services.ui.Add<Button>(kC, "TelegramBtn", &LoginPanel)),
      MainPanel(services.ui.Add<Panel>(kC, "MainPanel")),
      HomePagePanel(services.ui.Add<Panel>(kC, "HomePagePanel", &MainPanel)),
      TripsPanel(services.ui.Add<Panel>(kC, "TripsPanel", &MainPanel)),
      VuvuvPanel(services.ui.Add<Panel>(kC, "VuvuvPanel", &MainPanel)),
      VuvuvLoadingPanel(services.ui.Add<Panel>(kC, "VuvuvLoadingPanel", &VuvuvPanel)),
      HomeTabBtn(services.ui.Add<Button>(kC, "HomeTabBtn", &MainPanel)),
      TripsTabBtn(services.ui.Add<Button>(kC, "TripsTabBtn", &MainPanel)),
      AllTripsBtn(services.ui.Add<Button>(kC, "AllTripsBtn", &MainPanel)),
      VuvuvTabBtn(services.ui.Add<Button>(kC, "VuvuvTabBtn", &MainPanel)),
      NameText(services.ui.Add<Text>(kC, "NameText", &HomePagePanel)),
      ShortCodeText(services.ui.Add<Text>(kC, "ShortCodeText", &HomePagePanel)),
      VehicleText(services.ui.Add<Text>(kC, "VehicleText", &HomePagePanel)),
      PositionText(services.ui.Add<Text>(kC, "PositionText", &HomePagePanel)),
      GateStatusText(services.ui.Add<Text>(kC, "GateStatusText", &HomePagePanel)),
      LastUpdatedText(services.ui.Add<Text>(kC, "LastUpdatedText", &HomePagePanel)),
      OtherInfo(services.ui.Add<Text>(kC, "OtherInfo", &HomePagePanel)),
      VehicleNumber(services.ui.Add<Text>(kC, "VehicleNumber", &HomePagePanel)),
      TelegramDisabledImage(services.ui.Add<Image>(kC, "TelegramDisabledImage", &HomePagePanel)),
      PushDisabledImage(services.ui.Add<Image>(kC, "PushDisabledImage", &HomePagePanel)),
      RefreshBtn(services.ui.Add<Button>(kC, "RefreshBtn", &HomePagePanel)),
      LorryListTransform(services.ui.Add<ListContainer>(kC, "LorryListTransform", &VuvuvPanel)),
      PickListTransform(services.ui.Add<ListContainer>(kC, "PickListTransform", &VuvuvPanel)),
      LastFetchText(services.ui.Add<Text>(kC, "LastFetchText", &VuvuvPanel)),
      FetchFailedText(services.ui.Add<Text>(kC, "FetchFailedText", &VuvuvPanel)),
      VuvuvRefreshBtn(services.ui.Add<Button>(kC, "VuvuvRefreshBtn", &VuvuvPanel)),
      MainSignOutPanel(services.ui.Add<Panel>(kC, "MainSignOutPanel", &MainPanel)),
      OpenSignOutPanelBtn(services.ui.Add<Button>(kC, "OpenSignOutPanelBtn", &HomePagePanel)),
      MainSignOutBtn(services.ui.Add<Button>(kC, "MainSignOutBtn", &MainSignOutPanel)),
      CloseSignOutPanelBtn(services.ui.Add<Button>(kC, "CloseSignOutPanelBtn", &MainSignOutPanel)),
      VehicleInfoPanel(services.ui.Add<Panel>(kC, "VehicleInfoPanel")),
      DriverName(services.ui.Add<Text>(kC, "DriverName", &VehicleInfoPanel)),
      RegistrationNumber(services.ui.Add<Text>(kC, "RegistrationNumber", &VehicleInfoPanel)),
      TlqShortCode(services.ui.Add<Text>(kC, "TlqShortCode", &VehicleInfoPanel)),
      GateStatus(services.ui.Add<Text>(kC, "GateStatus", &VehicleInfoPanel)),
      VehicleType(services.ui.Add<Text>(kC, "VehicleType", &VehicleInfoPanel)),
      EnqueueTime(services.ui.Add<Text>(kC, "EnqueueTime", &VehicleInfoPanel)),
      TLQVehicleId(services.ui.Add<Text>(kC, "TLQVehicleId", &VehicleInfoPanel)),
      VuvuvPosition(services.ui.Add<Text>(kC, "VuvuvPosition", &VehicleInfoPanel)),
      VehicleInfoCloseBtn(services.ui.Add<Button>(kC, "VehicleInfoCloseBtn", &VehicleInfoPanel)),
      NotificationPanel(services.ui.Add<Panel>(kC, "NotificationPanel")),
      NotificationText(services.ui.Add<Text>(kC, "NotificationText", &NotificationPanel)),
      NotificationMessage(services.ui.Add<Text>(kC, "NotificationMessage", &NotificationPanel)),
      NotificationKind(services.ui.Add<Text>(kC, "NotificationKind", &NotificationPanel)),
      NotificationCloseBtn(services.ui.Add<Button>(kC, "NotificationCloseBtn", &NotificationPanel)),
      BusyPanel(services.ui.Add<Panel>(kC, "BusyPanel")),
      s_(services),
      links_(links),
      busy_(BusyPanel),
      signOutStyle_(std::make_unique<ShowPanelsWithStyle>(services.loop, MainSignOutPanel)),
      vehicleInfoStyle_(std::make_unique<ShowPanelsWithStyle>(services.loop, VehicleInfoPanel)) {
  SetInitialLayout();
  BindControls();
  RegisterOperations();
}

MainScript::~MainScript() {
  // Timers and the start-up routine are registered with this object as owner and use its members,
  // so the loop has to let go of them before those members are destroyed.
  s_.loop.Forget(this);
}

// The screen as it stands before start-up sets the sign-in panel: nothing can be used yet.
void MainScript::SetInitialLayout() {
  // The casts give the braced list one element type; the panels, inputs and buttons in it would
  // otherwise not deduce to a common one. HomePagePanel is not in the list, so this pass leaves
  // its own visibility alone and hides it only through its parent MainPanel.
  for (Element* e : {static_cast<Element*>(&LoginPanel), static_cast<Element*>(&MainPanel),
                     static_cast<Element*>(&VehicleInfoPanel),
                     static_cast<Element*>(&NotificationPanel), static_cast<Element*>(&BusyPanel),
                     static_cast<Element*>(&MainSignOutPanel), static_cast<Element*>(&TripsPanel),
                     static_cast<Element*>(&VuvuvPanel), static_cast<Element*>(&VuvuvLoadingPanel),
                     static_cast<Element*>(&SixDigitCodeInput), static_cast<Element*>(&SendPinBtn),
                     static_cast<Element*>(&SignInBtn), static_cast<Element*>(&SignOutBtn)})
    e->SetVisible(false);
  TelegramIdInput.SetPlaceholder(Tr("MainScript", "Telegram ID"));
  SixDigitCodeInput.SetPlaceholder(Tr("MainScript", "6 digit PIN"));
  ProceedBtn.SetText(Tr("MainScript", "Proceed"));
  SendPinBtn.SetText(Tr("MainScript", "Send PIN"));
  SignInBtn.SetText(Tr("MainScript", "Sign in"));
  SignOutBtn.SetText(Tr("MainScript", "Sign out"));
  TelegramBtn.SetText(Tr("MainScript", "Open Telegram"));
  HomeTabBtn.SetText(Tr("MainScript", "Home"));
  TripsTabBtn.SetText(Tr("MainScript", "Trips"));
  AllTripsBtn.SetText(Tr("MainScript", "All trips"));
  VuvuvTabBtn.SetText(Tr("MainScript", "Vuvuv"));
  RefreshBtn.SetText(Tr("MainScript", "Refresh"));
  OpenSignOutPanelBtn.SetText(Tr("MainScript", "Sign out"));
  MainSignOutBtn.SetText(Tr("MainScript", "Sign out"));
  CloseSignOutPanelBtn.SetText(Tr("MainScript", "Cancel"));
  VehicleInfoCloseBtn.SetText(Tr("MainScript", "Close"));
  NotificationCloseBtn.SetText(Tr("MainScript", "Close"));
  VuvuvRefreshBtn.SetText(Tr("MainScript", "Refresh"));
  FetchFailedText.SetVisible(false);
}

void MainScript::BindControls() {
  ProceedBtn.OnClick([this] { OnCheckIdButtonClick(); });
  SendPinBtn.OnClick([this] { OnVerifyTelegramId(); });
  SignInBtn.OnClick([this] { SignInWithPin(); });
  SignOutBtn.OnClick([this] { SignOut(); });
  TelegramBtn.OnClick([this] { OpenTelegram(); });
  HomeTabBtn.OnClick([this] { OpenHomePage(); });
  TripsTabBtn.OnClick([this] { OpenTripsPage(); });
  AllTripsBtn.OnClick([this] { OpenAllTripsPage(); });
  VuvuvTabBtn.OnClick([this] { OpenVuvuvPage(); });
  RefreshBtn.OnClick([this] { RefreshData(); });
  OpenSignOutPanelBtn.OnClick([this] { signOutStyle_->ShowPanel(); });
  CloseSignOutPanelBtn.OnClick([this] { signOutStyle_->ClosePanel(); });
  MainSignOutBtn.OnClick([this] {
    signOutStyle_->ClosePanel();
    SignOut();
  });
  VehicleInfoCloseBtn.OnClick([this] { vehicleInfoStyle_->ClosePanel(); });
  NotificationCloseBtn.OnClick([this] { CloseNotification(); });
  VuvuvRefreshBtn.OnClick([this] { GetVehicleQueues(); });
}

void MainScript::RegisterOperations() {
  // Each operation calls the same method as the matching control, so both routes keep the same
  // checks and side effects. Handlers that take arguments must return JSON, and those with no
  // result return null.
  const OperationsOf add(s_.ops, kC);
  add("Start", [this] { Start(); });
  add("RestartTheApplicaton", [this] { RestartTheApplicaton(); });
  add("HideNotification", [this] { HideNotification(); });
  add("CloseNotification", [this] { CloseNotification(); });
  add("OpenHomePage", [this] { OpenHomePage(); });
  add("OpenVuvuvPage", [this] { OpenVuvuvPage(); });
  add("OpenTripsPage", [this] { OpenTripsPage(); });
  add("OpenAllTripsPage", [this] { OpenAllTripsPage(); });
  add("RefreshData", [this] { RefreshData(); });
  add("SetupMainPanelStuff", [this] { SetupMainPanelStuff(); });
  add("OnRefreshClickedChangeText", [this] { OnRefreshClickedChangeText(); });
  add("OnCheckIdButtonClick", [this] { OnCheckIdButtonClick(); });
  add("OnVerifyTelegramId", [this] { OnVerifyTelegramId(); });
  add("SignInWithPin", [this] { SignInWithPin(); });
  add("SignOut", [this] { SignOut(); });
  add("OpenTelegram", [this] { OpenTelegram(); });
  add("ShowNotification", [this](const OperationArgs& a) {
    ShowNotification(Arg(a, 0, "title"), Arg(a, 1, "message"));
    return nlohmann::json();
  });
  add("CheckChatIdInJson", [this](const OperationArgs& a) {
    CheckChatIdInJson(Arg(a, 0, "chat id"));
    return nlohmann::json();
  });
  add("SignInWithChatId", [this](const OperationArgs& a) {
    SignInWithChatId(Arg(a, 0, "chat id"));
    return nlohmann::json();
  });
  add("SendTelegramMessage", [this](const OperationArgs& a) {
    SendTelegramMessage(Arg(a, 0, "message JSON"));
    return nlohmann::json();
  });
  add("GetVehicleQueues", [this] { GetVehicleQueues(); });
  add("FetchData", [this] { FetchData(); });
  add("OnVehiclesFetched", [this] { OnVehiclesFetched(); });
  add("OnLoggedInGetFoundUserVehicleData", [this] { OnLoggedInGetFoundUserVehicleData(); });
  add("ShowVehicleInformation", [this](const OperationArgs& a) {
    ShowVehicleInformation(Arg(a, 0, "vehicle id"), Arg(a, 1, "place in line"));
    return nlohmann::json();
  });
  add("ie_GetFoundUserVehicleData", [this](const OperationArgs& a) {
    ie_GetFoundUserVehicleData(Arg(a, 0, "short code"));
    return nlohmann::json();
  });
  // Reads the record at the time of the call, and gives null while no vehicle is held. The
  // record's own writer produces the text that is parsed here, so its field names are defined in
  // one place.
  add("FoundUserVehicle", Operation([this](const OperationArgs&) {
        return FoundUserVehicle ? nlohmann::json::parse(WriteVehicleOnDatabase(*FoundUserVehicle))
                                : nlohmann::json();
      }));
  add("foundUser", Operation([this](const OperationArgs&) {
        return nlohmann::json::parse(WriteUserData(foundUser));
      }));
}

// --- Start-up ---------------------------------------------------------------------------

void MainScript::Start() {
  links_.ClearWindowFlags(kFullScreenFlag);
  RestartTheApplicaton();
}

void MainScript::RestartTheApplicaton() {
  s_.loop.Start(this, StartupRoutine());
}

Routine MainScript::StartupRoutine() {
  // Must be read before CheckDatabase, which can start the copy that creates the file. Asked
  // afterwards, a first run could look like a later one and go on with start-up here as well as in
  // the restarted routine.
  const bool existed = s_.files.Exists(Files::Join(s_.files.DataFolder(), "salat.db"));
  const bool usable = links_.CheckDatabase();
  // The copy started by CheckDatabase starts this routine again once the file is in place.
  if (!existed) co_return;
  // The start-up failure screen says why; its choices start this routine again.
  if (!usable) co_return;

  links_.EnableTrips();
  links_.EnableWeatherScript();

  if (s_.prefs.HasKey("TGID")) {
    // Kept in a member rather than a local because the hold has to last beyond this routine, until
    // the sign-in is answered. If start-up runs again while a hold is still there, Take raises the
    // count from 1 to 2 before the assignment releases the old hold, back to 1, so the overlay
    // does not flicker.
    signInBusy_ = busy_.Take();
    // Gives the overlay a frame to be drawn before the database check, which may keep the loop
    // busy.
    co_await EndOfFrame{};
    // The log's check runs once the first screen is drawn, in the wait before the sign-in.
    if (!links_.FinishDatabaseCheck()) {
      // No sign-in will follow to end the hold, so it is released here; otherwise the overlay
      // would stay up along with the failure screen.
      signInBusy_.reset();
      co_return;
    }
    LoginStatusText.SetText(
        Tr("MainScript", "You have signed in before, click Proceed to sign in"));
    TelegramIdInput.SetText(s_.prefs.GetString("TGID"));
    // The stored ID is fixed while it is being signed in with. The sign-out button is shown in
    // this branch as the way to leave that ID.
    TelegramIdInput.SetInteractable(false);
    SendPinBtn.SetVisible(false);
    SignInBtn.SetVisible(false);
    SixDigitCodeInput.SetVisible(false);
    SignOutBtn.SetVisible(true);
    co_await WaitSeconds{kAutoSignInDelay};
    OnCheckIdButtonClick();
  } else {
    LoginStatusText.SetText(Tr("MainScript", "Enter your Telegram ID to continue"));
    // A new driver sees the sign-in panel before the database check, unlike the returning driver,
    // whose panel is first shown by SetFirstPanelState. That is why only this branch has to hide
    // it again when the check fails.
    LoginPanel.SetVisible(true);
    SendPinBtn.SetVisible(false);
    SignInBtn.SetVisible(false);
    SixDigitCodeInput.SetVisible(false);
    SignOutBtn.SetVisible(false);
    co_await EndOfFrame{};
    if (!links_.FinishDatabaseCheck()) {
      LoginPanel.SetVisible(false);
      co_return;
    }
  }

  // Reached by both branches, but not after a failed check. For a returning driver the automatic
  // Proceed has already been called by now, so the panel state set in here comes after it.
  RunPushSetUp();
}

// The push client is set up before its permission is checked. SetFirstPanelState sits between the
// two, so the sign-in panel is already in place when the check raises a prompt or a warning.
void MainScript::RunPushSetUp() {
  links_.SetUpPushClient();
  SetFirstPanelState();
  links_.CheckPushPermission();
  DriverName.SetText("");
  OtherInfo.SetText("");
}

void MainScript::SetFirstPanelState() {
  LoginPanel.SetVisible(true);
  MainPanel.SetVisible(false);
  VuvuvPanel.SetVisible(false);
  TripsPanel.SetVisible(false);
  VehicleInfoPanel.SetVisible(false);
  MainSignOutPanel.SetVisible(false);
}

// --- Banner -----------------------------------------------------------------------------

void MainScript::ShowNotification(const std::string& notifyTitle,
                                  const std::string& notifyMessage) {
  s_.haptics.Play(Haptic::Medium);
  NotificationPanel.SetVisible(true);
  // Callers give the English texts (the kind is told from them); the banner shows them in the
  // language in use.
  NotificationText.SetText(texts::Shown("Banner", notifyTitle));
  NotificationMessage.SetText(texts::Shown("Banner", notifyMessage));
  // The kind comes from the texts as passed in, not the translated ones, because BannerKindOf
  // looks for English words. A title of "ERROR" gives "error" whatever the message says.
  NotificationKind.SetText(BannerKindName(BannerKindOf(notifyTitle, notifyMessage)));
  // Earlier banners keep their own pending hides: the first one due hides this banner too.
  s_.loop.Invoke(this, "HideNotification", kBannerSeconds, [this] { HideNotification(); });
}

void MainScript::HideNotification() {
  s_.haptics.Play(Haptic::Light);
  NotificationPanel.SetVisible(false);
}

void MainScript::CloseNotification() {
  // A banner closed by hand must not leave its timer behind. Closed after 1 second, with a new
  // banner shown at second 2, the old timer would hide the new one at second 3, after 1 second
  // instead of 3.
  s_.loop.CancelInvoke(this, "HideNotification");
  NotificationPanel.SetVisible(false);
}

// --- Pages ------------------------------------------------------------------------------

bool MainScript::ShowOnlyPage(Panel& page) {
  // The false result tells the callers to stop, so pressing the tab of the page already shown
  // neither loads its data again nor plays the haptic.
  if (page.visible()) return false;
  // Pages are compared by address, so `page` must be one of these three panels; any other hidden
  // panel would leave all three hidden.
  HomePagePanel.SetVisible(&page == &HomePagePanel);
  TripsPanel.SetVisible(&page == &TripsPanel);
  VuvuvPanel.SetVisible(&page == &VuvuvPanel);
  return true;
}

void MainScript::OpenHomePage() {
  if (!ShowOnlyPage(HomePagePanel)) return;
  links_.CheckMemryTrip();
  links_.RefreshPrayerTimes();
  s_.haptics.Play(Haptic::Light);
}

void MainScript::OpenVuvuvPage() {
  if (!ShowOnlyPage(VuvuvPanel)) return;
  // The cover goes up before the fetch starts, so that a fetch that ends early can still take it
  // down. Raised afterwards, it could stay over lists that are already filled.
  VuvuvLoadingPanel.SetVisible(true);
  FetchData();
  s_.haptics.Play(Haptic::Light);
}

void MainScript::OpenTripsPageWith(const std::function<void()>& load) {
  if (!ShowOnlyPage(TripsPanel)) return;
  // A queue fetch may still be running when the driver leaves that page, so its cover is taken
  // down here.
  VuvuvLoadingPanel.SetVisible(false);
  // Runs after the page is switched, and only if it was switched. OpenTripsPage and
  // OpenAllTripsPage differ in this step alone.
  load();
  s_.haptics.Play(Haptic::Light);
}

void MainScript::OpenTripsPage() {
  OpenTripsPageWith([this] { links_.OpenCurrentMonthTrips(); });
}

void MainScript::OpenAllTripsPage() {
  OpenTripsPageWith([this] { links_.LoadtheTrips(); });
}

// Changes one panel and leaves the rest as they are, unlike ShowOnlyPage. It loads no data, so a
// caller that moves between pages has to hide the old one and start any loading itself.
void MainScript::SetPageVisible(MainPage page, bool visible) {
  switch (page) {
    case MainPage::Home:
      HomePagePanel.SetVisible(visible);
      break;
    case MainPage::Trips:
      TripsPanel.SetVisible(visible);
      break;
    case MainPage::Queue:
      VuvuvPanel.SetVisible(visible);
      break;
    case MainPage::QueueLoading:
      VuvuvLoadingPanel.SetVisible(visible);
      break;
  }
}

// --- Driver record and card -------------------------------------------------------------

void MainScript::RefreshData() {
  // An empty hold is not counted by the overlay, so this form neither shows the overlay nor
  // releases anyone else's hold.
  RefreshData(BusyOverlay::Hold());
}

void MainScript::RefreshData(BusyOverlay::Hold hold, bool announce) {
  // The old record is cleared before the request, so it cannot pass for the new answer while that
  // is awaited. The request is made with the ID in the input field and does not need the cleared
  // record.
  foundUser = UserData{};
  // Hold is move-only: moving it hands the request the duty of ending it. If it stayed here, the
  // overlay could go at the end of this method, before the answer.
  SignInWithChatId(TelegramIdInput.text(), std::move(hold), announce);
  links_.RefreshPrayerTimes();
  s_.haptics.Play(Haptic::Light);
}

void MainScript::ForgetOtherDriversVehicle() {
  // With a vehicle of code 57 held, a driver of code 57 keeps it and a driver of code 104 does
  // not. When no vehicle is held the test fails too, so texts left on the card are cleared in that
  // case as well.
  if (FoundUserVehicle && FoundUserVehicle->short_code == foundUser.short_code) return;
  FoundUserVehicle.reset();
  VehicleNumber.SetText("");
  GateStatusText.SetText("");
  OtherInfo.SetText("");
}

void MainScript::SetupMainPanelStuff() {
  // The card shows the signed-in driver's vehicle only: a vehicle found for the driver who
  // used the phone before goes, whether or not this driver's own lookup finds one.
  ForgetOtherDriversVehicle();
  // A missing vehicle type only skips the lookup and shows the banner; the rest of the card is
  // still filled from the record.
  if (foundUser.vehicle_type)
    OnLoggedInGetFoundUserVehicleData();
  else
    ShowNotification(KELVARO_TEXT("Banner", "ERROR"),
                     KELVARO_TEXT("Banner", "The user object is missing the type of Vehicle"));
  NameText.SetText(std::to_string(foundUser.chat_id));
  // The lookup above may not have answered yet, so this uses whatever vehicle is held now. With
  // position 0 and no vehicle the card says N/A; with position 0 and a held vehicle marked
  // "Assigned" it says ON TRIP. An empty result means the text on the card stays.
  if (auto position = CardPositionText(foundUser, FoundUserVehicle))
    PositionText.SetText(*position);
  ShortCodeText.SetText(
      texts::Filled(Tr("MainScript", "CODE: %1"), {std::to_string(foundUser.short_code)}));
  // The kind is told from the length of the code, not from vehicle_type: 57 has two characters and
  // gives LORRY, 104 has three and gives PICKUP.
  VehicleText.SetText(CardVehicleText(foundUser.short_code));
  // These images mark a channel that is off, hence the negation: they show when the record's flag
  // is false.
  TelegramDisabledImage.SetVisible(!foundUser.notify);
  PushDisabledImage.SetVisible(!foundUser.push);
  // Three minutes ahead of the device clock, not the clock itself.
  LastUpdatedText.SetText(
      texts::Filled(Tr("MainScript", "Last updated: %1"),
                    {s_.culture.FormatGeneral(s_.loop.clock().LocalNow().AddSeconds(180))}));
}

void MainScript::OnRefreshClickedChangeText() {
  // Only the two texts that depend on the queue and the gate are replaced by dots; the name, code
  // and vehicle kind stay readable during a refresh.
  GateStatusText.SetText("...");
  PositionText.SetText("...");
}

std::string MainScript::Loggable(const std::string& text) const {
  // Error text from a request can repeat parts of that request, so it goes through the settings'
  // redaction before it is written to the log.
  return s_.settings.Redact(text);
}

}  // namespace kelvaro
