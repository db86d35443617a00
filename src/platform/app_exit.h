// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the app at the user's request: the window's application quits; the headless driver
// ends its session as on `quit`.
#pragma once

namespace kelvaro {

class AppExit {
 public:
  virtual ~AppExit() = default;
  virtual void Quit() = 0;
};

// Remembers the request, for the headless driver and tests.
class RecordingAppExit final : public AppExit {
 public:
  void Quit() override { requested_ = true; }
  bool requested() const { return requested_; }

 private:
  bool requested_ = false;
};

}  // namespace kelvaro
