// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/busy_overlay.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace kelvaro {
namespace {

TEST(BusyOverlay, ShownWhileAnyHoldLastsAndEachHoldEndsOnce) {
  UiRegistry ui;
  Panel& panel = ui.Add<Panel>("MainScript", "BusyPanel");
  panel.SetVisible(false);
  auto overlay = std::make_unique<BusyOverlay>(panel);

  std::optional<BusyOverlay::Hold> download = overlay->Take();
  EXPECT_TRUE(panel.visible());
  {
    BusyOverlay::Hold monthList = overlay->Take();
    EXPECT_EQ(overlay->holders(), 2);
  }  // the month list is done; the download still holds
  EXPECT_TRUE(panel.visible());

  // A hold handed on (to the shell's reload) is released by its new holder only.
  BusyOverlay::Hold reload = std::move(*download);
  download.reset();
  EXPECT_TRUE(panel.visible());
  EXPECT_FALSE(BusyOverlay::Hold().held());
  reload.reset();
  reload.reset();
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ(overlay->holders(), 0);

  // A hold that outlives its overlay lets go of nothing.
  BusyOverlay::Hold late = overlay->Take();
  overlay.reset();
  late.reset();
  EXPECT_FALSE(late.held());
}

}  // namespace
}  // namespace kelvaro
