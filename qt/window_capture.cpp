// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_capture.h"

#include <QImage>
#include <QQuickWindow>
#include <cstring>

namespace kelvaro {

Expected<Bitmap, std::string> WindowCapture::Capture() {
  if (!window_) return Unexpected(std::string("there is no window to capture"));
  const QImage grabbed = window_->grabWindow().convertToFormat(QImage::Format_RGB888);
  if (grabbed.isNull()) return Unexpected(std::string("the window could not be grabbed"));
  // Qt pads each row to 4 bytes; the bitmap's rows are packed.
  Bitmap screen(grabbed.width(), grabbed.height(), 3);
  const size_t rowBytes = static_cast<size_t>(grabbed.width()) * 3;
  for (int y = 0; y < grabbed.height(); ++y)
    std::memcpy(screen.At(0, y), grabbed.constScanLine(y), rowBytes);
  return screen;
}

}  // namespace kelvaro
