// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file given with --config: read over the defaults, then used to mask the very
// text it came from, as every logged request is masked.
#include <string>

#include "fuzz_support.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = kelvaro::fuzz::Text(data, size);
  auto settings = kelvaro::Settings::FromJson(text);
  kelvaro::fuzz::Require(settings || !settings.error().empty(),
                         "a refused settings file gave no reason");
  if (settings) settings->Redact("GET " + settings->jsonUrl + "?secret_code=" + text);
  return 0;
}
