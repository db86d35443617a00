// SPDX-License-Identifier: GPL-3.0-or-later
// The share sheet: one file with a subject and a text, handed to the platform to pass on.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kelvaro {

struct ShareRequest {
  std::string file;
  std::string subject;
  std::string text;
};

class Share {
 public:
  virtual ~Share() = default;
  virtual void Open(const ShareRequest& request) = 0;
};

// Remembers each share, for the headless driver and tests.
class RecordingShare final : public Share {
 public:
  void Open(const ShareRequest& request) override { shared_.push_back(request); }
  std::vector<ShareRequest> Take() { return std::exchange(shared_, {}); }
  const std::vector<ShareRequest>& shared() const { return shared_; }

 private:
  std::vector<ShareRequest> shared_;
};

}  // namespace kelvaro
