#include "desktop_services.h"

#include <string>

namespace kelvaro {

void DesktopHaptics::Play(Haptic kind) {
  if (log_) log_->Info(std::string("Haptic: ") + HapticName(kind));
}

}  // namespace kelvaro
