// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/user_update.h"

#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/text_catalog.h"

namespace kelvaro {

namespace {

constexpr const char* kC = "UserUPdate";

// One switch pair: `on` shows the state as enabled (the enable control hidden).
void ShowSwitch(bool on, Text& text, Button& enable, Button& disable, const char* what) {
  //: The settings sheet: a kind of notification (%1) and whether it is on
  text.SetText(on ? texts::Filled(Tr("UserUPdate", "%1 - Enabled"), {Tr("UserUPdate", what)})
                  : texts::Filled(Tr("UserUPdate", "%1 - Disabled"), {Tr("UserUPdate", what)}));
  // Exactly one of the pair is visible, and the switch methods read that visibility back as the
  // current state, so the two must change together.
  enable.SetVisible(!on);
  disable.SetVisible(on);
}

}  // namespace

// UpdatePanel is declared before the other elements and so is bound first; they take its address
// as their parent. The initialisers use `services` because s_ is declared last and is not bound
// yet.
UserUPdate::UserUPdate(Services& services, Links& links)
    : UpdatePanel(services.ui.Add<Panel>(kC, "UpdatePanel")),
      UserInfoText(services.ui.Add<Text>(kC, "UserInfoText", &UpdatePanel)),
      TlqCodeInput(services.ui.Add<Input>(kC, "TlqCodeInput", &UpdatePanel)),
      TelegramText(services.ui.Add<Text>(kC, "TelegramText", &UpdatePanel)),
      TelegramEnable(services.ui.Add<Button>(kC, "TelegramEnable", &UpdatePanel)),
      TelegramDisable(services.ui.Add<Button>(kC, "TelegramDisable", &UpdatePanel)),
      PushText(services.ui.Add<Text>(kC, "PushText", &UpdatePanel)),
      PushEnable(services.ui.Add<Button>(kC, "PushEnable", &UpdatePanel)),
      PushDisable(services.ui.Add<Button>(kC, "PushDisable", &UpdatePanel)),
      UpdateBtn(services.ui.Add<Button>(kC, "UpdateBtn", &UpdatePanel)),
      UpdateCloseBtn(services.ui.Add<Button>(kC, "UpdateCloseBtn", &UpdatePanel)),
      OpenSettingsBtn(services.ui.Add<Button>(
          "MainScript", "OpenSettingsBtn", services.ui.Get<Panel>("MainScript.HomePagePanel"), kC)),
      s_(services),
      links_(links) {
  UpdatePanel.SetVisible(false);
  TlqCodeInput.SetPlaceholder(Tr("UserUPdate", "TLQ Code"));
  TelegramEnable.SetText(Tr("UserUPdate", "Enable"));
  TelegramDisable.SetText(Tr("UserUPdate", "Disable"));
  PushEnable.SetText(Tr("UserUPdate", "Enable"));
  PushDisable.SetText(Tr("UserUPdate", "Disable"));
  UpdateBtn.SetText(Tr("UserUPdate", "Save"));
  UpdateCloseBtn.SetText(Tr("UserUPdate", "Close"));
  OpenSettingsBtn.SetText(Tr("UserUPdate", "Settings"));
  // Both switches start as disabled, matching the zero flags and the empty foundUser until
  // SetupUser brings a record.
  ShowSwitch(false, TelegramText, TelegramEnable, TelegramDisable,
             KELVARO_TEXT("UserUPdate", "Telegram Notification"));
  ShowSwitch(false, PushText, PushEnable, PushDisable,
             KELVARO_TEXT("UserUPdate", "Push Notification"));

  TelegramEnable.OnClick([this] { SwitchTelegramNotify(); });
  TelegramDisable.OnClick([this] { SwitchTelegramNotify(); });
  PushEnable.OnClick([this] { SwitchPushNotify(); });
  PushDisable.OnClick([this] { SwitchPushNotify(); });
  UpdateBtn.OnClick([this] { UpdateUserSettings(); });
  UpdateCloseBtn.OnClick([this] { CloseUpdatePanel(); });
  OpenSettingsBtn.OnClick([this] { OpenUpdatePanel(); });

  // The operations call the same methods as the buttons, so the checks on isUpdating and on the
  // signed-in driver hold for both.
  const OperationsOf add(s_.ops, kC);
  add("SetupUser", Operation([this](const OperationArgs& a) {
        const std::string& body = Arg(a, 0, "driver record JSON");
        // The body is read in full before SetupUser runs, so an unreadable one throws and leaves
        // the panel as it was.
        if (auto user = ReadUserData(body))
          SetupUser(*user);
        else
          throw std::invalid_argument("not a driver record: " + body);
        return nlohmann::json();
      }));
  add("SwitchTelegramNotify", [this] { SwitchTelegramNotify(); });
  add("SwitchPushNotify", [this] { SwitchPushNotify(); });
  add("UpdateUserSettings", [this] { UpdateUserSettings(); });
  add("OpenUpdatePanel", [this] { OpenUpdatePanel(); });
  add("CloseUpdatePanel", [this] { CloseUpdatePanel(); });
  add("foundUser", Operation([this](const OperationArgs&) {
        // Goes through WriteUserData so the record's keys match the back end's, then adds the
        // panel's own three flags.
        nlohmann::json j = nlohmann::json::parse(WriteUserData(foundUser));
        j["isUpdating"] = isUpdating;
        j["isPushEnabled"] = isPushEnabled;
        j["isTelegramEnabled"] = isTelegramEnabled;
        return j;
      }));
}

UserUPdate::~UserUPdate() {
  // SaveRoutine is started with this object as its owner and uses members after its wait, so it
  // must not resume once the panel is gone.
  s_.loop.Forget(this);
}

void UserUPdate::SetupUser(const UserData* userData) {
  if (!userData) return;
  // The panel works on its own copy. The shell's record changes only through the switches and a
  // successful save, and only while HoldsShellDriver agrees.
  foundUser = *userData;
  const std::string code = std::to_string(foundUser.short_code);
  // Replaces whatever was typed: a short_code of 287 puts "287" in the input.
  TlqCodeInput.SetText(code);
  UserInfoText.SetText(texts::Filled(Tr("UserUPdate", "Telegram Id: %1\nTLQ CODE: %2"),
                                     {std::to_string(foundUser.chat_id), code}));
  ShowSwitch(foundUser.notify, TelegramText, TelegramEnable, TelegramDisable,
             KELVARO_TEXT("UserUPdate", "Telegram Notification"));
  isTelegramEnabled = foundUser.notify ? 1 : 0;
  ShowSwitch(foundUser.push, PushText, PushEnable, PushDisable,
             KELVARO_TEXT("UserUPdate", "Push Notification"));
  isPushEnabled = foundUser.push ? 1 : 0;
}

bool UserUPdate::HoldsShellDriver() {
  const UserData& shell = links_.ShellFoundUser();
  // Comparing chat_id alone is not enough: after a sign-out both records may be empty, and 0 would
  // match 0.
  return links_.DriverSignedIn() && shell.chat_id == foundUser.chat_id;
}

void UserUPdate::SwitchTelegramNotify() {
  // A successful save copies foundUser into the shell's record, so a switch flipped during the
  // post would put a value there that was never sent.
  if (isUpdating) return;
  bool on;
  // The visible control tells the direction: with TelegramEnable showing, notifications are off
  // and this call turns them on.
  if (TelegramEnable.visible())
    on = true;
  else if (TelegramDisable.visible())
    on = false;
  else
    return;
  ShowSwitch(on, TelegramText, TelegramEnable, TelegramDisable,
             KELVARO_TEXT("UserUPdate", "Telegram Notification"));
  // The number goes into the form, foundUser is copied to the shell after a save, and the shell's
  // record is updated at once; all must agree. Nothing is sent until UpdateUserSettings.
  isTelegramEnabled = on ? 1 : 0;
  foundUser.notify = on;
  if (HoldsShellDriver()) links_.ShellFoundUser().notify = on;
}

void UserUPdate::SwitchPushNotify() {
  if (isUpdating) return;
  bool on;
  // Works like the Telegram switch: with PushEnable showing, isPushEnabled becomes 1, the next
  // form carries push=1, and PushDisable takes its place.
  if (PushEnable.visible())
    on = true;
  else if (PushDisable.visible())
    on = false;
  else
    return;
  ShowSwitch(on, PushText, PushEnable, PushDisable,
             KELVARO_TEXT("UserUPdate", "Push Notification"));
  isPushEnabled = on ? 1 : 0;
  foundUser.push = on;
  if (HoldsShellDriver()) links_.ShellFoundUser().push = on;
}

void UserUPdate::OpenUpdatePanel() {
  UpdatePanel.SetVisible(true);
  s_.haptics.Play(Haptic::Light);
}

void UserUPdate::CloseUpdatePanel() {
  // Only hides the panel: switches already flipped stay flipped, and a save under way goes on.
  UpdatePanel.SetVisible(false);
}

void UserUPdate::SignedOut() {
  CloseUpdatePanel();
  // The empty record sets chat_id to 0, so HoldsShellDriver fails for a save that is still waiting
  // unless a new record arrives first.
  SetupUser(UserData{});
}

void UserUPdate::SetLocked(bool locked) {
  // The flag guards the switches and operations, the two controls guard the form. Each way out of
  // SaveRoutine must unlock, or the panel would refuse every later save.
  isUpdating = locked;
  UpdateBtn.SetInteractable(!locked);
  TlqCodeInput.SetInteractable(!locked);
}

void UserUPdate::UpdateUserSettings() {
  if (isUpdating) return;  // the button is locked meanwhile; a driver command is not
  if (!HoldsShellDriver()) {
    // Before sign-in, or on a sheet left open across a sign-out: the form would name no
    // driver (chat_id 0) or one who is no longer signed in.
    s_.log.Warning("Settings not saved: no driver is signed in");
    links_.ShowNotification(KELVARO_TEXT("Banner", "Error"),
                            KELVARO_TEXT("Banner", "Please sign in to change your settings."));
    return;
  }
  const std::string& code = TlqCodeInput.text();
  // Characters, not bytes: a code in other digits ("١٢٣") is three long.
  const size_t length = CodePointCount(code);
  // With kMaxCodeLength at 3, "287" passes while an empty input and "2870" are refused before
  // anything is locked or sent.
  if (length == 0 || length > kMaxCodeLength) {
    links_.ShowNotification(
        KELVARO_TEXT("Banner", "INVALID!"),
        KELVARO_TEXT("Banner", "Please check the TLQ Code input and try again!"));
    return;
  }
  // Locked before the routine starts, so a second request finds isUpdating set and does not post
  // the form twice.
  SetLocked(true);
  s_.loop.Start(this, SaveRoutine());
}

Routine UserUPdate::SaveRoutine() {
  // Built before the wait, so later changes to the panel do not alter what is sent. The code is
  // the typed one; foundUser.short_code still holds the old one.
  const FormFields form{{"chat_id", std::to_string(foundUser.chat_id)},
                        {"push", std::to_string(isPushEnabled)},
                        {"notify", std::to_string(isTelegramEnabled)},
                        {"short_code", TlqCodeInput.text()},
                        {"secret_code", s_.settings.secretCode}};
  const HttpResponse r = co_await s_.http.PostForm(s_.settings.updateUserDataUrl, form);
  if (!r.ok()) {
    // The panel stays open with the typed code and switches in place, so the driver can try again.
    SetLocked(false);
    s_.log.Error(s_.settings.Redact(r.error));
    links_.ShowNotification(KELVARO_TEXT("Banner", "Error"),
                            KELVARO_TEXT("Banner", "Could not update the data file on server!"));
    co_return;
  }
  // A completed request can still be a refusal: a body containing "error" in lower case anywhere
  // counts as one, and its text is shown to the driver.
  if (r.body.find("error") != std::string::npos) {
    SetLocked(false);
    s_.log.Error("Error: " + s_.settings.Redact(r.body));
    links_.ShowNotification(KELVARO_TEXT("Banner", "Error"), r.body);
    s_.haptics.Play(Haptic::Failure);
    co_return;
  }
  s_.log.Info("Success: " + s_.settings.Redact(r.body));
  if (!HoldsShellDriver()) {
    // Signed out while the save was under way: the shell's record stays the empty one.
    SetLocked(false);
    co_return;
  }
  // The code from before the save: the saved one comes with the reload below.
  links_.UpdateUserShortCode(std::to_string(foundUser.short_code));
  // Copied before SetupMainPanelStuff runs, so the shell already holds the saved switches by then.
  links_.ShellFoundUser() = foundUser;
  links_.SetupMainPanelStuff();
  UpdatePanel.SetVisible(false);
  SetLocked(false);
  // Comes last of the shell calls: it fetches the record with the new code, which foundUser does
  // not have yet.
  links_.RefreshData();
  s_.haptics.Play(Haptic::Success);
}

}  // namespace kelvaro
