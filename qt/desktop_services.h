// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop forms of the platform services the app needs from its window: haptics have no
// motor here and are only written to the log; links open in the desktop's own handler (the
// browser, or a Telegram client for t.me links). The window flags of the phone have no
// desktop counterpart and are left alone.
#pragma once

#include "platform/app_exit.h"
#include "platform/haptics.h"
#include "platform/links.h"
#include "platform/log.h"

namespace kelvaro {

class DesktopHaptics final : public Haptics {
 public:
  // The app's log exists only once the app does; until then plays are dropped.
  void AttachLog(Log* log) { log_ = log; }
  void Play(Haptic kind) override;

 private:
  Log* log_ = nullptr;
};

class DesktopLinks final : public Links {
 public:
  void AttachLog(Log* log) { log_ = log; }
  void Open(const std::string& url) override;

 private:
  Log* log_ = nullptr;
};

// Quits the application once the current handler has returned (the request is queued, so it
// also holds when made before the event loop runs).
class DesktopExit final : public AppExit {
 public:
  void Quit() override;
  bool requested() const { return requested_; }

 private:
  bool requested_ = false;
};

}  // namespace kelvaro
