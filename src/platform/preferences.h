// SPDX-License-Identifier: GPL-3.0-or-later
// The key-value preferences store: typed string, int and float values by key.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

class Log;

enum class PrefType { Int, Float, String };

struct PrefValue {
  PrefType type = PrefType::Int;
  long long intValue = 0;
  double floatValue = 0;
  std::string stringValue;
};

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  // A missing key, or one of another type, reads as the default.
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  // Writes pending changes to storage.
  virtual void Save() = 0;

  virtual std::vector<std::pair<std::string, PrefValue>> All() const = 0;
};

// Kept in an SQLite file; every change is committed at once, so a crash never leaves the
// file half-written. Returns nullptr (and logs why) when the file cannot be opened.
std::unique_ptr<Preferences> OpenSqlitePreferences(const std::string& path, Log& log);

// In memory only, for a data folder that cannot be written.
std::unique_ptr<Preferences> MakeMemoryPreferences();

}  // namespace kelvaro
