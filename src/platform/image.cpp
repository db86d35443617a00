// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image.h"

#include <jpeglib.h>
#include <libexif/exif-data.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

namespace kelvaro {

namespace {

// Turns PNG and JPEG bytes into raw pixel arrays and back, and crops, scales and pastes those
// arrays. DecodeImage picks the decoder by the first bytes; both decoders check the size in the
// header before making room for pixels, and a JPEG may then be rearranged by its Exif orientation.
// The encoders first reject a picture whose sizes disagree with its pixel count. libjpeg reports
// failure by a jump, so its calls sit in two helpers that hand results back through parameters.
bool IsPng(const Bytes& b) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

bool IsJpeg(const Bytes& b) {
  return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// The encoders read by width, height and channels without asking the vector for its length, so the
// product must match exactly: 10 by 4 in RGB needs 120 bytes. The test for empty runs first and
// keeps negative sizes out of the conversion to size_t.
bool WellFormed(const Bitmap& image) {
  return !image.empty() && (image.channels == 1 || image.channels == 3 || image.channels == 4) &&
         image.pixels.size() == static_cast<size_t>(image.width) * image.height * image.channels;
}

// The factors come from 32-bit header fields, so the 64-bit product cannot wrap: 70,000 by 70,000
// gives 4,900,000,000, too much for 32 bits. Exactly the limit, such as 8,000 by 5,000, is still
// taken.
bool TooManyPixels(uint64_t width, uint64_t height) {
  return width * height > static_cast<uint64_t>(kMaxPicturePixels);
}

std::string TooLargeText(const char* format, uint64_t width, uint64_t height) {
  return std::string(format) + ": the picture is " + std::to_string(width) + " by " +
         std::to_string(height) + " pixels, more than the " +
         std::to_string(kMaxPicturePixels / 1'000'000) + " megapixels taken";
}

// libpng's simplified interface works in two steps: the first reads the header into img, the
// second writes the pixels in the format chosen in between. Either one leaves its reason for
// failing in img.message.
Expected<Bitmap, DecodeError> DecodePng(const Bytes& encoded) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, encoded.data(), encoded.size()))
    return Unexpected(DecodeError{DecodeFailure::Damaged, std::string("PNG: ") + img.message});
  if (TooManyPixels(img.width, img.height)) {
    // The first step allocated state that the second would release, so leaving between them means
    // freeing it here.
    png_image_free(&img);
    return Unexpected(
        DecodeError{DecodeFailure::TooLarge, TooLargeText("PNG", img.width, img.height)});
  }
  // Setting the format makes libpng convert, so palette or 16-bit files also come out with 8 bits
  // per channel. The bitmap's channel count must agree with it, or the pixels would not fit the
  // buffer.
  const bool alpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  img.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  Bitmap out(static_cast<int>(img.width), static_cast<int>(img.height), alpha ? 4 : 3);
  // A row stride of 0 means rows packed without padding, which is how Bitmap::At addresses them.
  if (!png_image_finish_read(&img, nullptr, out.pixels.data(), 0, nullptr)) {
    DecodeError damaged{DecodeFailure::Damaged, std::string("PNG: ") + img.message};
    png_image_free(&img);
    return Unexpected(std::move(damaged));
  }
  return out;
}

// libjpeg reports fatal errors through a callback that must not return; it jumps back here.
struct JpegError {
  // Must stay the first member: libjpeg hands back a pointer to mgr, and JpegFail casts it to the
  // whole struct.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void JpegFail(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (a truncated file still decodes, grey at the end) stay off standard error.
void JpegQuiet(j_common_ptr) {}

// libjpeg's errors jump back to the caller's setjmp with the message kept; warnings go nowhere.
jpeg_error_mgr* CatchErrors(JpegError& err) {
  // Fills in the library's defaults, so the two handlers have to be set after it.
  jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegFail;
  err.mgr.output_message = JpegQuiet;
  err.message[0] = 0;
  return &err.mgr;
}

// The Exif orientation (1 to 8) of the first APP1 segment that holds one; 1 without.
int OrientationOf(jpeg_saved_marker_ptr marker) {
  for (; marker; marker = marker->next) {
    // APP1 segments can carry other data such as XMP, hence the test for the Exif prefix. The
    // length is checked before six bytes are compared.
    if (marker->marker != JPEG_APP0 + 1 || marker->data_length < 6 ||
        std::memcmp(marker->data, "Exif\0\0", 6) != 0)
      continue;
    ExifData* exif = exif_data_new_from_data(marker->data, marker->data_length);
    if (!exif) continue;
    int orientation = 0;
    // Type, count and size are checked before two bytes are read. They are read in the file's own
    // byte order: the bytes 0 and 6 mean 6 in one order and 1536 in the other.
    if (ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
        entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->size >= 2)
      orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif));
    exif_data_unref(exif);
    if (orientation >= 1 && orientation <= 8) return orientation;
  }
  return 1;
}

