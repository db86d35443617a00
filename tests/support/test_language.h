// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' own Dhivehi catalogue (tests/assets/translations/kelvaro_dv.ts) put in use for one
// test; English again when the object goes away.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/text_catalog.h"

namespace kelvaro::test {

inline std::string TestTranslationsDir() {
  return KELVARO_TEST_TRANSLATIONS_DIR;
}

class TestDhivehi {
 public:
  TestDhivehi() {
    auto set = texts::SetLanguage(TestTranslationsDir(), "dv");
    EXPECT_TRUE(set.has_value()) << (set ? "" : set.error());
  }
  ~TestDhivehi() { texts::Use({}); }
  TestDhivehi(const TestDhivehi&) = delete;
  TestDhivehi& operator=(const TestDhivehi&) = delete;
};

}  // namespace kelvaro::test
