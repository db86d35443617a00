// SPDX-License-Identifier: GPL-3.0-or-later
// The push client on an ntfy server: one long-lived JSON-stream subscription to
// "{pushServer}/{appId}-{external id}/json" on the shared libcurl loop, reconnecting after
// 1 s, doubling to 60 s, while the stream is down; the wait starts again from 1 s only once a
// stream has stayed open kSteadySeconds. A reconnection asks for what it missed with
// "since=<id of the last message received>" (or the time the first stream opened, before any
// message), and a message whose id was seen already is dropped. It stands in for the phone's
// push service:
// the permission prompt is an in-window dialog, the system setting a switch, and a
// notification shown while the app is open a card at the top of the window.
//
// Events, as this client settles them: "user state changed" after a log-in, once the stream
// of the new topic is open; "push subscription changed" when this install's subscription is
// first made (the first open stream while permission is granted) and whenever the permission
// turns it on or off, telling which; "clear all" removes the shown
// notifications. Notifications that arrive while permission is off are dropped. At most
// kMaxShown notifications are kept shown (the newest), the older ones counted.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/push.h"
#include "platform/push_stream.h"
#include "platform/settings.h"
#include "platform/ui.h"

namespace kelvaro {

// What the client keeps between starts, in "push-client.json".
struct PushClientState {
  std::string userId;
  std::string externalId;
  bool permission = false;
  bool subscribed = false;
  std::string lastMessageId;  // the newest message received on externalId's topic
};

// The stored text read back; nothing when it is not what WriteState wrote (any field of the
// wrong type included), so that a damaged file gives a fresh state, never a failed start.
std::optional<PushClientState> ReadPushClientState(const std::string& text);
std::string WritePushClientState(const PushClientState& state);

// A notification's tags for the card: each known emoji short code as its emoji, any other tag
// as its word, separated by spaces.
std::string PushTagsText(const std::vector<std::string>& tags);

class NtfyPushClient final : public PushClient {
 public:
  static constexpr double kFirstRetrySeconds = 1;
  static constexpr double kMaxRetrySeconds = 60;
  // A stream that stays open this long starts the back-off again.
  static constexpr double kSteadySeconds = 30;
  static constexpr size_t kMaxShown = 20;
  // Message ids remembered to drop repeats with.
  static constexpr size_t kSeenIds = 512;
  // A repeated log line is written once per this many seconds, with a count of the rest.
  static constexpr double kLogRepeatSeconds = 10;
  static constexpr const char* kStoreFile = "push-client.json";

  NtfyPushClient(Loop& loop, Log& log, Http& http, Files& files, const Settings& settings,
                 UiRegistry& ui);
  ~NtfyPushClient() override;

  // --- The app's operations ---------------------------------------------------------------
  void SetLogLevel(PushLogLevel logLevel, PushLogLevel alertLevel) override;
  void Initialize(const std::string& appId) override;
  void SetConsentRequired(bool required) override { consentRequired_ = required; }
  void Subscribe(PushListener& listener) override { listener_ = &listener; }
  void Unsubscribe() override { listener_ = nullptr; }
  std::string CurrentUserId() const override { return state_.userId; }
  std::string CurrentExternalId() const override { return state_.externalId; }
  Future<bool> RequestPermission(bool fallbackToSettings) override;
  void ClearAllNotifications() override;
  void Login(const std::string& externalId) override;

  // --- The device's side: the window and the headless driver ------------------------------
  // The desktop's notification service, when the window has one (nullptr: none).
  void SetSystemNotifications(SystemNotifications* system) { system_ = system; }
  bool PermissionPromptOpen() const { return promptPromise_.has_value(); }
  // The prompt's Allow / Don't allow; false when no prompt is open.
  bool AnswerPermission(bool granted);
  bool Permission() const { return state_.permission; }
  // The system setting for this app's notifications.
  void SetSystemPermission(bool on);
  // The newest shown notifications, oldest first; the ones shown before them are counted.
  const std::deque<PushNotification>& Shown() const { return shown_; }
  uint64_t ShownBeyondLimit() const { return beyondLimit_; }
  // Taps the newest shown notification; false when none is shown.
  bool TapNewest();
  bool StreamOpen() const { return streamOpen_; }
  // The wait before the next reconnection.
  double RetrySeconds() const { return retry_; }
  std::string Topic() const;
  const std::string& LastMessageId() const { return state_.lastMessageId; }

  Panel& PermissionDialog;
  Text& PermissionText;
  Button& AllowBtn;
  Button& DenyBtn;
  Panel& NotificationCard;
  Text& CardTitle;
  Text& CardMessage;
  Text& CardTags;
  Text& CardPriority;  // shown for priority 4 and 5
  Text& CardMore;      // how many more are shown than the card holds
  Button& CardOpenBtn;
  Button& CardCloseBtn;
  Toggle& SystemPermissionToggle;

 private:
  void LoadStore();
  void SaveStore();
  // Saves within a second: a burst of messages writes the last id once.
  void SaveStoreSoon();
  void Connect();
  std::string StreamUrl() const;
  void OnData(const std::string& piece);
  void OnLine(const std::string& line);
  void OnEnd(const HttpResponse& end);
  void Drop(const std::string& why);
  void OnStreamOpen(int64_t serverTime);
  // The open stream's events: the first subscription, a pending user state.
  void ReportOpen();
  void OnMessage(PushNotification n);
  bool Seen(const std::string& id);
  void Show(const PushNotification& n);
  void ShowCard();
  // Writes `text`, or counts it when the same line was written within kLogRepeatSeconds.
  void LogLimited(LogLevel level, const std::string& text);
  void FlushRepeats();

  Loop& loop_;
  Log& log_;
  Http& http_;
  Files& files_;
  const Settings& settings_;
  PushListener* listener_ = nullptr;
  SystemNotifications* system_ = nullptr;

  bool initialized_ = false;
  bool consentRequired_ = false;
  bool verbose_ = false;
  std::string appId_;
  PushClientState state_;
  bool userStatePending_ = false;

  std::unique_ptr<HttpStream> stream_;
  uint64_t streamSerial_ = 0;  // which stream the posted events came from
  bool streamOpen_ = false;
  std::string buffer_;
  double retry_ = kFirstRetrySeconds;
  int64_t firstOpenTime_ = 0;  // the server's time at the topic's first open, before any message

  std::deque<std::string> seenOrder_;
  std::optional<Promise<bool>> promptPromise_;
  std::deque<PushNotification> shown_;
  uint64_t beyondLimit_ = 0;

  struct Repeat {
    LogLevel level;
    double lastWritten;
    uint64_t count;
  };
  std::map<std::string, Repeat> repeats_;
};

}  // namespace kelvaro
