// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/driver_session.h"
#include "support/child_process.h"
#include "support/headless_fixture.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

using nlohmann::json;

// Exercises the headless driver's line protocol at three levels: the functions that split a
// command line and read the program's arguments, a session held in this process, and the built
// driver program spoken to over its standard input and output. The session tests send one line
// through Run and compare the JSON answer, and they reach the same app through session->app() to
// prepare state or to see what a command did. A refused command answers with ok false and an error
// text, and the session must take further commands afterwards.
TEST(HeadlessCommandLine, WordsAreSplitOnSingleSpacesWithJsonStringsForTheRest) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"tap MainScript.ProceedBtn", {"tap", "MainScript.ProceedBtn"}},
      {R"(type Trips.TripNameInput "Port to Hulhumale")",
       {"type", "Trips.TripNameInput", "Port to Hulhumale"}},
      {R"(type Trips.TripNameInput "")", {"type", "Trips.TripNameInput", ""}},
      {R"(type X "say \"hi\"")", {"type", "X", "say \"hi\""}},
  };
  for (const auto& c : cases) {
    auto words = SplitCommand(c.line);
    // The assertion stops the test here, because the next line dereferences the result and may do
    // so only when it holds a value.
    ASSERT_TRUE(words) << c.line << ": " << words.error();
    EXPECT_EQ(*words, c.words) << c.line;
  }
  // Each line fails in its own way: an empty word between two spaces, a space at the end, a string
  // that is never closed, and text straight after a closing quote. An empty argument has to be
  // written as "" instead, as in the cases above.
  for (const char* bad : {"tap  X", "tap X ", R"(type X "open)", R"(type X "a"b)"}) {
    const auto words = SplitCommand(bad);
    ASSERT_FALSE(words) << bad;
    EXPECT_FALSE(words.error().empty());
  }
}

TEST(HeadlessCommandLine, OptionsAreCheckedAndDataIsRequired) {
  auto options = ParseDriverArgs({"--data", "/tmp/d", "--now", "2024-03-10T08:30:00", "--culture",
                                  "en-GB", "--language", "dv"});
  ASSERT_TRUE(options) << options.error();
  EXPECT_EQ(options->now->ToIso(), "2024-03-10T08:30:00");
  EXPECT_EQ(options->culture, "en-GB");
  EXPECT_EQ(options->language, Language::Dhivehi);
  options = ParseDriverArgs({"--data", "/tmp/d"});
  ASSERT_TRUE(options) << options.error();
  EXPECT_FALSE(options->language);  // the settings file's or the system's
  options = ParseDriverArgs({"--data", "/tmp/d", "--language", "fr"});
  ASSERT_FALSE(options);
  EXPECT_EQ(options.error(), "--language takes en or dv, not fr");
  // The missing --data is enough for a refusal, whatever the other arguments are; the empty list
  // below fails for the same reason.
  EXPECT_FALSE(ParseDriverArgs({"--now", "2024-03-10"}));
  // The text has the right shape but month 13 does not exist, so the parser has to check ranges as
  // well as the pattern.
  EXPECT_FALSE(ParseDriverArgs({"--data", "/tmp/d", "--now", "2024-13-10T08:30:00"}));
  EXPECT_FALSE(ParseDriverArgs({"--data", "/tmp/d", "--colour", "red"}));
  EXPECT_FALSE(ParseDriverArgs({}));
}

struct HeadlessSession : test::HeadlessTest {
  // The fixed start gives the tests a known base: the wait test counts its 90.5 seconds from
  // 08:00:00.
  void SetUp() override { Start(DateTime{2024, 3, 10, 8, 0, 0}, /*offline=*/false); }
};

TEST_F(HeadlessSession, TouchesActLikeAPersonAndRefuseHiddenOrLockedControls) {
  UiRegistry& ui = session->app().ui();
  auto& panel = ui.Add<Panel>("Probe", "Panel");
  // The three controls hang under the panel, so hiding the panel later hides them all without a
  // change to their own state.
  auto& button = ui.Add<Button>("Probe", "Button", &panel);
  auto& input = ui.Add<Input>("Probe", "Input", &panel);
  auto& toggle = ui.Add<Toggle>("Probe", "Toggle", &panel);
  std::vector<std::string> events;
  button.OnClick([&] { events.push_back("click"); });
  input.OnChanged([&](const std::string& t) { events.push_back("changed:" + t); });
  input.OnEndEdit([&](const std::string& t) { events.push_back("end:" + t); });

  EXPECT_EQ(Run("tap Probe.Button"), json({{"ok", true}}));
  EXPECT_EQ(Run(R"(type Probe.Input "09:30")")["ok"], true);
  // One type command fires the change callback and then the end-of-edit callback, as a person who
  // types and leaves the field would. The order in this list is part of the check.
  EXPECT_EQ(events, (std::vector<std::string>{"click", "changed:09:30", "end:09:30"}));
  EXPECT_EQ(Run("toggle Probe.Toggle on")["ok"], true);
  EXPECT_TRUE(toggle.isOn());

  button.SetInteractable(false);
  EXPECT_EQ(Run("tap Probe.Button"), json({{"ok", false}, {"error", "not interactable"}}));
  // Only the parent is hidden, yet typing into the input is refused: visibility is judged over the
  // whole tree.
  panel.SetVisible(false);
  EXPECT_EQ(Run(R"(type Probe.Input "10:00")"), json({{"ok", false}, {"error", "not visible"}}));
  EXPECT_EQ(input.text(), "09:30");
  // Still three events, so the two refused commands ran no callback.
  EXPECT_EQ(events.size(), 3u);

  // Reading is allowed where touching is not: get answers for a hidden control and reports visible
  // as false.
  json got = Run("get Probe.Input");
  EXPECT_EQ(got["element"]["kind"], "input");
  EXPECT_EQ(got["element"]["visible"], false);
  EXPECT_EQ(got["element"]["text"], "09:30");
}

