// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/push_set_up.h"

#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/text_catalog.h"

namespace kelvaro {

PushSetUp::PushSetUp(Services& services, PushClient& client, Links& links)
    : s_(services), client_(client), links_(links) {
  const OperationsOf add(s_.ops, "MainScript");
  add("SetUpPushClient", [this] { SetUpPushClient(); });
  add("CheckPushPermission", [this] { CheckPushPermission(); });
  add("PromptForPush", [this] { PromptForPush(); });
  add("PushLogin", Operation([this](const OperationArgs& a) {
        PushLogin(Arg(a, 0, "external id"));
        return nlohmann::json();
      }));
  add("UpdatePushOnServer", Operation([this](const OperationArgs& a) {
        UpdatePushOnServer(BoolArg(a, 0, "push enabled") ? 1 : 0);
        return nlohmann::json();
      }));
}

PushSetUp::~PushSetUp() {
  client_.Unsubscribe();
  s_.loop.Forget(this);
}

void PushSetUp::SetUpPushClient() {
  client_.SetLogLevel(PushLogLevel::Verbose, PushLogLevel::Fatal);
  client_.Initialize(s_.settings.appId);
  client_.SetConsentRequired(s_.settings.consentRequired);

  client_.Subscribe(*this);
}

void PushSetUp::NotificationClicked(const PushNotification&) {
  ReloadDriver();
  client_.ClearAllNotifications();
}

void PushSetUp::ForegroundWillDisplay(PushWillDisplay& event) {
  event.Display();
  ReloadDriver();
  // One buzz for a burst, as one reload.
  if (s_.loop.Time() - lastHaptic_ >= kReloadSeconds) {
    lastHaptic_ = s_.loop.Time();
    s_.haptics.Play(Haptic::Success);
  }
}

void PushSetUp::PermissionChanged(bool granted) {
  UpdatePushOnServer(granted ? 1 : 0);
  s_.prefs.SetInt("Permission", granted ? 1 : 0);
  s_.prefs.Save();
}

// The update carries the subscription's own state: sending 1 when permission has just turned
// it off would undo the 0 sent for that change.
void PushSetUp::PushSubscriptionChanged(bool optedIn) {
  UpdatePushOnServer(optedIn ? 1 : 0);
}

void PushSetUp::UserStateChanged(const PushUserState& state) {
  s_.prefs.SetString("OneSignalId", state.userId);
  s_.prefs.SetString("ExternalId", state.externalId);
  s_.prefs.Save();
  UpdatePushOnServer(1);
}

void PushSetUp::ReloadDriver() {
  // Sign-out keeps the push log-in, so notifications still arrive on the sign-in screen. A
  // reload then would look up whatever ID is typed there and open the main panel for it
  // without its PIN.
  if (!links_.DriverSignedIn()) {
    // Also while a reload is under way (the record is empty until it is answered): a burst
    // writes this once per kReloadSeconds.
    if (s_.loop.Time() - lastNoDriverLine_ >= kReloadSeconds) {
      lastNoDriverLine_ = s_.loop.Time();
      s_.log.Info("Push notification: no driver is signed in, nothing to reload");
    }
    return;
  }
  if (s_.loop.IsInvoking(this, "Reload")) return;  // the reload to come takes this one too
  const double since = s_.loop.Time() - lastReload_;
  auto reload = [this] {
    lastReload_ = s_.loop.Time();
    if (links_.DriverSignedIn()) links_.RefreshData();
  };
  if (since >= kReloadSeconds)
    reload();
  else
    s_.loop.Invoke(this, "Reload", kReloadSeconds - since, reload);
}

void PushSetUp::CheckPushPermission() {
  if (s_.prefs.HasKey("OneSignalId")) {
    pushUserId = client_.CurrentUserId();
    pushExternalId = client_.CurrentExternalId();
  } else {
    PromptForPush();
  }
  // PromptForPush starts the question without waiting for it. On a first run with the prompt still
  // open, the key is missing and the warning is logged; an answer given now counts from the next
  // check.
  if (!s_.prefs.HasKey("OneSignal") || s_.prefs.GetInt("OneSignal") == 0)
    s_.log.Warning("Push Notifications is Disabled");
}

void PushSetUp::PromptForPush() {
  s_.loop.Start(this, PromptRoutine());
}

Routine PushSetUp::PromptRoutine() {
  // Nothing is stored until the driver answers, so closing the app with the prompt open leaves the
  // key as it was.
  const bool granted = co_await client_.RequestPermission(true);
  s_.prefs.SetInt("OneSignal", granted ? 1 : 0);
  s_.prefs.Save();
}

void PushSetUp::PushLogin(const std::string& externalId) {
  client_.Login(externalId);
}

void PushSetUp::UpdatePushOnServer(int pushEnabled) {
  // No driver is signed in (no record yet, one found by its ID before its PIN was checked, or
  // the empty one after sign-out): no one may change a driver's setting without the PIN.
  if (!links_.DriverSignedIn()) {
    s_.log.Info("Push update not sent: no driver is signed in");
    return;
  }
  s_.loop.Start(this, UpdateRoutine(pushEnabled));
}

Routine PushSetUp::UpdateRoutine(int pushEnabled) {
  const FormFields form{{"chat_id", std::to_string(links_.ShellFoundUser().chat_id)},
                        {"push", std::to_string(pushEnabled)},
                        {"secret_code", s_.settings.secretCode}};
  const HttpResponse r = co_await s_.http.PostForm(s_.settings.updatePushUrl, form);
  if (!r.ok()) {
    s_.log.Error(s_.settings.Redact(r.error));
    links_.ShowNotification(
        KELVARO_TEXT("Banner", "Error"),
        KELVARO_TEXT("Banner", "Could not update the Push Notification file on server!"));
    co_return;
  }
  if (r.body.find("error") != std::string::npos) {
    s_.log.Error("Error: " + s_.settings.Redact(r.body));
    co_return;
  }
  s_.log.Info("Success: " + s_.settings.Redact(r.body));
  links_.UpdateUserShortCode(std::to_string(links_.ShellFoundUser().short_code));
  links_.SetupMainPanelStuff();
}

}  // namespace kelvaro
