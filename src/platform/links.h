// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a link (a web address) with the system's handler.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kelvaro {

class Links {
 public:
  virtual ~Links() = default;
  virtual void Open(const std::string& url) = 0;
};

// Remembers each link, for the headless driver and tests.
class RecordingLinks final : public Links {
 public:
  void Open(const std::string& url) override { opened_.push_back(url); }
  std::vector<std::string> Take() { return std::exchange(opened_, {}); }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace kelvaro
