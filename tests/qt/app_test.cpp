// SPDX-License-Identifier: GPL-3.0-or-later
// The window app offscreen, against the stand-in back ends: signed in through the review path
// by typing and tapping, as a driver would.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include "app_fixture.h"

namespace kelvaro::test {
namespace {

TEST(WindowApp, ReviewSignInShowsTheStepsAndFillsTheDriverCard) {
  RunningApp run;
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.ProceedBtn"); }));
  EXPECT_EQ(run.TextOf("MainScript.LoginStatusText"), "Enter your Telegram ID to continue");
  EXPECT_FALSE(run.Shown("MainScript.SixDigitCodeInput"));
  EXPECT_FALSE(run.Shown("MainScript.MainPanel"));

  // Every banner title, in order.
  QStringList titles;
  Text* title = run.app().ui().Get<Text>("MainScript.NotificationText");
  ASSERT_NE(title, nullptr);
  title->Listen([&](Element&, const std::string& property) {
    if (property == "text") titles.push_back(QString::fromStdString(title->text()));
  });

  run.Type("MainScript.TelegramIdInput", kReviewChatId, false);
  EXPECT_EQ(run.app().ui().Get<Input>("MainScript.TelegramIdInput")->text(), kReviewChatId);
  run.Tap("MainScript.ProceedBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.SignInBtn"); }));
  EXPECT_EQ(run.TextOf("MainScript.LoginStatusText"), "App review team account accessed.");
  EXPECT_EQ(run.TextOf("MainScript.NotificationMessage"),
            "We have your Telegram ID on our Database. Proceed with the PIN");
  EXPECT_FALSE(run.Shown("MainScript.SendPinBtn"));
  EXPECT_TRUE(run.Shown("MainScript.SixDigitCodeInput"));

  // The ID field is locked now: typing into it changes nothing.
  EXPECT_FALSE(run.Item("MainScript.TelegramIdInput")->isEnabled());
  run.Type("MainScript.TelegramIdInput", "99", false);
  EXPECT_EQ(run.app().ui().Get<Input>("MainScript.TelegramIdInput")->text(), kReviewChatId);

  run.Type("MainScript.SixDigitCodeInput", kReviewPin, false);
  run.Tap("MainScript.SignInBtn");
  ASSERT_TRUE(
      run.RunUntil([&] { return run.TextOf("MainScript.NotificationText") == "Updated!"; }));
  EXPECT_EQ(titles, (QStringList{"Telegram ID Found!", "Success", "Updated!"}));
  EXPECT_EQ(run.TextOf("MainScript.NotificationMessage"),
            "New data has been pulled from the server.");

  run.Settle();
  EXPECT_TRUE(run.Shown("MainScript.MainPanel"));
  EXPECT_FALSE(run.Shown("MainScript.LoginPanel"));
  EXPECT_TRUE(run.Shown("MainScript.HomePagePanel"));
  EXPECT_EQ(run.TextOf("MainScript.NameText"), kReviewChatId);
  EXPECT_EQ(run.TextOf("MainScript.ShortCodeText"), "CODE: 287");
  EXPECT_EQ(run.TextOf("MainScript.VehicleText"), "VEHICLE: PICKUP");
  EXPECT_EQ(run.TextOf("MainScript.PositionText"), "N/A");
  EXPECT_TRUE(run.TextOf("MainScript.LastUpdatedText").startsWith("Last updated: "));
  EXPECT_TRUE(run.Shown("MainScript.TelegramDisabledImage"));  // notify is off
  EXPECT_FALSE(run.Shown("MainScript.PushDisabledImage"));     // push is on

  // The banner hides itself; the screens asked for nothing the model lacks.
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("MainScript.NotificationPanel"); }, 6000));
  EXPECT_TRUE(run.window().bridge().unknownPaths().isEmpty())
      << run.window().bridge().unknownPaths().join(", ").toStdString();
  EXPECT_TRUE(run.app().log().Contains("Haptic: medium"));
}

// Enter in the ID field takes the step shown for it; a message about an ID goes once the ID
// is typed again, and the next step's message comes back.
TEST(WindowApp, EnterSubmitsTheFocusedFieldAndAnOldMessageGoesWhenTheIdChanges) {
  RunningApp run;
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.ProceedBtn"); }));
  const char* status = "MainScript.LoginStatusText";
  run.Type("MainScript.TelegramIdInput", "1234567");
  ASSERT_TRUE(
      run.RunUntil([&] { return run.TextOf(status) == "The ID entered is not registered yet."; }));
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("MainScript.TelegramIdInput")->isEnabled(); }));
  run.Settle();
  EXPECT_TRUE(run.Shown(status));
  run.Type("MainScript.TelegramIdInput", "8", false);
  run.Settle();
  EXPECT_FALSE(run.Shown(status));
  EXPECT_EQ(run.TextOf(status), "The ID entered is not registered yet.");  // the model's own
  QTest::keyClick(run.window().window(), Qt::Key_Return);
  EXPECT_TRUE(run.RunUntil([&] { return run.Shown(status); }));
  auto lookups = [&] {
    int n = 0;
    for (const auto& r : run.server().Requests()) n += r["path"] == "/localdb.json";
    return n;
  };
  EXPECT_TRUE(run.RunUntil([&] { return lookups() == 2; }));
}

