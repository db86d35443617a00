// SPDX-License-Identifier: GPL-3.0-or-later
// The program's log file: stamped lines, rotation by size, the state folder.
#include "platform/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "support/test_support.h"

namespace kelvaro {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LogFile, EveryLineHasItsTimeAndLevel) {
  test::TempDir dir;
  const std::string path = dir.File("state/kelvaro/kelvaro.log");  // folders made on open
  {
    Log log;
    ASSERT_TRUE(log.OpenFile(path));
    log.Info("started");
    log.Error("Database error");
  }
  const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d{4} \[(info|error)\] .+)");
  std::istringstream lines(ReadAll(path));
  std::string text;
  int count = 0;
  while (std::getline(lines, text)) {
    EXPECT_TRUE(std::regex_match(text, line)) << text;
    ++count;
  }
  EXPECT_EQ(count, 2);
}

TEST(LogFile, RotatesBySizeAndKeepsThreeFiles) {
  test::TempDir dir;
  const std::string path = dir.File("kelvaro.log");
  const size_t max = 4096;
  {
    Log log;
    ASSERT_TRUE(log.OpenFile(path, max, 3));
    for (int i = 0; i < 1000; ++i) log.Info("line " + std::to_string(i) + std::string(40, 'x'));
  }
  namespace fs = std::filesystem;
  for (const std::string& name : {path, path + ".1", path + ".2"}) {
    ASSERT_TRUE(fs::exists(name)) << name;
    EXPECT_LE(fs::file_size(name), max) << name;
    EXPECT_GT(fs::file_size(name), 0u) << name;
  }
  EXPECT_FALSE(fs::exists(path + ".3"));
  // The newest lines are in the current file, the ones just before in .1.
  EXPECT_NE(ReadAll(path).find("line 999x"), std::string::npos);
  EXPECT_EQ(ReadAll(path + ".2").find("line 999x"), std::string::npos);

  // A file opened again goes on from its size, and still rotates at the bound.
  Log again;
  ASSERT_TRUE(again.OpenFile(path, max, 3));
  for (int i = 0; i < 200; ++i) again.Info(std::string(60, 'y'));
  EXPECT_LE(fs::file_size(path), max);
}

TEST(LogFile, LivesInTheStateFolder) {
  const char* saved = std::getenv("XDG_STATE_HOME");
  const std::string keep = saved ? saved : "";
  setenv("XDG_STATE_HOME", "/tmp/state-here", 1);
  EXPECT_EQ(Log::DefaultFilePath(), "/tmp/state-here/kelvaro/kelvaro.log");
  unsetenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  EXPECT_EQ(Log::DefaultFilePath(),
            std::string(home ? home : ".") + "/.local/state/kelvaro/kelvaro.log");
  if (saved) setenv("XDG_STATE_HOME", keep.c_str(), 1);
}

}  // namespace
}  // namespace kelvaro
