// The push-notification service client: the operations the app calls, with every event
// delivered on the UI loop. The desktop and the headless driver use the ntfy form
// (push_ntfy.h); tests may give their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/loop.h"

namespace kelvaro {

struct PushNotification {
  std::string id;
  int64_t time = 0;  // seconds since 1970, as the service stamped it
  std::string title;
  std::string message;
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

class PushClient {
 public:
  virtual ~PushClient() = default;

  virtual void SetLogLevel(PushLogLevel logLevel, PushLogLevel alertLevel) = 0;
  virtual void Initialize(const std::string& appId) = 0;
  virtual void SetupDefaultLiveActivity() = 0;
  virtual void SetConsentRequired(bool required) = 0;

  virtual void OnNotificationClicked(std::function<void(const PushNotification&)> handler) = 0;
  virtual void OnForegroundWillDisplay(std::function<void(PushWillDisplay&)> handler) = 0;
  virtual void OnPermissionChanged(std::function<void(bool granted)> handler) = 0;
  virtual void OnInAppWillDisplay(std::function<void()> handler) = 0;
  virtual void OnInAppDidDisplay(std::function<void()> handler) = 0;
  virtual void OnInAppWillDismiss(std::function<void()> handler) = 0;
  virtual void OnInAppDidDismiss(std::function<void()> handler) = 0;
  virtual void OnInAppClicked(std::function<void()> handler) = 0;
  // `optedIn`: whether the subscription now delivers notifications.
  virtual void OnPushSubscriptionChanged(std::function<void(bool optedIn)> handler) = 0;
  virtual void OnUserStateChanged(std::function<void(const PushUserState&)> handler) = 0;

  virtual std::string CurrentUserId() const = 0;
  virtual std::string CurrentExternalId() const = 0;
  // Completes later with whether the user granted notifications.
  virtual Future<bool> RequestPermission(bool fallbackToSettings) = 0;
  // Removes this app's shown notifications.
  virtual void ClearAllNotifications() = 0;
  virtual void Login(const std::string& externalId) = 0;
  virtual void RemoveForegroundWillDisplay() = 0;
};

}  // namespace kelvaro
