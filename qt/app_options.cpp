/*
 * Turns the command line into AppOptions in two steps: ReadFlagValues gives flag and value pairs,
 * then one pass stores each in its field. A failure at either step returns nothing, dropping
 * options already stored.
 */
#include "app_options.h"

#include "app/command_line.h"

namespace kelvaro {

const char* const kWindowUsage =
    "usage: kelvaro [--data DIR] [--assets DIR] [--config FILE] [--culture NAME]\n"
    "  --data DIR      the persistent data folder (default: the platform's own)\n"
    "  --assets DIR    the read-only assets (salat.db)\n"
    "  --config FILE   a JSON settings file that overrides the built-in settings\n"
    "  --culture NAME  the culture to use instead of the system's (en-GB, dv-MV, ...)\n";

std::optional<AppOptions> ParseWindowArgs(const std::vector<std::string>& args,
                                          const std::string& defaultAssets, std::string& error) {
  auto values = ReadFlagValues(args, {"--data", "--assets", "--config", "--culture"}, error);
  if (!values) return std::nullopt;
  AppOptions options;
  // Set before the loop, so that --assets can replace it.
  options.assetsFolder = defaultAssets;
  for (const auto& [flag, value] : *values) {
    if (flag == "--data") {
      options.dataFolder = value;
    } else if (flag == "--assets") {
      options.assetsFolder = value;
    } else if (flag == "--culture") {
      options.culture = value;
    } else {
      // Reached by whatever flag has no branch above, so a flag added to the list needs its own
      // branch.
      auto settings = Settings::FromFile(value, error);
      if (!settings) return std::nullopt;
      options.settings = std::move(*settings);
    }
  }
  return options;
}

}  // namespace kelvaro
