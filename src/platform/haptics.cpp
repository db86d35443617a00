// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/haptics.h"

namespace kelvaro {

// Turns a haptic kind into a fixed lowercase word; a value outside the enumerators falls past the
// switch and gives "light".
const char* HapticName(Haptic kind) {
  switch (kind) {
    case Haptic::Light:
      return "light";
    case Haptic::Medium:
      return "medium";
    case Haptic::Success:
      return "success";
    case Haptic::Warning:
      return "warning";
    case Haptic::Failure:
      return "failure";
  }
  return "light";
}

}  // namespace kelvaro
