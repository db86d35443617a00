// SPDX-License-Identifier: GPL-3.0-or-later
// The screen capture of the window app: the window as it is drawn, grabbed from the scene.
#pragma once

#include "platform/capture.h"

class QQuickWindow;

namespace kelvaro {

class WindowCapture final : public ScreenCapture {
 public:
  // The window exists only once the screens are loaded; until then a capture fails.
  void AttachWindow(QQuickWindow* window) { window_ = window; }
  Expected<Bitmap, std::string> Capture() override;

 private:
  QQuickWindow* window_ = nullptr;
};

}  // namespace kelvaro
