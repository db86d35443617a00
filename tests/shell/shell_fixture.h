// SPDX-License-Identifier: GPL-3.0-or-later
// A MainScript on the real parts over a temporary data folder, with real web requests to the
// stand-in back ends on loopback.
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

#include "platform/settings.h"
#include "shell/main_script.h"
#include "support/component_fixture.h"
#include "support/devserver.h"
#include "support/recorded_links.h"
#include "support/test_support.h"

namespace kelvaro::test {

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

// The stand-in back ends, started before the parts so that the settings can point at them.
struct StandInBackEnds {
  explicit StandInBackEnds(const EnvironmentOptions& o)
      : server(o.server ? std::make_unique<DevServer>(ServerOptions(o)) : nullptr) {}

  TempDir servedDir;  // the files the server serves
  std::unique_ptr<DevServer> server;

 private:
  DevServerOptions ServerOptions(const EnvironmentOptions& o) const {
    DevServerOptions d;
    d.secret = kTestSecret;
    if (!o.servedFiles.empty()) {
      for (const auto& [name, content] : o.servedFiles)
        std::ofstream(servedDir.File(name), std::ios::binary) << content;
      d.extraArgs = {"--files", servedDir.path()};
    }
    return d;
  }
};

struct ShellEnvironment : StandInBackEnds, ComponentParts {
  explicit ShellEnvironment(EnvironmentOptions o = {})
      : StandInBackEnds(o),
        ComponentParts({.assetsFolder = o.assets,
                        .now = DateTime{2024, 3, 10, 8, 0, 0},
                        .settings = MakeSettings(o, server.get())}) {}

  // One frame as the app runs it: web transfers move on, then the loop's frame. RunFor runs
  // these frames in place of the parts' own, which leave the web alone.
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
  // The last request the stand-in back ends received at `path`.
  nlohmann::json LastRequest(const std::string& path) {
    auto r = server->LastRequest(path);
    return r ? *r : nlohmann::json();
  }

 private:
  static Settings MakeSettings(const EnvironmentOptions& o, DevServer* server) {
    Settings s = server ? server->AppSettings() : LoopbackSettings();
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

// The shell's links, noting which ran, in order.
struct HookTrace : RecordedLinks {
  std::vector<std::string> Take() { return TakeCalls(); }
};

// The environment with a shell built on it and every link traced.
struct ShellTest : ::testing::Test {
  explicit ShellTest(EnvironmentOptions o = {}) : env(std::move(o)) {}
  ShellEnvironment env;
  HookTrace hooks;
  MainScript shell{env.services, hooks};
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