TEST(WindowApp, TabsSwitchPagesAndSignOutReturnsToAFreshSignIn) {
  RunningApp run;
  ASSERT_TRUE(run.SignInForReview());
  // Tap clicks at the position the item has at that moment, so the panels should have stopped
  // moving first.
  run.Settle();

  run.Tap("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.TripsPanel"); }));
  // Checked without settling: the old page has to be gone by the time the new one is shown. The
  // next tab is held to the same.
  EXPECT_FALSE(run.Shown("MainScript.HomePagePanel"));
  run.Tap("MainScript.VuvuvTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.VuvuvPanel"); }));
  EXPECT_FALSE(run.Shown("MainScript.TripsPanel"));
  run.Tap("MainScript.HomeTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.HomePagePanel"); }));

  run.Tap("MainScript.OpenSignOutPanelBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.MainSignOutBtn"); }));
  // Being shown is not the same as being in place; the panel may still be moving when its button
  // first counts as shown.
  run.Settle();
  run.Tap("MainScript.MainSignOutBtn");
  ASSERT_TRUE(
      run.RunUntil([&] { return run.TextOf("MainScript.NotificationText") == "Signed Out!"; }));
  run.Settle();
  EXPECT_TRUE(run.Shown("MainScript.LoginPanel"));
  EXPECT_FALSE(run.Shown("MainScript.MainPanel"));
  EXPECT_EQ(run.TextOf("MainScript.LoginStatusText"), "Enter your Telegram ID to continue");
  // Signing out must both empty the ID field and unlock it, since signing in had left it filled
  // and disabled.
  EXPECT_EQ(run.TextOf("MainScript.TelegramIdInput"), "");
  EXPECT_TRUE(run.Item("MainScript.TelegramIdInput")->isEnabled());
  // Looks at the stored preferences as well, since a value left there would not show on the
  // sign-in panel.
  EXPECT_FALSE(run.app().prefs().HasKey("TGID"));
}

TEST(WindowApp, AReturningDriverIsSignedInAtStartUnderTheBusyOverlay) {
  // Declared outside both runs, so the folder outlives the first app and is still there for the
  // second.
  TempDir data;
  {
    // The inner scope closes the first app before the second opens the same folder. Each run
    // starts its own server, so the folder is what carries over between them.
    RunningApp first(data.path());
    ASSERT_TRUE(first.SignInForReview());
  }
  RunningApp again(data.path());
  bool busyShown = false;
  ASSERT_TRUE(again.RunUntil([&] {
    // Remembers a sighting, because the overlay may be gone again by the time the name appears. It
    // is sampled before the name is tested, so the final pass counts too.
    busyShown = busyShown || again.Shown("MainScript.BusyPanel");
    return again.TextOf("MainScript.NameText") == kReviewChatId;
  }));
  EXPECT_TRUE(busyShown);
  EXPECT_EQ(again.TextOf("MainScript.TelegramIdInput"), kReviewChatId);
  EXPECT_EQ(again.TextOf("MainScript.NotificationText"), "Updated!");
  again.Settle();
  EXPECT_FALSE(again.Shown("MainScript.BusyPanel"));
  EXPECT_TRUE(again.Shown("MainScript.MainPanel"));
  EXPECT_FALSE(again.Shown("MainScript.LoginPanel"));
}

TEST(WindowApp, TheTelegramControlOpensTheBotInTheDesktopsLinkHandler) {
  // Created before the app and so destroyed after it, which keeps the handlers in place for the
  // app's whole life.
  LinkCatcher links;
  RunningApp run;
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.TelegramBtn"); }));
  run.Tap("MainScript.TelegramBtn");
  ASSERT_TRUE(run.RunUntil([&] { return !links.opened.isEmpty(); }, 3000));
  // Compares the whole list, so a second link opened by the same tap would fail as well.
  EXPECT_EQ(links.opened, QStringList{"https://t.me/TLQVehicleToken"});
}

}  // namespace
}  // namespace kelvaro::test
