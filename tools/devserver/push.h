// The stand-in push service: ntfy's JSON-stream subscription ("GET /{topic}/json", one event
// a line: "open", "keepalive", "message") and its publish ("POST /{topic}": the body is the
// message, an optional Title header the title). Test helpers: "POST /__push/drop" ends every
// open stream; "GET /__push/subscribers" counts the open streams by topic.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace devserver {

class Recorder;

class PushHub {
 public:
  explicit PushHub(double keepaliveSeconds) : keepaliveSeconds_(keepaliveSeconds) {}

  // The published event, as a stream line without its line end.
  nlohmann::json Publish(const std::string& topic, const std::string& title,
                         const std::string& message);
  void DropAll();
  nlohmann::json Subscribers() const;

  // For one stream: the next line to send (an event or a keepalive), or nothing when the
  // stream is to end. `next` counts the topic's messages already sent.
  std::optional<std::string> NextLine(const std::string& topic, size_t& next, int generation);
  int Generation() const;
  size_t MessageCount(const std::string& topic) const;
  void Opened(const std::string& topic, int delta);

 private:
  double keepaliveSeconds_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, std::vector<nlohmann::json>> messages_;
  std::map<std::string, int> open_;
  int generation_ = 0;
  long long counter_ = 0;
};

void AddPushRoutes(httplib::Server& server, PushHub& hub, Recorder& recorder);

}  // namespace devserver
