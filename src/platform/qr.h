// SPDX-License-Identifier: GPL-3.0-or-later
// QR codes (ISO/IEC 18004) rendered to pixels.
#pragma once

#include <string>

#include "platform/expected.h"
#include "platform/image.h"

namespace kelvaro {

enum class QrErrorLevel { L, M, Q, H };

struct QrOptions {
  QrErrorLevel level = QrErrorLevel::L;
  int quietZone = 1;  // light modules around the symbol
  int size = 256;     // output width and height in pixels
};

// The symbol for `text` (8-bit mode, the smallest version that holds it), dark modules black
// and light ones white, as an RGB bitmap of size × size. An error when the text does not fit.
Expected<Bitmap, std::string> RenderQrCode(const std::string& text, const QrOptions& options = {});

}  // namespace kelvaro
