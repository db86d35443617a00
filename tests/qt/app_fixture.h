// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window app against the stand-in back ends on loopback, driven as a person would:
// keys typed into the screens' fields and taps on their buttons.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

#include "app_window.h"
#include "support/devserver.h"
#include "support/test_support.h"

class QQuickItem;

namespace kelvaro::test {

// The app-review account, which the stand-in back end knows beside its sample drivers.
constexpr const char* kReviewChatId = "3185207964";
constexpr const char* kReviewPin = "860391";

// Takes the place of the desktop's handlers for web links and for files and folders (the
// file manager) while it lives.
class LinkCatcher : public QObject {
  Q_OBJECT

 public:
  LinkCatcher();
  ~LinkCatcher() override;
  QStringList opened;

 public slots:
  void open(const QUrl& url) { opened.push_back(url.toString()); }
};

class RunningApp {
 public:
  // A fresh data folder, or the one given (to start the app again on what it left); the texts
  // in `language`.
  explicit RunningApp(const std::string& dataFolder = "", Language language = Language::English);
  ~RunningApp();

  AppWindow& window() { return *window_; }
  App& app() { return window_->app(); }
  DevServer& server() { return *server_; }

  // Processes events (and so frames) until `done` holds; false when it does not in time.
  bool RunUntil(const std::function<bool()>& done, int ms = 15000);
  // Lets the window draw a few frames and its animations settle.
  void Settle(int ms = 600);

  // The screen item bound to an element path.
  QQuickItem* Item(const QString& path) const;
  // Whether the item is on screen: it and every item above it visible, with some opacity.
  bool Shown(const QString& path) const;
  // Focuses the field, types the text key by key and presses Enter (unless `enter` is false).
  void Type(const QString& path, const QString& text, bool enter = true);
  // A left click in the middle of the item.
  void Tap(const QString& path);
  // Waits until the item stands still on screen (its panel's transitions are over), so that a
  // tap lands where it is drawn; a failure of the test when it does not.
  void WaitStill(const QString& path);
  // The text the screen shows for an element.
  QString TextOf(const QString& path) const;

  // Signs in through the app-review path and waits until the driver record has been loaded.
  ::testing::AssertionResult SignInForReview();

 private:
  std::unique_ptr<TempDir> data_;
  std::unique_ptr<DevServer> server_;
  std::unique_ptr<AppWindow> window_;
};

}  // namespace kelvaro::test
