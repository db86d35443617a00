// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop form of the system notifications: the freedesktop notification service on the
// session bus (org.freedesktop.Notifications), used while the window is not the active one.
// Its default action (a click on the notification) raises the window and opens the app's
// card, as a tap on the card does. Without a session bus or a notification daemon it does
// nothing and says so once in the log.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>

#include "platform/log.h"
#include "platform/push.h"

class QWindow;

namespace kelvaro {

class DesktopNotifications final : public QObject, public SystemNotifications {
  Q_OBJECT

 public:
  DesktopNotifications();
  ~DesktopNotifications() override;

  void AttachLog(Log* log) { log_ = log; }
  // The window raised by a notification's default action; shown only while it is not active.
  void AttachWindow(QWindow* window) { window_ = window; }
  // For tests: shown also while the window is active.
  void SetAlways(bool always) { always_ = always; }

  void Show(const PushNotification& notification, std::function<void()> activated) override;
  void CloseAll() override;

  // The ids the service gave the notifications still open.
  size_t OpenCount() const { return open_.size(); }

 private slots:
  void OnActionInvoked(uint id, const QString& actionKey);
  void OnClosed(uint id, uint reason);

 private:
  void Unavailable(const QString& why);

  Log* log_ = nullptr;
  QWindow* window_ = nullptr;
  bool always_ = false;
  bool warned_ = false;
  bool connected_ = false;
  std::map<uint, std::function<void()>> open_;
};

}  // namespace kelvaro
