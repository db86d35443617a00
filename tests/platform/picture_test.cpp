// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "platform/capture.h"
#include "platform/cropper.h"
#include "platform/image.h"
#include "platform/qr.h"
#include "platform/ui.h"
#include "support/oversize_pictures.h"
#include "support/qr_reader.h"

namespace kelvaro {
namespace {

// Left half red, right half blue.
Bitmap Halves(int w, int h) {
  Bitmap b(w, h, 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = b.At(x, y);
      if (x < w / 2)
        p[0] = 255;
      else
        p[2] = 255;
    }
  return b;
}

TEST(QrCode, RendersBlackOnWhiteAtTheAskedSizeAndScansBackAfterPng) {
  for (const std::string& text :
       std::vector<std::string>{"12345|1", "1234|56", std::string(300, 'x') + "|7"}) {
    auto qr = RenderQrCode(text);
    ASSERT_TRUE(qr) << text;
    EXPECT_EQ(qr->width, 256);
    EXPECT_EQ(qr->height, 256);
    EXPECT_EQ(qr->channels, 3);
    for (size_t i = 0; i < qr->pixels.size(); ++i)
      ASSERT_TRUE(qr->pixels[i] == 0 || qr->pixels[i] == 255) << i;
    // The one-module quiet zone keeps the corner pixel white; the finder pattern is dark next.
    EXPECT_EQ(qr->At(0, 0)[0], 255);
    EXPECT_EQ(qr->At(255, 255)[0], 255);
    auto png = EncodePng(*qr);
    ASSERT_TRUE(png);
    auto back = DecodeImage(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, qr->pixels);
    EXPECT_EQ(test::ReadQrCodes(*back), std::vector<std::string>{text});
  }
}

TEST(QrCode, QuietZoneIsOneModuleAtLevelL) {
  // "1234|56" fits version 1 (21 modules) at level L: 23 modules over 256 pixels, so the white
  // border is about 11 pixels wide and the finder starts right after it.
  auto qr = RenderQrCode("1234|56");
  ASSERT_TRUE(qr);
  EXPECT_EQ(qr->At(128, 5)[0], 255);
  EXPECT_EQ(qr->At(14, 14)[0], 0);
  EXPECT_EQ(qr->At(5, 128)[0], 255);
}

TEST(Pictures, PngKeepsPixelsAndJpegAtTopQualityStaysClose) {
  Bitmap source = Halves(64, 32);
  auto png = DecodeImage(*EncodePng(source));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->pixels, source.pixels);

  auto jpegBytes = EncodeJpeg(source, 512);  // capped at 100
  ASSERT_TRUE(jpegBytes);
  auto jpeg = DecodeImage(*jpegBytes);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 64);
  EXPECT_EQ(jpeg->height, 32);
  EXPECT_GT(jpeg->At(8, 16)[0], 240);
  EXPECT_LT(jpeg->At(8, 16)[2], 20);
  EXPECT_GT(jpeg->At(56, 16)[2], 240);
  // A lower quality gives a smaller file, so the quality does reach the encoder.
  EXPECT_LT(EncodeJpeg(Halves(256, 256), 10)->size(), EncodeJpeg(Halves(256, 256), 100)->size());
}

TEST(Pictures, BadInputIsRefusedWithAReason) {
  const auto notAPicture = DecodeImage(Bytes{'n', 'o', 'p', 'e'});
  ASSERT_FALSE(notAPicture);
  EXPECT_EQ(notAPicture.error().kind, DecodeFailure::NotAPicture);
  EXPECT_FALSE(notAPicture.error().message.empty());
  Bytes truncated = *EncodeJpeg(Halves(32, 32), 90);
  truncated.resize(20);
  const auto damaged = DecodeImage(truncated);
  ASSERT_FALSE(damaged);
  EXPECT_EQ(damaged.error().kind, DecodeFailure::Damaged);
  EXPECT_FALSE(damaged.error().message.empty());
  const auto png = EncodePng(Bitmap());
  ASSERT_FALSE(png);
  EXPECT_FALSE(png.error().empty());
  const auto jpeg = EncodeJpeg(Bitmap(), 100);
  ASSERT_FALSE(jpeg);
  EXPECT_FALSE(jpeg.error().empty());
}

// A header claiming 60,000 by 60,000 (10.8 GB of pixels) in a file of a few hundred bytes is
// refused before any pixel memory is asked for; just over 40 megapixels is too much as well.
TEST(Pictures, HeadersClaimingMoreThanFortyMegapixelsAreRefused) {
  for (bool png : {true, false})
    for (auto [w, h] : {std::pair{60000, 60000}, std::pair{6326, 6325}, std::pair{65000, 1}}) {
      const Bytes claim =
          test::PictureClaiming(png, static_cast<uint16_t>(w), static_cast<uint16_t>(h));
      const bool tooLarge = int64_t{w} * h > kMaxPicturePixels;
      const auto decoded = DecodeImage(claim);
      if (tooLarge) {
        ASSERT_FALSE(decoded) << png << " " << w;
        const std::string& error = decoded.error().message;
        EXPECT_EQ(decoded.error().kind, DecodeFailure::TooLarge)
            << png << " " << w << ": " << error;
        EXPECT_NE(error.find(std::to_string(w) + " by " + std::to_string(h)), std::string::npos)
            << error;
      } else if (!decoded) {
        // Within the limit the decoder goes on (a short JPEG is padded with grey).
        EXPECT_NE(decoded.error().kind, DecodeFailure::TooLarge)
            << png << " " << w << ": " << decoded.error().message;
      }
    }
  // The untouched file still reads.
  EXPECT_TRUE(DecodeImage(test::PictureClaiming(true, 16, 16)));
}

