// SPDX-License-Identifier: GPL-3.0-or-later
// Shared test fixtures: temporary folders and the paths of the build.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kelvaro::test {

// A fresh folder under the system's temporary folder, removed when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Names each row of a parameterised table by its `name` field, so the test list shows
// Table/Suite.Test/RowName and a failure says which row it was.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};

// The folder that holds the generated read-only assets (salat.db).
std::string AssetsDir();

}  // namespace kelvaro::test
