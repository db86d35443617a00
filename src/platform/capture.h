// SPDX-License-Identifier: GPL-3.0-or-later
// Full-screen capture: the screen as drawn, 8 bits per channel RGB, rows from the top.
#pragma once

#include <string>

#include "platform/expected.h"
#include "platform/image.h"

namespace kelvaro {

class UiRegistry;

class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // An error when the screen cannot be read.
  virtual Expected<Bitmap, std::string> Capture() = 0;
};

// The capture of a renderer without pixels (the headless driver): a white screen of the given
// size with every shown picture of the element model drawn at its own size, in the order the
// elements were added, left to right in rows from the top with a margin around each.
class ModelCapture final : public ScreenCapture {
 public:
  ModelCapture(const UiRegistry& ui, int width, int height)
      : ui_(ui), width_(width), height_(height) {}
  Expected<Bitmap, std::string> Capture() override;

  static constexpr int kMargin = 16;

 private:
  const UiRegistry& ui_;
  int width_;
  int height_;
};

}  // namespace kelvaro
