// SPDX-License-Identifier: GPL-3.0-or-later
#include "push.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "routes.h"

namespace devserver {

using json = nlohmann::json;

namespace {

long long Now() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// ntfy's topic names.
constexpr const char* kTopic = "/([-_A-Za-z0-9]{1,64})";

// ntfy's error answer: {"code": 40000-ish, "http": 400, "error": "..."}.
void Refuse(httplib::Response& res, int code, const std::string& why) {
  res.status = 400;
  res.set_content(json{{"code", code}, {"http", 400}, {"error", why}}.dump() + "\n",
                  "application/json");
}

// The first of `names` given as a header, then as a query parameter.
std::string Given(const httplib::Request& req, std::initializer_list<const char*> headers,
                  std::initializer_list<const char*> params) {
  for (const char* h : headers)
    if (req.has_header(h)) return req.get_header_value(h);
  for (const char* p : params)
    if (req.has_param(p)) return req.get_param_value(p);
  return "";
}

// 1-5 or ntfy's words; 0 when not given, nothing when unreadable.
std::optional<int> ReadPriority(const std::string& text) {
  if (text.empty()) return 0;
  static const std::pair<const char*, int> kWords[] = {
      {"min", 1}, {"low", 2}, {"default", 3}, {"high", 4}, {"urgent", 5}, {"max", 5},
      {"1", 1},   {"2", 2},   {"3", 3},       {"4", 4},    {"5", 5}};
  for (const auto& [word, value] : kWords)
    if (text == word) return value;
  return std::nullopt;
}

std::vector<std::string> ReadTags(const std::string& text) {
  std::vector<std::string> tags;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string tag = text.substr(start, comma - start);
    tag.erase(0, tag.find_first_not_of(' '));
    tag.erase(tag.find_last_not_of(' ') + 1);
    if (!tag.empty()) tags.push_back(tag);
    start = comma + 1;
  }
  return tags;
}

// Features of ntfy this stand-in does not have: refused as ntfy refuses what it cannot do.
std::optional<std::string> Unsupported(const httplib::Request& req) {
  static const char* const kHeaders[] = {
      "X-Attach",  "Attach",  "a",      "X-Filename", "Filename", "file",   "f",    "X-Email",
      "X-E-Mail",  "Email",   "E-Mail", "mail",       "e",        "X-Call", "Call", "Authorization",
      "X-Actions", "Actions", "Action", "X-Delay",    "Delay",    "X-At",   "At",   "In"};
  for (const char* h : kHeaders)
    if (req.has_header(h)) return std::string(h);
  static const char* const kParams[] = {"attach",  "filename", "email", "call", "auth",
                                        "actions", "delay",    "at",    "in"};
  for (const char* p : kParams)
    if (req.has_param(p)) return std::string(p);
  return std::nullopt;
}

void Published(PushHub& hub, httplib::Response& res, const Publication& p) {
  res.set_content(hub.Publish(p).dump() + "\n", "application/json");
}

// How each misbehaving stream goes on once it is open; false ends it.
bool MisbehaveOnce(StreamMode mode, const std::string& topic, httplib::DataSink& sink, int& step) {
  ++step;
  switch (mode) {
    case StreamMode::DropAfterOpen:
      return false;
    case StreamMode::Silent:
      // Nothing at all, not even keepalives, until the client gives up.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      return sink.is_writable();
    case StreamMode::GarbageLine: {
      if (step > 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return sink.is_writable();
      }
      const std::string garbage = "\x1f\x8b{]not an event\xff\xfe\n";
      return sink.write(garbage.data(), garbage.size());
    }
    case StreamMode::LongLine: {
      // 100 MiB in 1 MiB pieces, with no line end.
      if (step > 100) return false;
      const std::string piece(size_t{1} << 20, 'x');
      return sink.write(piece.data(), piece.size());
    }
    case StreamMode::Flood: {
      // 10,000 messages a second for 5 s, in batches of 100 every 10 ms.
      std::string batch;
      for (int i = 0; i < 100; ++i) {
        const int n = (step - 1) * 100 + i;
        batch += json{{"id", "f" + std::to_string(n)},
                      {"time", Now()},
                      {"event", "message"},
                      {"topic", topic},
                      {"message", "flood " + std::to_string(n)}}
                     .dump() +
                 "\n";
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return sink.write(batch.data(), batch.size());
    }
    case StreamMode::Normal:
    case StreamMode::Repeat:
      break;
  }
  return false;
}

}  // namespace

json PushHub::Publish(const Publication& p) {
  std::lock_guard lock(mutex_);
  json event = {{"id", "m" + std::to_string(++counter_)},
                {"time", Now()},
                {"expires", Now() + 12 * 3600},
                {"event", "message"},
                {"topic", p.topic},
                {"message", p.message.empty() ? "triggered" : p.message}};
  if (!p.title.empty()) event["title"] = p.title;
  if (p.priority != 0) event["priority"] = p.priority;
  if (!p.tags.empty()) event["tags"] = p.tags;
  if (!p.click.empty()) event["click"] = p.click;
  messages_[p.topic].push_back(event);
  changed_.notify_all();
  return event;
}

// Streams keep the generation they began with. Going from 0 to 1 ends those that hold 0, while one
// opened afterwards holds 1 and goes on.
void PushHub::DropAll() {
  std::lock_guard lock(mutex_);
  ++generation_;
  changed_.notify_all();
}

json PushHub::Subscribers() const {
  std::lock_guard lock(mutex_);
  json counts = json::object();
  for (const auto& [topic, n] : open_)
    if (n > 0) counts[topic] = n;
  return counts;
}

int PushHub::Generation() const {
  std::lock_guard lock(mutex_);
  return generation_;
}

void PushHub::SetMode(StreamMode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
}

StreamMode PushHub::Mode() const {
  std::lock_guard lock(mutex_);
  return mode_;
}

size_t PushHub::FirstSince(const std::string& topic, const std::string& since) const {
  std::lock_guard lock(mutex_);
  auto it = messages_.find(topic);
  if (it == messages_.end()) return 0;
  const std::vector<json>& cache = it->second;
  if (since == "all") return 0;
  if (since.empty() || since == "none") return cache.size();
  const bool digits =
      std::all_of(since.begin(), since.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits && since.size() < 19) {
    const long long time = std::stoll(since);
    size_t i = 0;
    while (i < cache.size() && cache[i]["time"].get<long long>() < time) ++i;
    return i;
  }
  // A message id: the ones after it; an id the cache does not hold asks for nothing.
  for (size_t i = 0; i < cache.size(); ++i)
    if (cache[i]["id"] == since) return i + 1;
  return cache.size();
}

std::optional<std::string> PushHub::Cached(const std::string& topic, size_t index) const {
  std::lock_guard lock(mutex_);
  auto it = messages_.find(topic);
  if (it == messages_.end() || index >= it->second.size()) return std::nullopt;
  return it->second[index].dump();
}

void PushHub::Opened(const std::string& topic, int delta) {
  std::lock_guard lock(mutex_);
  open_[topic] += delta;
}

// Blocks its caller for up to one keepalive time. `next` stays a valid index because messages are
// never removed.
std::optional<std::string> PushHub::NextLine(const std::string& topic, size_t& next,
                                             int generation) {
  std::unique_lock lock(mutex_);
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long>(keepaliveSeconds_ * 1000));
  auto ready = [&] { return generation_ != generation || messages_[topic].size() > next; };
  if (!changed_.wait_until(lock, deadline, ready))
    return json{{"id", "k" + std::to_string(++counter_)},
                {"time", Now()},
                {"event", "keepalive"},
                {"topic", topic}}
        .dump();
  // Tested before the messages, so a dropped stream ends even when some are still unsent.
  if (generation_ != generation) return std::nullopt;
  return messages_[topic][next++].dump();
}

