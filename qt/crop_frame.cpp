// SPDX-License-Identifier: GPL-3.0-or-later
#include "crop_frame.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

// Keeps a crop frame inside a picture: reset picks the largest frame and centres on it, and moveBy
// and scaleBy both go through Place, which limits the size, then the position, then rounds to
// whole pixels. The fractional centre is the working position and rect_ is derived from it. Until
// reset has found a frame, moves and scales change nothing.
void CropFrame::reset(int sourceWidth, int sourceHeight) {
  source_w_ = std::max(0, sourceWidth);
  source_h_ = std::max(0, sourceHeight);
  largest_ = LargestCentredSelection(source_w_, source_h_, kAspectW, kAspectH);
  rect_ = largest_;
  centre_x_ = rect_.x + rect_.width / 2.0;
  centre_y_ = rect_.y + rect_.height / 2.0;
  emit frameChanged();
}

void CropFrame::Place(double centreX, double centreY, int width) {
  // With no largest frame the width's lower limit, 1, would exceed its upper limit, which
  // std::clamp does not allow.
  if (largest_.width <= 0) return;
  const int minWidth = std::max(1, largest_.width / kMinShare);
  // With a largest width of 720 the range is 90 to 720; a width of 100 then gets height 1600 / 9,
  // rounded to 178.
  width = std::clamp(width, minWidth, largest_.width);
  // The height follows the width; the largest frame's own height where it is the largest.
  int height = width == largest_.width
                   ? largest_.height
                   : static_cast<int>(std::lround(double(width) * kAspectH / kAspectW));
  height = std::clamp(height, 1, largest_.height);
  // The limited centre is what gets stored, so a drag past an edge leaves no surplus to undo
  // before the frame moves back.
  centreX = std::clamp(centreX, width / 2.0, source_w_ - width / 2.0);
  centreY = std::clamp(centreY, height / 2.0, source_h_ - height / 2.0);
  centre_x_ = centreX;
  centre_y_ = centreY;
  CropRect next{static_cast<int>(std::lround(centreX - width / 2.0)),
                static_cast<int>(std::lround(centreY - height / 2.0)), width, height};
  next.x = std::clamp(next.x, 0, source_w_ - width);
  next.y = std::clamp(next.y, 0, source_h_ - height);
  // The centre is already stored, so a drag too small to shift the frame still counts: from x 10,
  // two moves of 0.3 give 10.3 (still 10), then 10.6 (11).
  if (next == rect_) return;
  rect_ = next;
  emit frameChanged();
}

void CropFrame::moveBy(double dx, double dy) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  Place(centre_x_ + dx, centre_y_ + dy, rect_.width);
}

void CropFrame::scaleBy(double factor) {
  if (!std::isfinite(factor) || factor <= 0) return;
  Place(centre_x_, centre_y_, static_cast<int>(std::lround(rect_.width * factor)));
}

QString CropFrame::answer() const {
  // Without a frame the answer is the bare word, with no numbers.
  if (rect_.width <= 0) return QStringLiteral("crop");
  return QStringLiteral("crop %1 %2 %3 %4")
      .arg(rect_.x)
      .arg(rect_.y)
      .arg(rect_.width)
      .arg(rect_.height);
}

}  // namespace kelvaro
