// kelvaro: the app in a phone-shaped window.
#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQuickStyle>
#include <cstdio>
#include <string>
#include <vector>

#include "app_fonts.h"
#include "app_options.h"
#include "app_window.h"

// Pulls the statically linked QML module's plugin into the program; without this reference its
// types might never be registered.
Q_IMPORT_QML_PLUGIN(KelvaroPlugin)

int main(int argc, char** argv) {
  // Qt would abort with a message about platform plugins; say what is missing instead.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "kelvaro: no display to open a window on ($DISPLAY and $WAYLAND_DISPLAY are "
                 "empty); the headless driver, kelvaro-driver, runs the app without one.\n");
    return 1;
  }
  kelvaro::StartReadingFontConfiguration();
  QGuiApplication qt(argc, argv);
  QGuiApplication::setApplicationName("Kelvaro");
  // Has to come before QML that imports Qt Quick Controls is loaded, since the style cannot be
  // changed afterwards.
  QQuickStyle::setStyle("Material");

  std::vector<std::string> args;
  // Taken from Qt rather than argv, so options QGuiApplication handles itself, such as -platform,
  // are already gone; mid(1) drops the program name.
  for (const QString& arg : QGuiApplication::arguments().mid(1)) args.push_back(arg.toStdString());
  std::string error;
  auto options = kelvaro::ParseWindowArgs(args, KELVARO_DEFAULT_ASSETS, error);
  if (!options) {
    std::fprintf(stderr, "kelvaro: %s\n%s", error.c_str(), kelvaro::kWindowUsage);
    return 2;
  }
  // Declared after qt, so it is destroyed first, while the application object still exists.
  kelvaro::AppWindow window(std::move(*options));
  if (!window.Show(error)) {
    std::fprintf(stderr, "kelvaro: %s\n", error.c_str());
    return 1;
  }
  return QGuiApplication::exec();
}
