// SPDX-License-Identifier: GPL-3.0-or-later
// Component operations by name ("Trips.CalculateTrip"), so the headless driver and tests can
// run any operation as code would.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvaro {

using OperationArgs = std::vector<std::string>;
using Operation = std::function<nlohmann::json(const OperationArgs&)>;

// The argument at `index`; std::invalid_argument naming `what` when the call gave fewer. Every
// operation reads its arguments through this, so a missing one reads alike everywhere.
inline const std::string& Arg(const OperationArgs& args, size_t index, const char* what) {
  if (args.size() <= index) throw std::invalid_argument(std::string("missing argument: ") + what);
  return args[index];
}

// A flag: "true", "1" or "on"; "false", "0" or "off"; anything else is refused.
inline bool BoolArg(const OperationArgs& args, size_t index, const char* what) {
  const std::string& v = Arg(args, index, what);
  if (v == "true" || v == "1" || v == "on") return true;
  if (v == "false" || v == "0" || v == "off") return false;
  throw std::invalid_argument(std::string(what) + ": not a flag: " + v);
}

class Operations {
 public:
  // A name added twice is a wiring fault: std::logic_error, at start, rather than one
  // operation silently replacing the other.
  void Add(const std::string& name, Operation op) {
    if (!ops_.emplace(name, std::move(op)).second)
      throw std::logic_error("operation " + name + " is registered twice");
  }
  // A void operation with no arguments.
  void Add(const std::string& name, std::function<void()> fn) {
    Add(name, Operation([fn = std::move(fn)](const OperationArgs&) {
          fn();
          return nlohmann::json();
        }));
  }
  const Operation* Find(const std::string& name) const {
    auto it = ops_.find(name);
    return it == ops_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& [name, op] : ops_) names.push_back(name);
    return names;
  }

 private:
  std::map<std::string, Operation> ops_;
};

// Adds one component's operations under its name: OperationsOf(ops, "Trips")("Enable", fn)
// adds "Trips.Enable".
class OperationsOf {
 public:
  OperationsOf(Operations& ops, const std::string& component)
      : ops_(ops), prefix_(component + ".") {}
  void operator()(const std::string& name, Operation op) const {
    ops_.Add(prefix_ + name, std::move(op));
  }
  void operator()(const std::string& name, std::function<void()> fn) const {
    ops_.Add(prefix_ + name, std::move(fn));
  }

 private:
  Operations& ops_;
  std::string prefix_;
};

}  // namespace kelvaro
