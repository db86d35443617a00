// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preferences.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

// Writes typed values to a preferences file in a temporary folder, closes it by leaving the inner
// block, and reads them back through a second store, so what is checked comes from the file and
// not from memory. A path that cannot be opened must give a null pointer and a log line.
TEST(Preferences, TypedValuesSurviveReopeningTheFile) {
  test::TempDir dir;
  Log log;
  {
    auto prefs = OpenSqlitePreferences(dir.File("prefs.db"), log);
    ASSERT_TRUE(prefs);
    prefs->SetInt("DBOK", 1);
    prefs->SetFloat("dayRate", 6.5f);
    prefs->SetString("TGID", "123456");
    prefs->SetString("TripName", "gone");
    prefs->DeleteKey("TripName");
  }
  auto prefs = OpenSqlitePreferences(dir.File("prefs.db"), log);
  ASSERT_TRUE(prefs);
  EXPECT_EQ(prefs->GetInt("DBOK"), 1);
  EXPECT_FLOAT_EQ(prefs->GetFloat("dayRate"), 6.5f);
  EXPECT_EQ(prefs->GetString("TGID"), "123456");
  EXPECT_FALSE(prefs->HasKey("TripName"));
  // A key read as another type gives the fallback.
  EXPECT_EQ(prefs->GetInt("TGID", -1), -1);
  EXPECT_EQ(prefs->GetString("missing", "x"), "x");
}

TEST(Preferences, UnopenableFileIsReportedNotFatal) {
  Log log;
  auto prefs = OpenSqlitePreferences("/nonexistent-folder/prefs.db", log);
  // Failure is told by the null pointer alone, so callers must test it before use.
  EXPECT_EQ(prefs, nullptr);
  EXPECT_TRUE(log.Contains("Preferences file could not be opened"));
}

}  // namespace
}  // namespace kelvaro
