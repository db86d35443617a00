// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver's session: one App on a virtual clock with scripted dialogs, and the
// line protocol that drives it (one command in, one JSON object out).
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/scripted_dialogs.h"
#include "platform/expected.h"
#include "platform/haptics.h"

namespace kelvaro {

struct DriverOptions {
  std::string dataFolder;
  std::string assetsFolder;
  std::string culture;
  std::optional<Language> language;  // unset: the settings file's, then the system's
  std::string translationsFolder;    // not on the command line: the assets' unless a test asks
  std::optional<DateTime> now;       // default: the real local time at start
  std::string configFile;
  // One piece of work instead of the command protocol (see RunBackupCommand).
  std::string backupFile;
  std::string restoreFile;
};

// Reads the driver's command line; a bad argument is refused with a message.
Expected<DriverOptions, std::string> ParseDriverArgs(const std::vector<std::string>& args);

// Splits a command line into words: one space between words; a word that holds spaces or is
// empty is written as a JSON string.
// An ill-formed line is refused with a message.
Expected<std::vector<std::string>, std::string> SplitCommand(const std::string& line);

class DriverSession {
 public:
  // Throws std::runtime_error with a readable message when the settings file is refused.
  explicit DriverSession(const DriverOptions& options);

  // Runs one command line and answers it; `quit` sets done(), and so does the app's own Quit.
  nlohmann::json Execute(const std::string& line);
  bool done() const { return done_ || app_->quitRequested(); }
  App& app() { return *app_; }

  static constexpr double kFrameSeconds = 1.0 / 60;

 private:
  using Words = std::vector<std::string>;
  struct Command {
    const char* name;
    size_t minArgs, maxArgs;  // words after the name
    const char* usage;        // the answer to a line with another number of words
    nlohmann::json (DriverSession::*run)(const Words& words);
  };
  static const std::vector<Command>& Commands();

  nlohmann::json Run(const Words& words);
  void Frame(double dt);

  nlohmann::json Frames(const Words& words);
  nlohmann::json Wait(const Words& words);
  nlohmann::json Touch(const Words& words);  // tap, type, toggle, slide, scroll
  nlohmann::json Answer(const Words& words);
  nlohmann::json Push(const Words& words);           // push permission on|off, push tap
  nlohmann::json Notifications(const Words& words);  // the shown notifications
  nlohmann::json Call(const Words& words);
  nlohmann::json Get(const Words& words);
  nlohmann::json Dump(const Words& words);
  nlohmann::json Prefs(const Words& words);
  nlohmann::json LogLines(const Words& words);
  nlohmann::json Haptics(const Words& words);
  nlohmann::json Shares(const Words& words);
  nlohmann::json Links(const Words& words);
  nlohmann::json Quit(const Words& words);

  std::unique_ptr<App> app_;
  bool done_ = false;
};

}  // namespace kelvaro
