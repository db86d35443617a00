// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic backups kept before an import or a restore replaces the log, so the last
// replace can be undone: DATA/AutoBackups/auto-NNNNNN-YYYYMMDD-HHMMSS.zip, numbered in the
// order they were made; the newest three are kept.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvaro::backup {

inline constexpr const char* kAutoFolderName = "AutoBackups";
constexpr size_t kAutoBackupsKept = 3;

std::string AutoFolder(const std::string& dataFolder);
// The automatic backups there, oldest first (what the name says; ".part" files left out).
std::vector<std::string> ListAutoBackups(const std::string& dataFolder);
std::optional<std::string> LatestAutoBackup(const std::string& dataFolder);
// The path for the next one; `stamp` is "YYYYMMDD-HHMMSS".
std::string NextAutoBackupPath(const std::string& dataFolder, const std::string& stamp);
// Removes all but the newest `kept`, and what an interrupted write left.
void PruneAutoBackups(const std::string& dataFolder, size_t kept = kAutoBackupsKept);

}  // namespace kelvaro::backup
