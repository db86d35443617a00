// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-app flows through the headless driver's process: start-up on a fresh and a used data
// folder, and a driver signing in against the stand-in back ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "support/child_process.h"
#include "support/devserver.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

using nlohmann::json;

// Every back end at a closed port on loopback; a test overrides the addresses it serves.
json LoopbackConfig() {
  const std::string base = "http://127.0.0.1:9";
  return {{"jsonUrl", base + "/localdb.json"},
          {"phpUrl", base + "/kv_sendPinCode.php"},
          {"TlqUrl", base + "/vehicle_vuvuv_new_api"},
          {"updatePushUrl", base + "/DivOvo/updatePush.php"},
          {"updateUserDataUrl", base + "/DivOvo/updateUserData.php"},
          {"prayerTimesUrl", base},
          {"weatherUrl", base}};
}

// Runs the driver as a child process and talks to it in lock step: one command line out, one JSON
// line back. Constructing it starts the process, so whatever a test puts in the data folder or the
// settings file must be there beforehand.
class HeadlessApp {
 public:
  // Without a settings file of the test's own, the driver gets LoopbackConfig's, so that it
  // never asks its built-in (outside) addresses.
  HeadlessApp(const std::string& data, std::vector<std::string> extra = {}) {
    // The clock and the culture are fixed, so dates and number formats do not depend on the
    // machine running the test.
    std::vector<std::string> args = {"--data",    data,   "--now", "2024-03-10T08:00:00",
                                     "--culture", "en-US"};
    if (std::find(extra.begin(), extra.end(), "--config") == extra.end()) {
      const std::string config = configDir_.File("config.json");
      // The unnamed stream is closed at the end of this statement, so the file is complete on disk
      // before the child starts and reads it.
      std::ofstream(config) << LoopbackConfig().dump();
      args.insert(args.end(), {"--config", config});
    }
    args.insert(args.end(), extra.begin(), extra.end());
    process_ = std::make_unique<test::ChildProcess>(
        std::string(KELVARO_BINARY_DIR) + "/tools/driver/kelvaro-driver", args);
  }
  // Each call must read its answer even when the test ignores it, or the next command would get
  // the previous one's. A child that has ended gives no line, and the exception then fails the
  // test, so any answered command also shows that the process is alive.
  json operator()(const std::string& command) {
    process_->WriteLine(command);
    auto line = process_->ReadLine();
    if (!line) throw std::runtime_error("no answer to " + command);
    return json::parse(*line);
  }
  std::string Text(const std::string& path) {
    // An element without a text reads as "", but an answer without an element throws, because
    // value() needs a JSON object.
    return (*this)("get " + path)["element"].value("text", "");
  }
  // A missing element throws in the conversion from null to bool, so expecting false cannot pass
  // on a mistyped path.
  bool Visible(const std::string& path) { return (*this)("get " + path)["element"]["visible"]; }
  bool LogHas(const std::string& text) {
    // The answer is kept in a variable because the loop runs over a reference into it; looping
    // directly over a temporary's "lines" would leave that reference dangling.
    const json answer = (*this)("log");
    for (const auto& line : answer["lines"])
      if (line["text"].get<std::string>().find(text) != std::string::npos) return true;
    return false;
  }

 private:
  // Declared before the process, so the folder with the settings file is destroyed after it.
  test::TempDir configDir_;
  std::unique_ptr<test::ChildProcess> process_;
};

TEST(HeadlessProcessFlow, FirstLaunchCopiesTheDatabaseAndALaterLaunchOpensIt) {
  test::TempDir data;
  {
    HeadlessApp app(data.path());
    app("frames 10");
    EXPECT_TRUE(std::filesystem::exists(data.File("salat.db")));
    json prefs = app("prefs")["prefs"];
    EXPECT_EQ(prefs["DBOK"]["value"], 1);
    EXPECT_EQ(prefs["SalatAdjust"]["value"], 0);
    EXPECT_TRUE(app.LogHas("Database copied successfully to Persistent path."));
    EXPECT_EQ(app.Text("MainScript.LoginStatusText"), "Enter your Telegram ID to continue");
    EXPECT_TRUE(app.Visible("MainScript.LoginPanel"));
    EXPECT_FALSE(app.Visible("MainScript.SendPinBtn"));
    EXPECT_EQ(app("call SalatMv.GetNextTripID")["result"], 0);
    app("quit");
  }
  // Taken once the first process is done with the folder. An equal time after the second launch
  // shows that the database was neither copied again nor written to.
  const auto written = std::filesystem::last_write_time(data.File("salat.db"));
  HeadlessApp again(data.path());
  again("frames 10");
  EXPECT_TRUE(again.LogHas("SALAT DB EXIST"));
  EXPECT_FALSE(again.LogHas("Database copied successfully"));
  EXPECT_EQ(std::filesystem::last_write_time(data.File("salat.db")), written);
  EXPECT_EQ(again.Text("MainScript.LoginStatusText"), "Enter your Telegram ID to continue");
}

TEST(HeadlessProcessFlow, TheTelegramControlOpensTheBotsLink) {
  test::TempDir data;
  HeadlessApp app(data.path());
  app("frames 5");
  EXPECT_EQ(app("tap MainScript.TelegramBtn")["ok"], true);
  EXPECT_EQ(app("links")["links"], json({"https://t.me/TLQVehicleToken"}));
  // Reading the links also empties the list: the first answer holds the one link, the second is
  // [].
  EXPECT_EQ(app("links")["links"], json::array());
}

