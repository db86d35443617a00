// SPDX-License-Identifier: GPL-3.0-or-later
// Reads QR codes back from pictures, so tests check what a scanner would see.
#pragma once

#include <string>
#include <vector>

#include "platform/image.h"

namespace kelvaro::test {

// The texts of every QR symbol found in the picture.
std::vector<std::string> ReadQrCodes(const Bitmap& image);

}  // namespace kelvaro::test
