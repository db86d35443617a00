// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in back ends' data: drivers, their vehicles, the port queue, prayer times and
// weather, kept in one JSON file. Every write replaces the file whole. Safe to call from the
// server's worker threads.
#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace devserver {

class Store {
 public:
  // Reads `path`; when it does not exist yet, it is first written from `samplePath`. An empty
  // `path` serves the sample from memory and keeps writes only while the server runs.
  static std::optional<Store> Open(const std::string& path, const std::string& samplePath,
                                   std::string& error);

  Store(Store&& other) noexcept : path_(std::move(other.path_)), data_(std::move(other.data_)) {}

  // The driver record with this Telegram chat ID, or nothing.
  std::optional<nlohmann::json> UserByChatId(long long chatId) const;
  // The vehicle record whose driver code is `shortCode`, or nothing.
  std::optional<nlohmann::json> VehicleByShortCode(long long shortCode) const;
  nlohmann::json Queue() const;
  nlohmann::json PrayerTimes() const;
  nlohmann::json Weather() const;

  // Stores a driver's push setting. False when the driver is unknown.
  bool SetPush(long long chatId, bool push, std::string& error);
  // Stores a driver's notification switches and driver code; the driver's vehicle keeps
  // following the code. A code that another driver holds is refused.
  bool SetUserData(long long chatId, bool push, bool notify, long long shortCode,
                   std::string& error);

  // Replaces one top-level part of the data ("queue", "vehicles", "users", ...) with `value`,
  // for tests that change what the back ends answer while the app runs.
  bool Replace(const std::string& key, nlohmann::json value, std::string& error);

  // Holds back every further read and write while the lock lives, so the process can end
  // between two writes of the file.
  std::unique_lock<std::mutex> Freeze() { return std::unique_lock(mutex_); }

 private:
  Store(std::string path, nlohmann::json data) : path_(std::move(path)), data_(std::move(data)) {}
  nlohmann::json* FindUser(long long chatId);
  bool Save(std::string& error);

  std::string path_;
  nlohmann::json data_;
  mutable std::mutex mutex_;
};

}  // namespace devserver
