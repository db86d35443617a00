// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's settings panel on the real shell, saving to the stand-in back end over
// loopback and reloading the driver record from it.
#include "shell/user_update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "shell/shell_fixture.h"

namespace kelvaro::test {
namespace {

// The shell's links traced, with the panel's wired to the real shell as the app wires them.
struct SettingsLinks : HookTrace, UserUPdate::Links {
  // Both pointers are null until the fixture's constructor body sets them, because the links are
  // built before the shell and the panel. The overrides use them unchecked, so none may be called
  // earlier.
  MainScript* shell = nullptr;
  UserUPdate* panel = nullptr;
  std::vector<std::string> shortCodes;  // what the trip component was given

  void ShowNotification(const std::string& title, const std::string& message) override {
    HookTrace::ShowNotification(title, message);
  }
  void SetupMainPanelStuff() override { shell->SetupMainPanelStuff(); }
  void RefreshData() override { shell->RefreshData(); }
  void UpdateUserShortCode(const std::string& code) override { shortCodes.push_back(code); }
  UserData& ShellFoundUser() override { return shell->foundUser; }
  bool DriverSignedIn() override { return shell->DriverSignedIn(); }
  void CloseUpdatePanel() override { panel->SignedOut(); }
  void SetupUser(const UserData& user) override { panel->SetupUser(user); }
};

struct UserUpdateTest : ::testing::Test {
  // Static because it also supplies the constructor's default argument, which is evaluated before
  // the object exists. Without an argument, adjust is empty and the settings stay as they are.
  static EnvironmentOptions WithServer(
      std::function<void(Settings&, DevServer*)> adjust = nullptr) {
    EnvironmentOptions o;
    o.server = true;
    o.adjust = std::move(adjust);
    return o;
  }
  explicit UserUpdateTest(EnvironmentOptions o = WithServer()) : env(std::move(o)) {
    links.shell = &shell;
    links.panel = &panel;
  }

  // Signs driver 600000002 in (push and Telegram notifications off, code 315).
  void SignIn() {
    env.prefs->SetString("TGID", "600000002");  // a returning driver
    shell.TelegramIdInput.SetText("600000002");
    shell.SignInWithChatId("600000002");
    env.Settle();
    ASSERT_EQ(panel.foundUser.chat_id, 600000002);
    panel.OpenUpdatePanel();
    links.banners.clear();
    links.shortCodes.clear();
    env.TakeHaptics();
  }
  size_t SavesReceived() {
    size_t n = 0;
    for (const auto& r : env.server->Requests())
      if (r["path"] == "/DivOvo/updateUserData.php") ++n;
    return n;
  }
  std::string EncodedSecret() { return UrlEncode(kTestSecret); }