TEST_F(HeadlessSession, BadCommandsAnswerWithAnErrorAndTheSessionGoesOn) {
  // The list covers an empty line, an unknown verb, counts that are no numbers, a negative wait,
  // an unknown element, an unknown component and an answer to a dialog that nobody opened.
  for (const char* line : {"", "jump", "frames x", "wait -1", "tap Nowhere.Thing",
                           "call Nobody.Nothing", "answer camera cancel", "log many"}) {
    json answer = Run(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer["error"].is_string()) << line;
  }
  // An argument that does not read is named as such, also on a hidden control.
  const std::pair<const char*, const char*> unreadable[] = {
      {"toggle Trips.RarurUdidToggle maybe", "toggle takes on or off"},
      {"slide SalatMv.SalatAdjuster x", "slide takes a number, not x"},
      {"scroll Trips.TripsScroll top", "scroll takes a number, not top"}};
  // The toggle must really be hidden here. Otherwise the errors below would not show that the
  // argument is read before visibility is checked.
  ASSERT_FALSE(session->app().ui().Find("Trips.RarurUdidToggle")->VisibleInTree());
  for (const auto& [line, error] : unreadable)
    EXPECT_EQ(Run(line), json({{"ok", false}, {"error", error}})) << line;
  EXPECT_EQ(Run("frames 2")["ok"], true);
}

TEST_F(HeadlessSession, WrongWordCountsAnswerTheUsageAndNumbersBeyondTheirTypeAreRefused) {
  // Verbs are case sensitive, so Frames is unknown. Of the numbers, 1e20 is above the limit of
  // 1000000000 lines, 1e300 fits a double but not a float, and 1e10 is beyond a 32-bit int. The
  // last is refused inside the called operation, which is why its text starts with "command
  // failed".
  const std::pair<const char*, const char*> cases[] = {
      // clang-format off
      {"frames",                 "frames takes a count"},
      {"wait 1 2",               "wait takes seconds"},
      {"tap",                    "tap takes 1 argument(s)"},
      {"type Trips.tripNameInput", "type takes 2 argument(s)"},
      {"answer cropper",         "answer takes a kind and a value or cancel"},
      {"call",                   "call takes Component.Operation"},
      {"get",                    "get takes a path"},
      {"log 1 2",                "log takes at most a count"},
      {"Frames 1",               "unknown command Frames"},
      // These numbers would not convert to the type they are used as.
      {"log 1e20",               "log takes at most 1000000000 lines, not 1e20"},
      {"slide SalatMv.SalatAdjuster 1e300", "slide takes a number, not 1e300"},
      {R"(call SalatMv.InsertOrUpdateTrip "{\"TripID\": 1e10}")",
       "command failed: TripID is out of range: 10000000000.0"},
      // clang-format on
  };
  for (const auto& [line, error] : cases)
    EXPECT_EQ(Run(line), json({{"ok", false}, {"error", error}})) << line;
  EXPECT_EQ(Run("dump extra")["ok"], true);  // the commands that take nothing ignore the rest
}

TEST_F(HeadlessSession, WaitMovesTheVirtualClockByExactlyThatMuch) {
  Run("wait 90.5");
  // 90.5 seconds after 08:00:00 is 08:01:30.5, and the ISO text shows whole seconds only. The loop
  // time below checks the half second.
  EXPECT_EQ(session->app().clock().LocalNow().ToIso(), "2024-03-10T08:01:30");
  EXPECT_NEAR(session->app().loop().Time(), 90.5, 1e-6);
}

