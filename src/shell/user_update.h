// SPDX-License-Identifier: GPL-3.0-or-later
// UserUPdate: the driver's settings panel. The driver switches Telegram and push notifications
// and changes the driver code, and saves all three to the app back end in one form post; the
// back end keeps the truth, so a save ends with a reload of the driver record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "shell/user_data.h"

namespace kelvaro {

class UserUPdate {
 public:
  // What the panel needs of the shell and the trip component.
  class Links {
   public:
    virtual ~Links() = default;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
    virtual void SetupMainPanelStuff() = 0;
    virtual void RefreshData() = 0;
    virtual void UpdateUserShortCode(const std::string& code) = 0;
    // The shell's own driver record, which the switches and a save change.
    virtual UserData& ShellFoundUser() = 0;
    // Whether the shell's record is a signed-in driver's (the PIN checked, or a stored sign-in).
    virtual bool DriverSignedIn() = 0;
  };

  // The codes the back end knows have at most this many characters (code points).
  static constexpr size_t kMaxCodeLength = 3;

  UserUPdate(Services& services, Links& links);
  ~UserUPdate();
  UserUPdate(const UserUPdate&) = delete;
  UserUPdate& operator=(const UserUPdate&) = delete;

  void SetupUser(const UserData* userData);
  void SetupUser(const UserData& userData) { SetupUser(&userData); }
  void SwitchTelegramNotify();
  void SwitchPushNotify();
  void UpdateUserSettings();
  void OpenUpdatePanel();
  void CloseUpdatePanel();
  // The driver signed out: the sheet closes and forgets the driver it showed.
  void SignedOut();

  // --- State ------------------------------------------------------------------------------
  UserData foundUser;
  bool isUpdating = false;
  int32_t isPushEnabled = 0;
  int32_t isTelegramEnabled = 0;

  // --- Screen elements --------------------------------------------------------------------
  Panel& UpdatePanel;
  Text& UserInfoText;
  Input& TlqCodeInput;
  Text& TelegramText;
  Button& TelegramEnable;
  Button& TelegramDisable;
  Text& PushText;
  Button& PushEnable;
  Button& PushDisable;
  Button& UpdateBtn;
  Button& UpdateCloseBtn;
  // On the driver card (under the shell's home page when the shell is built): opens the panel.
  Button& OpenSettingsBtn;

 private:
  Routine SaveRoutine();
  void SetLocked(bool locked);
  // Whether the panel holds the signed-in driver the shell holds, so a switch may change the
  // shell's record and a save may go out.
  bool HoldsShellDriver();

  Services& s_;
  Links& links_;
};

}  // namespace kelvaro
