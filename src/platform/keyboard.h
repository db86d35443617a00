// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keyboard's own text line: the line some phone keyboards show above the keys
// with a copy of what is being typed. It can be hidden for one input or for every input of
// the app; on a desktop there is no such line.
#pragma once

#include <set>

#include "platform/ui.h"

namespace kelvaro {

class KeyboardLine {
 public:
  virtual ~KeyboardLine() = default;
  virtual void Hide(const Input& field) = 0;
  virtual void HideEverywhere() = 0;
};

// Remembers what was hidden, for the headless driver, tests and desktops without the line.
class RecordingKeyboardLine final : public KeyboardLine {
 public:
  void Hide(const Input& field) override { hidden_.insert(&field); }
  void HideEverywhere() override { everywhere_ = true; }
  bool IsHidden(const Input& field) const { return everywhere_ || hidden_.count(&field) > 0; }
  bool hiddenEverywhere() const { return everywhere_; }

 private:
  std::set<const Input*> hidden_;
  bool everywhere_ = false;
};

}  // namespace kelvaro
