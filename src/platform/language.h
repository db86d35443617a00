// SPDX-License-Identifier: GPL-3.0-or-later
// The language the app's texts are shown in, apart from the device culture that formats
// numbers and dates: English (the source texts) or Dhivehi.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

enum class Language { English, Dhivehi };

// "en" or "dv", as the command line and the settings file write it.
std::string LanguageCode(Language language);
// "en" and "dv" only; nothing for any other text.
std::optional<Language> ReadLanguageCode(std::string_view code);
// Dhivehi is written right to left, in the Thaana script.
bool RightToLeft(Language language);

// The system's language from its environment variables (null or empty when unset): the first
// entry of LANGUAGE's colon list that names a language the app has, otherwise the language of
// the locale (LC_ALL, then LC_MESSAGES, then LANG). A locale name's language is the part before
// '_', '-', '.' or '@' ("dv_MV.UTF-8" is dv); dv is Dhivehi and everything else English.
Language SystemLanguage(const char* languageList, const char* lcAll, const char* lcMessages,
                        const char* lang);
// The same from the process's own environment.
Language SystemLanguage();

}  // namespace kelvaro