TEST_F(HeadlessSession, DialogAnswersReachTheWaitingRequestAtTheNextFrame) {
  auto* dialogs = session->app().scriptedDialogs();
  ASSERT_NE(dialogs, nullptr);
  // Two requests of the same kind wait together, and answers go to them in the order they were
  // asked: 12:15 to the first, the cancel to the second.
  auto first = dialogs->Ask("timePickerStart", "08:00");
  auto second = dialogs->Ask("timePickerStart", "09:00");
  EXPECT_EQ(Run("answer timePickerStart 12:15")["ok"], true);
  EXPECT_EQ(Run("answer timePickerStart cancel")["ok"], true);
  // Both requests already have their answers although no frame has run yet, so a third answer
  // finds nothing to go to.
  EXPECT_EQ(Run("answer timePickerStart 13:00")["ok"], false);
  Run("frames 1");
  ASSERT_TRUE(first.Ready());
  EXPECT_EQ(first.Value(), DialogAnswer("12:15"));
  ASSERT_TRUE(second.Ready());
  // A cancel still completes the request; it arrives as an answer without a value.
  EXPECT_EQ(second.Value(), DialogAnswer());
}

TEST_F(HeadlessSession, PrefsLogAndHapticsAreReported) {
  session->app().prefs().SetInt("DBOK", 1);
  // 6.5 is exact in binary, so the float compares equal to the double in the JSON answer.
  session->app().prefs().SetFloat("dayRate", 6.5f);
  session->app().prefs().SetString("TGID", "42");
  json prefs = Run("prefs")["prefs"];
  EXPECT_EQ(prefs["DBOK"], json({{"type", "int"}, {"value", 1}}));
  EXPECT_EQ(prefs["dayRate"], json({{"type", "float"}, {"value", 6.5}}));
  EXPECT_EQ(prefs["TGID"], json({{"type", "string"}, {"value", "42"}}));

  session->app().log().Warning("TRIPS TABEL CREATED");
  json last = Run("log 1")["lines"];
  EXPECT_EQ(last, json::parse(R"([{"level":"warning","text":"TRIPS TABEL CREATED"}])"));

  session->app().services().haptics.Play(Haptic::Medium);
  session->app().services().haptics.Play(Haptic::Light);
  EXPECT_EQ(Run("haptics")["haptics"], json({"medium", "light"}));
  // Reading the haptics also empties the list, so a script sees each one once. The shares below
  // behave the same way.
  EXPECT_EQ(Run("haptics")["haptics"], json::array());

  session->app().share().Open(
      {"/data/ExportTrips_10032024.csv", "KelvaroApp - Export", "All trips"});
  EXPECT_EQ(
      Run("shares")["shares"],
      json::parse(
          R"([{"file":"/data/ExportTrips_10032024.csv","subject":"KelvaroApp - Export","text":"All trips"}])"));
  EXPECT_EQ(Run("shares")["shares"], json::array());
}

// A settings file with every back end at a closed port on loopback, so that the driver asks
// none of its built-in (outside) addresses.
std::string LoopbackConfig(const test::TempDir& dir) {
  const std::string base = "http://127.0.0.1:9";
  const std::string path = dir.File("config.json");
  // The temporary stream is closed at the end of this statement, so the file is complete on disk
  // before the path is handed to the driver.
  std::ofstream(path) << json{
      {"jsonUrl", base + "/localdb.json"},
      {"phpUrl", base + "/kv_sendPinCode.php"},
      {"TlqUrl", base + "/vehicle_vuvuv_new_api"},
      {"updatePushUrl", base + "/DivOvo/updatePush.php"},
      {"updateUserDataUrl", base + "/DivOvo/updateUserData.php"},
      {"prayerTimesUrl", base},
      {"weatherUrl", base}}.dump();
  return path;
}

TEST(HeadlessProcess, AnswersOneJsonLinePerCommandAndEndsAtQuit) {
  // Declared before the driver, so both folders are removed only after the child process object
  // has been destroyed.
  test::TempDir data, config;
  test::ChildProcess driver(std::string(KELVARO_BINARY_DIR) + "/tools/driver/kelvaro-driver",
                            {"--data", data.path(), "--now", "2024-03-10T08:00:00", "--culture",
                             "en-US", "--config", LoopbackConfig(config)});
  driver.WriteLine("frames 3");
  auto line = driver.ReadLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(json::parse(*line), json({{"ok", true}}));
  driver.WriteLine("nonsense here");
  line = driver.ReadLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(json::parse(*line)["ok"], false);
  driver.WriteLine("dump");
  line = driver.ReadLine();
  ASSERT_TRUE(line);
  EXPECT_TRUE(json::parse(*line)["elements"].is_array());
  driver.WriteLine("quit");
  line = driver.ReadLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(json::parse(*line), json({{"ok", true}}));
  // Quit itself is answered with one line, and nothing may follow it, so that a script can pair
  // each command with one answer.
  EXPECT_FALSE(driver.ReadLine(2000));  // nothing else on standard output
  EXPECT_EQ(driver.Wait(), 0);
}

TEST(HeadlessProcess, EndOfInputEndsTheProcess) {
  test::TempDir data, config;
  test::ChildProcess driver(std::string(KELVARO_BINARY_DIR) + "/tools/driver/kelvaro-driver",
                            {"--data", data.path(), "--config", LoopbackConfig(config)});
  // No quit is sent: the end of standard input alone must end the program, and with status 0.
  driver.CloseInput();
  EXPECT_EQ(driver.Wait(), 0);
}

}  // namespace
}  // namespace kelvaro
