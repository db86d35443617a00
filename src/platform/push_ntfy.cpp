/*
 * Keeps one streaming HTTP subscription for the logged-in topic and turns its newline-delimited
 * JSON into handler calls and an in-window card. Received pieces go from OnData to OnLine, which
 * posts OnOpen or OnMessage to the loop, so the app's handlers run outside the transfer's own
 * callback. Login starts the stream, and OnEnd schedules Connect again after a growing wait.
 * Initialize has to run before Login, since Connect does nothing until then and Initialize itself
 * opens no stream. Ids, permission and the subscription flag are saved when they change and read
 * back by the constructor.
 */
#include "platform/push_ntfy.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

namespace kelvaro {

namespace {

constexpr const char* kC = "Push";

// A random (version 4) UUID.
std::string NewUuid() {
  std::random_device device;
  std::mt19937_64 random((static_cast<uint64_t>(device()) << 32) ^ device());
  uint64_t hi = random();
  uint64_t lo = random();
  // The third group of the text is the low 16 bits of hi, so its first digit becomes 4; the top
  // two bits of lo become 10, so the fourth group starts with 8, 9, a or b.
  hi = (hi & ~uint64_t{0xF000}) | 0x4000;                      // version 4
  lo = (lo & ~(uint64_t{0xC} << 60)) | (uint64_t{0x8} << 60);  // RFC 4122 variant
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48),
                static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return text;
}

// A missing field and one that is not a string both read as empty, so a malformed event or store
// does not throw here.
std::string TextField(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

NtfyPushClient::NtfyPushClient(Loop& loop, Log& log, Http& http, Files& files,
                               const Settings& settings, UiRegistry& ui)
    : PermissionDialog(ui.Add<Panel>(kC, "PermissionDialog")),
      PermissionText(ui.Add<Text>(kC, "PermissionText", &PermissionDialog)),
      AllowBtn(ui.Add<Button>(kC, "AllowBtn", &PermissionDialog)),
      DenyBtn(ui.Add<Button>(kC, "DenyBtn", &PermissionDialog)),
      NotificationCard(ui.Add<Panel>(kC, "NotificationCard")),
      CardTitle(ui.Add<Text>(kC, "CardTitle", &NotificationCard)),
      CardMessage(ui.Add<Text>(kC, "CardMessage", &NotificationCard)),
      CardOpenBtn(ui.Add<Button>(kC, "CardOpenBtn", &NotificationCard)),
      CardCloseBtn(ui.Add<Button>(kC, "CardCloseBtn", &NotificationCard)),
      SystemPermissionToggle(ui.Add<Toggle>(kC, "SystemPermissionToggle")),
      loop_(loop),
      log_(log),
      http_(http),
      files_(files),
      settings_(settings) {
  // Both panels start hidden; RequestPermission and ShowCard bring them up.
  PermissionDialog.SetVisible(false);
  NotificationCard.SetVisible(false);
  PermissionText.SetText("Kelvaro would like to send you notifications");
  AllowBtn.SetText("Allow");
  DenyBtn.SetText("Don't allow");
  CardOpenBtn.SetText("Open");
  CardCloseBtn.SetText("Dismiss");
  AllowBtn.OnClick([this] { AnswerPermission(true); });
  DenyBtn.OnClick([this] { AnswerPermission(false); });
  CardOpenBtn.OnClick([this] { TapNewest(); });
  CardCloseBtn.OnClick([this] { NotificationCard.SetVisible(false); });
  SystemPermissionToggle.OnChanged([this](bool on) { SetSystemPermission(on); });
  // The store is read before the switch is set, so the switch starts at the saved permission.
  LoadStore();
  SystemPermissionToggle.SetIsOnWithoutNotify(permission_);
}

NtfyPushClient::~NtfyPushClient() {
  // The stream goes first because its end callback schedules Reconnect under this owner; in the
  // reverse order one could be scheduled after Forget.
  stream_.reset();
  loop_.Forget(this);
}

void NtfyPushClient::LoadStore() {
  const std::string path = Files::Join(files_.DataFolder(), kStoreFile);
  if (!files_.Exists(path)) return;
  std::string error;
  auto text = files_.ReadText(path, &error);
  nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!j.is_object()) {
    // A damaged store gives a new install id; nothing else depends on it.
    log_.Warning("Push client store cannot be read; starting a new one: " + path);
    return;
  }
  userId_ = TextField(j, "userId");
  externalId_ = TextField(j, "externalId");
  permission_ = j.value("permission", false);
  subscribed_ = j.value("subscribed", false);
}

void NtfyPushClient::SaveStore() {
  const nlohmann::json j = {{"userId", userId_},
                            {"externalId", externalId_},
                            {"permission", permission_},
                            {"subscribed", subscribed_}};
  auto written = files_.WriteText(Files::Join(files_.DataFolder(), kStoreFile), j.dump());
  if (!written.ok) log_.Error("Push client store cannot be written: " + written.error);
}

void NtfyPushClient::SetLogLevel(PushLogLevel logLevel, PushLogLevel) {
  // The levels run from None up to Verbose, so Debug and Verbose turn event logging on while Info
  // leaves it off.
  verbose_ = logLevel >= PushLogLevel::Debug;
}

void NtfyPushClient::Initialize(const std::string& appId) {
  appId_ = appId;
  initialized_ = true;
  // The id is made once and saved at once, so later runs find it in the store and keep it.
  if (userId_.empty()) {
    userId_ = NewUuid();
    SaveStore();
  }
  if (settings_.pushServer.empty()) log_.Info("Push: no push server is set; push is off");
}

std::string NtfyPushClient::Topic() const {
  return appId_ + "-" + externalId_;
}

void NtfyPushClient::Login(const std::string& externalId) {
  // Must be worked out before externalId_ is overwritten below, or every log-in on an open stream
  // would look like the same topic.
  const bool sameTopic = externalId == externalId_ && streamOpen_;
  externalId_ = externalId;
  SaveStore();
  userStatePending_ = true;
  if (sameTopic) {
    // Already listening on this topic: the state is reported now.
    loop_.Post([this] { OnOpen(); });
    return;
  }
  // A log-in starts afresh: the wait returns to its first value and a pending reconnection is
  // cancelled, which would otherwise drop and reopen the stream made here.
  retry_ = kFirstRetrySeconds;
  loop_.CancelInvoke(this, "Reconnect");
  Connect();
}

void NtfyPushClient::Connect() {
  stream_.reset();
  streamOpen_ = false;
  // A partial line from the old stream must not be joined to the first line of the new one.
  buffer_.clear();
  if (!initialized_ || settings_.pushServer.empty() || externalId_.empty()) return;
  std::string base = settings_.pushServer;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // The topic is encoded as a whole, so a slash or space in the external id stays inside one path
  // segment.
  const std::string url = base + "/" + UrlEncode(Topic()) + "/json";
  stream_ = http_.OpenStream(url,
                             {.onData = [this](const std::string& piece) { OnData(piece); },
                              .onEnd = [this](const HttpResponse& end) { OnEnd(end); }},
                             kStaleSeconds);
  // A stream that could not be started brings no callback, so the end is reported by hand to reach
  // the same retry path.
  if (!stream_) {
    log_.Warning("Push: the subscription cannot be started");
    HttpResponse failed;
    failed.connectionError = true;
    OnEnd(failed);
  }
}

void NtfyPushClient::OnEnd(const HttpResponse& end) {
  streamOpen_ = false;
  if (end.protocolError) log_.Warning("Push: the server refused the subscription: " + end.error);
  // The current wait is used before it is doubled, giving 1, 2, 4, 8, 16, 32 and then 60 seconds,
  // as 64 is capped. OnOpen and a log-in to another topic set it back to 1.
  const double wait = retry_;
  retry_ = std::min(retry_ * 2, kMaxRetrySeconds);
  log_.Info("Push: reconnecting in " + std::to_string(static_cast<int>(wait)) + " s");
  // The handle is dropped on the loop, not inside the transfer's own end.
  loop_.Invoke(this, "Reconnect", wait, [this] { Connect(); });
}

void NtfyPushClient::OnData(const std::string& piece) {
  // Pieces may split a line anywhere. With "ab\ncd" buffered, OnLine gets "ab", start becomes 3,
  // and "cd" stays for the next piece.
  buffer_ += piece;
  size_t start = 0;
  for (size_t nl; (nl = buffer_.find('\n', start)) != std::string::npos; start = nl + 1)
    OnLine(buffer_.substr(start, nl - start));
  buffer_.erase(0, start);
  // One event is small; a line without an end is not let grow without bound.
  if (buffer_.size() > (size_t{1} << 20)) buffer_.clear();
}

void NtfyPushClient::OnLine(const std::string& line) {
  if (line.empty() || line == "\r") return;
  // Parsing without exceptions gives a discarded value on bad input, which the object check below
  // also catches.
  const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (!j.is_object()) {
    log_.Warning("Push: an unreadable event was ignored");
    return;
  }
  const std::string event = TextField(j, "event");
  if (verbose_) log_.Info("Push: event " + event);
  if (event == "open") {
    loop_.Post([this] { OnOpen(); });
  } else if (event == "message") {
    PushNotification n;
    n.id = TextField(j, "id");
    // A time that is absent or not an integer leaves the field at 0.
    if (auto t = j.find("time"); t != j.end() && t->is_number_integer()) n.time = t->get<int64_t>();
    n.title = TextField(j, "title");
    n.message = TextField(j, "message");
    loop_.Post([this, n = std::move(n)]() mutable { OnMessage(std::move(n)); });
  }
  // "keepalive" and anything newer: the stream is alive, nothing to do.
}

void NtfyPushClient::OnOpen() {
  if (!stream_) return;  // an open from a stream since dropped
  streamOpen_ = true;
  retry_ = kFirstRetrySeconds;
  log_.Info("Push: subscribed to " + settings_.Redact(Topic()));
  // A subscription is made once notifications may be shown: the first open with permission.
  if (!subscribed_ && permission_) {
    subscribed_ = true;
    SaveStore();
    if (subscriptionChanged_) subscriptionChanged_(permission_);
  }
  // Only a log-in sets this flag, so a plain reconnection does not report the user state again.
  if (userStatePending_) {
    userStatePending_ = false;
    if (userStateChanged_) userStateChanged_(PushUserState{userId_, externalId_});
  }
}

void NtfyPushClient::OnMessage(PushNotification n) {
  if (!permission_) {
    log_.Info("Push: a notification arrived while notifications are off; not shown");
    return;
  }
  if (!foreground_) {
    Show(n);
    return;
  }
  // The handler has to call Display() before it returns, because the request is read right after
  // the call and the event is gone when this method ends.
  PushWillDisplay event{std::move(n)};
  foreground_(event);
  if (event.displayRequested) Show(event.notification);
}

void NtfyPushClient::Show(const PushNotification& n) {
  shown_.push_back(n);
  ShowCard();
}

void NtfyPushClient::ShowCard() {
  if (shown_.empty()) {
    NotificationCard.SetVisible(false);
    return;
  }
  // The newest notification is at the back, and the card shows just that one.
  CardTitle.SetText(shown_.back().title);
  CardMessage.SetText(shown_.back().message);
  NotificationCard.SetVisible(true);
}

bool NtfyPushClient::TapNewest() {
  if (shown_.empty()) return false;
  // A copy is posted, so clearing the list before the task runs does not affect what the handler
  // receives. The entry itself stays in shown_ until ClearAllNotifications.
  const PushNotification tapped = shown_.back();
  NotificationCard.SetVisible(false);
  loop_.Post([this, tapped] {
    if (clicked_) clicked_(tapped);
  });
  return true;
}

void NtfyPushClient::ClearAllNotifications() {
  shown_.clear();
  ShowCard();
}

Future<bool> NtfyPushClient::RequestPermission(bool) {
  Promise<bool> promise(loop_);
  Future<bool> future = promise.GetFuture();
  // With permission already granted, the future is completed without showing the dialog.
  if (permission_) {
    promise.Set(true);
    return future;
  }
  if (promptPromise_) return promptPromise_->GetFuture();  // one prompt at a time
  promptPromise_ = promise;
  PermissionDialog.SetVisible(true);
  return future;
}

bool NtfyPushClient::AnswerPermission(bool granted) {
  if (!promptPromise_) return false;
  // The promise is taken out and the prompt closed before it is completed, so a caller reacting to
  // the answer can already ask again.
  Promise<bool> promise = *promptPromise_;
  promptPromise_.reset();
  PermissionDialog.SetVisible(false);
  // Permission changes before the promise is completed, so whoever waits on it finds Permission()
  // already true. A refusal just closes the prompt and leaves the permission as it was.
  if (granted) SetSystemPermission(true);
  promise.Set(granted);
  return true;
}

void NtfyPushClient::SetSystemPermission(bool on) {
  // The switch is set even when the permission stays the same, and silently, so that its own
  // change handler does not call back into this method.
  SystemPermissionToggle.SetIsOnWithoutNotify(on);
  if (on == permission_) return;
  permission_ = on;
  // An already open stream brings no further open event to settle the subscription, so it is
  // marked as made here, before the save.
  if (on && streamOpen_) subscribed_ = true;
  SaveStore();
  if (!on) ClearAllNotifications();
  loop_.Post([this, on] {
    if (permissionChanged_) permissionChanged_(on);
    if (subscriptionChanged_) subscriptionChanged_(on);
  });
}

}  // namespace kelvaro
