#include "app_options.h"

namespace kelvaro {

const char* const kWindowUsage =
    "usage: kelvaro [--data DIR] [--assets DIR] [--config FILE] [--culture NAME]\n"
    "  --data DIR      the persistent data folder (default: the platform's own)\n"
    "  --assets DIR    the read-only assets (salat.db)\n"
    "  --config FILE   a JSON settings file that overrides the built-in settings\n"
    "  --culture NAME  the culture to use instead of the system's (en-GB, dv-MV, ...)\n";

std::optional<AppOptions> ParseWindowArgs(const std::vector<std::string>& args,
                                          const std::string& defaultAssets, std::string& error) {
  AppOptions options;
  options.assetsFolder = defaultAssets;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag != "--data" && flag != "--assets" && flag != "--config" && flag != "--culture") {
      error = "unknown option " + flag;
      return std::nullopt;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = flag + " needs a value";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    if (flag == "--data") {
      options.dataFolder = value;
    } else if (flag == "--assets") {
      options.assetsFolder = value;
    } else if (flag == "--culture") {
      options.culture = value;
    } else {
      auto settings = Settings::FromFile(value, error);
      if (!settings) return std::nullopt;
      options.settings = std::move(*settings);
    }
  }
  return options;
}

}  // namespace kelvaro
