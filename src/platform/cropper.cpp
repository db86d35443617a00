// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cropper.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace kelvaro {

CropRect LargestCentredSelection(int width, int height, int aspectW, int aspectH) {
  if (width <= 0 || height <= 0 || aspectW <= 0 || aspectH <= 0) return {};
  int64_t w = width, h = height;
  // Wider than the ratio: the full height and the matching width; otherwise the other way.
  if (int64_t{width} * aspectH >= int64_t{height} * aspectW)
    w = std::max<int64_t>(1, (2 * int64_t{height} * aspectW + aspectH) / (2 * aspectH));
  else
    h = std::max<int64_t>(1, (2 * int64_t{width} * aspectH + aspectW) / (2 * aspectW));
  w = std::min<int64_t>(w, width);
  h = std::min<int64_t>(h, height);
  return {static_cast<int>((width - w) / 2), static_cast<int>((height - h) / 2),
          static_cast<int>(w), static_cast<int>(h)};
}

std::optional<CropRect> ParseCropAnswer(const std::string& answer, int width, int height,
                                        int aspectW, int aspectH) {
  if (answer == "crop") {
    CropRect r = LargestCentredSelection(width, height, aspectW, aspectH);
    if (r.width <= 0) return std::nullopt;
    return r;
  }
  std::istringstream in(answer);
  std::string word;
  CropRect r;
  if (!(in >> word) || word != "crop" || !(in >> r.x >> r.y >> r.width >> r.height))
    return std::nullopt;
  if (in >> word) return std::nullopt;
  // Compared without adding, so that a corner near the largest int cannot wrap into range.
  if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.width > width || r.height > height ||
      r.x > width - r.width || r.y > height - r.height)
    return std::nullopt;
  return r;
}

}  // namespace kelvaro
