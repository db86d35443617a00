// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/capture.h"

#include <algorithm>
#include <cmath>

#include "platform/ui.h"

namespace kelvaro {

Expected<Bitmap, std::string> ModelCapture::Capture() {
  if (width_ <= 0 || height_ <= 0) return Unexpected(std::string("the screen has no size"));
  Bitmap screen(width_, height_, 3, 255);
  int x = kMargin, y = kMargin, rowHeight = 0;
  ui_.ForEach([&](const std::string&, Element& element) {
    auto* image = dynamic_cast<Image*>(&element);
    if (!image || !image->VisibleInTree()) return;
    if (image->pictureBytes().empty()) return;
    // A picture that does not decode is skipped before x moves, so it leaves no gap in the row.
    const auto picture = DecodeImage(image->pictureBytes());
    if (!picture) return;
    // Drawn at the element's size when it has one, as a renderer would.
    const int w =
        image->width() > 0 ? static_cast<int>(std::lround(image->width())) : picture->width;
    const int h =
        image->height() > 0 ? static_cast<int>(std::lround(image->height())) : picture->height;
    Bitmap drawn =
        (w == picture->width && h == picture->height) ? *picture : Resize(*picture, w, h);
    // Starts a new row when the picture and its right margin do not fit: on a width of 400, x =
    // 316 and w = 100 need 432. The second test keeps a picture wider than the screen from leaving
    // an empty row above it.
    if (x + w + kMargin > width_ && x > kMargin) {
      x = kMargin;
      y += rowHeight + kMargin;
      rowHeight = 0;
    }
    Blit(screen, ToRgb(drawn), x, y);
    x += w + kMargin;
    // The tallest picture of the row decides where the next one starts.
    rowHeight = std::max(rowHeight, h);
  });
  return screen;
}

}  // namespace kelvaro