// The picture as it is meant to be seen: Exif orientation 6 (a phone held upright) turns the
// stored landscape pixels a quarter clockwise, and so on for the other seven.
Bitmap Oriented(const Bitmap& in, int orientation) {
  if (orientation <= 1 || orientation > 8) return in;
  // Orientations 5 to 8 exchange rows and columns, so 4000 by 3000 becomes 3000 by 4000. The loop
  // then walks the output and looks up the source pixel for each position, which leaves no gaps.
  const bool swap = orientation >= 5;
  Bitmap out(swap ? in.height : in.width, swap ? in.width : in.height, in.channels);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      int sx = x, sy = y;
      switch (orientation) {
        case 2:
          sx = in.width - 1 - x;
          break;
        case 3:
          sx = in.width - 1 - x;
          sy = in.height - 1 - y;
          break;
        case 4:
          sy = in.height - 1 - y;
          break;
        case 5:
          sx = y;
          sy = x;
          break;
        // With a stored picture 4 wide and 3 high, output (0, 0) takes source (0, 2), the bottom
        // left corner, and output (2, 0) takes source (0, 0).
        case 6:
          sx = y;
          sy = in.height - 1 - x;
          break;
        case 7:
          sx = in.width - 1 - y;
          sy = in.height - 1 - x;
          break;
        // The opposite quarter turn: in the same 4 by 3 picture, output (0, 0) takes source (3,
        // 0), the top right corner.
        case 8:
          sx = in.width - 1 - y;
          sy = x;
          break;
      }
      std::memcpy(out.At(x, y), in.At(sx, sy), static_cast<size_t>(in.channels));
    }
  return out;
}

