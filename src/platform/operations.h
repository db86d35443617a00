// Component operations by name ("Trips.CalculateTrip"), so the headless driver and tests can
// run any operation as code would.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kelvaro {

using OperationArgs = std::vector<std::string>;
using Operation = std::function<nlohmann::json(const OperationArgs&)>;

class Operations {
 public:
  void Add(const std::string& name, Operation op) { ops_[name] = std::move(op); }
  // A void operation with no arguments.
  void Add(const std::string& name, std::function<void()> fn) {
    ops_[name] = [fn = std::move(fn)](const OperationArgs&) {
      fn();
      return nlohmann::json();
    };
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
