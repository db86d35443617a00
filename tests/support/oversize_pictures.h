// SPDX-License-Identifier: GPL-3.0-or-later
// Small picture files whose headers claim a size of their own choosing, as a damaged or
// hostile file would, for the decoders' size limit.
#pragma once

#include <cstdint>

#include "platform/files.h"

namespace kelvaro::test {

// A valid 16 by 16 PNG or JPEG with its header's width and height rewritten (the PNG's header
// checksum made to match), so the header reads and the pixel data does not fit it.
Bytes PictureClaiming(bool png, uint16_t width, uint16_t height);

}  // namespace kelvaro::test
