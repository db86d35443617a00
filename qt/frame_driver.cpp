#include "frame_driver.h"

#include <QQuickWindow>

namespace kelvaro {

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
  since_last_.start();
  timer_.start(intervalMs);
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
  }
  const double dt = static_cast<double>(since_last_.nsecsElapsed()) / 1e9;
  since_last_.restart();
  synced_ = false;
  begin_(dt);
  ++frames_;
  end_pending_ = true;
  since_begin_.restart();
  if (!window_.isExposed()) Finish();
}

void FrameDriver::OnSwapped() {
  if (!end_pending_ || !synced_) return;
  ++drawn_;
  Finish();
}

void FrameDriver::Finish() {
  end_pending_ = false;
  end_();
}

}  // namespace kelvaro
