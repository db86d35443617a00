// SPDX-License-Identifier: GPL-3.0-or-later
#include "shots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQuickWindow>
#include <QSet>

namespace kelvaro::test {

// Shoot grabs the window, saves the picture in the folder that ArtifactsDir creates, then has
// ExpectNotBlank count its colours. The checks are non-fatal expectations, so the image is
// returned even when one of them fails.
QString ArtifactsDir() {
  const QString dir = QStringLiteral(KELVARO_BINARY_DIR "/artifacts/qt");
  QDir().mkpath(dir);
  return dir;
}

void ExpectNotBlank(const QImage& shot, const QString& name) {
  QSet<QRgb> colours;
  // Every second pixel both ways samples about a quarter of the picture; a null image adds no
  // colours and so fails below.
  for (int y = 0; y < shot.height(); y += 2)
    for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 200) << (name.isEmpty() ? "the screenshot" : name.toStdString())
                                 << " is nearly one colour";
}

QImage Shoot(QQuickWindow* window, const QString& name) {
  const QImage shot = window->grabWindow();
  EXPECT_FALSE(shot.isNull()) << name.toStdString();
  EXPECT_TRUE(shot.save(ArtifactsDir() + "/" + name)) << name.toStdString();
  ExpectNotBlank(shot, name);
  return shot;
}

}  // namespace kelvaro::test
