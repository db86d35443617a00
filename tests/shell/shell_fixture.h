// A MainScript on the virtual clock with real preferences and files in a temporary folder,
// recorded haptics, and real web requests to the stand-in back ends on loopback.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shell/main_script.h"
#include "support/devserver.h"
#include "support/test_support.h"

namespace kelvaro::test {

// The shell opens no platform dialog.
class NoDialogs final : public Dialogs {
 public:
  explicit NoDialogs(Loop& loop) : loop_(loop) {}
  Future<DialogAnswer> Ask(const std::string&, const std::string&) override {
    return Promise<DialogAnswer>(loop_).GetFuture();
  }

 private:
  Loop& loop_;
};

// A secret of the real one's form, so that the log checks look for something distinctive.
inline constexpr const char* kTestSecret = "k3lv4r0t3stsecret0123456zz";

struct EnvironmentOptions {
  bool server = false;  // start kelvaro-devserver and point the settings at it
  std::string assets = AssetsDir();
  // Files the server serves under /files/, by name.
  std::map<std::string, std::string> servedFiles;
  // Changes to the settings once the server's addresses are in them.
  std::function<void(Settings&, DevServer*)> adjust;
};

struct ShellEnvironment {
  static constexpr double kFrame = 1.0 / 60;

  explicit ShellEnvironment(EnvironmentOptions o = {})
      : server(o.server ? std::make_unique<DevServer>(ServerOptions(o, dir)) : nullptr),
        settings(MakeSettings(o, server.get())),
        files(dir.path(), o.assets) {}

  TempDir dir;
  std::unique_ptr<DevServer> server;
  Settings settings;
  VirtualClock clock{DateTime{2024, 3, 10, 8, 0, 0}, 5 * 3600};
  Log log;
  Loop loop{clock, log};
  Files files;
  std::unique_ptr<Preferences> prefs = OpenSqlitePreferences(dir.File("preferences.db"), log);
  std::unique_ptr<Culture> culture = MakeCulture("en-US", nullptr);
  std::unique_ptr<Culture> invariant = MakeInvariantCulture();
  RecordingHaptics haptics;
  NoDialogs dialogs{loop};
  UiRegistry ui;
  Operations ops;
  std::unique_ptr<Http> http = MakeCurlHttp(loop, log, settings);
  Services services{loop,    log,     files, *prefs, *culture, *invariant,
                    haptics, dialogs, ui,    ops,    *http,    settings};

  // One frame as the app runs it: web transfers move on, then the loop's frame.
  void Frame() {
    http->Pump();
    loop.RunFrame(kFrame);
  }
  void RunFor(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) Frame();
  }
  // Lets every request under way be answered and handled, without moving the virtual clock
  // more than a frame per answer.
  void Settle(double seconds = 15) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
      while (http->InFlight() > 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no answer in time";
        http->WaitForActivity(10);
        http->Pump();
      }
      Frame();
    } while (http->InFlight() > 0);
  }
  std::vector<std::string> TakeHaptics() {
    std::vector<std::string> names;
    for (Haptic h : haptics.Take()) names.push_back(HapticName(h));
    return names;
  }
  // The last request the stand-in back ends received at `path`.
  nlohmann::json LastRequest(const std::string& path) {
    auto r = server->LastRequest(path);
    return r ? *r : nlohmann::json();
  }

 private:
  static DevServerOptions ServerOptions(const EnvironmentOptions& o, const TempDir& dir) {
    DevServerOptions d;
    d.secret = kTestSecret;
    if (!o.servedFiles.empty()) {
      const std::string folder = dir.File("served");
      std::filesystem::create_directories(folder);
      for (const auto& [name, content] : o.servedFiles)
        std::ofstream(folder + "/" + name, std::ios::binary) << content;
      d.extraArgs = {"--files", folder};
    }
    return d;
  }
  static Settings MakeSettings(const EnvironmentOptions& o, DevServer* server) {
    Settings s = server ? server->AppSettings() : Settings::Defaults();
    if (!server) {
      s.jsonUrl = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/localdb.json";
      s.phpUrl = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/kv_sendPinCode.php";
      s.secretCode = kTestSecret;
    }
    s.reviewChatId = "3185207964";
    s.reviewPin = "860391";
    if (o.adjust) o.adjust(s, server);
    return s;
  }
};

// Records which hooks ran, in order.
struct HookTrace {
  std::vector<std::string> calls;
  void Wire(MainScript& shell) {
    auto note = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
    auto noteArg = [this](std::string name) {
      return [this, name](const std::string& arg) { calls.push_back(name + " " + arg); };
    };
    shell.CheckDatabase = note("CheckDatabase");
    shell.EnableTrips = note("EnableTrips");
    shell.EnableWeatherScript = note("EnableWeatherScript");
    shell.SetUpPushClient = note("SetUpPushClient");
    shell.CheckPushPermission = note("CheckPushPermission");
    shell.CheckMemryTrip = note("CheckMemryTrip");
    shell.RefreshPrayerTimes = note("RefreshPrayerTimes");
    shell.FetchData = note("FetchData");
    shell.OpenCurrentMonthTrips = note("OpenCurrentMonthTrips");
    shell.LoadtheTrips = note("LoadtheTrips");
    shell.PushLogin = noteArg("PushLogin");
    shell.UpdateUserShortCode = noteArg("UpdateUserShortCode");
    shell.SetupUser = [this](const UserData& u) {
      calls.push_back("SetupUser " + std::to_string(u.chat_id));
    };
    shell.OnLoggedInGetFoundUserVehicleData = note("OnLoggedInGetFoundUserVehicleData");
    shell.HideTripsBusyPanel = note("HideTripsBusyPanel");
    shell.OpenLink = noteArg("OpenLink");
    shell.ClearWindowFlags = [this](int flags) {
      calls.push_back("ClearWindowFlags " + std::to_string(flags));
    };
  }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

// The environment with a shell built on it and every hook traced.
struct ShellTest : ::testing::Test {
  explicit ShellTest(EnvironmentOptions o = {}) : env(std::move(o)) { hooks.Wire(shell); }
  ShellEnvironment env;
  MainScript shell{env.services};
  HookTrace hooks;
};

// The same with the stand-in back ends running.
inline EnvironmentOptions WithServer(EnvironmentOptions o = {}) {
  o.server = true;
  return o;
}

// The value of `key` in a recorded request's query or form fields.
inline std::string FieldOf(const nlohmann::json& request, const std::string& key,
                           const char* where = "query") {
  for (const auto& pair : request.value(where, nlohmann::json::array()))
    if (pair[0] == key) return pair[1].get<std::string>();
  return "(missing)";
}

}  // namespace kelvaro::test
