// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/oversize_pictures.h"

#include <zlib.h>

#include <stdexcept>

#include "platform/image.h"

namespace kelvaro::test {

namespace {

void PutBigEndian(Bytes& b, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    b[at + static_cast<size_t>(i)] = static_cast<unsigned char>(value >> (8 * (bytes - 1 - i)));
}

}  // namespace

Bytes PictureClaiming(bool png, uint16_t width, uint16_t height) {
  const Bitmap small(16, 16, 3, 128);
  Bytes b = png ? *EncodePng(small) : *EncodeJpeg(small, 90);
  if (png) {
    // Signature (8), then the IHDR chunk: length (4), type (4), width (4), height (4), ...,
    // and its CRC over type and data at byte 29.
    PutBigEndian(b, 16, width, 4);
    PutBigEndian(b, 20, height, 4);
    PutBigEndian(b, 29, static_cast<uint32_t>(crc32(0, b.data() + 12, 17)), 4);
    return b;
  }
  // The baseline frame header: FF C0, length (2), precision (1), height (2), width (2).
  for (size_t i = 2; i + 9 < b.size(); ++i)
    if (b[i] == 0xFF && b[i + 1] == 0xC0) {
      PutBigEndian(b, i + 5, height, 2);
      PutBigEndian(b, i + 7, width, 2);
      return b;
    }
  throw std::logic_error("the encoder wrote no baseline frame header");
}

}  // namespace kelvaro::test
