// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver's push commands: the permission prompt's answer, the phone's setting,
// a tap on the newest notification and the list of those shown.
#include <gtest/gtest.h>

#include "support/headless_fixture.h"

namespace kelvaro::test {
namespace {

using nlohmann::json;

struct HeadlessPush : HeadlessTest {
  void SetUp() override { Start(DateTime{2024, 3, 10, 8, 0, 0}); }
};

TEST_F(HeadlessPush, ThePromptIsAnsweredAndThePhonesSettingFollowsTheCommands) {
  Ok("frames 120");  // start-up asks once it has run
  EXPECT_EQ(Element("Push.PermissionDialog")["visible"], true);
  EXPECT_EQ(Run("answer push-permission maybe"),
            json({{"ok", false}, {"error", "answer push-permission takes granted or denied"}}));
  Ok("answer push-permission granted");
  Ok("frames 2");
  EXPECT_EQ(Element("Push.PermissionDialog")["visible"], false);
  EXPECT_EQ(Ok("prefs")["prefs"]["OneSignal"]["value"], 1);
  json shown = Ok("notifications");
  EXPECT_EQ(shown["permission"], true);
  EXPECT_EQ(shown["notifications"], json::array());
  EXPECT_EQ(Run("answer push-permission granted"),
            json({{"ok", false}, {"error", "no pending push-permission dialog"}}));

  Ok("push permission off");
  Ok("frames 2");
  EXPECT_EQ(Ok("notifications")["permission"], false);
  EXPECT_EQ(Ok("prefs")["prefs"]["Permission"]["value"], 0);
  EXPECT_EQ(Run("push tap"), json({{"ok", false}, {"error", "no notification is shown"}}));
  EXPECT_EQ(Run("push permission maybe"),
            json({{"ok", false}, {"error", "push takes permission on|off or tap"}}));
}

}  // namespace
}  // namespace kelvaro::test
