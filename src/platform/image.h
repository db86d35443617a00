// SPDX-License-Identifier: GPL-3.0-or-later
// Raw pictures in memory and their PNG and JPEG forms: decode, encode, crop and resize.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

enum class DecodeFailure { None, NotAPicture, Damaged, TooLarge };

// PNG or JPEG, told apart by their signatures; a JPEG turned as its Exif orientation says, so a
// photo taken upright reads upright (its width and height swapped for orientations 5 to 8).
// Nothing (and `error`, `failure`) when neither
// reads or the picture has more than kMaxPicturePixels.
std::optional<Bitmap> DecodeImage(const Bytes& encoded, std::string* error = nullptr,
                                  DecodeFailure* failure = nullptr);

// Encoders give nothing (and `error`) for an empty or malformed bitmap.
std::optional<Bytes> EncodePng(const Bitmap& image, std::string* error = nullptr);
// Quality on the 1 to 100 scale; values outside it are capped.
std::optional<Bytes> EncodeJpeg(const Bitmap& image, int quality, std::string* error = nullptr);

// The same picture with 3 channels (alpha dropped, grey spread).
Bitmap ToRgb(const Bitmap& image);
// A rectangle of the picture; empty when the rectangle does not lie wholly inside.
Bitmap Crop(const Bitmap& image, int x, int y, int width, int height);
// Scaled to the given size: area averaging when shrinking, bilinear when growing.
Bitmap Resize(const Bitmap& image, int width, int height);
// Copies `source` onto `target` with its top-left corner at (x, y), clipped to the target.
void Blit(Bitmap& target, const Bitmap& source, int x, int y);

}  // namespace kelvaro
