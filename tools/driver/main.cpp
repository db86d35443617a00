// SPDX-License-Identifier: GPL-3.0-or-later
// kelvaro-driver: the whole app without a window, driven one command a line on standard input.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/driver_session.h"
#include "platform/files.h"

namespace {

constexpr const char* kUsage =
    "usage: kelvaro-driver --data DIR [--assets DIR] [--culture NAME] [--language en|dv] "
    "[--now YYYY-MM-DDTHH:MM:SS] [--config FILE] [--backup FILE | --restore FILE]\n";

constexpr const char* kHelp =
    "Runs the whole app without a window: one command a line on standard input, one JSON\n"
    "answer a line on standard output (frames N, wait S, tap PATH, type PATH TEXT, get PATH,\n"
    "dump, log, prefs, quit, ...).\n"
    "  --data DIR      the persistent data folder (required)\n"
    "  --assets DIR    the read-only assets (salat.db); by default those installed beside the\n"
    "                  program (../share/kelvaro), in the XDG data folders, or the build's\n"
    "  --culture NAME  the culture to use instead of the system's (en-GB, en-MV, ...)\n"
    "  --language CODE the language of the texts, en or dv, instead of the system's\n"
    "  --now TIME      start the virtual clock at YYYY-MM-DDTHH:MM:SS\n"
    "  --config FILE   a JSON settings file that overrides the built-in settings\n"
    "  --backup FILE   write a backup of the log in DIR to FILE (a folder: the usual name)\n"
    "  --restore FILE  check FILE whole and replace the log in DIR with it\n"
    "  --help          this text\n"
    "  --version       the program's version\n";

}  // namespace

// Exit status 2 means the arguments were refused and 1 that an exception ended the run. A session
// that finishes normally gives 0, and a backup or restore passes on its own status.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help and version count only as the sole argument; in any other combination they go to the
  // argument parser.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage << kHelp;
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << "kelvaro-driver " << KELVARO_VERSION << "\n";
    return 0;
  }
  auto options = kelvaro::ParseDriverArgs(args);
  if (!options) {
    std::cerr << "kelvaro-driver: " << options.error() << " (see --help)\n" << kUsage;
    return 2;
  }
  // A folder given with --assets wins, and the search runs only without one.
  if (options->assetsFolder.empty())
    options->assetsFolder =
        kelvaro::Files::FindAssetsFolder(kelvaro::Files::ProgramFolder(), KELVARO_DEFAULT_ASSETS);
  try {
    // Backup and restore finish here, before a session is created, so no commands are read from
    // standard input.
    if (!options->backupFile.empty() || !options->restoreFile.empty())
      return kelvaro::RunBackupCommand(*options, std::cout, std::cerr);
    kelvaro::DriverSession session(*options);
    std::string line;
    // done() is tested before reading, so a finished session does not block waiting for another
    // line. End of input also ends the loop normally.
    while (!session.done() && std::getline(std::cin, line)) {
      // getline leaves the carriage return of a CRLF ending in place: "frames 3\r" becomes "frames
      // 3".
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // An indent of -1 keeps each answer on one line, with line breaks inside strings escaped.
      // Invalid UTF-8 is replaced instead of throwing, which would end the session. std::endl
      // flushes, so a program talking through a pipe gets the answer before it sends its next
      // command.
      std::cout << session.Execute(line).dump(-1, ' ', false,
                                              nlohmann::json::error_handler_t::replace)
                << std::endl;
    }
  } catch (const std::exception& e) {
    std::cerr << "kelvaro-driver: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
