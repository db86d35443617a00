// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_driver.h"

#include <QEvent>
#include <QQuickWindow>
#include <algorithm>

namespace kelvaro {

namespace {

// Full-rate frames go on this long after input or a posted result: a tap's answer, a sheet's
// animation or a dialog's result often comes a moment later.
constexpr qint64 kStayAwakeMs = 2000;
// The longest sleep; the app's own timers wake it sooner.
constexpr double kLongestSleepSeconds = 60;

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::Expose:
    case QEvent::Resize:
      return true;
    default:
      return false;
  }
}

}  // namespace

FrameDriver::FrameDriver(QQuickWindow& window, BeginFrame begin, EndFrame end, QObject* parent)
    : QObject(parent), window_(window), begin_(std::move(begin)), end_(std::move(end)) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FrameDriver::Tick);
  // Under the threaded render loop both come from the render thread. The scene is synced
  // while the UI thread waits, so a sync after BeginFrame holds that frame's changes.
  connect(
      &window_, &QQuickWindow::afterSynchronizing, this, [this] { synced_ = true; },
      Qt::DirectConnection);
  connect(&window_, &QQuickWindow::frameSwapped, this, &FrameDriver::OnSwapped,
          Qt::QueuedConnection);
}

void FrameDriver::Start(int intervalMs) {
  interval_ms_ = intervalMs;
  since_last_.start();
  since_activity_.start();
  sleeping_ = false;
  timer_.start(intervalMs);
}

void FrameDriver::SetIdle(std::function<double()> secondsUntilWork) {
  idle_ = std::move(secondsUntilWork);
  if (idle_) {
    window_.installEventFilter(this);
    since_activity_.start();
  } else {
    window_.removeEventFilter(this);
    sleeping_ = false;
    if (timer_.isActive()) timer_.start(interval_ms_);
  }
}

bool FrameDriver::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && IsInput(event->type())) Wake();
  return QObject::eventFilter(watched, event);
}

void FrameDriver::Wake() {
  since_activity_.restart();
  if (!sleeping_ || !timer_.isActive()) return;
  sleeping_ = false;
  Tick();
}

void FrameDriver::WakeSoon() {
  since_activity_.restart();
  if (!sleeping_ || !timer_.isActive()) return;
  sleeping_ = false;
  timer_.start(0);
}

void FrameDriver::Reschedule() {
  if (!timer_.isActive()) return;
  int ms = interval_ms_;
  if (idle_ && !end_pending_ && since_activity_.elapsed() >= kStayAwakeMs) {
    const double seconds = std::min(idle_(), kLongestSleepSeconds);
    if (seconds * 1000 > interval_ms_) ms = static_cast<int>(seconds * 1000);
  }
  sleeping_ = ms > interval_ms_;
  if (timer_.interval() != ms) timer_.start(ms);
}

void FrameDriver::Stop() {
  timer_.stop();
  if (end_pending_) Finish();
}

void FrameDriver::Tick() {
  if (end_pending_) {
    // A frame holding this frame's changes is being drawn: wait for it. When nothing changed
    // the window draws nothing, and the frame is over.
    if (synced_ && window_.isExposed() && since_begin_.elapsed() < max_draw_wait_ms_) return;
    Finish();
    // Nothing is due: the next frame waits for the sleep to end or for a wake.
    if (sleeping_) return;
  }
  const double dt = static_cast<double>(since_last_.nsecsElapsed()) / 1e9;
  since_last_.restart();
  synced_ = false;
  begin_(dt);
  ++frames_;
  end_pending_ = true;
  since_begin_.restart();
  if (!window_.isExposed())
    Finish();
  else
    Reschedule();
}

void FrameDriver::OnSwapped() {
  if (!end_pending_ || !synced_) return;
  ++drawn_;
  Finish();
}

void FrameDriver::Finish() {
  end_pending_ = false;
  end_();
  Reschedule();
}

}  // namespace kelvaro
