// The push client on an ntfy server: one long-lived JSON-stream subscription to
// "{pushServer}/{appId}-{external id}/json" on the shared libcurl loop, reconnecting after
// 1 s, doubling to 60 s, while the stream is down. It stands in for the phone's push service:
// the permission prompt is an in-window dialog, the system setting a switch, and a
// notification shown while the app is open a card at the top of the window.
//
// Events, as this client settles them: "user state changed" after a log-in, once the stream
// of the new topic is open; "push subscription changed" when this install's subscription is
// first made (the first open stream while permission is granted) and whenever the permission
// turns it on or off, telling which; "clear all" removes the shown
// notifications. Notifications that arrive while permission is off are dropped.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/push.h"
#include "platform/settings.h"
#include "platform/ui.h"

namespace kelvaro {

class NtfyPushClient final : public PushClient {
 public:
  static constexpr double kFirstRetrySeconds = 1;
  static constexpr double kMaxRetrySeconds = 60;
  // ntfy sends a keepalive every 45 s by default; a stream silent this long is dropped.
  static constexpr double kStaleSeconds = 120;
  static constexpr const char* kStoreFile = "push-client.json";

  NtfyPushClient(Loop& loop, Log& log, Http& http, Files& files, const Settings& settings,
                 UiRegistry& ui);
  ~NtfyPushClient() override;

  // --- The app's operations ---------------------------------------------------------------
  void SetLogLevel(PushLogLevel logLevel, PushLogLevel alertLevel) override;
  void Initialize(const std::string& appId) override;
  void SetupDefaultLiveActivity() override {}  // no live activities on this platform
  void SetConsentRequired(bool required) override { consentRequired_ = required; }
  void OnNotificationClicked(std::function<void(const PushNotification&)> handler) override {
    clicked_ = std::move(handler);
  }
  void OnForegroundWillDisplay(std::function<void(PushWillDisplay&)> handler) override {
    foreground_ = std::move(handler);
  }
  void OnPermissionChanged(std::function<void(bool)> handler) override {
    permissionChanged_ = std::move(handler);
  }
  // In-app messages are never sent over ntfy; their handlers are kept and never called.
  void OnInAppWillDisplay(std::function<void()> handler) override {
    inApp_[0] = std::move(handler);
  }
  void OnInAppDidDisplay(std::function<void()> handler) override { inApp_[1] = std::move(handler); }
  void OnInAppWillDismiss(std::function<void()> handler) override {
    inApp_[2] = std::move(handler);
  }
  void OnInAppDidDismiss(std::function<void()> handler) override { inApp_[3] = std::move(handler); }
  void OnInAppClicked(std::function<void()> handler) override { inApp_[4] = std::move(handler); }
  void OnPushSubscriptionChanged(std::function<void(bool optedIn)> handler) override {
    subscriptionChanged_ = std::move(handler);
  }
  void OnUserStateChanged(std::function<void(const PushUserState&)> handler) override {
    userStateChanged_ = std::move(handler);
  }
  std::string CurrentUserId() const override { return userId_; }
  std::string CurrentExternalId() const override { return externalId_; }
  Future<bool> RequestPermission(bool fallbackToSettings) override;
  void ClearAllNotifications() override;
  void Login(const std::string& externalId) override;
  void RemoveForegroundWillDisplay() override { foreground_ = nullptr; }

  // --- The device's side: the window and the headless driver ------------------------------
  bool PermissionPromptOpen() const { return promptPromise_.has_value(); }
  // The prompt's Allow / Don't allow; false when no prompt is open.
  bool AnswerPermission(bool granted);
  bool Permission() const { return permission_; }
  // The system setting for this app's notifications.
  void SetSystemPermission(bool on);
  const std::vector<PushNotification>& Shown() const { return shown_; }
  // Taps the newest shown notification; false when none is shown.
  bool TapNewest();
  bool StreamOpen() const { return streamOpen_; }
  // The wait before the next reconnection.
  double RetrySeconds() const { return retry_; }
  std::string Topic() const;

  Panel& PermissionDialog;
  Text& PermissionText;
  Button& AllowBtn;
  Button& DenyBtn;
  Panel& NotificationCard;
  Text& CardTitle;
  Text& CardMessage;
  Button& CardOpenBtn;
  Button& CardCloseBtn;
  Toggle& SystemPermissionToggle;

 private:
  void LoadStore();
  void SaveStore();
  void Connect();
  void OnData(const std::string& piece);
  void OnLine(const std::string& line);
  void OnEnd(const HttpResponse& end);
  void OnOpen();
  void OnMessage(PushNotification n);
  void Show(const PushNotification& n);
  void ShowCard();

  Loop& loop_;
  Log& log_;
  Http& http_;
  Files& files_;
  const Settings& settings_;

  bool initialized_ = false;
  bool consentRequired_ = false;
  bool verbose_ = false;
  std::string appId_;
  std::string userId_;
  std::string externalId_;
  bool permission_ = false;
  bool subscribed_ = false;  // this install's subscription was made once
  bool userStatePending_ = false;

  std::unique_ptr<HttpStream> stream_;
  bool streamOpen_ = false;
  std::string buffer_;
  double retry_ = kFirstRetrySeconds;

  std::optional<Promise<bool>> promptPromise_;
  std::vector<PushNotification> shown_;

  std::function<void(const PushNotification&)> clicked_;
  std::function<void(PushWillDisplay&)> foreground_;
  std::function<void(bool)> permissionChanged_;
  std::function<void()> inApp_[5];
  std::function<void(bool)> subscriptionChanged_;
  std::function<void(const PushUserState&)> userStateChanged_;
};

}  // namespace kelvaro
