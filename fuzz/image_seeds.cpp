// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the image target's seeds (pictures are not text, so they are made at build time):
// each file is a cropper answer, a line feed, then a small PNG or JPEG.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/image.h"

namespace {

using namespace kelvaro;

bool Put(const std::string& path, const std::string& answer,
         const Expected<Bytes, std::string>& picture) {
  if (!picture) return false;
  std::ofstream out(path, std::ios::binary);
  out << answer << '\n';
  out.write(reinterpret_cast<const char*>(picture->data()),
            static_cast<std::streamsize>(picture->size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  Bitmap stripes(18, 32, 3), grey(16, 16, 1, 90), clear(9, 16, 4, 200);
  for (int y = 0; y < stripes.height; ++y)
    for (int x = 0; x < stripes.width; ++x) stripes.At(x, y)[x * 3 / stripes.width] = 255;
  const bool ok = Put(folder + "/png_centred", "crop", EncodePng(stripes)) &&
                  Put(folder + "/jpeg_rect", "crop 0 0 9 16", EncodeJpeg(stripes, 80)) &&
                  Put(folder + "/png_grey", "crop 2 0 9 16", EncodePng(grey)) &&
                  Put(folder + "/png_alpha", "crop", EncodePng(clear));
  if (!ok) std::fprintf(stderr, "the seeds could not be written to %s\n", folder.c_str());
  return ok ? 0 : 1;
}
