// SPDX-License-Identifier: GPL-3.0-or-later
// Platform dialogs answered by a script (the headless driver, tests): each request waits,
// by kind, until Answer gives it a value or a cancel.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace kelvaro {

class ScriptedDialogs final : public Dialogs {
 public:
  explicit ScriptedDialogs(Loop& loop) : loop_(loop) {}

  Future<DialogAnswer> Ask(const std::string& kind, const std::string& argument) override {
    Promise<DialogAnswer> promise(loop_);
    pending_[kind].push_back({argument, promise});
    return promise.GetFuture();
  }

  // Answers the oldest pending request of this kind; false when none is pending.
  bool Answer(const std::string& kind, DialogAnswer answer) {
    auto it = pending_.find(kind);
    if (it == pending_.end() || it->second.empty()) return false;
    Pending request = it->second.front();
    it->second.pop_front();
    request.promise.Set(std::move(answer));
    return true;
  }

  // The argument of each pending request of this kind, oldest first.
  std::vector<std::string> PendingArguments(const std::string& kind) const {
    std::vector<std::string> args;
    if (auto it = pending_.find(kind); it != pending_.end())
      for (const auto& p : it->second) args.push_back(p.argument);
    return args;
  }

 private:
  struct Pending {
    std::string argument;
    Promise<DialogAnswer> promise;
  };
  Loop& loop_;
  std::map<std::string, std::deque<Pending>> pending_;
};

}  // namespace kelvaro