TEST(Pictures, ResizeAndCropKeepWhereColoursAre) {
  Bitmap source = Halves(400, 100);
  for (auto [w, h] : {std::pair{100, 25}, std::pair{720, 1280}, std::pair{37, 91}}) {
    Bitmap out = Resize(source, w, h);
    ASSERT_EQ(out.width, w);
    ASSERT_EQ(out.height, h);
    EXPECT_EQ(out.At(0, h / 2)[0], 255) << w;
    EXPECT_EQ(out.At(w - 1, h / 2)[2], 255) << w;
  }
  Bitmap right = Crop(source, 250, 10, 100, 50);
  EXPECT_EQ(right.width, 100);
  EXPECT_EQ(right.At(0, 0)[2], 255);
  EXPECT_EQ(right.At(0, 0)[0], 0);
}

TEST(Cropper, SelectionIsTheLargestCentredNineBySixteen) {
  struct Case {
    int w, h;
    CropRect expected;
  } cases[] = {
      {1920, 1080, {656, 0, 608, 1080}},  // landscape: full height
      {1080, 1920, {0, 0, 1080, 1920}},   // already 9:16
      {1000, 1000, {218, 0, 563, 1000}},  // square
      {720, 2000, {0, 360, 720, 1280}},   // taller than 9:16: full width
  };
  for (const auto& c : cases)
    EXPECT_EQ(LargestCentredSelection(c.w, c.h, 9, 16), c.expected) << c.w;

  EXPECT_EQ(ParseCropAnswer("crop", 1920, 1080, 9, 16), (CropRect{656, 0, 608, 1080}));
  EXPECT_EQ(ParseCropAnswer("crop 10 20 90 160", 1920, 1080, 9, 16), (CropRect{10, 20, 90, 160}));
  EXPECT_FALSE(ParseCropAnswer("crop 1900 0 90 160", 1920, 1080, 9, 16));  // outside
  EXPECT_FALSE(ParseCropAnswer("crop 1 2 3", 1920, 1080, 9, 16));
  EXPECT_FALSE(ParseCropAnswer("/tmp/x.jpg", 1920, 1080, 9, 16));
  // Corners and sizes near the largest int must not wrap back inside the picture.
  for (const char* answer :
       {"crop 2147483647 0 1 1", "crop 0 2147483647 1 1", "crop 1 0 2147483647 1",
        "crop 0 0 1920 2147483647", "crop 2147483648 0 1 1", "crop -1 0 10 10"})
    EXPECT_FALSE(ParseCropAnswer(answer, 1920, 1080, 9, 16)) << answer;
  EXPECT_EQ(ParseCropAnswer("crop 1910 1070 10 10", 1920, 1080, 9, 16),
            (CropRect{1910, 1070, 10, 10}));  // the bottom-right corner is inside
}

TEST(Cropper, CropOfARectangleNotWhollyInsideIsEmpty) {
  const Bitmap source(40, 20, 3, 0);
  for (auto [x, y, w, h] : {std::array{2147483647, 0, 1, 1}, std::array{0, 2147483647, 1, 1},
                            std::array{1, 0, 2147483647, 1}, std::array{35, 0, 10, 5},
                            std::array{-1, 0, 5, 5}, std::array{0, 0, 0, 5}})
    EXPECT_TRUE(Crop(source, x, y, w, h).empty()) << x << " " << y << " " << w << " " << h;
  EXPECT_EQ(Crop(source, 30, 10, 10, 10).width, 10);
}

TEST(ModelCapture, DrawsShownPicturesOnAWhiteScreenOfItsSize) {
  UiRegistry ui;
  auto& panel = ui.Add<Panel>("Trips", "ReceiptPanel");
  auto& qrImage = ui.Add<Image>("Trips", "qrCodeImage", &panel);
  qrImage.SetPictureBytes(*EncodePng(*RenderQrCode("77|3")));
  qrImage.SetSize(256, 256);
  ModelCapture capture(ui, 720, 1280);
  auto shot = capture.Capture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 720);
  EXPECT_EQ(shot->height, 1280);
  EXPECT_EQ(shot->channels, 3);
  EXPECT_EQ(test::ReadQrCodes(*shot), std::vector<std::string>{"77|3"});
  panel.SetVisible(false);
  EXPECT_TRUE(test::ReadQrCodes(*capture.Capture()).empty());
}

}  // namespace
}  // namespace kelvaro