  // The order of these members matters. The shell and the panel are initialised with env.services
  // and links, so those two must come first, and they are destroyed last.
  ShellEnvironment env;
  SettingsLinks links;
  MainScript shell{env.services, links};
  UserUPdate panel{env.services, links};
};

TEST_F(UserUpdateTest, SetupUserFillsThePanelFromTheRecord) {
  panel.SetupUser(nullptr);  // no record: nothing changes
  EXPECT_EQ(panel.UserInfoText.text(), "");
  SignIn();
  EXPECT_EQ(panel.TlqCodeInput.text(), "315");
  EXPECT_EQ(panel.UserInfoText.text(), "Telegram Id: 600000002\nTLQ CODE: 315");
  EXPECT_EQ(panel.TelegramText.text(), "Telegram Notification - Disabled");
  EXPECT_EQ(panel.PushText.text(), "Push Notification - Disabled");
  EXPECT_TRUE(panel.TelegramEnable.visible());
  EXPECT_FALSE(panel.TelegramDisable.visible());
  EXPECT_TRUE(panel.PushEnable.visible());
  EXPECT_FALSE(panel.PushDisable.visible());
  EXPECT_EQ(panel.isTelegramEnabled, 0);
  EXPECT_EQ(panel.isPushEnabled, 0);

  UserData on = panel.foundUser;
  on.push = on.notify = true;
  panel.SetupUser(on);
  EXPECT_EQ(panel.TelegramText.text(), "Telegram Notification - Enabled");
  EXPECT_EQ(panel.PushText.text(), "Push Notification - Enabled");
  EXPECT_FALSE(panel.PushEnable.visible());
  EXPECT_TRUE(panel.PushDisable.visible());
  EXPECT_EQ(panel.isTelegramEnabled, 1);
  EXPECT_EQ(panel.isPushEnabled, 1);
}

TEST_F(UserUpdateTest, SwitchesChangeOnlyTheAppsCopyUntilSaved) {
  SignIn();
  panel.SwitchTelegramNotify();
  EXPECT_EQ(panel.TelegramText.text(), "Telegram Notification - Enabled");
  EXPECT_TRUE(panel.foundUser.notify);
  EXPECT_TRUE(shell.foundUser.notify);  // the shell holds the same driver
  panel.SwitchTelegramNotify();
  EXPECT_EQ(panel.TelegramText.text(), "Telegram Notification - Disabled");
  EXPECT_EQ(panel.isTelegramEnabled, 0);
  EXPECT_FALSE(shell.foundUser.notify);
  panel.SwitchPushNotify();
  EXPECT_EQ(panel.PushText.text(), "Push Notification - Enabled");
  EXPECT_TRUE(shell.foundUser.push);
  // Gives a request sent by mistake time to arrive. Without this, the count of zero would prove
  // little.
  env.Settle();
  EXPECT_EQ(SavesReceived(), 0u);
}

TEST_F(UserUpdateTest, TheCodeLengthDecidesWhetherASaveIsSent) {
  SignIn();
  struct Case {
    std::string code;
    bool sent;
  };
  // Only the length in characters is tested; the server takes any whole number not held by
  // another driver. Arabic-Indic digits take two bytes each.
  for (const Case& c : {Case{"", false}, Case{"1234", false}, Case{"7", true}, Case{"88", true},
                        Case{"\u0661\u0662\u0663\u0664", false}, Case{"\u0661\u0662\u0663", true},
                        Case{"316", true}}) {
    SCOPED_TRACE("code \"" + c.code + "\"");
    panel.OpenUpdatePanel();
    const size_t before = SavesReceived();
    links.banners.clear();
    panel.TlqCodeInput.SetText(c.code);
    panel.UpdateUserSettings();
    EXPECT_EQ(panel.isUpdating, c.sent);
    env.Settle();
    EXPECT_EQ(SavesReceived(), before + (c.sent ? 1 : 0));
    if (!c.sent) {
      ASSERT_EQ(links.banners.size(), 1u);
      EXPECT_EQ(links.banners[0], std::make_pair(std::string("INVALID!"),
                                                 std::string("Please check the TLQ Code input "
                                                             "and try again!")));
      EXPECT_TRUE(panel.UpdatePanel.visible());
    } else if (std::isdigit(static_cast<unsigned char>(c.code[0]))) {
      EXPECT_EQ(panel.foundUser.short_code, std::stoi(c.code));  // the reload brought it
    }
  }
}

TEST_F(UserUpdateTest, ASuccessfulSaveSendsTheFormThenClosesAndReloads) {
  SignIn();
  panel.SwitchTelegramNotify();
  panel.SwitchPushNotify();
  panel.TlqCodeInput.SetText("316");
  panel.UpdateUserSettings();
  EXPECT_FALSE(panel.UpdateBtn.interactable());
  EXPECT_FALSE(panel.TlqCodeInput.interactable());
  // Switches are ignored while the save is in flight.
  panel.SwitchPushNotify();
  panel.SwitchTelegramNotify();
  // Both switches were turned on before the save. Had the second flips counted, these values would
  // be 0 again.
  EXPECT_EQ(panel.isPushEnabled, 1);
  EXPECT_EQ(panel.isTelegramEnabled, 1);
  env.Settle();

  const nlohmann::json request = env.LastRequest("/DivOvo/updateUserData.php");
  EXPECT_EQ(request["contentType"], "application/x-www-form-urlencoded");
  // The whole body is compared, so the order of the fields is fixed as well. The switches go out
  // as 1, and the code is the text typed into the input.
  EXPECT_EQ(request["body"],
            "chat_id=600000002&push=1&notify=1&short_code=316&secret_code=" + EncodedSecret());
  EXPECT_FALSE(panel.UpdatePanel.visible());
  EXPECT_FALSE(panel.isUpdating);
  EXPECT_TRUE(panel.UpdateBtn.interactable());
  EXPECT_TRUE(panel.TlqCodeInput.interactable());
  // The trip component got the code from before the save; the reload brings the saved one.
  ASSERT_FALSE(links.shortCodes.empty());
  EXPECT_EQ(links.shortCodes.front(), "315");
  EXPECT_EQ(shell.foundUser.short_code, 316);
  EXPECT_TRUE(shell.foundUser.push);
  EXPECT_TRUE(shell.foundUser.notify);
  EXPECT_EQ(panel.UserInfoText.text(), "Telegram Id: 600000002\nTLQ CODE: 316");
  EXPECT_EQ(panel.PushText.text(), "Push Notification - Enabled");
  const auto haptics = env.TakeHaptics();
  // Only the presence of "success" is required, because the reload may add haptics of its own.
  EXPECT_NE(std::find(haptics.begin(), haptics.end(), "success"), haptics.end());
  EXPECT_TRUE(env.log.Contains("Success: User data saved"));
  EXPECT_FALSE(env.log.Contains(kTestSecret));
}

TEST_F(UserUpdateTest, ARefusalShowsTheBodyAndKeepsThePanelOpenWithTheEdits) {
  SignIn();
  panel.SwitchPushNotify();
  // Two digits pass the panel's own length check, so the request is really sent and the refusal
  // comes from the server.
  panel.TlqCodeInput.SetText("42");  // another driver's code
  panel.UpdateUserSettings();
  env.Settle();
  ASSERT_EQ(links.banners.size(), 1u);
  EXPECT_EQ(links.banners[0].first, "Error");
  EXPECT_NE(links.banners[0].second.find("error"), std::string::npos);
  EXPECT_TRUE(env.log.Contains("Error: " + links.banners[0].second));
  EXPECT_TRUE(panel.UpdatePanel.visible());
  EXPECT_EQ(panel.TlqCodeInput.text(), "42");
  EXPECT_EQ(panel.isPushEnabled, 1);
  EXPECT_FALSE(panel.isUpdating);
  EXPECT_TRUE(panel.UpdateBtn.interactable());
  EXPECT_EQ(env.TakeHaptics(), std::vector<std::string>{"failure"});
  // An empty list shows that a refused save does not start the hand-over and reload that follow a
  // successful one.
  EXPECT_TRUE(links.shortCodes.empty());
}

// A save goes out only for the signed-in driver: not for a record found by its ID before the
// PIN was checked, nor from a sheet left open across a sign-out, which closes it.
TEST_F(UserUpdateTest, ASaveWithoutASignedInDriverIsRefused) {
  shell.TelegramIdInput.SetText("600000002");
  shell.CheckChatIdInJson("600000002");  // found; no PIN sent yet
  env.Settle();
  ASSERT_EQ(shell.foundUser.chat_id, 600000002);
  panel.SetupUser(shell.foundUser);
  panel.OpenUpdatePanel();
  panel.SwitchPushNotify();
  EXPECT_FALSE(shell.foundUser.push);  // the found record is not the signed-in driver's
  panel.UpdateUserSettings();
  env.Settle();
  EXPECT_EQ(SavesReceived(), 0u);
  EXPECT_TRUE(env.log.Contains("Settings not saved: no driver is signed in"));
  ASSERT_FALSE(links.banners.empty());
  EXPECT_EQ(links.banners.back().second, "Please sign in to change your settings.");

  SignIn();
  shell.SignOut();
  EXPECT_FALSE(panel.UpdatePanel.visible());
  EXPECT_EQ(panel.foundUser.chat_id, 0);
  panel.OpenUpdatePanel();
  panel.UpdateUserSettings();
  env.Settle();
  EXPECT_EQ(SavesReceived(), 0u);

  // Signed out while a save is under way: the answer does not bring the driver back.
  SignIn();
  panel.TlqCodeInput.SetText("316");
  panel.UpdateUserSettings();
  shell.SignOut();
  env.Settle();
  EXPECT_EQ(SavesReceived(), 1u);
  EXPECT_EQ(shell.foundUser.chat_id, 0);
  EXPECT_FALSE(panel.isUpdating);
  EXPECT_TRUE(shell.LoginPanel.visible());
}

struct UserUpdateOfflineTest : UserUpdateTest {
  UserUpdateOfflineTest()
      : UserUpdateTest(WithServer([](Settings& s, DevServer*) {
          // Only the save address is redirected. Signing in still works, so the failure belongs to
          // the save alone.
          s.updateUserDataUrl =
              "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/DivOvo/updateUserData.php";
        })) {}
};

TEST_F(UserUpdateOfflineTest, ATransportFailureUnlocksWithItsOwnBanner) {
  SignIn();
  panel.TlqCodeInput.SetText("316");
  panel.UpdateUserSettings();
  env.Settle();
  ASSERT_EQ(links.banners.size(), 1u);
  EXPECT_EQ(links.banners[0],
            std::make_pair(std::string("Error"), std::string("Could not update the data file on "
                                                             "server!")));
  EXPECT_TRUE(panel.UpdatePanel.visible());
  EXPECT_FALSE(panel.isUpdating);
  EXPECT_TRUE(panel.TlqCodeInput.interactable());
  // Unlike a refusal by the server, which plays "failure", a failed connection gives no haptic at
  // all.
  EXPECT_TRUE(env.TakeHaptics().empty());
}

}  // namespace
}  // namespace kelvaro::test
