// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in push service, speaking ntfy's protocol:
// - publish: POST or PUT "/{topic}" (the body is the message, "triggered" when empty; title,
//   priority, tags and click from ntfy's headers X-Title/Title/t/ti, X-Priority/Priority/
//   prio/p, X-Tags/Tags/tag/ta, X-Click/Click or the query's title/t, priority/prio/p,
//   tags/tag/ta, click, message/m), or a JSON object POSTed to "/" (topic, message, title,
//   tags, priority, click). Attachments, e-mail, calls and log-ins are refused with ntfy's
//   error JSON and 400.
// - subscribe: "GET /{topic}/json" (one event a line: "open", "keepalive", "message") with
//   since=<message id>|<unix time>|all and poll=1 answered from a message cache per topic.
// Test helpers: "POST /__push/drop" ends every open stream; "GET /__push/subscribers" counts
// the open streams by topic; "POST /__push/mode?mode=M" makes every new stream misbehave
// ("normal"; "repeat": every message twice; "drop-after-open"; "silent": not even keepalives;
// "garbage-line" once; "long-line": 100 MiB without a line end; "flood": 10,000 messages a
// second for 5 s).
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class Recorder;

// What one publish asks for, from whichever of ntfy's forms it came in.
struct Publication {
  std::string topic;
  std::string message;
  std::string title;
  int priority = 0;  // 0: not given (ntfy's default, 3)
  std::vector<std::string> tags;
  std::string click;
};

// How new streams behave, for the fault tests.
enum class StreamMode { Normal, Repeat, DropAfterOpen, Silent, GarbageLine, LongLine, Flood };

class PushHub {
 public:
  explicit PushHub(double keepaliveSeconds) : keepaliveSeconds_(keepaliveSeconds) {}

  // The published event, in ntfy's JSON shape.
  nlohmann::json Publish(const Publication& p);
  void DropAll();
  nlohmann::json Subscribers() const;

  // The cached messages of `topic` that `since` asks for ("all", a unix time or a message
  // id; empty: none), as positions in the topic's cache: the first one to send.
  size_t FirstSince(const std::string& topic, const std::string& since) const;
  // For one stream: the next line to send (an event or a keepalive), or nothing when the
  // stream is to end. `next` counts the topic's messages already sent.
  std::optional<std::string> NextLine(const std::string& topic, size_t& next, int generation);
  // The cached message at `index`, if there is one.
  std::optional<std::string> Cached(const std::string& topic, size_t index) const;
  int Generation() const;
  void Opened(const std::string& topic, int delta);
  void SetMode(StreamMode mode);
  StreamMode Mode() const;

 private:
  double keepaliveSeconds_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, std::vector<nlohmann::json>> messages_;
  std::map<std::string, int> open_;
  int generation_ = 0;
  long long counter_ = 0;
  StreamMode mode_ = StreamMode::Normal;
};

void AddPushRoutes(httplib::Server& server, PushHub& hub, Recorder& recorder);

}  // namespace devserver
