// SPDX-License-Identifier: GPL-3.0-or-later
// Platform dialogs answered by a script (the headless driver, tests): each request waits,
// by kind, until Answer gives it a value or a cancel.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/dialogs.h"

namespace kelvaro {

class ScriptedDialogs final : public Dialogs {
 public:
  explicit ScriptedDialogs(Loop& loop) : loop_(loop) {}

  // A script answers by kind; what the dialog would show is not kept.
  Future<DialogAnswer> Ask(const std::string& kind, const std::string&) override {
    Promise<DialogAnswer> promise(loop_);
    pending_[kind].push_back(promise);
    return promise.GetFuture();
  }

  // Answers the oldest pending request of this kind; false when none is pending.
  bool Answer(const std::string& kind, DialogAnswer answer) {
    auto it = pending_.find(kind);
    if (it == pending_.end() || it->second.empty()) return false;
    Promise<DialogAnswer> request = it->second.front();
    it->second.pop_front();
    request.Set(std::move(answer));
    return true;
  }

 private:
  Loop& loop_;
  std::map<std::string, std::deque<Promise<DialogAnswer>>> pending_;
};

}  // namespace kelvaro
