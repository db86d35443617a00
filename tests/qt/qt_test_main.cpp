// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt tests' main: one QGuiApplication for the whole program, Material style as the app.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickStyle>

Q_IMPORT_QML_PLUGIN(KelvaroPlugin)

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  QQuickStyle::setStyle("Material");
  return RUN_ALL_TESTS();
}
