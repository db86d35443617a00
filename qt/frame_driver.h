// Runs the app's loop with the window's frames: a tick begins a frame with the real time
// elapsed since the last one; the window draws when that changed what it shows, and once it
// has (frameSwapped) the frame ends, which resumes the routines waiting for the end of a
// frame. A frame that changed nothing on screen ends at the next tick, undrawn, so an idle
// app does not redraw its window sixty times a second.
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
  // A frame whose drawing has not finished within this time ends anyway, so routines waiting
  // for the end of a frame never stall. Tests on a loaded machine give the drawing longer.
  void SetMaxDrawWait(qint64 ms) { max_draw_wait_ms_ = ms; }
  int64_t frames() const { return frames_; }
  int64_t drawnFrames() const { return drawn_; }

 private:
  void Tick();
  void OnSwapped();
  void Finish();

  QQuickWindow& window_;
  BeginFrame begin_;
  EndFrame end_;
  QTimer timer_;
  QElapsedTimer since_last_;
  QElapsedTimer since_begin_;
  qint64 max_draw_wait_ms_ = 250;
  bool end_pending_ = false;
  std::atomic<bool> synced_{false};  // written on the render thread
  int64_t frames_ = 0;
  int64_t drawn_ = 0;
};

}  // namespace kelvaro
