// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include <cstdlib>

namespace kelvaro {

namespace {

// "dv_MV.UTF-8" -> "dv".
std::string_view LanguagePart(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_-.@"));
}

std::string_view Set(const char* value) {
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string LanguageCode(Language language) {
  return language == Language::Dhivehi ? "dv" : "en";
}

std::optional<Language> ReadLanguageCode(std::string_view code) {
  if (code == "en") return Language::English;
  if (code == "dv") return Language::Dhivehi;
  return std::nullopt;
}

bool RightToLeft(Language language) {
  return language == Language::Dhivehi;
}

Language SystemLanguage(const char* languageList, const char* lcAll, const char* lcMessages,
                        const char* lang) {
  // LANGUAGE lists the user's languages in order of preference, each of them a locale name
  // ("dv_MV:en"); the first the app has a catalogue for wins.
  std::string_view list = Set(languageList);
  while (!list.empty()) {
    const size_t colon = list.find(':');
    if (auto known = ReadLanguageCode(LanguagePart(list.substr(0, colon)))) return *known;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  for (const char* locale : {lcAll, lcMessages, lang})
    if (!Set(locale).empty())
      return LanguagePart(locale) == "dv" ? Language::Dhivehi : Language::English;
  return Language::English;
}

Language SystemLanguage() {
  return SystemLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                        std::getenv("LANG"));
}

}  // namespace kelvaro
