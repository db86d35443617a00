// SPDX-License-Identifier: GPL-3.0-or-later
// kelvaro: the app in a phone-shaped window.
#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQuickStyle>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app_fonts.h"
#include "app_options.h"
#include "app_window.h"
#include "platform/files.h"
#include "qt_log.h"

// Starts the windowed program and chooses its exit code. Help and version flags are answered with
// a QCoreApplication alone; otherwise a display must be configured before the GUI application is
// made. The parsed options then build the window, and Qt's event loop runs once it is shown. Qt's
// messages go to the window's own log, so the order in which these objects are made and destroyed
// matters.
Q_IMPORT_QML_PLUGIN(KelvaroPlugin)

namespace {

void NameTheApp() {
  QCoreApplication::setApplicationName("Kelvaro");
  QCoreApplication::setApplicationVersion(KELVARO_VERSION);
  QCoreApplication::setOrganizationName("Kelvaro");
  QCoreApplication::setOrganizationDomain("kelvaro.app");
}

// Call only once an application object exists: Qt needs one to work out applicationDirPath.
std::string DefaultAssets() {
  return kelvaro::Files::FindAssetsFolder(QCoreApplication::applicationDirPath().toStdString(),
                                          KELVARO_DEFAULT_ASSETS);
}

// --help and --version answer without a display.
bool AsksOnlyForText(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h" || arg == "-?" || arg == "--help-all" ||
        arg == "--version" || arg == "-v")
      return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (AsksOnlyForText(argc, argv)) {
    QCoreApplication core(argc, argv);
    NameTheApp();
    const auto command = kelvaro::ParseWindowArgs(QCoreApplication::arguments(), DefaultAssets());
    std::fputs(command.text.c_str(), command.exitCode == 0 ? stdout : stderr);
    // Options mean the parser did not take the flag as a request for text. With only a
    // QCoreApplication no window can open, so the run ends with 2.
    return command.options ? 2 : command.exitCode;
  }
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
  NameTheApp();
  QGuiApplication::setDesktopFileName("app.kelvaro.Kelvaro");
  // Must come before any QML that imports Qt Quick Controls is loaded; the style cannot be changed
  // afterwards.
  QQuickStyle::setStyle("Material");

  auto command = kelvaro::ParseWindowArgs(QGuiApplication::arguments(), DefaultAssets());
  if (!command.options) {
    std::fputs(command.text.c_str(), command.exitCode == 0 ? stdout : stderr);
    return command.exitCode;
  }
  std::string error;
  kelvaro::AppWindow window(std::move(*command.options));
  kelvaro::RouteQtMessagesTo(&window.app().log());
  // Declared after window, so destroyed before it on either return below: Qt stops writing to the
  // log while the log still exists.
  struct Unroute {
    ~Unroute() { kelvaro::RouteQtMessagesTo(nullptr); }
  } unroute;
  if (!window.Show(error)) {
    std::fprintf(stderr, "kelvaro: %s\n", error.c_str());
    return 1;
  }
  // bench/idle.sh compares with the frame every 16 ms.
  if (!qEnvironmentVariableIsSet("KELVARO_NO_IDLE_SLEEP")) window.SleepWhileIdle();
  return QGuiApplication::exec();
}
