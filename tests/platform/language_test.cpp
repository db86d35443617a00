// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

// The tests settle which of the app's two languages is picked from four environment-style values
// passed as arguments, so the process environment is not touched. The language list is tried
// first, entry by entry, then the first locale value that is neither null nor empty decides, and
// English is the answer when nothing matches. The second test covers the stored language codes and
// the writing direction.
TEST(Language, TheSystemsLanguageComesFromLanguageThenTheLocale) {
  constexpr Language en = Language::English;
  constexpr Language dv = Language::Dhivehi;
  struct Case {
    // Null stands for an unset variable, and the table shows it treated like an empty one.
    const char* languageList;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, en},
      {"", "", "", "", en},
      {nullptr, nullptr, nullptr, "dv_MV.UTF-8", dv},
      {nullptr, nullptr, nullptr, "dv", dv},
      {nullptr, nullptr, nullptr, "dv@latin", dv},
      {nullptr, nullptr, nullptr, "en_GB.UTF-8", en},
      {nullptr, nullptr, nullptr, "C.UTF-8", en},
      {nullptr, nullptr, nullptr, "de_DE", en},
      // A language name only starts the locale: "dvx" is not Dhivehi.
      {nullptr, nullptr, nullptr, "dvx_MV", en},
      // LANGUAGE's first entry that the app has wins over the locale; one it lacks is passed.
      {"dv_MV:en", nullptr, nullptr, "en_US.UTF-8", dv},
      {"en:dv", nullptr, nullptr, "dv_MV.UTF-8", en},
      {"fr:dv_MV", nullptr, nullptr, "en_US.UTF-8", dv},
      {"fr:de", nullptr, nullptr, "dv_MV.UTF-8", dv},
      {"::dv", nullptr, nullptr, nullptr, dv},
      // The locale: LC_ALL over LC_MESSAGES over LANG.
      {nullptr, "en_GB.UTF-8", "dv_MV", "dv_MV", en},
      {nullptr, nullptr, "dv_MV", "en_GB", dv},
      {nullptr, "", "en_GB", "dv_MV", en},
  };
  for (const Case& c : cases) {
    // Streaming a null char pointer is undefined, so an unset value is printed as "-".
    SCOPED_TRACE(testing::Message()
                 << (c.languageList ? c.languageList : "-") << " " << (c.lcAll ? c.lcAll : "-")
                 << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-"));
    EXPECT_EQ(SystemLanguage(c.languageList, c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

TEST(Language, CodesReadOnlyTheTwoLanguagesAndWriteBack) {
  for (Language language : {Language::English, Language::Dhivehi})
    EXPECT_EQ(ReadLanguageCode(LanguageCode(language)), language);
  // A code is matched exactly: capitals, a region or a leading blank are refused, although the
  // locale reader above accepts "dv_MV".
  for (const char* other : {"", "EN", "dv_MV", "dv-MV", "fr", " dv"})
    EXPECT_FALSE(ReadLanguageCode(other)) << other;
  EXPECT_TRUE(RightToLeft(Language::Dhivehi));
  EXPECT_FALSE(RightToLeft(Language::English));
}

}  // namespace
}  // namespace kelvaro
