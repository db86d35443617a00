// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/auto_backups.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kelvaro::backup {

namespace fs = std::filesystem;

namespace {

// Names, lists and prunes the automatic backups in one folder under the data folder. The six-digit
// number in a file's name is the only order used: listing sorts by it, the newest is the last of
// that list, and the next path takes the highest number plus one. Nothing is cached, so each call
// reads the folder again, and a folder that does not exist counts as holding no backups.
constexpr size_t kNumberDigits = 6;

// The number of "auto-NNNNNN-….zip", or nothing for any other name.
std::optional<long> NumberOf(const std::string& name) {
  // The shortest length let through is 15: 5 for "auto-", 6 digits and 4 for ".zip". It keeps the
  // substr and compare below within the name.
  if (name.rfind("auto-", 0) != 0 || name.size() < 5 + kNumberDigits + 4) return std::nullopt;
  if (name.compare(name.size() - 4, 4, ".zip") != 0) return std::nullopt;
  const std::string digits = name.substr(5, kNumberDigits);
  // Checked before stol, which would throw on text without a number; six digits also fit any long.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stol(digits);
}

}  // namespace

std::string AutoFolder(const std::string& dataFolder) {
  return dataFolder + "/" + kAutoFolderName;
}

std::vector<std::string> ListAutoBackups(const std::string& dataFolder) {
  std::vector<std::pair<long, std::string>> found;
  std::error_code ec;
  const std::string folder = AutoFolder(dataFolder);
  if (!fs::is_directory(folder, ec)) return {};
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (auto n = NumberOf(name); n && entry.is_regular_file(ec))
      found.emplace_back(*n, entry.path().string());
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> paths;
  for (auto& [n, path] : found) paths.push_back(path);
  return paths;
}

std::optional<std::string> LatestAutoBackup(const std::string& dataFolder) {
  auto all = ListAutoBackups(dataFolder);
  if (all.empty()) return std::nullopt;
  return all.back();
}

std::string NextAutoBackupPath(const std::string& dataFolder, const std::string& stamp) {
  long next = 1;
  // Counts on from the highest number, not from how many files there are: with 4, 5 and 6 left
  // after pruning the next is "000007". NumberOf can be dereferenced because the list holds only
  // names it accepted.
  for (const std::string& path : ListAutoBackups(dataFolder))
    next = std::max(next, *NumberOf(fs::path(path).filename().string()) + 1);
  std::string number = std::to_string(next % 1000000);
  number.insert(0, kNumberDigits - number.size(), '0');
  return AutoFolder(dataFolder) + "/auto-" + number + "-" + stamp + ".zip";
}

void PruneAutoBackups(const std::string& dataFolder, size_t kept) {
  std::error_code ec;
  const std::string folder = AutoFolder(dataFolder);
  if (!fs::is_directory(folder, ec)) return;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // remove_all because a ".work" entry is a folder holding the database copy.
    if (name.size() > 5 && (name.ends_with(".part") || name.ends_with(".work")))
      fs::remove_all(entry.path(), ec);
  }
  auto all = ListAutoBackups(dataFolder);
  // Oldest first: with five files and `kept` 3, indexes 0 and 1 go. The sum avoids all.size() -
  // kept, which would wrap when there are fewer files than `kept`.
  for (size_t i = 0; i + kept < all.size(); ++i) fs::remove(all[i], ec);
}

}  // namespace kelvaro::backup
