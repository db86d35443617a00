// SPDX-License-Identifier: GPL-3.0-or-later
// The push-notification service client: the operations the app calls, with every event
// delivered on the UI loop. The desktop and the headless driver use the ntfy form
// (push_ntfy.h); tests may give their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/loop.h"

namespace kelvaro {

// A message keeps at most this many tags.
inline constexpr size_t kMaxPushTags = 16;

struct PushNotification {
  std::string id;
  int64_t time = 0;  // seconds since 1970, as the service stamped it
  std::string topic;
  std::string title;  // may be empty: the topic stands in for it where one is shown
  std::string message;
  int priority = 3;  // 1 (min) to 5 (max); 3 is the default
  std::vector<std::string> tags;
  std::string click;  // an address to open when the notification is tapped, or empty
};

// The notification about to be shown while the app is open: it is shown only when a handler
// calls Display().
struct PushWillDisplay {
  PushNotification notification;
  bool displayRequested = false;
  void Display() { displayRequested = true; }
};

struct PushUserState {
  std::string userId;      // the service's id of this install's user
  std::string externalId;  // the id the app logged in with, empty before any log-in
};

enum class PushLogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };

// Who the client's events go to; each is delivered on the UI loop.
class PushListener {
 public:
  virtual ~PushListener() = default;
  virtual void NotificationClicked(const PushNotification& notification) = 0;
  // Shown only when the listener calls Display().
  virtual void ForegroundWillDisplay(PushWillDisplay& event) = 0;
  virtual void PermissionChanged(bool granted) = 0;
  // `optedIn`: whether the subscription now delivers notifications.
  virtual void PushSubscriptionChanged(bool optedIn) = 0;
  virtual void UserStateChanged(const PushUserState& state) = 0;
};

// Where a notification is shown outside the app's own window (a desktop's notification
// service, a phone's tray); the window's card shows it too.
class SystemNotifications {
 public:
  virtual ~SystemNotifications() = default;
  // `activated` runs on the UI loop when the driver opens this notification from outside.
  virtual void Show(const PushNotification& notification, std::function<void()> activated) = 0;
  virtual void CloseAll() = 0;
};

class PushClient {
 public:
  virtual ~PushClient() = default;

  virtual void SetLogLevel(PushLogLevel logLevel, PushLogLevel alertLevel) = 0;
  virtual void Initialize(const std::string& appId) = 0;
  virtual void SetConsentRequired(bool required) = 0;

  // Events go to `listener` from now on, until Unsubscribe.
  virtual void Subscribe(PushListener& listener) = 0;
  virtual std::string CurrentUserId() const = 0;
  virtual std::string CurrentExternalId() const = 0;
  // Completes later with whether the user granted notifications.
  virtual Future<bool> RequestPermission(bool fallbackToSettings) = 0;
  // Removes this app's shown notifications.
  virtual void ClearAllNotifications() = 0;
  virtual void Login(const std::string& externalId) = 0;
  // No more events: the listener is going.
  virtual void Unsubscribe() = 0;
};

}  // namespace kelvaro
