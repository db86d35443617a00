// SPDX-License-Identifier: GPL-3.0-or-later
// Raw pictures in memory and their PNG and JPEG forms: decode, encode, crop and resize.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/expected.h"
#include "platform/files.h"

namespace kelvaro {

// 8 bits per channel, rows from the top, channels interleaved: 1 grey, 3 RGB or 4 RGBA.
struct Bitmap {
  int width = 0;
  int height = 0;
  int channels = 3;
  std::vector<uint8_t> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, int c, uint8_t fill = 0)
      : width(w), height(h), channels(c), pixels(static_cast<size_t>(w) * h * c, fill) {}
  bool empty() const { return width <= 0 || height <= 0; }
  uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
  const uint8_t* At(int x, int y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * channels];
  }
};

// The largest picture the decoders take. A phone camera gives at most about 50 million
// pixels; a header claiming more (a small file can claim 60,000 by 60,000) is refused before
// any pixel memory is asked for.
constexpr int64_t kMaxPicturePixels = 40'000'000;

enum class DecodeFailure { NotAPicture, Damaged, TooLarge };

// Why a picture did not decode: the kind lets a caller word its own message (a too-large photo
// is told apart from a damaged one), the text says what the decoder found.
struct DecodeError {
  DecodeFailure kind = DecodeFailure::Damaged;
  std::string message;
};

// PNG or JPEG, told apart by their signatures; a JPEG turned as its Exif orientation says, so a
// photo taken upright reads upright (its width and height swapped for orientations 5 to 8).
// An error when neither reads or the picture has more than kMaxPicturePixels.
Expected<Bitmap, DecodeError> DecodeImage(const Bytes& encoded);

// Encoders fail for an empty or malformed bitmap.
Expected<Bytes, std::string> EncodePng(const Bitmap& image);
// Quality on the 1 to 100 scale; values outside it are capped.
Expected<Bytes, std::string> EncodeJpeg(const Bitmap& image, int quality);

// The same picture with 3 channels (alpha dropped, grey spread).
Bitmap ToRgb(const Bitmap& image);
// A rectangle of the picture; empty when the rectangle does not lie wholly inside.
Bitmap Crop(const Bitmap& image, int x, int y, int width, int height);
// Scaled to the given size: area averaging when shrinking, bilinear when growing.
Bitmap Resize(const Bitmap& image, int width, int height);
// Copies `source` onto `target` with its top-left corner at (x, y), clipped to the target.
void Blit(Bitmap& target, const Bitmap& source, int x, int y);

}  // namespace kelvaro
