// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver against the stand-in back ends and push service: what a driver can do
// with push and the settings sheet before and after signing in, and what reaches the card.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/devserver.h"
#include "support/headless_fixture.h"

namespace kelvaro::test {
namespace {

using nlohmann::json;

// Runs the headless app against a local DevServer that plays both the back ends and the push
// service. SetUp writes a configuration pointing at that server, starts the session at a fixed
// virtual time and grants the push permission. A test then calls FindId and after it
// SignInWithPin, which relies on the ID having been found. Server traffic arrives in real time
// while the app advances by frames, so FramesUntil joins the two, and the tests judge by the
// requests the server recorded and by what the app shows.
struct HeadlessPushServer : HeadlessTest {
  void SetUp() override {
    json config = server.AppConfig();
    config["pushServer"] = server.BaseUrl();
    // The app ID is the first part of the push topic: the user with code 42 listens on
    // kelvaro-test-42.
    config["appId"] = "kelvaro-test";
    const std::string path = data.File("push-config.json");
    std::ofstream(path) << config.dump();
    DriverOptions options;
    options.dataFolder = data.path();
    options.assetsFolder = AssetsDir();
    options.culture = "en-US";
    options.now = DateTime{2024, 3, 10, 8, 0, 0};
    options.configFile = path;
    session = std::make_unique<DriverSession>(options);
    // The permission prompt comes up only after start-up has run, and an answer without a pending
    // prompt is refused.
    Ok("frames 120");
    Ok("answer push-permission granted");
  }
  // Frames on real time until `done` holds: the push stream is no request a frame waits for.
  bool FramesUntil(const std::function<bool()>& done, double seconds = 15) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so one that already holds returns true without
    // running a frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Ok("frames 1");
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    return true;
  }
  size_t Requests(const std::string& path) {
    size_t n = 0;
    for (const auto& r : server.Requests()) n += r["path"] == path;
    return n;
  }
  void FindId(const std::string& id) {
    Ok("type MainScript.TelegramIdInput " + id);
    Ok("tap MainScript.ProceedBtn");
    ASSERT_TRUE(FramesUntil([&] {
      return Text("MainScript.LoginStatusText") == "Your ID is found, press Send Pin to proceed!";
    }));
  }
  // From the found ID on.
  void SignInWithPin(const std::string& id) {
    Ok("tap MainScript.SendPinBtn");
    ASSERT_TRUE(FramesUntil([&] { return Element("MainScript.SignInBtn")["visible"] == true; }));
    const auto pin = server.WaitForPin(id);
    ASSERT_TRUE(pin);
    Ok("type MainScript.SixDigitCodeInput " + std::to_string(*pin));
    Ok("tap MainScript.SignInBtn");
    // Being subscribed is the last step waited for, so a test can publish to the user's topic as
    // soon as this returns.
    ASSERT_TRUE(FramesUntil([&] { return Ok("notifications")["subscribed"] == true; }))
        << Ok("log").dump();
  }
  json Shown() { return Ok("notifications")["notifications"]; }

  DevServer server;
};

TEST_F(HeadlessPushServer, BeforeThePinNeitherTheToggleNorTheSaveSendsAnything) {
  FindId("600000001");
  Ok("push permission off");
  Ok("push permission on");
  Ok("frames 5");
  EXPECT_EQ(Requests("/DivOvo/updatePush.php"), 0u);

  Ok("call UserUPdate.OpenUpdatePanel");
  Ok("call UserUPdate.UpdateUserSettings");
  Ok("frames 5");
  EXPECT_EQ(Requests("/DivOvo/updateUserData.php"), 0u);
  EXPECT_EQ(Text("MainScript.NotificationMessage"), "Please sign in to change your settings.");

  // Signed in and out again: the sheet is closed and a save from it is refused.
  SignInWithPin("600000001");
  // The signed-in driver's do go out.
  ASSERT_TRUE(FramesUntil([&] { return Requests("/DivOvo/updatePush.php") > 0; }));
  Ok("frames 30");
  // Sign-in sends updates of its own, so the count is taken after 30 more frames and compared
  // again at the end, instead of expecting zero.
  const size_t pushUpdates = Requests("/DivOvo/updatePush.php");
  Ok("call UserUPdate.OpenUpdatePanel");
  Ok("call MainScript.SignOut");
  EXPECT_EQ(Element("UserUPdate.UpdatePanel")["visible"], false);
  Ok("call UserUPdate.UpdateUserSettings");
  Ok("push permission off");
  Ok("frames 5");
  EXPECT_EQ(Requests("/DivOvo/updateUserData.php"), 0u);
  EXPECT_EQ(Requests("/DivOvo/updatePush.php"), pushUpdates);
}

TEST_F(HeadlessPushServer, AMessageFromADropArrivesOnceAndEveryFieldReachesTheCard) {
  FindId("600000001");
  SignInWithPin("600000001");  // code 42
  httplib::Client publisher(server.BaseUrl());
  // Reconnecting is blocked before the stream is dropped. In the other order the app could be
  // subscribed again before the loop below saw it offline.
  server.SetFault("/kelvaro-test-42/json", "refused");
  publisher.Post("/__push/drop");
  ASSERT_TRUE(FramesUntil([&] { return Ok("notifications")["subscribed"] == false; }));
  // Published while the app is not subscribed, so the message can reach it only by being fetched
  // after the connection returns.
  publisher.Post("/kelvaro-test-42",
                 {{"X-Title", "Gate 3"},
                  {"Priority", "high"},
                  {"Tags", "warning,gate-3"},
                  {"X-Click", "https://port.example/gate/3"}},
                 "Proceed now", "text/plain");
  server.SetFault("/kelvaro-test-42/json", "none");
  ASSERT_TRUE(FramesUntil([&] { return Shown().size() == 1; }, 20));
  // These frames give a second delivery of the same message time to show up before the count is
  // checked again.
  Ok("frames 30");
  const json shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  const json& n = shown[0];
  EXPECT_EQ(n["title"], "Gate 3");
  EXPECT_EQ(n["message"], "Proceed now");
  EXPECT_EQ(n["priority"], 4);
  EXPECT_EQ(n["tags"], json({"warning", "gate-3"}));
  EXPECT_EQ(n["click"], "https://port.example/gate/3");
  EXPECT_EQ(n["topic"], "kelvaro-test-42");
  EXPECT_TRUE(n["id"].is_string() && n["time"].is_number_integer());
  EXPECT_EQ(Text("Push.CardTitle"), "Gate 3");
  // The warning tag is drawn as its sign, while gate-3 has none and stays as text.
  EXPECT_EQ(Text("Push.CardTags"), "\u26A0 gate-3");
  EXPECT_EQ(Element("Push.CardPriority")["visible"], true);
}

}  // namespace
}  // namespace kelvaro::test
