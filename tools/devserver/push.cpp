/*
 * Keeps the messages published to each topic in memory and streams them to subscribers, one JSON
 * object a line. A new stream notes how many messages its topic has, then asks the hub for one
 * line after another; the hub waits until a publish, a drop of all streams or the keepalive time.
 * Handlers and streams run on different threads and share one hub, whose mutex guards the
 * messages, the stream counts, the generation and the id counter.
 */
#include "push.h"

#include <chrono>
#include <memory>
#include <optional>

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

}  // namespace

json PushHub::Publish(const std::string& topic, const std::string& title,
                      const std::string& message) {
  std::lock_guard lock(mutex_);
  // Messages and keepalives draw on the same counter, so "m1" may be followed by "k2" and "m3".
  json event = {{"id", "m" + std::to_string(++counter_)},
                {"time", Now()},
                {"event", "message"},
                {"topic", topic},
                {"message", message}};
  if (!title.empty()) event["title"] = title;
  messages_[topic].push_back(event);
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

size_t PushHub::MessageCount(const std::string& topic) const {
  std::lock_guard lock(mutex_);
  auto it = messages_.find(topic);
  return it == messages_.end() ? 0 : it->second.size();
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

  server.Get(std::string(kTopic) + "/json", [&hub, &recorder](const httplib::Request& req,
                                                              httplib::Response& res) {
    recorder.Add(req);
    struct Stream {
      std::string topic;
      size_t next = 0;
      int generation = 0;
      bool opened = false;
    };
    auto s = std::make_shared<Stream>();
    s->topic = req.matches[1];
    // With three messages already stored, `next` starts at 3 and the fourth is the first one sent.
    s->next = hub.MessageCount(s->topic);  // only what is published from now on
    s->generation = hub.Generation();
    hub.Opened(s->topic, 1);
    // The provider is called repeatedly and sends one line each time. Both callbacks share the
    // state through `s`; the second runs when the stream is over and takes back the count added
    // above.
    res.set_chunked_content_provider(
        "application/x-ndjson",
        [&hub, s](size_t, httplib::DataSink& sink) {
          std::string line;
          if (!s->opened) {
            s->opened = true;
            line =
                json{{"id", "o"}, {"time", Now()}, {"event", "open"}, {"topic", s->topic}}.dump();
          } else if (auto next = hub.NextLine(s->topic, s->next, s->generation)) {
            line = *next;
          } else {
            // Ends the chunked body properly, so the client sees a finished answer and not a
            // broken connection.
            sink.done();
            return true;
          }
          line += '\n';
          // A failed write gives false, which ends the stream; keepalives thus also find out
          // clients that left a quiet topic.
          return sink.write(line.data(), line.size());
        },
        [&hub, s](bool) { hub.Opened(s->topic, -1); });
  });

  server.Post(kTopic, [&hub, &recorder](const httplib::Request& req, httplib::Response& res) {
    recorder.Add(req);
    // The title as a header, as ntfy takes it, or as a query parameter.
    std::string title = req.get_header_value("Title");
    if (title.empty() && req.has_param("title")) title = req.get_param_value("title");
    const json event = hub.Publish(req.matches[1], title, req.body);
    res.set_content(event.dump() + "\n", "application/json");
  });
}

}  // namespace devserver
