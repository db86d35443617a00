// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/picker_tweens.h"

namespace kelvaro {

// Animates a panel's scale and opacity together and tracks which state it has reached. The four
// public moves hand Run a pair of animations and the state flag that permits them; Run refuses a
// pair while another is running. The second animation of each pair carries the opacity, and its
// completion step alone clears isRunning. The queued callbacks hold this object's address, so it
// must outlive them.
void PickerTweens::Run(bool showAnimation, bool allowed, Animation first, Animation second) {
  duration = showAnimation ? static_cast<float>(kSeconds) : 0.0f;
  if (isRunning || !allowed) return;
  isRunning = true;
  for (const Animation& a : {first, second}) {
    TweenOrder order;
    order.from = a.from;
    order.to = a.to;
    order.seconds = duration;
    order.easing = Easing::EaseOutQuad;
    order.update = [this, step = a.update](float v) { (this->*step)(v); };
    // The scale half of a zoom has no completion step, and a null member pointer must not be
    // called.
    if (a.complete) order.complete = [this, step = a.complete] { (this->*step)(); };
    tweens_.Start(std::move(order));
  }
}

void PickerTweens::ZoomOut(bool showAnimation) {
  Run(showAnimation, isSmall, {1, kZoomedScale, &PickerTweens::onUpdateZoomScale, nullptr},
      {1, 0, &PickerTweens::onUpdateZoomAlpha, &PickerTweens::onCompleteZoomAlphaOut});
}

void PickerTweens::ZoomIn(bool showAnimation) {
  Run(showAnimation, !isSmall, {kZoomedScale, 1, &PickerTweens::onUpdateZoomScale, nullptr},
      {0, 1, &PickerTweens::onUpdateZoomAlpha, &PickerTweens::onCompleteZoomAlphaIn});
}

void PickerTweens::ShrinkIn(bool showAnimation) {
  // The opacity step ends by setting opacity back to 1, so after a collapse it is the zero
  // vertical scale that keeps the panel out of sight.
  Run(showAnimation, isFull,
      {1, 0, &PickerTweens::onUpdateShrinkIn, &PickerTweens::onCompleteShrink},
      {1, 0, &PickerTweens::onUpdateZoomAlpha, &PickerTweens::onCompleteZoomAlphaIn});
}

void PickerTweens::ShrinkOut(bool showAnimation) {
  Run(showAnimation, !isFull,
      {0, 1, &PickerTweens::onUpdateShrinkIn, &PickerTweens::onCompleteShrink},
      {0, 1, &PickerTweens::onUpdateZoomAlpha, &PickerTweens::onCompleteZoomAlphaIn});
}

void PickerTweens::startShrunk() {
  // With isFull false, the next ShrinkOut is permitted and ShrinkIn is refused.
  isFull = false;
  panel_.SetScale({1, 0, 1});
  panel_.SetOpacity(0);
}

void PickerTweens::onUpdateZoomScale(float value) {
  panel_.SetScale({value, value, value});
}

void PickerTweens::onUpdateZoomAlpha(float value) {
  panel_.SetOpacity(value);
}

void PickerTweens::onUpdateShrinkIn(float value) {
  panel_.SetScale({1, value, 1});
}

void PickerTweens::SetTouches(bool on) {
  panel_.SetBlocksTouches(on);
  panel_.SetGroupInteractable(on);
}

void PickerTweens::onCompleteZoomAlphaOut() {
  isRunning = false;
  isSmall = false;
  SetTouches(false);
  panel_.SetOpacity(0);
}

void PickerTweens::onCompleteZoomAlphaIn() {
  isRunning = false;
  isSmall = true;
  SetTouches(true);
  panel_.SetOpacity(1);
}

void PickerTweens::onCompleteShrink() {
  // isFull still names the state being left, so the final scale must be chosen before the flag
  // flips: a finished collapse reads true, sets height 0, then stores false.
  panel_.SetScale(isFull ? Vec3{1, 0, 1} : Vec3{1, 1, 1});
  isFull = !isFull;
}

}  // namespace kelvaro
