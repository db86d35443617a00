// The "--flag VALUE" command lines of the window app and the headless driver.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kelvaro {

// Reads the pairs; a flag outside `allowed`, a flag without a value or an empty value gives
// nothing and a message in `error`. A flag given twice keeps its last value.
std::optional<std::map<std::string, std::string>> ReadFlagValues(
    const std::vector<std::string>& args, const std::set<std::string>& allowed, std::string& error);

}  // namespace kelvaro
