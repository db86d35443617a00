// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qr_reader.h"

#include <zbar.h>

namespace kelvaro::test {

// Makes one grey byte per pixel from the picture, hands that buffer to a zbar scanner set to QR
// codes alone, and copies each decoded text into a string before the zbar objects that hold it are
// destroyed. A picture with no symbol, or a scan that zbar reports as failed, gives an empty list.
std::vector<std::string> ReadQrCodes(const Bitmap& image) {
  using namespace zbar;  // the C++ build of zbar.h puts its C API in this namespace
  // zbar scans 8-bit grey ("Y800").
  std::vector<unsigned char> grey(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.At(x, y);
      grey[static_cast<size_t>(y) * image.width + x] =
          image.channels >= 3
              ? static_cast<unsigned char>((p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000)
              : p[0];
    }
  zbar_image_scanner_t* scanner = zbar_image_scanner_create();
  // ZBAR_NONE stands for every symbology, so this switches them all off and the next call turns QR
  // back on. In the other order nothing would be left enabled.
  zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
  zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
  zbar_image_t* zimage = zbar_image_create();
  zbar_image_set_format(zimage, zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(zimage, static_cast<unsigned>(image.width),
                      static_cast<unsigned>(image.height));
  // With no cleanup handler the pixels stay owned by `grey`, which has to outlive zimage.
  zbar_image_set_data(zimage, grey.data(), grey.size(), nullptr);
  std::vector<std::string> texts;
  if (zbar_scan_image(scanner, zimage) > 0)
    for (const zbar_symbol_t* s = zbar_image_first_symbol(zimage); s; s = zbar_symbol_next(s))
      texts.emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
  zbar_image_destroy(zimage);
  zbar_image_scanner_destroy(scanner);
  return texts;
}

}  // namespace kelvaro::test
