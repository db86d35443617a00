// SPDX-License-Identifier: GPL-3.0-or-later
// MainScript: signing in with a Telegram chat ID and a PIN sent to that chat.
#include <string>

#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/text_catalog.h"
#include "shell/main_script.h"
#include "shell/sign_in_rules.h"

namespace kelvaro {

namespace {

// Takes a driver from a typed Telegram ID to the main panel, and back at sign-out.
// OnCheckIdButtonClick looks the ID up and puts the record in foundUser, OnVerifyTelegramId draws
// generatedPin and posts it to the chat, and SignInWithPin compares the typed number with it.
// SignInSuccess then writes "TGID", which together with foundUser makes DriverSignedIn true, and
// asks for a refresh. SignInWithChatIdRoutine loads a record and hands it to the push and main
// panel work.
const char* const kFoundTitle = "Telegram ID Found!";
const char* const kFoundMessage = "We have your Telegram ID on our Database. Proceed with the PIN";

}  // namespace

void MainScript::OnCheckIdButtonClick() {
  TelegramIdInput.SetInteractable(false);
  ProceedBtn.SetInteractable(false);
  const std::string id = TelegramIdInput.text();
  if (s_.prefs.HasKey("TGID")) {
    SignInWithChatId(id);
    return;
  }
  // SignInWithChatIdRoutine releases signInBusy_ when it ends, but a first sign-in does not go
  // through it here, so it is released now.
  signInBusy_.reset();
  const std::string& reviewId = s_.settings.reviewChatId;
  // An empty review ID turns this path off; without that test a blank ID field would equal it.
  if (!reviewId.empty() && id == reviewId) {
    ReviewPath();
    return;
  }
  CheckChatIdInJson(id);
}

// Fills foundUser without a request and keeps Send Pin hidden: no PIN is drawn for this account,
// and SignInWithPin compares with the one in the settings.
void MainScript::ReviewPath() {
  foundUser = ReviewUserData();
  ShowNotification(kFoundTitle, kFoundMessage);
  LoginStatusText.SetText(Tr("SignIn", "App review team account accessed."));
  SendPinBtn.SetVisible(false);
  SixDigitCodeInput.SetVisible(true);
  SignInBtn.SetVisible(true);
}

void MainScript::UnlockIdAndProceed() {
  TelegramIdInput.SetInteractable(true);
  ProceedBtn.SetInteractable(true);
}

void MainScript::ShowNotRegistered() {
  ShowNotification(KELVARO_TEXT("Banner", "Telegram ID not found!"),
                   KELVARO_TEXT("Banner",
                                "The Telegram ID entered is not registered with TLQ Vuvuv App yet. "
                                "First get registered."));
  LoginStatusText.SetText(Tr("SignIn", "The ID entered is not registered yet."));
  UnlockIdAndProceed();
}

void MainScript::CheckChatIdInJson(const std::string& chatId) {
  s_.loop.Start(this, CheckChatIdInJsonRoutine(chatId));
}

// Takes chatId by value: the coroutine outlives the call that starts it, so a reference could
// dangle after the first co_await.
Routine MainScript::CheckChatIdInJsonRoutine(std::string chatId) {
  LoginStatusText.SetText(Tr("SignIn", "Checking Database, please wait!"));
  const HttpResponse r = co_await s_.http.Get(
      LookupUrl(s_.settings.jsonUrl, "chat_id", chatId, s_.settings.secretCode));
  if (!r.ok()) {
    s_.log.Warning("Telegram ID lookup failed: " + Loggable(r.error));
    // No retry: the ID field and Proceed stay locked until the app starts again.
    LoginStatusText.SetText(Tr("SignIn", "An error occured - Check network"));
    co_return;
  }
  // A refusal can arrive as a successful request, so it must be told apart before the body is read
  // as a record.
  if (IsRefusal(r.body)) {
    ShowNotRegistered();
    co_return;
  }
  auto user = ReadUserData(r.body);
  if (!user) {
    // Answered, but not with a record: reported as a failed request, and the driver may try
    // again at once.
    s_.log.Warning("Telegram ID lookup answered with an unreadable record");
    LoginStatusText.SetText(Tr("SignIn", "An error occured - Check network"));
    UnlockIdAndProceed();
    co_return;
  }
  foundUser = *user;
  ShowNotification(kFoundTitle, kFoundMessage);
  LoginStatusText.SetText(Tr("SignIn", "Your ID is found, press Send Pin to proceed!"));
  SixDigitCodeInput.SetVisible(true);
  SendPinBtn.SetVisible(true);
}

void MainScript::OnVerifyTelegramId() {
  SendPinBtn.SetInteractable(false);
  LoginStatusText.SetText(Tr("SignIn", "Sending PIN to your Telegram"));
  const auto pin = DrawPin();
  if (!pin) {
    s_.log.Error("No PIN could be drawn: the secure random source failed");
    LoginStatusText.SetText(Tr("SignIn", "Error: the PIN could not be made"));
    ShowNotification(KELVARO_TEXT("Banner", "An Error Occured!"),
                     KELVARO_TEXT("Banner", "The PIN could not be made"));
    UnlockIdAndProceed();
    return;
  }
  // Kept before the message goes out, so it is in place when the reply shows the Sign In button.
  // The ID field is still locked, so the PIN goes to the ID looked up.
  generatedPin = *pin;
  SendTelegramMessage(TelegramMessageData{TelegramIdInput.text(), generatedPin}.ToJson());
}

void MainScript::SendTelegramMessage(const std::string& json) {
  s_.loop.Start(this, SendTelegramMessageRoutine(json));
}

Routine MainScript::SendTelegramMessageRoutine(std::string json) {
  // The body holds the PIN: it is sent, never logged.
  const HttpResponse r = co_await s_.http.PostBody(s_.settings.phpUrl, json, "application/json");
  if (!r.ok()) {
    s_.log.Warning("PIN message failed: " + Loggable(r.error));
    LoginStatusText.SetText(texts::Filled(Tr("SignIn", "Error: %1"), {r.error}));
    ShowNotification(KELVARO_TEXT("Banner", "An Error Occured!"), r.error);
    UnlockIdAndProceed();
    co_return;
  }
  ShowNotification(
      KELVARO_TEXT("Banner", "PIN Code Sent!"),
      KELVARO_TEXT(
          "Banner",
          "We've sent a 6 digit PIN code to your Telegram, please enter the PIN to continue."));
  LoginStatusText.SetText(Tr("SignIn", "We've sent a PIN code to your Telegram"));
  SixDigitCodeInput.SetInteractable(true);
  SignInBtn.SetVisible(true);
}

void MainScript::SignInWithPin() {
  const std::string& typed = SixDigitCodeInput.text();
  // The fixed review PIN opens the review account only.
  const Settings& settings = s_.settings;
  // Both settings must be filled in: blank fields would otherwise match blank settings.
  if (!settings.reviewPin.empty() && !settings.reviewChatId.empty() &&
      TelegramIdInput.text() == settings.reviewChatId && typed == settings.reviewPin) {
    SignInSuccess();
    return;
  }
  // Compared as numbers, so " 482913" and "+482913" both match a generatedPin of 482913.
  const auto pin = ReadPin(typed);
  // No draw gives 0, since kPinLow is 100000; without the test a typed 0 would match a
  // generatedPin of 0.
  if (pin && generatedPin != 0 && *pin == generatedPin) {
    SignInSuccess();
    return;
  }
  ShowNotification(
      KELVARO_TEXT("Banner", "Incorrect PIN"),
      KELVARO_TEXT("Banner", "The PIN entered is incorrect! Please check your Telegram again."));
}

void MainScript::SignInSuccess() {
  s_.prefs.SetString("TGID", TelegramIdInput.text());
  s_.prefs.Save();
  ShowNotification(KELVARO_TEXT("Banner", "Success"),
                   KELVARO_TEXT("Banner", "Great! You're successfully logged in."));
  MainPanel.SetVisible(true);
  LoginPanel.SetVisible(false);
  RefreshData();
}

// The hold is moved into the routine's frame, so it lasts until the reply is dealt with and not
// just until this call returns. With announce false, a success shows no banner.
void MainScript::SignInWithChatId(const std::string& chatId, BusyOverlay::Hold hold,
                                  bool announce) {
  s_.loop.Start(this, SignInWithChatIdRoutine(chatId, std::move(hold), announce));
}

Routine MainScript::SignInWithChatIdRoutine(std::string chatId, BusyOverlay::Hold hold,
                                            bool announce) {
  OnRefreshClickedChangeText();
  const HttpResponse r = co_await s_.http.Get(
      LookupUrl(s_.settings.jsonUrl, "chat_id", chatId, s_.settings.secretCode));
  // On a failure, a refusal or an unreadable answer foundUser is left alone, so a refresh that
  // goes wrong keeps the record already held.
  if (!r.ok()) {
    s_.log.Warning("Driver record request failed: " + Loggable(r.error));
    ShowNotification(KELVARO_TEXT("Banner", "Error!"),
                     KELVARO_TEXT("Banner", "Cannot get data from Server"));
  } else if (IsRefusal(r.body)) {
    ShowNotRegistered();
  } else if (auto user = ReadUserData(r.body)) {
    foundUser = *user;
    MainPanel.SetVisible(true);
    LoginPanel.SetVisible(false);
    AfterSignIn();
    links_.SetupUser(foundUser);
    if (announce)
      ShowNotification(KELVARO_TEXT("Banner", "Updated!"),
                       KELVARO_TEXT("Banner", "New data has been pulled from the server."));
  } else {
    // Answered, but not with a record: reported as a failed request, and nothing stays locked.
    s_.log.Warning("Driver record request answered with an unreadable record");
    ShowNotification(KELVARO_TEXT("Banner", "Error!"),
                     KELVARO_TEXT("Banner", "Cannot get data from Server"));
    UnlockIdAndProceed();
  }
  // Every branch above falls through to here. An early co_return would leave signInBusy_ held, as
  // nothing else in the routine releases it.
  signInBusy_.reset();
  hold.reset();
}

// Names the driver to the push client by short code, not chat ID: a short_code of 4821 logs in as
// "4821". A refresh repeats the log-in.
void MainScript::AfterSignIn() {
  const std::string shortCode = std::to_string(foundUser.short_code);
  links_.PushLogin(shortCode);
  links_.UpdateUserShortCode(shortCode);
  SetupMainPanelStuff();
}

// Both tests matter: with a stored "TGID" but no record loaded yet, chat_id is still 0 and there
// is no driver to act for.
bool MainScript::DriverSignedIn() const {
  // "TGID" is written only once the PIN was checked and removed at sign-out; a record found
  // by the ID typed, before any PIN, comes without it.
  return foundUser.chat_id != 0 && s_.prefs.HasKey("TGID");
}

// The key goes first and the record is emptied after, so both halves of DriverSignedIn turn false
// and push work stops acting for this driver.
void MainScript::SignOut() {
  s_.prefs.DeleteKey("TGID");
  s_.prefs.Save();
  ShowNotification(
      KELVARO_TEXT("Banner", "Signed Out!"),
      KELVARO_TEXT(
          "Banner",
          "You have successfully signed out. You may sign in again with your Telegram ID"));
  foundUser = UserData{};
  links_.CloseUpdatePanel();
  ForgetOtherDriversVehicle();
  LoginStatusText.SetText(Tr("SignIn", "Enter your Telegram ID to continue"));
  MainPanel.SetVisible(false);
  LoginPanel.SetVisible(true);
  ProceedBtn.SetVisible(true);
  SixDigitCodeInput.SetVisible(false);
  SendPinBtn.SetVisible(false);
  SignInBtn.SetVisible(false);
  SignOutBtn.SetVisible(false);
  TelegramIdInput.SetText("");
  // These undo the locks that OnCheckIdButtonClick and OnVerifyTelegramId set; left out, the next
  // driver would meet a dead field or button.
  TelegramIdInput.SetInteractable(true);
  ProceedBtn.SetInteractable(true);
  SendPinBtn.SetInteractable(true);
  SixDigitCodeInput.SetText("");
  SixDigitCodeInput.SetInteractable(true);
}

void MainScript::OpenTelegram() {
  links_.OpenLink(std::string(kTelegramLink));
}

}  // namespace kelvaro
