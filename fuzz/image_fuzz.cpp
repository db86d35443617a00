// SPDX-License-Identifier: GPL-3.0-or-later
// Picked photos: the first line is the cropper's answer ("crop" or "crop X Y W H"), the rest
// the picture's bytes. What decodes is cropped as the answer says, scaled and encoded, as the
// photo routine does (scaled to a tenth of the kept size, for speed).
#include <string>

#include "fuzz_support.h"
#include "platform/cropper.h"
#include "platform/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvaro;
  const std::string text = fuzz::Text(data, size);
  const size_t newline = text.find('\n');
  if (newline == std::string::npos || newline > 64) return 0;
  const std::string answer = text.substr(0, newline);
  const Bytes picture(data + newline + 1, data + size);
  auto image = DecodeImage(picture);
  if (!image) {
    fuzz::Require(!image.error().message.empty(), "a refused picture gave no reason");
    return 0;
  }
  fuzz::Require(!image->empty() && int64_t{image->width} * image->height <= kMaxPicturePixels,
                "a decoded picture is empty or above the size limit");
  fuzz::Require(
      image->pixels.size() == static_cast<size_t>(image->width) * image->height * image->channels,
      "a decoded picture's pixels do not match its size");
  auto selection = ParseCropAnswer(answer, image->width, image->height, 9, 16);
  if (!selection) return 0;
  const Bitmap cropped =
      Crop(*image, selection->x, selection->y, selection->width, selection->height);
  const Bitmap scaled = Resize(cropped, 72, 128);
  fuzz::Require(EncodeJpeg(scaled, 512).has_value(), "a cropped photo did not encode");
  return 0;
}
