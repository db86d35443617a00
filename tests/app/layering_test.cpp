// SPDX-License-Identifier: GPL-3.0-or-later
// The floors below the screens: the store and the rules reach no screen element. Each file's
// quoted includes are followed through the tree, so a header that brings the element model in
// by way of another is caught too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace kelvaro::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSrc = fs::path(KELVARO_SOURCE_DIR) / "src";
constexpr const char* kElementModel = "platform/ui.h";

std::vector<std::string> QuotedIncludes(const fs::path& file) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string line;
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_search(line, m, include)) found.push_back(m[1]);
  return found;
}

// The chain of includes from `file` (relative to src/) to the element model, or empty.
std::vector<std::string> PathToElements(const std::string& file, std::set<std::string>& seen) {
  if (!seen.insert(file).second) return {};
  for (const std::string& included : QuotedIncludes(kSrc / file)) {
    if (included == kElementModel) return {file, included};
    if (!fs::exists(kSrc / included)) continue;  // not ours
    std::vector<std::string> chain = PathToElements(included, seen);
    if (!chain.empty()) {
      chain.insert(chain.begin(), file);
      return chain;
    }
  }
  return {};
}

std::vector<std::string> FilesUnder(const std::string& folder) {
  std::vector<std::string> files;
  if (!fs::exists(kSrc / folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(kSrc / folder))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), kSrc).string());
  return files;
}

TEST(Layering, StoreAndRulesIncludeNoScreenElement) {
  std::vector<std::string> files = FilesUnder("storage");
  for (const std::string& f : FilesUnder("triplog")) files.push_back(f);
  for (const char* rules :
       {"recording/fare.h", "recording/fare.cpp", "recording/auto_trip_rules.h",
        "recording/auto_trip_rules.cpp", "recording/trip_draft.h", "recording/trip_draft.cpp",
        "shell/sign_in_rules.h", "shell/sign_in_rules.cpp", "info/weather_rules.h",
        "info/weather_rules.cpp"})
    files.push_back(rules);
  ASSERT_GT(files.size(), 10u);
  for (const std::string& file : files) {
    ASSERT_TRUE(fs::exists(kSrc / file)) << file;
    std::set<std::string> seen;
    const std::vector<std::string> chain = PathToElements(file, seen);
    std::string shown;
    for (const std::string& step : chain) shown += (shown.empty() ? "" : " -> ") + step;
    EXPECT_TRUE(chain.empty()) << shown;
  }
}

// The shell and the composition root sit above the features: nothing outside them includes
// them, so the features, the store and the platform build without the shell.
TEST(Layering, NothingBelowTheShellIncludesIt) {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(kSrc)) {
    const std::string folder = entry.path().filename().string();
    if (!entry.is_directory() || folder == "shell" || folder == "app") continue;
    for (const std::string& f : FilesUnder(folder)) files.push_back(f);
  }
  ASSERT_GT(files.size(), 100u);
  for (const std::string& file : files)
    for (const std::string& included : QuotedIncludes(kSrc / file))
      EXPECT_FALSE(included.starts_with("shell/") || included.starts_with("app/"))
          << file << " includes " << included;
}

// The check itself: a file that reaches the element model through another is caught.
TEST(Layering, AScreenHeaderIsFoundThroughAnother) {
  std::set<std::string> seen;
  const std::vector<std::string> chain = PathToElements("recording/trips_form.cpp", seen);
  ASSERT_GE(chain.size(), 2u);
  EXPECT_EQ(chain.back(), kElementModel);
}

}  // namespace
}  // namespace kelvaro::test
