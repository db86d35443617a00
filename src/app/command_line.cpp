// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <filesystem>
#include <ostream>

#include "app/app.h"
#include "app/driver_session.h"

namespace kelvaro {

// Turns an argument list into a map of values, and carries out a one-off backup or restore on an
// App that is built but never started. The walk takes two arguments at a time and the value purely
// by position, so in "--data --backup" the second word becomes the value of the first. The first
// bad pair ends the read with its message, and an empty list gives an empty map.
Expected<std::map<std::string, std::string>, std::string> ReadFlagValues(
    const std::vector<std::string>& args, const std::set<std::string>& allowed) {
  std::map<std::string, std::string> values;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (!allowed.count(flag)) return Unexpected(std::string("unknown option " + flag));
    if (i + 1 >= args.size() || args[i + 1].empty())
      return Unexpected(std::string(flag + " needs a value"));
    values[flag] = args[++i];
  }
  return values;
}

}  // namespace kelvaro

namespace kelvaro {

int RunBackupCommand(const DriverOptions& options, std::ostream& out, std::ostream& err) {
  AppOptions app;
  app.dataFolder = options.dataFolder;
  app.assetsFolder = options.assetsFolder;
  app.culture = options.culture;
  app.language = options.language;
  app.translationsFolder = options.translationsFolder;
  // Set in both cases, so the App runs on a virtual clock; its time also names a backup written
  // into a folder.
  app.virtualNow = options.now ? *options.now : RealClock().LocalNow();
  if (!options.configFile.empty()) {
    auto settings = Settings::FromFile(options.configFile);
    if (!settings) {
      err << "kelvaro-driver: " << settings.error() << "\n";
      return 1;
    }
    app.settings = *settings;
  }
  App kelvaro(std::move(app), AppPorts{});
  if (!options.backupFile.empty()) {
    std::string target = options.backupFile;
    std::error_code ec;
    // With an error code passed, a path that does not exist answers false instead of throwing, and
    // is then used as the file itself.
    if (std::filesystem::is_directory(target, ec))
      target = Files::Join(target, backup::BackupFileName(kelvaro.clock().LocalNow()));
    if (auto written = kelvaro.backup().CreateNow(target); !written) {
      err << "kelvaro-driver: backup failed: " << written.error() << "\n";
      return 1;
    }
    out << "Backup written: " << target << "\n";
    return 0;
  }
  if (auto restored = kelvaro.backup().RestoreNow(options.restoreFile); !restored) {
    err << "kelvaro-driver: restore refused: " << restored.error() << "\n";
    return 1;
  }
  out << "Restored " << options.restoreFile << " into " << kelvaro.files().DataFolder() << "\n";
  return 0;
}

}  // namespace kelvaro
