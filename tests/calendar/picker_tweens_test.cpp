// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom and collapse of one panel on the loop's frames.
#include "calendar/picker_tweens.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/loop.h"

namespace kelvaro {
namespace {

// Steps the loop by chosen amounts of time, so a test can check a tween halfway as well as at its
// end. The picker acts on the panel through the tweener, and the cell, as the panel's child, shows
// whether the contents take touches. Members are built in the order declared, so the clock and log
// must stay above the loop, the loop above the tweener, and the tweener and panel above the
// picker.
struct PickerTweensTest : ::testing::Test {
  Log log;
  VirtualClock clock{DateTime{2024, 3, 1}, 0};
  Loop loop{clock, log};
  Tweener tweens{loop};
  Panel panel{"page"};
  Button cell{"cell"};
  PickerTweens picker{tweens, panel};

  PickerTweensTest() { cell.SetParent(&panel); }
  void ExpectShown() {
    EXPECT_EQ(panel.scale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(panel.opacity(), 1);
    EXPECT_TRUE(cell.InteractableInTree());
    EXPECT_TRUE(picker.canZoomOut());
    EXPECT_FALSE(picker.isTweenRunning());
  }
  void ExpectZoomedOut() {
    EXPECT_EQ(panel.scale(), (Vec3{4, 4, 4}));
    EXPECT_EQ(panel.opacity(), 0);
    EXPECT_FALSE(cell.InteractableInTree());
    EXPECT_FALSE(picker.canZoomOut());
    EXPECT_FALSE(picker.isTweenRunning());
  }
};

TEST_F(PickerTweensTest, ZoomOutEasesOverOneSecondAndASecondAskIsIgnored) {
  picker.ZoomOut(true);
  EXPECT_TRUE(picker.isTweenRunning());
  EXPECT_EQ(picker.duration, 1);
  loop.RunFrame(0.5);
  // Half the time covers 1 - 0.5 * 0.5 = 0.75 of the way: scale 1 + 3 * 0.75 = 3.25, opacity 1 -
  // 0.75 = 0.25.
  EXPECT_FLOAT_EQ(panel.scale().x, 3.25f);
  EXPECT_FLOAT_EQ(panel.opacity(), 0.25f);
  EXPECT_TRUE(cell.InteractableInTree());  // it takes touches until it is gone

  picker.ZoomIn(false);  // refused while running; only the duration follows the ask
  EXPECT_EQ(picker.duration, 0);
  EXPECT_FLOAT_EQ(panel.scale().x, 3.25f);
  // The running tween keeps its one second though duration now reads 0, so this frame brings it to
  // its end.
  loop.RunFrame(0.5);
  ExpectZoomedOut();
}

TEST_F(PickerTweensTest, ImmediateZoomsAndAsksForTheStateAlreadyReached) {
  picker.ZoomOut(false);
  ExpectZoomedOut();
  picker.ZoomOut(false);
  ExpectZoomedOut();
  picker.ZoomIn(false);
  ExpectShown();
  picker.ZoomIn(true);
  // Even an animated ask starts no tween when the panel is already shown.
  EXPECT_FALSE(picker.isTweenRunning());
  ExpectShown();
}

TEST_F(PickerTweensTest, CollapseAndExpandEnds) {
  picker.ShrinkIn(true);
  loop.RunFrame(0.5);
  // The same easing on y alone: 1 - 0.75 = 0.25.
  EXPECT_EQ(panel.scale(), (Vec3{1, 0.25f, 1}));
  loop.RunFrame(0.5);
  EXPECT_EQ(panel.scale(), (Vec3{1, 0, 1}));
  EXPECT_EQ(panel.opacity(), 1);
  EXPECT_FALSE(picker.canShrink());
  EXPECT_FALSE(picker.isTweenRunning());
  picker.ShrinkIn(false);  // already collapsed
  EXPECT_EQ(panel.scale(), (Vec3{1, 0, 1}));
  picker.ShrinkOut(false);
  EXPECT_EQ(panel.scale(), (Vec3{1, 1, 1}));
  EXPECT_TRUE(picker.canShrink());
}

TEST_F(PickerTweensTest, StartShrunkThenExpandEndsFullAndOpaque) {
  picker.startShrunk();
  EXPECT_EQ(panel.scale(), (Vec3{1, 0, 1}));
  // Unlike ShrinkIn, which leaves opacity at 1, startShrunk also hides the panel, so ShrinkOut has
  // to restore both height and opacity.
  EXPECT_EQ(panel.opacity(), 0);
  EXPECT_FALSE(picker.canShrink());
  picker.ShrinkOut(true);
  loop.RunFrame(1);
  EXPECT_EQ(panel.scale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(panel.opacity(), 1);
  EXPECT_TRUE(picker.canShrink());
  EXPECT_FALSE(picker.isTweenRunning());
}

}  // namespace
}  // namespace kelvaro
