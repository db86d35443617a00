// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qr.h"

#include <qrencode.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace kelvaro {

namespace {

// Encodes a text as a QR symbol with libqrencode and scales it to a square bitmap. The bitmap
// starts out white and each pixel is traced back to the module it shows, so only dark modules are
// painted, and light ones and the quiet zone are left as they are.
QRecLevel ToQrencode(QrErrorLevel level) {
  switch (level) {
    case QrErrorLevel::L:
      return QR_ECLEVEL_L;
    case QrErrorLevel::M:
      return QR_ECLEVEL_M;
    case QrErrorLevel::Q:
      return QR_ECLEVEL_Q;
    case QrErrorLevel::H:
      return QR_ECLEVEL_H;
  }
  return QR_ECLEVEL_L;
}

}  // namespace

Expected<Bitmap, std::string> RenderQrCode(const std::string& text, const QrOptions& options) {
  if (options.size <= 0 || options.quietZone < 0)
    return Unexpected(std::string("QR: bad size or quiet zone"));
  std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(text.size()),
                        reinterpret_cast<const unsigned char*>(text.data()), 0,
                        ToQrencode(options.level)),
      &QRcode_free);
  if (!code) return Unexpected(std::string("QR: ") + std::strerror(errno));
  const int modules = code->width;
  const int total = modules + 2 * options.quietZone;
  Bitmap out(options.size, options.size, 3, 255);
  // Each pixel takes the module under its centre, so modules spread over the whole size even
  // when it is not a multiple of the module count.
  for (int y = 0; y < options.size; ++y) {
    // With 21 modules and a quiet zone of 1, `total` is 23. At size 256, row 10 gives 483 / 512 =
    // 0, less 1 is -1, in the quiet zone; row 11 gives 529 / 512 = 1, so module row 0. The
    // products are 64-bit to keep large sizes from overflowing.
    const int my =
        static_cast<int>((2LL * y + 1) * total / (2LL * options.size)) - options.quietZone;
    if (my < 0 || my >= modules) continue;
    for (int x = 0; x < options.size; ++x) {
      const int mx =
          static_cast<int>((2LL * x + 1) * total / (2LL * options.size)) - options.quietZone;
      if (mx < 0 || mx >= modules) continue;
      // The lowest bit of a module byte is its colour; the other bits tell what part of the symbol
      // it belongs to.
      if (code->data[my * modules + mx] & 1) {
        uint8_t* p = out.At(x, y);
        p[0] = p[1] = p[2] = 0;
      }
    }
  }
  return out;
}

}  // namespace kelvaro
