// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver's two readers of outside text: its command line (one argument a line)
// and the command lines it reads on standard input (each line split into words). Words the
// splitter gives must come back the same when written the way the splitter reads them.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/driver_session.h"
#include "fuzz_support.h"

namespace {

// A word as a command line holds it: bare, or as a JSON string when it holds a space, is
// empty or starts with a quote.
std::optional<std::string> Written(const std::string& word) {
  if (!word.empty() && word.find(' ') == std::string::npos && word[0] != '"') return word;
  try {
    return nlohmann::json(word).dump();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;  // not UTF-8: no JSON string holds it
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvaro;
  const std::vector<std::string> lines = fuzz::Lines(fuzz::Text(data, size));
  if (auto options = ParseDriverArgs(lines); !options)
    fuzz::Require(!options.error().empty(), "a refused driver command line gave no reason");
  (void)ReadFlagValues(lines, {"--data", "--assets", "--config", "--culture"});
  for (const std::string& line : lines) {
    auto words = SplitCommand(line);
    if (!words || words->empty()) continue;
    std::string again;
    bool writable = true;
    for (const std::string& word : *words) {
      auto written = Written(word);
      if (!written) writable = false;
      if (!written) break;
      if (!again.empty()) again += ' ';
      again += *written;
    }
    if (!writable) continue;
    auto reread = SplitCommand(again);
    fuzz::Require(reread && *reread == *words, "command words do not read back as written");
  }
  return 0;
}
