// SPDX-License-Identifier: GPL-3.0-or-later
#include "store.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace devserver {

namespace {

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Writes a sibling file first and renames it over `path`: "data.json" is filled through
// "data.json.tmp". A write that fails partway leaves the old file as it was. The temporary name is
// fixed, so two writers of one path must not overlap; Save's callers hold the mutex for that.
bool WriteWhole(const std::string& path, const std::string& text, std::string& error) {
  const std::string tmp = path + ".tmp";
  {
    // The inner scope closes the stream before the rename. A failed open needs no check of its
    // own, since the stream stays in its failed state and flush reports it.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      error = "cannot write " + tmp;
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = "cannot replace " + path + ": " + ec.message();
    return false;
  }
  return true;
}

// An integer is required, so a missing key, the string "12" and the number 12.0 all give -1.
long long NumberOf(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_number_integer()) return -1;
  return it->get<long long>();
}

}  // namespace

std::optional<Store> Store::Open(const std::string& path, const std::string& samplePath,
                                 std::string& error) {
  std::string source = path;
  if (path.empty() || !std::filesystem::exists(path)) source = samplePath;
  auto text = ReadWhole(source);
  if (!text) {
    error = "cannot read the data file " + source;
    return std::nullopt;
  }
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // check turns into an error message.
  nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
  if (data.is_discarded() || !data.is_object()) {
    error = source + " is not a JSON object";
    return std::nullopt;
  }
  for (const char* list : {"users", "vehicles"}) {
    // The const lookups index data_["users"] and data_["vehicles"] directly, which nlohmann::json
    // does not allow for an absent key, so both lists must exist from here on.
    if (!data.contains(list)) data[list] = nlohmann::json::array();
    if (!data[list].is_array()) {
      error = source + ": \"" + list + "\" must be a list";
      return std::nullopt;
    }
  }
  Store store(path, std::move(data));
  if (!path.empty() && source != path) {
    // First use: the working copy starts as the sample, which itself is never written.
    if (!WriteWhole(path, *text, error)) return std::nullopt;
  }
  // The result is moved out. A mutex cannot be moved, so the new Store starts with its own, before
  // other threads can know the object.
  return store;
}

// Searches in file order, so the first of several records with the same ID wins. The caller gets a
// copy, which stays valid after the lock is released.
std::optional<nlohmann::json> Store::UserByChatId(long long chatId) const {
  std::lock_guard lock(mutex_);
  for (const auto& user : data_["users"])
    if (NumberOf(user, "chat_id") == chatId) return user;
  return std::nullopt;
}

std::optional<nlohmann::json> Store::VehicleByShortCode(long long shortCode) const {
  std::lock_guard lock(mutex_);
  for (const auto& vehicle : data_["vehicles"])
    if (NumberOf(vehicle, "short_code") == shortCode) return vehicle;
  return std::nullopt;
}

nlohmann::json Store::Queue() const {
  std::lock_guard lock(mutex_);
  return data_.value("queue", nlohmann::json::object());
}

nlohmann::json Store::PrayerTimes() const {
  std::lock_guard lock(mutex_);
  return data_.value("prayerTimes", nlohmann::json::object());
}

nlohmann::json Store::Weather() const {
  std::lock_guard lock(mutex_);
  return data_.value("weather", nlohmann::json::object());
}

// Takes no lock: the caller must hold mutex_ and must drop the pointer before releasing it,
// because it points into data_.
nlohmann::json* Store::FindUser(long long chatId) {
  for (auto& user : data_["users"])
    if (NumberOf(user, "chat_id") == chatId) return &user;
  return nullptr;
}

bool Store::SetPush(long long chatId, bool push, std::string& error) {
  std::lock_guard lock(mutex_);
  nlohmann::json* user = FindUser(chatId);
  if (!user) {
    error = "user not found";
    return false;
  }
  (*user)["push"] = push;
  return Save(error);
}

bool Store::SetUserData(long long chatId, bool push, bool notify, long long shortCode,
                        std::string& error) {
  std::lock_guard lock(mutex_);
  nlohmann::json* user = FindUser(chatId);
  if (!user) {
    error = "user not found";
    return false;
  }
  // All refusals come before the first assignment, so a refused call changes nothing. Comparing
  // addresses skips the driver's own record, which lets a driver keep the present code.
  for (const auto& other : data_["users"]) {
    if (&other != user && NumberOf(other, "short_code") == shortCode) {
      error = "short_code " + std::to_string(shortCode) + " is used by another driver";
      return false;
    }
  }
  const long long oldCode = NumberOf(*user, "short_code");
  // An unchanged code skips this part, since the driver's own vehicle would otherwise count as
  // another's. Going from 100 to 200 is refused if a vehicle already has 200; if not, the vehicle
  // with 100 gets 200.
  if (oldCode != shortCode) {
    for (const auto& vehicle : data_["vehicles"]) {
      if (NumberOf(vehicle, "short_code") == shortCode) {
        error = "short_code " + std::to_string(shortCode) + " belongs to another vehicle";
        return false;
      }
    }
    for (auto& vehicle : data_["vehicles"])
      if (NumberOf(vehicle, "short_code") == oldCode) vehicle["short_code"] = shortCode;
  }
  (*user)["push"] = push;
  (*user)["notify"] = notify;
  (*user)["short_code"] = shortCode;
  return Save(error);
}

bool Store::Replace(const std::string& key, nlohmann::json value, std::string& error) {
  std::lock_guard lock(mutex_);
  // These two must stay lists because the lookups walk through them. Other keys take any value,
  // and a new key is created.
  if ((key == "users" || key == "vehicles") && !value.is_array()) {
    error = "\"" + key + "\" must be a list";
    return false;
  }
  data_[key] = std::move(value);
  return Save(error);
}

// Runs with mutex_ already held by the caller; locking it again here would deadlock. Without a
// path the change lives in memory only and counts as saved.
bool Store::Save(std::string& error) {
  if (path_.empty()) return true;
  return WriteWhole(path_, data_.dump(2) + "\n", error);
}

}  // namespace devserver
