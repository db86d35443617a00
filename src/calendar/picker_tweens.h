// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom and the collapse of one calendar panel: a zoom out grows the panel to four times its
// size while it fades away, uncovering the page beneath; a zoom in brings it back. A collapse
// squashes the panel vertically to nothing; an expand grows it back.
#pragma once

#include "platform/tween.h"
#include "platform/ui.h"

namespace kelvaro {

class PickerTweens {
 public:
  static constexpr double kSeconds = 1;
  static constexpr float kZoomedScale = 4;

  PickerTweens(Tweener& tweens, Panel& panel) : tweens_(tweens), panel_(panel) {}

  // Each starts two eased animations at once, of one second or, without animation, at once
  // (the completion steps still run). A start while this panel animates, or one towards the
  // state the panel is already in, changes nothing but `duration`.
  void ZoomOut(bool showAnimation);
  void ZoomIn(bool showAnimation);
  void ShrinkIn(bool showAnimation);   // collapse
  void ShrinkOut(bool showAnimation);  // expand
  // Collapsed at once, invisible until the next expand.
  void startShrunk();

  bool isTweenRunning() const { return isRunning; }
  bool canZoomOut() const { return isSmall; }
  bool canShrink() const { return isFull; }

  // The tweens' update and completion steps.
  void onUpdateZoomScale(float value);
  void onUpdateZoomAlpha(float value);
  void onUpdateShrinkIn(float value);
  void onCompleteZoomAlphaOut();
  void onCompleteZoomAlphaIn();
  void onCompleteShrink();

  Panel& panel() const { return panel_; }

  bool isRunning = false;
  float duration = 0;
  bool isSmall = true;  // at normal size and shown, not zoomed out
  bool isFull = true;   // expanded, not collapsed

 private:
  struct Animation {
    float from, to;
    void (PickerTweens::*update)(float);
    void (PickerTweens::*complete)();
  };
  void Run(bool showAnimation, bool allowed, Animation first, Animation second);
  void SetTouches(bool on);

  Tweener& tweens_;
  Panel& panel_;
};

}  // namespace kelvaro
