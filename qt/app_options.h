// The window app's command line: kelvaro [--data DIR] [--assets DIR] [--config FILE]
// [--culture NAME].
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/app.h"

namespace kelvaro {

// Reads the options; on a bad option or a refused settings file returns nothing and sets
// `error` to a message for the person who started the app.
std::optional<AppOptions> ParseWindowArgs(const std::vector<std::string>& args,
                                          const std::string& defaultAssets, std::string& error);

extern const char* const kWindowUsage;

}  // namespace kelvaro