// Only plain values live in the frame that setjmp guards, so a jump back skips no destructor.
// The pixel buffer is sized only after the header's size has been checked.
bool DecodeJpegInto(const Bytes& encoded, Bitmap& out, char* message, bool& tooLarge,
                    int& orientation) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = CatchErrors(err);
  // setjmp gives 0 at first and 1 when JpegFail jumps back, so this block handles an error from
  // the libjpeg calls below. Both message arrays have the same length, so the copy keeps its
  // terminating zero.
  if (setjmp(err.jump)) {
    std::strncpy(message, err.message, JMSG_LENGTH_MAX);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, encoded.data(), static_cast<unsigned long>(encoded.size()));
  // Has to precede jpeg_read_header, which drops these segments unless told to keep them.
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);  // Exif, for the orientation
  jpeg_read_header(&info, TRUE);
  orientation = OrientationOf(info.marker_list);
  if (TooManyPixels(info.image_width, info.image_height)) {
    // The size is filled in for the caller's error text; the pixels stay empty.
    out.width = static_cast<int>(info.image_width);
    out.height = static_cast<int>(info.image_height);
    tooLarge = true;
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Reading the header sets a default here and starting fixes the output layout, so the choice
  // belongs between the two. Grey files come out with three channels as well.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.channels = 3;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height * 3, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.pixels.data() + static_cast<size_t>(info.output_scanline) * out.width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool EncodeJpegInto(const Bitmap& rgb, int quality, unsigned char** buffer, unsigned long* size,
                    char* message) {
  jpeg_compress_struct info;
  JpegError err;
  info.err = CatchErrors(err);
  if (setjmp(err.jump)) {
    std::strncpy(message, err.message, JMSG_LENGTH_MAX);
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, buffer, size);
  info.image_width = static_cast<JDIMENSION>(rgb.width);
  info.image_height = static_cast<JDIMENSION>(rgb.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set before; they include a quality, so the
  // chosen one comes after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.pixels.data() +
                                        static_cast<size_t>(info.next_scanline) * rgb.width * 3);
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Writes the remaining bytes and stores the final address and length in *buffer and *size, so it
  // comes before the destroy.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// One output sample along an axis as a weighted sum of source samples.
struct Tap {
  int first = 0;
  std::vector<float> weights;
};

// Works out which source samples feed each output sample along one axis, and how strongly. The
// weights of one output sample add up to 1 apart from rounding, which keeps the brightness.
std::vector<Tap> AxisTaps(int from, int to) {
  std::vector<Tap> taps(static_cast<size_t>(to));
  const double scale = static_cast<double>(from) / to;
  for (int o = 0; o < to; ++o) {
    Tap& tap = taps[static_cast<size_t>(o)];
    if (scale >= 1) {
      // Shrinking: each output sample averages the source span it covers.
      const double lo = o * scale, hi = (o + 1) * scale;
      // From 5 samples to 2 the scale is 2.5: output 0 covers 0 to 2.5 and weighs samples 0, 1 and
      // 2 by 0.4, 0.4 and 0.2; output 1 weighs samples 2, 3 and 4 by 0.2, 0.4 and 0.4.
      tap.first = static_cast<int>(std::floor(lo));
      const int last = std::min(from - 1, static_cast<int>(std::ceil(hi)) - 1);
      for (int s = tap.first; s <= last; ++s) {
        const double cover = std::min<double>(hi, s + 1) - std::max<double>(lo, s);
        tap.weights.push_back(static_cast<float>(cover / scale));
      }
    } else {
      // Growing: linear between the two nearest source centres.
      const double centre = (o + 0.5) * scale - 0.5;
      // From 2 samples to 4 the centres are -0.25, 0.25, 0.75 and 1.25. The outer two lie beyond
      // the source centres and take the edge sample whole; output 1 mixes samples 0 and 1 by 0.75
      // and 0.25.
      int s0 = static_cast<int>(std::floor(centre));
      double t = centre - s0;
      if (s0 < 0) s0 = 0, t = 0;
      if (s0 >= from - 1) s0 = from - 1, t = 0;
      tap.first = s0;
      tap.weights.push_back(static_cast<float>(1 - t));
      // Left out when t is 0, so a tap on the last sample does not reach past the edge.
      if (t > 0) tap.weights.push_back(static_cast<float>(t));
    }
  }
  return taps;
}

}  // namespace

Expected<Bitmap, DecodeError> DecodeImage(const Bytes& encoded) {
  if (IsPng(encoded)) return DecodePng(encoded);
  if (IsJpeg(encoded)) {
    Bitmap out;
    char message[JMSG_LENGTH_MAX] = {0};
    bool tooLarge = false;
    int orientation = 1;
    if (!DecodeJpegInto(encoded, out, message, tooLarge, orientation)) {
      // Both kinds of refusal return false; the flag tells the size limit from a libjpeg error,
      // whose text is in message.
      if (tooLarge)
        return Unexpected(DecodeError{DecodeFailure::TooLarge,
                                      TooLargeText("JPEG", static_cast<uint64_t>(out.width),
                                                   static_cast<uint64_t>(out.height))});
      return Unexpected(DecodeError{DecodeFailure::Damaged, std::string("JPEG: ") + message});
    }
    if (orientation != 1) return Oriented(out, orientation);
    return out;
  }
  return Unexpected(DecodeError{DecodeFailure::NotAPicture, "not a PNG or JPEG image"});
}

Expected<Bytes, std::string> EncodePng(const Bitmap& image) {
  if (!WellFormed(image)) return Unexpected(std::string("PNG: empty or malformed picture"));
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(image.width);
  img.height = static_cast<png_uint_32>(image.height);
  img.format = image.channels == 1   ? PNG_FORMAT_GRAY
               : image.channels == 3 ? PNG_FORMAT_RGB
                                     : PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // Without a buffer this call just reports the size needed; the second one fills the buffer and
  // sets size to what it wrote.
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
    return Unexpected(std::string("PNG: ") + img.message);
  Bytes out(size);
  if (!png_image_write_to_memory(&img, out.data(), &size, 0, image.pixels.data(), 0, nullptr))
    return Unexpected(std::string("PNG: ") + img.message);
  out.resize(size);
  return out;
}

