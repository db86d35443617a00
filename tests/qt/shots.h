// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and checking screenshots of the window: every screenshot test saves beside the build
// (build/artifacts/qt) and refuses a picture that is nearly one colour.
#pragma once

#include <QImage>
#include <QString>

class QQuickWindow;

namespace kelvaro::test {

// The folder the pictures go to, made if missing.
QString ArtifactsDir();
// A drawn screen has text and edges: many colours, not a blank fill.
void ExpectNotBlank(const QImage& shot, const QString& name = QString());
// Grabs the window, saves it under `name` and checks it is not blank.
QImage Shoot(QQuickWindow* window, const QString& name);

}  // namespace kelvaro::test
