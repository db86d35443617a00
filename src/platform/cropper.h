// SPDX-License-Identifier: GPL-3.0-or-later
// The image cropper's selection. The cropper dialog (kind "cropper", argument: the picture's
// path) answers "crop" for the largest centred selection of the fixed aspect ratio, or
// "crop X Y W H" for a selection in the picture's own pixels (as a crop view the driver moved
// and scaled gives it), or nothing when the driver cancelled.
#pragma once

#include <optional>
#include <string>

namespace kelvaro {

struct CropRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const CropRect&, const CropRect&) = default;
};

// The largest rectangle of width ÷ height = aspectW ÷ aspectH inside width × height, centred.
CropRect LargestCentredSelection(int width, int height, int aspectW, int aspectH);

// The selection an answer names for a picture of width × height; nothing when the answer
// is not a crop or its rectangle does not lie inside the picture.
std::optional<CropRect> ParseCropAnswer(const std::string& answer, int width, int height,
                                        int aspectW, int aspectH);

}  // namespace kelvaro
