// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the app's loop with the window's frames: a tick begins a frame with the real time
// elapsed since the last one; the window draws when that changed what it shows, and once it
// has (frameSwapped) the frame ends, which resumes the routines waiting for the end of a
// frame. A frame that changed nothing on screen ends at the next tick, undrawn, so an idle
// app does not redraw its window sixty times a second.
//
// With an idle measure set (SetIdle), the driver also stops ticking while nothing is due: after
// a frame it sleeps until the app's next due work (the clock's blink, a delayed call, a poll of
// an open stream), and input on the window or a posted result wakes it at once. Frames stay at
// the full rate while work waits for the next frame (a tween, a request in flight) and for a
// short while after any input, so animations keep their pacing.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>

class QQuickWindow;

namespace kelvaro {

class FrameDriver : public QObject {
  Q_OBJECT

 public:
  using BeginFrame = std::function<void(double dt)>;
  using EndFrame = std::function<void()>;

  FrameDriver(QQuickWindow& window, BeginFrame begin, EndFrame end, QObject* parent = nullptr);

  void Start(int intervalMs = 16);
  void Stop();
  // How many seconds the app can go without a frame (0: it wants the next one).
  void SetIdle(std::function<double()> secondsUntilWork);
  // Input or a result came: tick now when asleep (before the input is handled, so what it
  // starts counts its time from now) and keep the full rate for a while.
  void Wake();
  // The same from inside the app's own code, where a frame must not start re-entrantly: the
  // tick comes from the event loop right after.
  void WakeSoon();
  bool sleeping() const { return sleeping_; }
  // A frame whose drawing has not finished within this time ends anyway, so routines waiting
  // for the end of a frame never stall. Tests on a loaded machine give the drawing longer.
  void SetMaxDrawWait(qint64 ms) { max_draw_wait_ms_ = ms; }
  int64_t frames() const { return frames_; }
  int64_t drawnFrames() const { return drawn_; }

 private:
  void Tick();
  void OnSwapped();
  void Finish();
  void Reschedule();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QQuickWindow& window_;
  BeginFrame begin_;
  EndFrame end_;
  QTimer timer_;
  QElapsedTimer since_last_;
  QElapsedTimer since_begin_;
  qint64 max_draw_wait_ms_ = 250;
  int interval_ms_ = 16;
  std::function<double()> idle_;
  QElapsedTimer since_activity_;
  bool sleeping_ = false;
  bool end_pending_ = false;
  std::atomic<bool> synced_{false};  // written on the render thread
  int64_t frames_ = 0;
  int64_t drawn_ = 0;
};

}  // namespace kelvaro