Expected<Bytes, std::string> EncodeJpeg(const Bitmap& image, int quality) {
  if (!WellFormed(image)) return Unexpected(std::string("JPEG: empty or malformed picture"));
  // EncodeJpegInto steps three bytes per pixel, so grey and RGBA pictures are converted first.
  const Bitmap rgb = image.channels == 3 ? image : ToRgb(image);
  // A null buffer tells jpeg_mem_dest to allocate with malloc, which is why the result is copied
  // out and given back with free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  char message[JMSG_LENGTH_MAX] = {0};
  const bool ok = EncodeJpegInto(rgb, std::clamp(quality, 1, 100), &buffer, &size, message);
  if (!ok) {
    std::free(buffer);
    return Unexpected(std::string("JPEG: ") + message);
  }
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

Bitmap ToRgb(const Bitmap& image) {
  if (image.channels == 3) return image;
  Bitmap out(image.width, image.height, 3);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* s = image.At(x, y);
      uint8_t* d = out.At(x, y);
      if (image.channels == 1)
        d[0] = d[1] = d[2] = s[0];
      else
        d[0] = s[0], d[1] = s[1], d[2] = s[2];
    }
  return out;
}

Bitmap Crop(const Bitmap& image, int x, int y, int width, int height) {
  // A rectangle not wholly inside gives nothing; compared without adding, so nothing wraps.
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > image.width || height > image.height ||
      x > image.width - width || y > image.height - height)
    return Bitmap();
  Bitmap out(width, height, image.channels);
  const size_t rowBytes = static_cast<size_t>(width) * image.channels;
  for (int row = 0; row < height; ++row)
    std::memcpy(out.At(0, row), image.At(x, y + row), rowBytes);
  return out;
}

Bitmap Resize(const Bitmap& image, int width, int height) {
  if (image.empty() || width <= 0 || height <= 0) return Bitmap();
  if (width == image.width && height == image.height) return image;
  const int c = image.channels;
  const auto xs = AxisTaps(image.width, width);
  const auto ys = AxisTaps(image.height, height);
  // Horizontal pass into floats, then vertical into bytes.
  std::vector<float> mid(static_cast<size_t>(width) * image.height * c);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < width; ++x) {
      const Tap& tap = xs[static_cast<size_t>(x)];
      // mid is as wide as the result and as high as the source. Floats keep the fractions, so
      // rounding happens once, after the vertical pass.
      float* d = &mid[(static_cast<size_t>(y) * width + x) * c];
      for (size_t k = 0; k < tap.weights.size(); ++k) {
        const uint8_t* s = image.At(tap.first + static_cast<int>(k), y);
        for (int ch = 0; ch < c; ++ch) d[ch] += tap.weights[k] * s[ch];
      }
    }
  Bitmap out(width, height, c);
  std::vector<float> acc(static_cast<size_t>(c));
  for (int y = 0; y < height; ++y) {
    const Tap& tap = ys[static_cast<size_t>(y)];
    for (int x = 0; x < width; ++x) {
      std::fill(acc.begin(), acc.end(), 0.f);
      for (size_t k = 0; k < tap.weights.size(); ++k) {
        const float* s =
            &mid[(static_cast<size_t>(tap.first + static_cast<int>(k)) * width + x) * c];
        for (int ch = 0; ch < c; ++ch) acc[static_cast<size_t>(ch)] += tap.weights[k] * s[ch];
      }
      uint8_t* d = out.At(x, y);
      for (int ch = 0; ch < c; ++ch)
        d[ch] =
            static_cast<uint8_t>(std::clamp(std::lround(acc[static_cast<size_t>(ch)]), 0L, 255L));
    }
  }
  return out;
}

// Channel counts that differ are reconciled just for a three-channel target; with another target
// nothing is drawn. Pixels replace what was there, without alpha blending.
void Blit(Bitmap& target, const Bitmap& source, int x, int y) {
  const Bitmap* src = &source;
  Bitmap converted;
  if (source.channels != target.channels) {
    if (target.channels != 3) return;
    converted = ToRgb(source);
    src = &converted;
  }
  for (int row = 0; row < src->height; ++row) {
    const int ty = y + row;
    // Rows and columns are tested one by one, so x and y may be negative: at x = -2 source columns
    // 0 and 1 are skipped and column 2 lands on 0.
    if (ty < 0 || ty >= target.height) continue;
    for (int col = 0; col < src->width; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= target.width) continue;
      std::memcpy(target.At(tx, ty), src->At(col, row), static_cast<size_t>(target.channels));
    }
  }
}

}  // namespace kelvaro
