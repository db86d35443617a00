// SPDX-License-Identifier: GPL-3.0-or-later
// The real parts a component is built on, for component tests and benchmarks: files in a data
// folder, SQLite preferences beside them, a loop on a virtual clock, the device and invariant
// cultures, recorded haptics, dialogs the caller answers, the libcurl web client (which does
// nothing until asked) and the settings, bundled as the Services the app hands its components.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
#include "support/test_support.h"

namespace kelvaro::test {

// Each request waits, by kind, until the caller answers it (the camera, the pickers and the
// time dialogs cannot run here).
class ScriptedDialogs final : public Dialogs {
 public:
  explicit ScriptedDialogs(Loop& loop) : loop_(loop) {}
  Future<DialogAnswer> Ask(const std::string& kind, const std::string& argument) override;
  // Answers the oldest request of this kind; false when none waits.
  bool Answer(const std::string& kind, DialogAnswer answer);
  // How many requests of this kind wait.
  size_t Pending(const std::string& kind) { return pending_[kind].size(); }
  // The argument the oldest waiting request of this kind was opened with.
  std::optional<std::string> OldestArgument(const std::string& kind);
  // The argument of the newest waiting request of this kind, empty when none waits.
  std::string LastArgument(const std::string& kind);

 private:
  Loop& loop_;
  std::map<std::string, std::deque<std::pair<std::string, Promise<DialogAnswer>>>> pending_;
};

// The app's settings with every back end at a closed port on loopback: a test that starts no
// stand-in server still asks no outside address, nor the machine's resolver.
inline Settings LoopbackSettings() {
  Settings s = Settings::Defaults();
  const std::string base = "http://127.0.0.1:9";
  s.jsonUrl = base + "/localdb.json";
  s.phpUrl = base + "/kv_sendPinCode.php";
  s.TlqUrl = base + "/vehicle_vuvuv_new_api";
  s.updatePushUrl = base + "/DivOvo/updatePush.php";
  s.updateUserDataUrl = base + "/DivOvo/updateUserData.php";
  s.prayerTimesUrl = base;
  s.weatherUrl = base;
  s.pushServer.clear();
  return s;
}

struct PartsOptions {
  std::string dataFolder = "";  // an existing folder; empty: a temporary one the parts own (`dir`)
  std::string assetsFolder = "";  // empty: "assets" inside the data folder
  DateTime now{2024, 3, 15, 9, 0, 0};
  int utcOffsetSeconds = 5 * 3600;  // Malé
  std::string culture = "en-US";
  Settings settings = LoopbackSettings();
  bool preferencesInMemory = false;  // for benchmarks that measure the database alone
};

// Creates `folder` if needed and an empty salat.db in it, as a data folder after start-up.
void CreateEmptyDatabase(const std::string& folder);

struct ComponentParts {
  static constexpr double kFrame = 1.0 / 60;

  explicit ComponentParts(PartsOptions options = {});

  // Each frame starts once work on a worker is done, as the headless driver's frames do.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      loop.WaitForWork();
      loop.RunFrame(kFrame);
    }
  }
  void RunFor(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
      loop.WaitForWork();
      loop.RunFrame(kFrame);
    }
  }
  // A person types into an input and leaves it.
  static void Type(Input& input, const std::string& text) {
    input.SetText(text);
    input.EndEdit();
  }
  std::vector<std::string> TakeHaptics();

  TempDir dir;
  std::string dataFolder;
  Log log;
  VirtualClock clock;
  Loop loop;
  Files files;
  std::unique_ptr<Preferences> prefs;
  std::unique_ptr<Culture> culture;
  std::unique_ptr<Culture> invariant;
  RecordingHaptics haptics;
  ScriptedDialogs dialogs;
  UiRegistry ui;
  Operations ops;
  Settings settings;
  std::unique_ptr<Http> http;
  Services services;
};

}  // namespace kelvaro::test
