// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an ntfy JSON stream: the bytes as they arrive cut into lines, and one line read as
// an event. Both are pure functions of their input, so that they can be fuzzed and tested
// without a server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/push.h"

namespace kelvaro {

// A line longer than this is no event a server sends: the stream is dropped.
inline constexpr size_t kMaxPushLine = 64 * 1024;

struct PushLines {
  std::vector<std::string> lines;  // whole lines, without their line ends
  std::string rest;                // the start of a line still to come
  bool overlong = false;           // a line passed kMaxPushLine; `rest` is then empty
};

// `rest` from the previous piece followed by `piece`, cut at each '\n' ("\r\n" taken too).
PushLines SplitPushLines(std::string_view rest, std::string_view piece,
                         size_t maxLine = kMaxPushLine);

struct PushEvent {
  enum class Kind { Open, Keepalive, Message, Other };
  Kind kind = Kind::Other;
  int64_t time = 0;
  PushNotification message;  // for a message
};

// One line of the stream; nothing when it is not a JSON object with a text "event". A field
// of the wrong type is read as absent.
std::optional<PushEvent> ReadPushEvent(std::string_view line);

}  // namespace kelvaro
