// SPDX-License-Identifier: GPL-3.0-or-later
// The endpoints of the stand-in back ends and the test helpers beside them.
#pragma once

#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "faults.h"
#include "store.h"

namespace devserver {

struct Config {
  std::string secret;      // the back-end scripts' shared secret_code
  std::string weatherKey;  // the weather API's appid
  std::string filesDir;    // served under /files/ when set
};

// Every request the back ends received, so that tests can see exactly what the app sent.
class Recorder {
 public:
  void Add(const httplib::Request& req);
  nlohmann::json All() const;
  void Clear();

 private:
  static constexpr size_t kKeep = 10000;
  mutable std::mutex mutex_;
  std::vector<nlohmann::json> requests_;
};

using Fields = std::vector<std::pair<std::string, std::string>>;

// "a=1&b=x%20y" as ordered, decoded pairs ("+" is a space, as in forms).
Fields ParseFields(const std::string& text);

// Writes one line to standard output at once, for the PIN lines.
void PrintLine(const std::string& line);

// Every endpoint, the test helpers among them. Requests to the endpoints (not to the helpers)
// are recorded and then answered as `faults` has it for their path.
void AddRoutes(httplib::Server& server, Store& store, Recorder& recorder, Faults& faults,
               const Config& config);

}  // namespace devserver
