// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up routine: the database check, the components it enables, the two sign-in
// hand-overs and their timing, and the push set-up at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell_fixture.h"
#include "storage/salat_mv.h"

namespace kelvaro::test {
namespace {

using Strings = std::vector<std::string>;

// The shell with the real database manager behind its database check.
struct StartupWithDatabase : ::testing::Test {
  explicit StartupWithDatabase(std::string assets = AssetsDir()) : env(Assets(assets)) {}
  // The shell's database check runs the real store, whose finished copy starts start-up again.
  struct Links : HookTrace {
    explicit Links(StartupWithDatabase& test) : t(test) {}
    bool CheckDatabase() override {
      calls.push_back("CheckDatabase");
      t.salat.CheckDatabase();
      return t.salat.problem().kind == DatabaseProblem::Kind::None;
    }
    void RestartStartup() override { t.shell.RestartTheApplicaton(); }
    StartupWithDatabase& t;
  };
  static EnvironmentOptions Assets(std::string folder) {
    EnvironmentOptions o;
    o.assets = std::move(folder);
    return o;
  }
  ShellEnvironment env;
  Links hooks{*this};
  SalatMv salat{env.services, hooks};
  MainScript shell{env.services, hooks};
};

TEST_F(StartupWithDatabase, FirstLaunchCopiesTheDatabaseThenRunsAgainToTheSignInPanel) {
  shell.Start();
  // The copy is under way: nothing past the database check has run.
  EXPECT_EQ(hooks.Take(), (Strings{"ClearWindowFlags 1024", "CheckDatabase"}));
  EXPECT_FALSE(shell.LoginPanel.visible());

  for (int i = 0; i < 5; ++i) env.Frame();
  EXPECT_TRUE(env.files.Exists(env.dir.File("salat.db")));
  EXPECT_EQ(env.prefs->GetInt("DBOK"), 1);
  EXPECT_TRUE(env.log.Contains("SALAT DB EXIST"));
  EXPECT_EQ(hooks.Take(),
            (Strings{"CheckDatabase", "EnableTrips", "EnableWeatherScript", "FinishDatabaseCheck",
                     "SetUpPushClient", "CheckPushPermission"}));
  EXPECT_EQ(shell.LoginStatusText.text(), "Enter your Telegram ID to continue");
  EXPECT_TRUE(shell.LoginPanel.visible());
  EXPECT_EQ(env.http->InFlight(), 0u);
}

struct StartupWithoutAsset : StartupWithDatabase {
  StartupWithoutAsset() : StartupWithDatabase("/nonexistent-kelvaro-assets") {}
};

TEST_F(StartupWithoutAsset, StopsAfterTheFailedCopyWithTheScreenAsItStarted) {
  shell.Start();
  for (int i = 0; i < 10; ++i) env.Frame();
  EXPECT_TRUE(env.log.Contains("Failed to copy database: "));
  EXPECT_EQ(hooks.Take(), (Strings{"ClearWindowFlags 1024", "CheckDatabase"}));
  EXPECT_FALSE(shell.LoginPanel.visible());
  EXPECT_FALSE(shell.MainPanel.visible());
  EXPECT_EQ(shell.LoginStatusText.text(), "");
}

// A later launch: the database file is already in place.
struct LaterLaunch : ShellTest {
  LaterLaunch() : ShellTest(WithServer()) { env.files.WriteText(env.dir.File("salat.db"), ""); }
};

TEST_F(LaterLaunch, WithoutStoredIdPreparesTheFreshSignInPanelAndSetsTheFirstPanelState) {
  shell.MainPanel.SetVisible(true);
  shell.VehicleInfoPanel.SetVisible(true);
  shell.DriverName.SetText("Someone");
  shell.OtherInfo.SetText("TR-ID: 5");
  shell.Start();
  // The sign-in panel is set at once; the log's check and the rest wait for the frame's end.
  EXPECT_EQ(hooks.Take(), (Strings{"ClearWindowFlags 1024", "CheckDatabase", "EnableTrips",
                                   "EnableWeatherScript"}));
  EXPECT_EQ(shell.LoginStatusText.text(), "Enter your Telegram ID to continue");
  EXPECT_TRUE(shell.LoginPanel.visible());
  env.loop.EndFrame();
  EXPECT_EQ(hooks.Take(),
            (Strings{"FinishDatabaseCheck", "SetUpPushClient", "CheckPushPermission"}));
  EXPECT_TRUE(shell.LoginPanel.visible());
  EXPECT_TRUE(shell.TelegramIdInput.visible());
  EXPECT_TRUE(shell.TelegramIdInput.interactable());
  EXPECT_TRUE(shell.ProceedBtn.visible());
  for (Element* e :
       {static_cast<Element*>(&shell.SendPinBtn), static_cast<Element*>(&shell.SignInBtn),
        static_cast<Element*>(&shell.SixDigitCodeInput), static_cast<Element*>(&shell.SignOutBtn),
        static_cast<Element*>(&shell.MainPanel), static_cast<Element*>(&shell.VehicleInfoPanel),
        static_cast<Element*>(&shell.MainSignOutPanel), static_cast<Element*>(&shell.TripsPanel),
        static_cast<Element*>(&shell.VuvuvPanel), static_cast<Element*>(&shell.BusyPanel)})
    EXPECT_FALSE(e->visible()) << e->name();
  EXPECT_EQ(shell.DriverName.text(), "");
  EXPECT_EQ(shell.OtherInfo.text(), "");
  EXPECT_EQ(env.http->InFlight(), 0u);
}

TEST_F(LaterLaunch, WithStoredIdSignsInByItselfWithTheTimingOfTheHandOver) {
  env.prefs->SetString("TGID", "600000001");
  shell.Start();
  // The overlay comes first; the panel's texts wait for the end of the frame.
  EXPECT_TRUE(shell.BusyPanel.visible());
  EXPECT_EQ(shell.LoginStatusText.text(), "");
  EXPECT_EQ(hooks.Take(), (Strings{"ClearWindowFlags 1024", "CheckDatabase", "EnableTrips",
                                   "EnableWeatherScript"}));
  env.loop.EndFrame();
  EXPECT_EQ(shell.LoginStatusText.text(), "You have signed in before, click Proceed to sign in");
  EXPECT_EQ(shell.TelegramIdInput.text(), "600000001");
  EXPECT_TRUE(shell.TelegramIdInput.visible());
  EXPECT_FALSE(shell.TelegramIdInput.interactable());
  EXPECT_FALSE(shell.SendPinBtn.visible());
  EXPECT_FALSE(shell.SignInBtn.visible());
  EXPECT_FALSE(shell.SixDigitCodeInput.visible());
  EXPECT_TRUE(shell.SignOutBtn.visible());

  // Frames without moving web transfers on, so the request stays in flight to be counted.
  auto framesWithoutWeb = [&](int frames) {
    for (int i = 0; i < frames; ++i) env.loop.RunFrame(1.0 / 60);
  };
  framesWithoutWeb(27);  // 0.45 s
  EXPECT_EQ(env.http->InFlight(), 0u);
  framesWithoutWeb(6);
  // The log was checked after the first frame; Proceed has started the record request, and
  // the push set-up ran right after it.
  EXPECT_EQ(env.http->InFlight(), 1u);
  EXPECT_EQ(hooks.Take(),
            (Strings{"FinishDatabaseCheck", "SetUpPushClient", "CheckPushPermission"}));
  EXPECT_TRUE(shell.LoginPanel.visible());
  EXPECT_FALSE(shell.MainPanel.visible());
  EXPECT_FALSE(shell.ProceedBtn.interactable());
  EXPECT_TRUE(shell.BusyPanel.visible());
  EXPECT_EQ(shell.GateStatusText.text(), "...");

  env.Settle();
  // The record request by the stored ID (the driver's vehicle lookup follows it).
  nlohmann::json request;
  for (const auto& r : env.server->Requests())
    if (r["path"] == "/localdb.json" && request.is_null()) request = r;
  EXPECT_EQ(FieldOf(request, "chat_id"), "600000001");
  EXPECT_EQ(FieldOf(request, "secret_code"), kTestSecret);
  EXPECT_TRUE(shell.MainPanel.visible());
  EXPECT_FALSE(shell.LoginPanel.visible());
  EXPECT_FALSE(shell.BusyPanel.visible());
  EXPECT_EQ(shell.NotificationText.text(), "Updated!");
  EXPECT_EQ(shell.PositionText.text(), "VUVUV #: 3");
}

}  // namespace
}  // namespace kelvaro::test
