// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_support.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kelvaro::test {

// Gives tests a uniquely named temporary folder that lasts as long as its object, and the path of
// the built assets.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-test-XXXXXX").string();
  // mkdtemp writes the final name over the X characters in place, so pattern then holds the real
  // path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error_code a failed removal is reported rather than thrown out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string AssetsDir() {
  return KELVARO_ASSETS_DIR;
}

}  // namespace kelvaro::test
