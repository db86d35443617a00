// SPDX-License-Identifier: GPL-3.0-or-later
// The crop view's 9:16 frame: it starts as the largest centred frame, moves and scales in the
// picture's own pixels, never leaves the picture and answers as the cropper does.
#include "crop_frame.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelvaro {
namespace {

CropRect Frame(const CropFrame& f) {
  return f.rect();
}

TEST(CropFrame, StartsAsTheLargestCentredFrameOfAnyPicture) {
  struct Case {
    int w, h;
    CropRect expected;
  };
  for (const Case& c : {Case{1080, 1920, {0, 0, 1080, 1920}},        // already 9:16
                        Case{4000, 3000, {1156, 0, 1688, 3000}},     // landscape: full height
                        Case{1000, 4000, {0, 1111, 1000, 1778}}}) {  // tall: full width
    CropFrame frame;
    frame.reset(c.w, c.h);
    EXPECT_EQ(Frame(frame), c.expected) << c.w << "x" << c.h;
    EXPECT_EQ(ParseCropAnswer(frame.answer().toStdString(), c.w, c.h, 9, 16), c.expected);
  }
}

TEST(CropFrame, MovesAndScalesInsideThePictureBetweenItsLimits) {
  CropFrame frame;
  frame.reset(4000, 3000);
  frame.scaleBy(0.5);
  EXPECT_EQ(Frame(frame), (CropRect{1578, 750, 844, 1500}));

  // Drags stop at the edges.
  frame.moveBy(-10000, 0);
  frame.moveBy(0, 10000);
  EXPECT_EQ(Frame(frame), (CropRect{0, 1500, 844, 1500}));
  frame.moveBy(300.5, -200.25);
  frame.moveBy(0.5, -0.75);
  EXPECT_EQ(Frame(frame), (CropRect{301, 1299, 844, 1500}));

  // No larger than the largest frame, which stays inside; no smaller than an eighth of it.
  frame.scaleBy(10);
  EXPECT_EQ(Frame(frame), (CropRect{0, 0, 1688, 3000}));
  frame.scaleBy(0.001);
  EXPECT_EQ(frame.width(), 211);
  EXPECT_EQ(frame.height(), 375);
  const auto answered = ParseCropAnswer(frame.answer().toStdString(), 4000, 3000, 9, 16);
  ASSERT_TRUE(answered);
  EXPECT_EQ(*answered, Frame(frame));

  // Nonsense changes nothing.
  const CropRect before = Frame(frame);
  frame.scaleBy(-2);
  frame.scaleBy(0);
  frame.moveBy(std::numeric_limits<double>::quiet_NaN(), 5);
  EXPECT_EQ(Frame(frame), before);
}

TEST(CropFrame, WithoutAPictureItAnswersTheCentredCrop) {
  CropFrame frame;
  frame.moveBy(5, 5);
  frame.scaleBy(2);
  EXPECT_EQ(frame.answer(), "crop");
}

}  // namespace
}  // namespace kelvaro
