// SPDX-License-Identifier: GPL-3.0-or-later
// The window app's command line: kelvaro [--data DIR] [--assets DIR] [--config FILE]
// [--culture NAME] [--language en|dv], with --help and --version.
#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "app/app.h"

namespace kelvaro {

// What the command line asks for: run the app with these options, or print a text and end.
struct WindowCommand {
  std::optional<AppOptions> options;  // set when the app is to run
  std::string text;                   // --help's or --version's text, or the error
  int exitCode = 0;                   // when not running: 0 for --help and --version, 2 for errors
};

// Reads `args` (the program's name first, as QCoreApplication::arguments() gives them). A bad
// option or a refused settings file ends with exit code 2 and a message for the person who
// started the app, followed by the usage.
WindowCommand ParseWindowArgs(const QStringList& args, const std::string& defaultAssets);

}  // namespace kelvaro
