// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/push_ntfy.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/text_catalog.h"

namespace kelvaro {

namespace {

constexpr const char* kC = "Push";

// A random (version 4) UUID.
std::string NewUuid() {
  // Two draws from the device make one 64-bit seed, the first in the upper half and the second
  // XORed into the lower. The engine then yields the 128 bits of the id as hi and lo.
  std::random_device device;
  std::mt19937_64 random((static_cast<uint64_t>(device()) << 32) ^ device());
  uint64_t hi = random();
  uint64_t lo = random();
  // The third group is the low 16 bits of hi, and its first digit must read 4. With hi ending in
  // 7788, the mask leaves 0788 and the OR makes it 4788.
  hi = (hi & ~uint64_t{0xF000}) | 0x4000;                      // version 4
  // Clears the top two bits of lo and sets them to binary 10, so the fourth group starts with 8,
  // 9, a or b.
  lo = (lo & ~(uint64_t{0xC} << 60)) | (uint64_t{0x8} << 60);  // RFC 4122 variant
  // 32 hex digits, four hyphens and the terminating zero.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48),
                static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return text;
}

// ntfy's emoji short codes whose symbols the app's text font (DejaVu Sans) draws, in their
// text forms; any other tag is shown as its word rather than as a missing glyph.
struct TagEmoji {
  const char* tag;
  const char* emoji;
};
constexpr TagEmoji kTagEmoji[] = {
    {"warning", "\u26A0"},
    {"heavy_check_mark", "\u2714"},
    {"heavy_multiplication_x", "\u2716"},
    {"ballot_box_with_check", "\u2611"},
    {"anchor", "\u2693"},
    {"zap", "\u26A1"},
    {"coffee", "\u2615"},
    {"airplane", "\u2708"},
    {"sunny", "\u2600"},
    {"cloud", "\u2601"},
    {"umbrella", "\u2614"},
    {"snowflake", "\u2744"},
    {"skull_and_crossbones", "\u2620"},
    {"radioactive", "\u2622"},
    {"recycle", "\u267B"},
    {"phone", "\u260E"},
    {"scissors", "\u2702"},
    {"pencil2", "\u270F"},
    {"email", "\u2709"},
    {"envelope", "\u2709"},
    {"arrow_up", "\u2B06"},
    {"arrow_down", "\u2B07"},
    {"arrow_left", "\u2B05"},
    {"arrow_right", "\u27A1"},
    {"heart", "\u2764"},
    {"relaxed", "\u263A"},
};

}  // namespace

// Missing keys keep the defaults of PushClientState and unknown keys are ignored, so a store with
// fewer or more fields still loads. One known key of the wrong type rejects the whole text rather
// than giving a half-read state.
std::optional<PushClientState> ReadPushClientState(const std::string& text) {
  // The last argument turns exceptions off: malformed text gives a discarded value, which is not
  // an object and so ends in nullopt on the next line.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  PushClientState s;
  // Each field as written, or absent; any other type means the file is not ours.
  auto text_ = [&](const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  auto flag = [&](const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
  };
  if (!text_("userId", s.userId) || !text_("externalId", s.externalId) ||
      !flag("permission", s.permission) || !flag("subscribed", s.subscribed) ||
      !text_("lastMessageId", s.lastMessageId))
    return std::nullopt;
  return s;
}

// The keys must match those ReadPushClientState looks up. A key renamed here alone would read back
// as absent, and its field would quietly return to its default.
std::string WritePushClientState(const PushClientState& s) {
  return nlohmann::json{{"userId", s.userId},
                        {"externalId", s.externalId},
                        {"permission", s.permission},
                        {"subscribed", s.subscribed},
                        {"lastMessageId", s.lastMessageId}}
      .dump();
}

// Empty tags are skipped before the separator is added, so they leave no double space: "warning",
// "", "disk" gives the warning sign, one space and "disk".
std::string PushTagsText(const std::vector<std::string>& tags) {
  std::string out;
  for (const std::string& tag : tags) {
    if (tag.empty()) continue;
    if (!out.empty()) out += ' ';
    auto it = std::find_if(std::begin(kTagEmoji), std::end(kTagEmoji),
                           [&](const TagEmoji& e) { return tag == e.tag; });
    out += it != std::end(kTagEmoji) ? it->emoji : tag;
  }
  return out;
}

// Members are initialised in the order the header declares them, so each panel exists before the
// widgets that take its address as their parent. The store is loaded in the body, once files_ and
// log_ are bound.
NtfyPushClient::NtfyPushClient(Loop& loop, Log& log, Http& http, Files& files,
                               const Settings& settings, UiRegistry& ui)
    : PermissionDialog(ui.Add<Panel>(kC, "PermissionDialog")),
      PermissionText(ui.Add<Text>(kC, "PermissionText", &PermissionDialog)),
      AllowBtn(ui.Add<Button>(kC, "AllowBtn", &PermissionDialog)),
      DenyBtn(ui.Add<Button>(kC, "DenyBtn", &PermissionDialog)),
      NotificationCard(ui.Add<Panel>(kC, "NotificationCard")),
      CardTitle(ui.Add<Text>(kC, "CardTitle", &NotificationCard)),
      CardMessage(ui.Add<Text>(kC, "CardMessage", &NotificationCard)),
      CardTags(ui.Add<Text>(kC, "CardTags", &NotificationCard)),
      CardPriority(ui.Add<Text>(kC, "CardPriority", &NotificationCard)),
      CardMore(ui.Add<Text>(kC, "CardMore", &NotificationCard)),
      CardOpenBtn(ui.Add<Button>(kC, "CardOpenBtn", &NotificationCard)),
      CardCloseBtn(ui.Add<Button>(kC, "CardCloseBtn", &NotificationCard)),
      SystemPermissionToggle(ui.Add<Toggle>(kC, "SystemPermissionToggle")),
      loop_(loop),
      log_(log),
      http_(http),
      files_(files),
      settings_(settings) {
  PermissionDialog.SetVisible(false);
  NotificationCard.SetVisible(false);
  PermissionText.SetText(Tr("Push", "Kelvaro would like to send you notifications"));
  AllowBtn.SetText(Tr("Push", "Allow"));
  DenyBtn.SetText(Tr("Push", "Don't allow"));
  CardOpenBtn.SetText(Tr("Push", "Open"));
  CardCloseBtn.SetText(Tr("Push", "Dismiss"));
  CardPriority.SetVisible(false);
  CardMore.SetVisible(false);
  CardTags.SetVisible(false);
  AllowBtn.OnClick([this] { AnswerPermission(true); });
  DenyBtn.OnClick([this] { AnswerPermission(false); });
  CardOpenBtn.OnClick([this] { TapNewest(); });
  // Only hides the card: the notifications stay in shown_, and the next one to be shown brings the
  // card back with the full count.
  CardCloseBtn.OnClick([this] { NotificationCard.SetVisible(false); });
  SystemPermissionToggle.OnChanged([this](bool on) { SetSystemPermission(on); });
  LoadStore();
  // Set after LoadStore to mirror the stored permission, and without notifying, since loading a
  // setting is not a change the listener should hear of.
  SystemPermissionToggle.SetIsOnWithoutNotify(state_.permission);
}

NtfyPushClient::~NtfyPushClient() {
  stream_.reset();
  loop_.Forget(this);
  if (loop_.IsInvoking(this, "Save")) SaveStore();
}

// An absent file is the normal first start and is not logged; state_ then keeps its defaults, and
// Initialize makes the user id.
void NtfyPushClient::LoadStore() {
  const std::string path = Files::Join(files_.DataFolder(), kStoreFile);
  if (!files_.Exists(path)) return;
  auto text = files_.ReadText(path);
  auto state = text ? ReadPushClientState(*text) : std::nullopt;
  if (!state) {
    // A damaged or foreign store gives a fresh state: a new install id, permission to be
    // asked again. Nothing else depends on it.
    log_.Warning("Push client store cannot be read; starting a new one: " + path);
    return;
  }
  state_ = std::move(*state);
}

void NtfyPushClient::SaveStore() {
  // This write holds the whole state, so a save still waiting from SaveStoreSoon has nothing left
  // to add.
  loop_.CancelInvoke(this, "Save");
  auto written =
      files_.WriteText(Files::Join(files_.DataFolder(), kStoreFile), WritePushClientState(state_));
  // A failed write is only logged. The state in memory stays in use, and the next save writes all
  // of it again.
  if (!written)
    LogLimited(LogLevel::Error, "Push client store cannot be written: " + written.error().message);
}

// A save already waiting is not pushed back, so a steady flow of messages cannot postpone it for
// ever. The callback writes state_ as it is when it fires, which covers changes made in between.
void NtfyPushClient::SaveStoreSoon() {
  if (!loop_.IsInvoking(this, "Save")) loop_.Invoke(this, "Save", 1, [this] { SaveStore(); });
}

void NtfyPushClient::SetLogLevel(PushLogLevel logLevel, PushLogLevel) {
  // Relies on PushLogLevel running from None to Verbose: Debug and Verbose turn on the line per
  // event in OnLine. The alert level is not used.
  verbose_ = logLevel >= PushLogLevel::Debug;
}

// Must come before Login, because Connect does nothing until initialized_ is set and the topic is
// built from appId_. It opens no stream itself, even when an external id was loaded from the
// store.
void NtfyPushClient::Initialize(const std::string& appId) {
  appId_ = appId;
  initialized_ = true;
  if (state_.userId.empty()) {
    // Made once per store and saved at once, so that later starts report the same user.
    state_.userId = NewUuid();
    SaveStore();
  }
  if (settings_.pushServer.empty()) log_.Info("Push: no push server is set; push is off");
}

std::string NtfyPushClient::Topic() const {
  // App id "demo" and external id "7" give the topic "demo-7".
  return appId_ + "-" + state_.externalId;
}

// Has three outcomes: a new id forgets the old topic's history and connects, the same id with an
// open stream only reports, and the same id without one connects again at once, keeping its place
// in the topic.
void NtfyPushClient::Login(const std::string& externalId) {
  const bool sameId = externalId == state_.externalId;
  const bool sameTopic = sameId && streamOpen_;
  if (!sameId) {
    // Another driver's topic: what was received on the last one says nothing about it, and
    // its first subscription asks for nothing older than itself.
    state_.lastMessageId.clear();
    firstOpenTime_ = 0;
    seenOrder_.clear();
  }
  state_.externalId = externalId;
  SaveStore();
  // Stays set until ReportOpen runs on an open stream, however many reconnections that takes.
  // Several log-ins before then give a single UserStateChanged.
  userStatePending_ = true;
  if (sameTopic) {
    // Already listening on this topic: the state is reported now.
    loop_.Post([this, serial = streamSerial_] {
      if (serial == streamSerial_ && streamOpen_) ReportOpen();
    });
    return;
  }
  // A log-in does not wait out the back-off: the delay returns to its first value, and the waiting
  // reconnection is cancelled so that it cannot replace the stream opened here.
  retry_ = kFirstRetrySeconds;
  loop_.CancelInvoke(this, "Reconnect");
  Connect();
}

std::string NtfyPushClient::StreamUrl() const {
  std::string base = settings_.pushServer;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // With topic "demo-7" and last message "abc", the path is "/demo-7/json?since=abc".
  std::string url = base + "/" + UrlEncode(Topic()) + "/json";
  // What was missed while no stream was open; a first subscription asks for nothing older.
  if (!state_.lastMessageId.empty())
    url += "?since=" + UrlEncode(state_.lastMessageId);
  else if (firstOpenTime_ > 0)
    url += "?since=" + std::to_string(firstOpenTime_);
  return url;
}

// Every subscription starts here, from Login or from the Reconnect timer. The old stream's state
// is cleared before the preconditions are checked, so if one fails the client is left closed with
// no retry scheduled, until the next Login.
void NtfyPushClient::Connect() {
  stream_.reset();
  // Callbacks posted for the previous stream carry the old number and drop themselves when they
  // run.
  ++streamSerial_;
  streamOpen_ = false;
  // Half a line left from the old stream would otherwise be joined to the first line of the new
  // one.
  buffer_.clear();
  // A timer started by the old stream would otherwise reset the back-off although the new stream
  // has not proved steady.
  loop_.CancelInvoke(this, "Steady");
  if (!initialized_ || settings_.pushServer.empty() || state_.externalId.empty()) return;
  stream_ = http_.OpenStream(StreamUrl(),
                             {.onData = [this](const std::string& piece) { OnData(piece); },
                              .onEnd = [this](const HttpResponse& end) { OnEnd(end); }},
                             settings_.httpLimits.streamSilentSeconds);
  // A stream that could not be started takes the same path as one that ended, so it is retried
  // with the same back-off.
  if (!stream_) {
    LogLimited(LogLevel::Warning, "Push: the subscription cannot be started");
    HttpResponse failed;
    failed.connectionError = true;
    OnEnd(failed);
  }
}

void NtfyPushClient::OnEnd(const HttpResponse& end) {
  streamOpen_ = false;
  loop_.CancelInvoke(this, "Steady");
  if (end.protocolError)
    LogLimited(LogLevel::Warning, "Push: the server refused the subscription: " + end.error);
  // The current wait is taken before it is doubled, so failures in a row wait 1, 2, 4, 8, 16, 32
  // and then 60 seconds.
  const double wait = retry_;
  retry_ = std::min(retry_ * 2, kMaxRetrySeconds);
  LogLimited(LogLevel::Info,
             "Push: reconnecting in " + std::to_string(static_cast<int>(wait)) + " s");
  // The handle is dropped on the loop, not inside the transfer's own end.
  loop_.Invoke(this, "Reconnect", wait, [this] { Connect(); });
}

void NtfyPushClient::Drop(const std::string& why) {
  LogLimited(LogLevel::Warning, "Push: the stream was dropped: " + why);
  buffer_.clear();
  // Not inside the transfer's own data callback: the handle goes on the loop.
  loop_.Post([this, serial = streamSerial_] {
    // A Login in between may already have opened another stream, which must not be closed for the
    // old one's fault.
    if (serial != streamSerial_) return;
    stream_.reset();
    HttpResponse dropped;
    dropped.connectionError = true;
    OnEnd(dropped);
  });
}

// Pieces arrive cut at any point, so the unfinished end of one is kept in buffer_ and put before
// the next.
void NtfyPushClient::OnData(const std::string& piece) {
  if (buffer_.empty() && piece.empty()) return;
  PushLines split = SplitPushLines(buffer_, piece);
  if (split.overlong) {
    Drop("a line longer than " + std::to_string(kMaxPushLine / 1024) + " KiB");
    return;
  }
  buffer_ = std::move(split.rest);
  for (const std::string& line : split.lines) OnLine(line);
}

void NtfyPushClient::OnLine(const std::string& line) {
  if (line.empty()) return;
  auto event = ReadPushEvent(line);
  if (!event) {
    LogLimited(LogLevel::Warning, "Push: an unreadable event was ignored");
    return;
  }
  // Indexed by the value of PushEvent::Kind, so the names must stay in that enum's order.
  static const char* const kKinds[] = {"open", "keepalive", "message", "other"};
  if (verbose_)
    LogLimited(LogLevel::Info, std::string("Push: event ") + kKinds[static_cast<int>(event->kind)]);
  if (event->kind == PushEvent::Kind::Open) {
    loop_.Post([this, serial = streamSerial_, time = event->time] {
      if (serial == streamSerial_) OnStreamOpen(time);
    });
  } else if (event->kind == PushEvent::Kind::Message) {
    // Also when the stream has ended since: a repeat is dropped by its id.
    loop_.Post([this, n = std::move(event->message)]() mutable { OnMessage(std::move(n)); });
  }
  // "keepalive" and anything newer: the stream is alive, nothing to do.
}

void NtfyPushClient::OnStreamOpen(int64_t serverTime) {
  if (!stream_) return;  // an open from a stream since dropped
  streamOpen_ = true;
  // Set only once per topic. If the topic opens at 1000, drops without a message and opens again
  // at 1060, a further reconnection still asks since 1000, so nothing sent in the gap is skipped.
  if (state_.lastMessageId.empty() && firstOpenTime_ == 0) firstOpenTime_ = serverTime;
  LogLimited(LogLevel::Info, "Push: subscribed to " + settings_.Redact(Topic()));
  // A server that opens and closes at once must not be asked again every second: the back-off
  // starts again only once the stream has stayed open a while.
  loop_.Invoke(this, "Steady", kSteadySeconds, [this] { retry_ = kFirstRetrySeconds; });
  ReportOpen();
}

// Called for each open and for a repeated Login on an open stream. Both parts clear their own
// condition first, so calling it again reports nothing twice.
void NtfyPushClient::ReportOpen() {
  // A subscription is made once notifications may be shown: the first open with permission.
  if (!state_.subscribed && state_.permission) {
    state_.subscribed = true;
    SaveStore();
    if (listener_) listener_->PushSubscriptionChanged(state_.permission);
  }
  if (userStatePending_) {
    userStatePending_ = false;
    if (listener_) listener_->UserStateChanged(PushUserState{state_.userId, state_.externalId});
  }
}

// Also records the id when it is new, so it must be called once per message. A message without an
// id cannot be recognised and counts as new each time.
bool NtfyPushClient::Seen(const std::string& id) {
  if (id.empty()) return false;
  if (std::find(seenOrder_.begin(), seenOrder_.end(), id) != seenOrder_.end()) return true;
  seenOrder_.push_back(id);
  // Past 512 ids the oldest is forgotten.
  if (seenOrder_.size() > kSeenIds) seenOrder_.pop_front();
  return false;
}

void NtfyPushClient::OnMessage(PushNotification n) {
  if (Seen(n.id)) {
    LogLimited(LogLevel::Info, "Push: a message received before was dropped");
    return;
  }
  // Done before the permission check, so a message that arrives while notifications are off still
  // moves the resume point and is not fetched again once they are turned on.
  if (!n.id.empty()) {
    state_.lastMessageId = n.id;
    SaveStoreSoon();
  }
  if (!state_.permission) {
    LogLimited(LogLevel::Info,
               "Push: a notification arrived while notifications are off; not shown");
    return;
  }
  if (!listener_) {
    Show(n);
    return;
  }
  PushWillDisplay event{std::move(n)};
  listener_->ForegroundWillDisplay(event);
  // Read as soon as the handler returns, so Display() has to be called inside
  // ForegroundWillDisplay; a later call has no effect.
  if (event.displayRequested) Show(event.notification);
}

void NtfyPushClient::Show(const PushNotification& n) {
  shown_.push_back(n);
  // After 25 notifications the newest 20 are kept and beyondLimit_ is 5.
  if (shown_.size() > kMaxShown) {
    shown_.pop_front();
    ++beyondLimit_;
  }
  ShowCard();
  // Opened from outside the window: the card again, with the newest shown notification.
  if (system_) system_->Show(n, [this] { ShowCard(); });
}

void NtfyPushClient::ShowCard() {
  if (shown_.empty()) {
    NotificationCard.SetVisible(false);
    return;
  }
  const PushNotification& n = shown_.back();
  // With no title the topic names it, as ntfy's own apps do.
  CardTitle.SetText(n.title.empty() ? n.topic : n.title);
  CardMessage.SetText(n.message);
  const std::string tags = PushTagsText(n.tags);
  CardTags.SetText(tags);
  CardTags.SetVisible(!tags.empty());
  CardPriority.SetText(n.priority >= 5 ? "Urgent" : "High priority");
  CardPriority.SetVisible(n.priority >= 4);
  // Everything but the one on the card: with 20 kept and 5 beyond the limit, 19 + 5 gives "+24
  // more".
  const uint64_t more = shown_.size() - 1 + beyondLimit_;
  CardMore.SetText(texts::Filled(Tr("Push", "+%1 more"), {std::to_string(more)}));
  CardMore.SetVisible(more > 0);
  NotificationCard.SetVisible(true);
}

bool NtfyPushClient::TapNewest() {
  if (shown_.empty()) return false;
  // Copied, because shown_ may be cleared or shifted before the posted callback runs. The tapped
  // notification itself stays in shown_; only the card is hidden.
  const PushNotification tapped = shown_.back();
  NotificationCard.SetVisible(false);
  loop_.Post([this, tapped] {
    // Checked when the callback runs, since Unsubscribe may have come in between.
    if (listener_) listener_->NotificationClicked(tapped);
  });
  return true;
}

void NtfyPushClient::ClearAllNotifications() {
  shown_.clear();
  beyondLimit_ = 0;
  // With the list now empty, this hides the card.
  ShowCard();
  if (system_) system_->CloseAll();
}

// Lines are matched by their full text. One logged at 0, 3 and 7 s is written at 0 and counted
// twice; the timer set at 3 s writes "(repeated 2 times)" at 13 s. If it comes again at 12 s, it
// is written then with "(and 2 more times in the last 10 s)" and the flush finds nothing to add.
void NtfyPushClient::LogLimited(LogLevel level, const std::string& text) {
  const double now = loop_.Time();
  auto it = repeats_.find(text);
  if (it != repeats_.end() && now - it->second.lastWritten < kLogRepeatSeconds) {
    ++it->second.count;
    if (!loop_.IsInvoking(this, "Repeats"))
      loop_.Invoke(this, "Repeats", kLogRepeatSeconds, [this] { FlushRepeats(); });
    return;
  }
  if (it != repeats_.end() && it->second.count > 0)
    log_.Write(it->second.level, text + " (and " + std::to_string(it->second.count) +
                                     " more times in the last " +
                                     std::to_string(static_cast<int>(kLogRepeatSeconds)) + " s)");
  else
    log_.Write(level, text);
  if (repeats_.size() > 64) repeats_.clear();  // the lines vary little; keep the table small
  repeats_[text] = Repeat{level, now, 0};
}

void NtfyPushClient::FlushRepeats() {
  for (auto& [text, repeat] : repeats_) {
    if (repeat.count == 0) continue;
    log_.Write(repeat.level, text + " (repeated " + std::to_string(repeat.count) + " times)");
    repeat.count = 0;
    // Starts a new quiet period, so the same line logged straight after the summary is counted
    // again rather than written.
    repeat.lastWritten = loop_.Time();
  }
}

// With permission already granted the future is completed at once and no dialog opens. Otherwise
// it waits for AnswerPermission, and requests made meanwhile get a future of the same promise.
Future<bool> NtfyPushClient::RequestPermission(bool) {
  Promise<bool> promise(loop_);
  Future<bool> future = promise.GetFuture();
  if (state_.permission) {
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
  Promise<bool> promise = *promptPromise_;
  // Emptied before the answer is given out, so the prompt counts as closed and a later request can
  // open a new one.
  promptPromise_.reset();
  PermissionDialog.SetVisible(false);
  // Comes before the promise is set, so that whoever waits on the answer finds Permission()
  // already true. A refusal leaves the stored permission as it was.
  if (granted) SetSystemPermission(true);
  promise.Set(granted);
  return true;
}

void NtfyPushClient::SetSystemPermission(bool on) {
  // Without notifying, because the switch's own change handler calls this method. It is set even
  // when the permission is unchanged, to keep the switch in step.
  SystemPermissionToggle.SetIsOnWithoutNotify(on);
  if (on == state_.permission) return;
  state_.permission = on;
  // The change is announced below, so marking the subscription as made keeps ReportOpen from
  // announcing it again.
  if (on && streamOpen_) state_.subscribed = true;
  SaveStore();
  if (!on) ClearAllNotifications();
  loop_.Post([this, on] {
    if (!listener_) return;
    listener_->PermissionChanged(on);
    listener_->PushSubscriptionChanged(on);
  });
}

}  // namespace kelvaro