void AddPushRoutes(httplib::Server& server, PushHub& hub, Recorder& recorder) {
  server.Post("/__push/drop", [&hub](const httplib::Request&, httplib::Response& res) {
    hub.DropAll();
    res.set_content("dropped", "text/plain");
  });
  server.Get("/__push/subscribers", [&hub](const httplib::Request&, httplib::Response& res) {
    res.set_content(hub.Subscribers().dump(), "application/json");
  });
  server.Post("/__push/mode", [&hub](const httplib::Request& req, httplib::Response& res) {
    static const std::pair<const char*, StreamMode> kModes[] = {
        {"normal", StreamMode::Normal},
        {"repeat", StreamMode::Repeat},
        {"drop-after-open", StreamMode::DropAfterOpen},
        {"silent", StreamMode::Silent},
        {"garbage-line", StreamMode::GarbageLine},
        {"long-line", StreamMode::LongLine},
        {"flood", StreamMode::Flood}};
    const std::string mode = req.get_param_value("mode");
    for (const auto& [name, value] : kModes)
      if (mode == name) {
        hub.SetMode(value);
        res.set_content(mode, "text/plain");
        return;
      }
    res.status = 400;
    res.set_content("unknown mode: " + mode, "text/plain");
  });

  server.Get(std::string(kTopic) + "/json", [&hub, &recorder](const httplib::Request& req,
                                                              httplib::Response& res) {
    recorder.Add(req);
    struct Stream {
      std::string topic;
      size_t next = 0;
      int generation = 0;
      bool opened = false;
      bool poll = false;
      StreamMode mode = StreamMode::Normal;
      int step = 0;
    };
    auto s = std::make_shared<Stream>();
    s->topic = req.matches[1];
    s->next = hub.FirstSince(s->topic, req.get_param_value("since"));
    s->poll = req.get_param_value("poll") == "1" || req.get_param_value("poll") == "true";
    s->generation = hub.Generation();
    s->mode = hub.Mode();
    hub.Opened(s->topic, 1);
    res.set_chunked_content_provider(
        "application/x-ndjson",
        [&hub, s](size_t, httplib::DataSink& sink) {
          std::string line;
          if (s->poll) {
            // The cached messages asked for, then the end: no open, no keepalive.
            auto cached = hub.Cached(s->topic, s->next++);
            if (!cached) {
              sink.done();
              return true;
            }
            line = *cached;
          } else if (!s->opened) {
            s->opened = true;
            line =
                json{{"id", "o"}, {"time", Now()}, {"event", "open"}, {"topic", s->topic}}.dump();
          } else if (s->mode == StreamMode::Flood && s->step >= 500) {
            // The flood is over: the stream goes on as any other.
            s->mode = StreamMode::Normal;
            line = json{{"id", "k"}, {"time", Now()}, {"event", "keepalive"}, {"topic", s->topic}}
                       .dump();
          } else if (s->mode != StreamMode::Normal && s->mode != StreamMode::Repeat) {
            if (!MisbehaveOnce(s->mode, s->topic, sink, s->step)) {
              sink.done();
              return true;
            }
            return true;
          } else if (auto cached = hub.Cached(s->topic, s->next); cached) {
            // What `since` asked for from the cache, then the new ones as they come.
            ++s->next;
            line = *cached;
          } else if (auto next = hub.NextLine(s->topic, s->next, s->generation)) {
            line = *next;
          } else {
            sink.done();
            return true;
          }
          line += '\n';
          if (s->mode == StreamMode::Repeat && line.find("\"message\"") != std::string::npos)
            line += line;
          return sink.write(line.data(), line.size());
        },
        [&hub, s](bool) { hub.Opened(s->topic, -1); });
  });

  auto publishToTopic = [&hub, &recorder](const httplib::Request& req, httplib::Response& res) {
    recorder.Add(req);
    if (auto what = Unsupported(req))
      return Refuse(res, 40000, "invalid request: " + *what + " is not supported by this server");
    Publication p;
    p.topic = req.matches[1];
    p.message =
        req.body.empty() ? Given(req, {"X-Message", "Message", "m"}, {"message", "m"}) : req.body;
    p.title = Given(req, {"X-Title", "Title", "ti", "t"}, {"title", "ti", "t"});
    auto priority = ReadPriority(
        Given(req, {"X-Priority", "Priority", "prio", "p"}, {"priority", "prio", "p"}));
    if (!priority) return Refuse(res, 40007, "invalid request: priority invalid");
    p.priority = *priority;
    p.tags = ReadTags(Given(req, {"X-Tags", "Tags", "tag", "ta"}, {"tags", "tag", "ta"}));
    p.click = Given(req, {"X-Click", "Click"}, {"click"});
    Published(hub, res, p);
  };
  server.Post(kTopic, publishToTopic);
  server.Put(kTopic, publishToTopic);

  // ntfy's JSON publish: the whole message as one object POSTed to the root.
  server.Post("/", [&hub, &recorder](const httplib::Request& req, httplib::Response& res) {
    recorder.Add(req);
    const json j = json::parse(req.body, nullptr, false);
    if (!j.is_object() || !j.contains("topic") || !j["topic"].is_string())
      return Refuse(res, 40017, "invalid request: JSON body with a topic expected");
    for (const char* key : {"attach", "filename", "email", "call", "actions", "delay"})
      if (j.contains(key))
        return Refuse(res, 40000,
                      std::string("invalid request: ") + key + " is not supported by this server");
    Publication p;
    p.topic = j["topic"];
    auto text = [&](const char* key) {
      auto it = j.find(key);
      return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    p.message = text("message");
    p.title = text("title");
    p.click = text("click");
    if (auto it = j.find("priority"); it != j.end()) {
      if (!it->is_number_integer() || *it < 1 || *it > 5)
        return Refuse(res, 40007, "invalid request: priority invalid");
      p.priority = *it;
    }
    if (auto it = j.find("tags"); it != j.end() && it->is_array())
      for (const auto& tag : *it)
        if (tag.is_string()) p.tags.push_back(tag);
    Published(hub, res, p);
  });
}

}  // namespace devserver
