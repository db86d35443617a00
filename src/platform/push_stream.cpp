// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/push_stream.h"

#include <nlohmann/json.hpp>

namespace kelvaro {

namespace {

// Cuts the bytes of a JSON stream into lines and turns one line into a typed event. The caller
// passes the returned `rest` back in with the next piece, so a line split between two pieces is
// joined again. In an event, a text field that is missing or holds another type comes out as an
// empty string.
std::string TextField(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// With `rest` "ab" and `piece` "c\r\nde" the result is the line "abc" and the new rest "de". Lines
// completed before an overlong one are still returned.
PushLines SplitPushLines(std::string_view rest, std::string_view piece, size_t maxLine) {
  PushLines out;
  std::string pending(rest);
  size_t start = 0;
  for (size_t nl; (nl = piece.find('\n', start)) != std::string_view::npos; start = nl + 1) {
    pending.append(piece.substr(start, nl - start));
    if (!pending.empty() && pending.back() == '\r') pending.pop_back();
    if (pending.size() > maxLine) {
      out.overlong = true;
      return out;
    }
    out.lines.push_back(std::move(pending));
    pending.clear();
  }
  pending.append(piece.substr(start));
  // The unfinished line is held to the limit too; otherwise a stream that sends no '\n' would make
  // it grow with every piece.
  if (pending.size() > maxLine) {
    out.overlong = true;
    return out;
  }
  out.rest = std::move(pending);
  return out;
}

std::optional<PushEvent> ReadPushEvent(std::string_view line) {
  // With exceptions off, bad JSON gives a discarded value, which the object test below turns away.
  const nlohmann::json j = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
  if (!j.is_object()) return std::nullopt;
  auto event = j.find("event");
  if (event == j.end() || !event->is_string()) return std::nullopt;
  PushEvent e;
  if (auto t = j.find("time"); t != j.end() && t->is_number_integer()) e.time = t->get<int64_t>();
  const std::string& kind = event->get_ref<const std::string&>();
  if (kind == "open") {
    e.kind = PushEvent::Kind::Open;
  } else if (kind == "keepalive") {
    e.kind = PushEvent::Kind::Keepalive;
  } else if (kind == "message") {
    e.kind = PushEvent::Kind::Message;
    PushNotification& n = e.message;
    n.id = TextField(j, "id");
    n.time = e.time;
    n.topic = TextField(j, "topic");
    n.title = TextField(j, "title");
    n.message = TextField(j, "message");
    n.click = TextField(j, "click");
    // The range is tested on 64 bits, before the cast to int; a value outside it leaves the
    // default priority.
    if (auto p = j.find("priority"); p != j.end() && p->is_number_integer()) {
      const int64_t priority = p->get<int64_t>();
      if (priority >= 1 && priority <= 5) n.priority = static_cast<int>(priority);
    }
    if (auto tags = j.find("tags"); tags != j.end() && tags->is_array())
      for (const auto& tag : *tags)
        if (tag.is_string() && n.tags.size() < kMaxPushTags)
          n.tags.push_back(tag.get<std::string>());
  }
  return e;
}

}  // namespace kelvaro
