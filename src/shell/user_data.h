// SPDX-License-Identifier: GPL-3.0-or-later
// The sign-in back end's driver record and the body of the PIN message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kelvaro {

// The signed-in driver's record. An empty record has every number 0, every flag false and no
// vehicle type.
struct UserData {
  int32_t id = 0;
  int64_t chat_id = 0;
  bool push = false;
  bool approved = false;
  int32_t short_code = 0;
  int32_t position = 0;
  std::optional<std::string> vehicle_type;
  bool notify = false;
  int32_t token_notify = 0;

  friend bool operator==(const UserData&, const UserData&) = default;
};

// Reads one JSON object. A missing or null key leaves its field empty and unknown keys are
// ignored; anything else that does not fit (not an object, a number out of range, a text
// where a number belongs) makes the whole body unreadable.
std::optional<UserData> ReadUserData(const std::string& body);
std::string WriteUserData(const UserData& user);

// The record the app-review account signs in with, in place of a server lookup.
UserData ReviewUserData();

// The PIN message: compact JSON, keys in this order, e.g. {"chatId":"123","pin":456789}.
struct TelegramMessageData {
  std::string chatId;
  int32_t pin = 0;

  std::string ToJson() const;
};

}  // namespace kelvaro
