// A MainScript on the virtual clock with real preferences and files in a temporary folder,
// recorded haptics and a scripted web layer whose answers the test gives.
#pragma once

#include <gtest/gtest.h>

#include <memory>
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
#include "support/test_support.h"

namespace kelvaro::test {

// Records every request and answers each one when the test says so.
class ScriptedHttp final : public Http {
 public:
  struct Request {
    std::string method;
    std::string url;
    std::string body;
    std::string contentType;
    Promise<HttpResponse> promise;
  };

  explicit ScriptedHttp(Loop& loop) : loop_(loop) {}

  Future<HttpResponse> Get(const std::string& url) override { return Add("GET", url, "", ""); }
  Future<HttpResponse> PostForm(const std::string& url, const FormFields& fields) override {
    std::string body;
    for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + name + "=" + value;
    return Add("POST", url, body, "application/x-www-form-urlencoded");
  }
  Future<HttpResponse> PostBody(const std::string& url, const std::string& body,
                                const std::string& contentType) override {
    return Add("POST", url, body, contentType);
  }
  void Pump() override {}

  std::vector<std::unique_ptr<Request>>& requests() { return requests_; }
  Request& last() { return *requests_.back(); }

  static HttpResponse Body(const std::string& body) {
    HttpResponse r;
    r.status = 200;
    r.body = body;
    return r;
  }
  static HttpResponse Refused(const std::string& error) {
    HttpResponse r;
    r.connectionError = true;
    r.error = error;
    return r;
  }
  static HttpResponse Status(long status, const std::string& error) {
    HttpResponse r;
    r.protocolError = true;
    r.status = status;
    r.error = error;
    return r;
  }

 private:
  Future<HttpResponse> Add(const std::string& method, const std::string& url,
                           const std::string& body, const std::string& contentType) {
    requests_.push_back(std::make_unique<Request>(
        Request{method, url, body, contentType, Promise<HttpResponse>(loop_)}));
    return requests_.back()->promise.GetFuture();
  }
  Loop& loop_;
  std::vector<std::unique_ptr<Request>> requests_;
};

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

inline Settings TestSettings() {
  Settings s = Settings::Defaults();
  s.jsonUrl = "http://signin.test/localdb.json";
  s.phpUrl = "http://signin.test/kv_sendPinCode.php";
  s.secretCode = "k3lv4r0t3stsecret0123456zz";
  s.reviewChatId = "3185207964";
  s.reviewPin = "860391";
  return s;
}

struct ShellEnvironment {
  static constexpr double kFrame = 1.0 / 60;

  explicit ShellEnvironment(Settings s = TestSettings(), std::string assets = AssetsDir())
      : settings(std::move(s)), files(dir.path(), std::move(assets)) {}

  TempDir dir;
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
  ScriptedHttp http{loop};
  Services services{loop,    log,     files, *prefs, *culture, *invariant,
                    haptics, dialogs, ui,    ops,    http,     settings};

  void Frame() { loop.RunFrame(kFrame); }
  void RunFor(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) Frame();
  }
  // Answers the last request and lets the answer arrive.
  void Answer(const HttpResponse& response) {
    http.last().promise.Set(response);
    Frame();
  }
  std::vector<std::string> TakeHaptics() {
    std::vector<std::string> names;
    for (Haptic h : haptics.Take()) names.push_back(HapticName(h));
    return names;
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
  ShellEnvironment env;
  MainScript shell{env.services};
  HookTrace hooks;
  ShellTest() { hooks.Wire(shell); }
};

}  // namespace kelvaro::test
