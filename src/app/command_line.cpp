#include "app/command_line.h"

namespace kelvaro {

std::optional<std::map<std::string, std::string>> ReadFlagValues(
    const std::vector<std::string>& args, const std::set<std::string>& allowed,
    std::string& error) {
  std::map<std::string, std::string> values;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (!allowed.count(flag)) {
      error = "unknown option " + flag;
      return std::nullopt;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = flag + " needs a value";
      return std::nullopt;
    }
    values[flag] = args[++i];
  }
  return values;
}

}  // namespace kelvaro
