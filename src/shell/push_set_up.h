// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's push work: the client's set-up at the end of start-up, the permission prompt,
// the log-in by driver code, the event handlers and the push update to the app back end. It
// belongs to the shell and registers its operations under "MainScript.".
#pragma once

#include <string>

#include "platform/loop.h"
#include "platform/push.h"
#include "platform/services.h"
#include "shell/user_data.h"

namespace kelvaro {

class PushSetUp final : public PushListener {
 public:
  class Links {
   public:
    virtual ~Links() = default;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
    virtual void RefreshData() = 0;
    virtual void SetupMainPanelStuff() = 0;
    virtual void UpdateUserShortCode(const std::string& code) = 0;
    virtual const UserData& ShellFoundUser() = 0;
    // Whether the record held is a signed-in driver's (the PIN checked, or a stored sign-in).
    virtual bool DriverSignedIn() = 0;
  };

  // A burst of notifications asks for one reload of the driver record in this long.
  static constexpr double kReloadSeconds = 2;

  PushSetUp(Services& services, PushClient& client, Links& links);
  // The shell is gone: no more foreground notifications reach it.
  ~PushSetUp() override;
  PushSetUp(const PushSetUp&) = delete;
  PushSetUp& operator=(const PushSetUp&) = delete;

  // Steps 1 to 5 of the set-up: levels, initialise, consent, this listener (the platform has no
  // live activities to set up).
  void SetUpPushClient();
  // Steps 7 and 8: the stored ids or the prompt; the disabled warning.
  void CheckPushPermission();
  void PromptForPush();
  void PushLogin(const std::string& externalId);
  void UpdatePushOnServer(int pushEnabled);

  // The client's events.
  void NotificationClicked(const PushNotification& notification) override;
  void ForegroundWillDisplay(PushWillDisplay& event) override;
  void PermissionChanged(bool granted) override;
  void PushSubscriptionChanged(bool optedIn) override;
  void UserStateChanged(const PushUserState& state) override;

  // The ids copied from the client at start-up when this install was identified before.
  std::string pushUserId;
  std::string pushExternalId;

 private:
  // A notification's reload of the driver record, while a driver is signed in: at once, or
  // once at the end of kReloadSeconds after the last one.
  void ReloadDriver();
  Routine PromptRoutine();
  Routine UpdateRoutine(int pushEnabled);

  Services& s_;
  PushClient& client_;
  Links& links_;
  double lastReload_ = -kReloadSeconds;
  double lastHaptic_ = -kReloadSeconds;
  double lastNoDriverLine_ = -kReloadSeconds;
};

}  // namespace kelvaro
