// kelvaro-driver: the whole app without a window, driven one command a line on standard input.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/driver_session.h"

// Exits with 2 for bad arguments, 1 for an exception, and otherwise 0 or the backup command's own
// result.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = kelvaro::ParseDriverArgs(args, error);
  if (!options) {
    std::cerr << "kelvaro-driver: " << error << "\n"
              << "usage: kelvaro-driver --data DIR [--assets DIR] [--culture NAME] "
                 "[--now YYYY-MM-DDTHH:MM:SS] [--config FILE] [--backup FILE | --restore FILE]\n";
    return 2;
  }
  if (options->assetsFolder.empty()) options->assetsFolder = KELVARO_DEFAULT_ASSETS;
  try {
    // A backup or restore runs instead of a session, so standard input is not read.
    if (!options->backupFile.empty() || !options->restoreFile.empty())
      return kelvaro::RunBackupCommand(*options, std::cout, std::cerr);
    kelvaro::DriverSession session(*options);
    std::string line;
    while (!session.done() && std::getline(std::cin, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Invalid UTF-8 is replaced, since dump would otherwise throw and end the loop. Each reply
      // takes one line, and std::endl flushes it so that a program waiting on the pipe gets it at
      // once.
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
