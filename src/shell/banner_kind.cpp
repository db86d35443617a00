// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/banner_kind.h"

#include <algorithm>
#include <cctype>

namespace kelvaro {

namespace {

// Sorts a banner's wording into error, success or plain information by searching lower-cased text
// for fixed fragments, then names the result for the window. Lower and HasAny do the matching, so
// the fragments passed to HasAny must themselves be lower case.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool HasAny(const std::string& text, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [&text](std::string_view word) {
    return text.find(word) != std::string::npos;
  });
}

}  // namespace

BannerKind BannerKindOf(std::string_view title, std::string_view message) {
  const std::string t = Lower(title);
  const std::string both = t + "\n" + Lower(message);
  // Errors are tested first because the lists overlap: "not found" contains "found" and "not
  // deleted" contains "deleted". The line break in `both` keeps a phrase from matching across the
  // end of the title and the start of the message.
  if (HasAny(both, {"error", "fail", "not found", "incorrect", "invalid", "cannot", "could not",
                    "can't", "blank", "please enter", "missing", "not registered", "not deleted",
                    "not saved", "refused", "disabled"}))
    return BannerKind::Error;
  if (HasAny(t, {"success", "saved", "imported", "updated", "exported", "deleted", "restored",
                 "backed up", "brought back", "sent", "found", "logged in"}))
    return BannerKind::Success;
  return BannerKind::Info;
}

std::string BannerKindName(BannerKind kind) {
  switch (kind) {
    case BannerKind::Success:
      return "success";
    case BannerKind::Error:
      return "error";
    case BannerKind::Info:
      break;
  }
  return "info";
}

}  // namespace kelvaro
