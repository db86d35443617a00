// SPDX-License-Identifier: GPL-3.0-or-later
// Haptic feedback of a named kind.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kelvaro {

enum class Haptic { Light, Medium, Success, Warning, Failure };
const char* HapticName(Haptic kind);  // "light", "medium", "success", "warning", "failure"

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Play(Haptic kind) = 0;
};

// Remembers what was played, for the headless driver and tests.
class RecordingHaptics final : public Haptics {
 public:
  void Play(Haptic kind) override { played_.push_back(kind); }
  std::vector<Haptic> Take() { return std::exchange(played_, {}); }
  const std::vector<Haptic>& played() const { return played_; }

 private:
  std::vector<Haptic> played_;
};

}  // namespace kelvaro
