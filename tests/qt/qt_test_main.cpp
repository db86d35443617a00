// The Qt tests' main: one QApplication (Qt Charts needs it) for the whole program, Material style
// as the app.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QQuickStyle>

Q_IMPORT_QML_PLUGIN(KelvaroPlugin)

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QQuickStyle::setStyle("Material");
  return RUN_ALL_TESTS();
}
