// SPDX-License-Identifier: GPL-3.0-or-later
// The window app: one App, drawn by the Qt Quick screens through the bridge, its loop run by
// the window's frames. The app starts once its first screen has been drawn.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "culture_names.h"
#include "desktop_dialogs.h"
#include "desktop_notifications.h"
#include "desktop_services.h"
#include "desktop_share.h"
#include "frame_driver.h"
#include "ui_bridge.h"
#include "window_capture.h"

class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;
class QTranslator;

namespace kelvaro {

class TextCatalog;

class AppWindow {
 public:
  explicit AppWindow(AppOptions options);
  ~AppWindow();
  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;

  // Loads the screens and shows the window; false, with the reason in `error`, when the
  // screens cannot be loaded.
  bool Show(std::string& error);
  // After Show: frames stop while the app has nothing due (FrameDriver::SetIdle), so an idle
  // window does not wake the processor sixty times a second.
  void SleepWhileIdle();
  // The screens' qsTr texts from the catalogues the core uses (platform/text_catalog.h): Show
  // installs them; after the language changes, this installs them again and the screens'
  // texts follow.
  void InstallTranslators();

  App& app() { return *app_; }
  UiBridge& bridge() { return *bridge_; }
  DesktopDialogs& dialogs() { return dialogs_; }
  DesktopShare& share() { return share_; }
  QQuickWindow* window() { return window_; }
  FrameDriver& frames() { return *frames_; }
  bool shown() const { return shown_; }  // the first frame has been drawn
  const DesktopExit& exit() const { return exit_; }

 private:
  // Ends the process after the first frame that shows what `conditions` lists (paths, "!"
  // for hidden, comma-separated); nothing when it is empty.
  void ExitWhenShown(const QString& conditions);

  DesktopHaptics haptics_;
  DesktopLinks links_;
  DesktopDialogs dialogs_{nullptr};
  DesktopShare share_{nullptr};
  CultureNames names_{nullptr};
  WindowCapture capture_;
  DesktopNotifications notifications_;
  DesktopExit exit_;
  std::unique_ptr<App> app_;
  std::unique_ptr<UiBridge> bridge_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  // The catalogues' bytes stay alive while a translator reads them.
  std::vector<std::shared_ptr<const TextCatalog>> catalogues_;
  std::vector<std::unique_ptr<QTranslator>> translators_;
  std::unique_ptr<QQmlComponent> preload_;
  QQuickWindow* window_ = nullptr;
  std::unique_ptr<FrameDriver> frames_;
  QMetaObject::Connection first_frame_;
  bool shown_ = false;
  std::atomic<bool> drawn_wanted_{false};
};

}  // namespace kelvaro