TEST(HeadlessProcessFlow, MissingAssetsAreLoggedAndTheAppKeepsRunning) {
  test::TempDir data, emptyAssets;
  HeadlessApp app(data.path(), {"--assets", emptyAssets.path()});
  EXPECT_EQ(app("frames 10")["ok"], true);
  EXPECT_TRUE(app.LogHas("Failed to copy database: "));
  // The failed copy must not leave an empty or partial file, which a later launch would take for
  // an existing database.
  EXPECT_FALSE(std::filesystem::exists(data.File("salat.db")));
  EXPECT_EQ(app("dump")["ok"], true);
}

TEST(HeadlessProcessFlow, DataFolderThatCannotBeWrittenIsLoggedAndTheAppKeepsRunning) {
  test::TempDir dir;
  std::ofstream(dir.File("plain-file")) << "not a folder";
  // A folder inside a plain file can never be made, whoever runs the test.
  HeadlessApp app(dir.File("plain-file") + "/data");
  EXPECT_EQ(app("frames 10")["ok"], true);
  EXPECT_TRUE(app.LogHas("Data folder cannot be created"));
  EXPECT_TRUE(app.LogHas("Failed to copy database: "));
  // The status stays empty here, whereas a launch on a writable folder asks for the Telegram ID.
  EXPECT_EQ(app.Text("MainScript.LoginStatusText"), "");
  EXPECT_EQ(app("call SalatMv.CountTripDataEntry")["ok"], true);
}

TEST(HeadlessProcessFlow, FileThatIsNotADatabaseIsLoggedAndTheAppKeepsRunning) {
  test::TempDir data;
  // The file exists, so start-up takes the branch that copies nothing. SQLite checks the header
  // only when it first reads the file, which is why both log lines are expected.
  std::ofstream(data.File("salat.db")) << "these bytes are no SQLite database";
  HeadlessApp app(data.path());
  EXPECT_EQ(app("frames 10")["ok"], true);
  EXPECT_TRUE(app.LogHas("SALAT DB EXIST"));
  EXPECT_TRUE(app.LogHas("file is not a database"));
  EXPECT_EQ(app("call SalatMv.GetNextTripID")["ok"], true);
  EXPECT_EQ(app("dump")["ok"], true);
}

TEST(HeadlessProcessFlow, ASharedSecretOfOneStarIsMaskedAndTheLoggedLookupGoesOn) {
  test::TempDir data;
  const std::string config = data.File("config.json");
  json settings = LoopbackConfig();
  settings["jsonUrl"] = "http://127.0.0.1:1/localdb.json";
  // If the mask itself contains a star, a loop that searches its own output for the secret would
  // never end. Getting answers to the commands after the lookup shows that masking finishes.
  settings["secretCode"] = "*";
  std::ofstream(config) << settings.dump();
  HeadlessApp app(data.path(), {"--config", config});
  app("frames 5");
  EXPECT_EQ(app("type MainScript.TelegramIdInput 600000001")["ok"], true);
  EXPECT_EQ(app("tap MainScript.ProceedBtn")["ok"], true);
  EXPECT_EQ(app("frames 5")["ok"], true);  // the lookup was logged, refused, and answered
  EXPECT_EQ(app.Text("MainScript.LoginStatusText"), "An error occured - Check network");
  app("quit");
}

TEST(HeadlessProcessFlow, ReviewAccountSignsInWithTheFixedPinAndStaysSignedInAfterARestart) {
  test::DevServer server;
  test::TempDir data;
  const std::string config = data.File("config.json");
  {
    json j = server.AppConfig();
    j["reviewAccount"] = {{"chatId", "3185207964"}, {"pin", "860391"}};
    std::ofstream(config) << j.dump();
  }
  {
    HeadlessApp app(data.path(), {"--config", config});
    app("frames 5");
    EXPECT_EQ(app(R"(type MainScript.TelegramIdInput 3185207964)")["ok"], true);
    EXPECT_EQ(app("tap MainScript.ProceedBtn")["ok"], true);
    // Read straight after the tap with no frames run between, so this path does not wait for a
    // later frame as the refused lookup above does.
    EXPECT_EQ(app.Text("MainScript.LoginStatusText"), "App review team account accessed.");
    EXPECT_EQ(app("type MainScript.SixDigitCodeInput 860391")["ok"], true);
    EXPECT_EQ(app("tap MainScript.SignInBtn")["ok"], true);
    EXPECT_EQ(app.Text("MainScript.NotificationText"), "Success");
    app("frames 5");
    EXPECT_TRUE(app.Visible("MainScript.MainPanel"));
    EXPECT_FALSE(app.Visible("MainScript.LoginPanel"));
    // The stored id is what the second launch, on the same folder and settings, signs in with.
    EXPECT_EQ(app("prefs")["prefs"]["TGID"]["value"], "3185207964");
    app("quit");
  }
  HeadlessApp again(data.path(), {"--config", config});
  again("frames 2");
  // Must be read before the wait below, during which the automatic sign-in replaces the login
  // panel with the main one.
  EXPECT_EQ(again.Text("MainScript.LoginStatusText"),
            "You have signed in before, click Proceed to sign in");
  again("wait 1");
  EXPECT_TRUE(again.Visible("MainScript.MainPanel"));
  EXPECT_EQ(again.Text("MainScript.NotificationText"), "Updated!");
  // Neither the shared secret nor the review PIN reached the log file.
  EXPECT_FALSE(std::filesystem::exists(data.File("kelvaro.log")))
      << "the data folder is the driver's";
  std::ifstream logFile(Log::DefaultFilePath());
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  // A file that could not be opened reads as empty, and the two searches below would then pass
  // without having checked anything.
  EXPECT_FALSE(log.empty());
  EXPECT_EQ(log.find(server.options().secret), std::string::npos);
  EXPECT_EQ(log.find("860391"), std::string::npos);
}

}  // namespace
}  // namespace kelvaro
