// SPDX-License-Identifier: GPL-3.0-or-later
// The selection of the desktop's crop view: a frame of a fixed aspect ratio (9:16 for bill
// photos) over a picture, in the picture's own pixels, that the driver moves and scales. It
// never leaves the picture and never grows past the largest frame that fits in it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "platform/cropper.h"

namespace kelvaro {

class CropFrame : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int sourceWidth READ sourceWidth NOTIFY frameChanged)
  Q_PROPERTY(int sourceHeight READ sourceHeight NOTIFY frameChanged)
  Q_PROPERTY(int x READ x NOTIFY frameChanged)
  Q_PROPERTY(int y READ y NOTIFY frameChanged)
  Q_PROPERTY(int width READ width NOTIFY frameChanged)
  Q_PROPERTY(int height READ height NOTIFY frameChanged)

 public:
  explicit CropFrame(QObject* parent = nullptr) : QObject(parent) {}

  static constexpr int kAspectW = 9;
  static constexpr int kAspectH = 16;
  // The smallest frame is this share of the largest, so a frame stays large enough to read.
  static constexpr int kMinShare = 8;

  int sourceWidth() const { return source_w_; }
  int sourceHeight() const { return source_h_; }
  int x() const { return rect_.x; }
  int y() const { return rect_.y; }
  int width() const { return rect_.width; }
  int height() const { return rect_.height; }
  CropRect rect() const { return rect_; }

  // A new picture: the frame becomes the largest centred one.
  Q_INVOKABLE void reset(int sourceWidth, int sourceHeight);
  // Moves by a distance in the picture's pixels, stopping at its edges.
  Q_INVOKABLE void moveBy(double dx, double dy);
  // Scales about the frame's centre, between the smallest and the largest frame.
  Q_INVOKABLE void scaleBy(double factor);
  // The cropper's answer for this frame: "crop X Y W H".
  Q_INVOKABLE QString answer() const;

 signals:
  void frameChanged();

 private:
  void Place(double centreX, double centreY, int width);

  int source_w_ = 0;
  int source_h_ = 0;
  CropRect rect_;
  CropRect largest_;
  // Moves and scales keep fractions, so many small drags add up.
  double centre_x_ = 0;
  double centre_y_ = 0;
};

}  // namespace kelvaro
