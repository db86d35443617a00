// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/user_data.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace kelvaro {

namespace {

using nlohmann::json;

// Each reader leaves `out` alone for a missing or null key and answers false when the value
// is there but does not fit.
template <typename Int>
bool ReadInt(const json& j, const char* key, Int& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (it->is_number_unsigned()) {
    const auto v = it->get<uint64_t>();
    // Compared as uint64_t before narrowing, so for an int32_t field 2147483648 is refused instead
    // of wrapping to a negative number.
    if (v > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
    out = static_cast<Int>(v);
    return true;
  }
  // The parser stores non-negative integers as unsigned, so a number from parsed text that arrives
  // here is negative; a fraction such as 1.5 matches neither branch and is refused at the end.
  if (it->is_number_integer()) {
    const auto v = it->get<int64_t>();
    if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return false;
    out = static_cast<Int>(v);
    return true;
  }
  return false;
}

// Back ends written in PHP often answer 0 and 1 for flags; both forms read.
bool ReadBool(const json& j, const char* key, bool& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (it->is_boolean()) {
    out = it->get<bool>();
    return true;
  }
  if (it->is_number_integer() || it->is_number_unsigned()) {
    // An unsigned value too big for int64_t turns negative here and is refused with the other
    // numbers that are not 0 or 1.
    const auto v = it->get<int64_t>();
    if (v != 0 && v != 1) return false;
    out = v == 1;
    return true;
  }
  return false;
}

bool ReadString(const json& j, const char* key, std::optional<std::string>& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

}  // namespace

std::optional<UserData> ReadUserData(const std::string& body) {
  // With exceptions off, a syntax error comes back as a discarded value, which the next line turns
  // into an empty result.
  const json j = json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  UserData u;
  // The first field that does not fit ends the chain; the fields read before it are dropped with
  // `u`, so no caller sees half a record.
  const bool ok = ReadInt(j, "id", u.id) && ReadInt(j, "chat_id", u.chat_id) &&
                  ReadBool(j, "push", u.push) && ReadBool(j, "approved", u.approved) &&
                  ReadInt(j, "short_code", u.short_code) && ReadInt(j, "position", u.position) &&
                  ReadString(j, "vehicle_type", u.vehicle_type) &&
                  ReadBool(j, "notify", u.notify) && ReadInt(j, "token_notify", u.token_notify);
  if (!ok) return std::nullopt;
  return u;
}

std::string WriteUserData(const UserData& u) {
  // ordered_json keeps the keys in the order they are set here; plain json would sort them.
  nlohmann::ordered_json j;
  j["id"] = u.id;
  j["chat_id"] = u.chat_id;
  j["push"] = u.push;
  j["approved"] = u.approved;
  j["short_code"] = u.short_code;
  j["position"] = u.position;
  // A missing type is written as null, which ReadString accepts as empty, so the record reads back
  // equal.
  if (u.vehicle_type)
    j["vehicle_type"] = *u.vehicle_type;
  else
    j["vehicle_type"] = nullptr;
  j["notify"] = u.notify;
  j["token_notify"] = u.token_notify;
  // Bytes that are not UTF-8 become U+FFFD; the default handler would throw on them.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

UserData ReviewUserData() {
  UserData u;
  u.id = 500;
  u.chat_id = 10101010101;
  u.push = true;
  u.approved = true;
  u.short_code = 287;
  u.position = 0;
  u.vehicle_type = "Pickup";
  u.notify = false;
  u.token_notify = 0;
  return u;
}

std::string TelegramMessageData::ToJson() const {
  nlohmann::ordered_json j;
  j["chatId"] = chatId;
  j["pin"] = pin;
  // The ID is typed text; bytes that are not UTF-8 must not stop the send.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace kelvaro
