// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window app against the stand-in back ends on loopback, driven as a person would:
// keys typed into the screens' fields and taps on their buttons.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QObject>
#include <QRectF>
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
  // Processes events until the app's loop has run `n` more frames (at once when its window
  // sleeps while idle).
  void RunFrames(int n);
  // Waits until the screens stand still: no transition, Behavior or panel animation running
  // (endless ones, a spinner or a blink, aside), no list moving, no panel waiting for the model
  // to hide it after its closing transition, nothing of the app's waiting for the next frame
  // (a tween, a posted result, work out on a worker); then two frames more, so what was last
  // changed has been drawn. A failure of the test when they do not stand still in time.
  void Settle();
  // There is no fixed wait: a test waits for what it checks (RunUntil) or for rest (Settle).
  void Settle(int ms) = delete;
  // The same while the app works on over frames (a backup's progress): the screens' own
  // motion only.
  void SettleScreens();
  // Asks the window for a frame and waits until it has been drawn (at once when hidden).
  void DrawFrame();
  // Whether the screens stand still now, as Settle waits for; what moves when they do not.
  bool Still(bool screensOnly = false) const;
  QString WhatMoves(bool screensOnly = false) const;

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
  void SettleFor(bool screensOnly);
  // Where every shown item is on the window.
  QList<QRectF> Layout() const;

  std::unique_ptr<TempDir> data_;
  std::unique_ptr<DevServer> server_;
  std::unique_ptr<AppWindow> window_;
};

// A banner (the one after sign-in, a failure's) lies over the top of the page; its close
// control dismisses it without waiting out its time.
::testing::AssertionResult DismissBanner(RunningApp& run);

}  // namespace kelvaro::test
