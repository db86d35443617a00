// The headless driver's session: one App on a virtual clock with scripted dialogs, and the
// line protocol that drives it (one command in, one JSON object out).
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/scripted_dialogs.h"
#include "platform/haptics.h"

namespace kelvaro {

struct DriverOptions {
  std::string dataFolder;
  std::string assetsFolder;
  std::string culture;
  std::optional<DateTime> now;  // default: the real local time at start
  std::string configFile;
};

// Reads the driver's command line; on a bad argument returns nothing and sets `error`.
std::optional<DriverOptions> ParseDriverArgs(const std::vector<std::string>& args,
                                             std::string& error);

// Splits a command line into words: one space between words; a word that holds spaces or is
// empty is written as a JSON string.
std::optional<std::vector<std::string>> SplitCommand(const std::string& line, std::string& error);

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
  nlohmann::json Run(const std::vector<std::string>& words);
  void Frame(double dt);
  nlohmann::json Touch(const std::string& command, const std::vector<std::string>& words);

  std::unique_ptr<App> app_;
  bool done_ = false;
};

}  // namespace kelvaro
