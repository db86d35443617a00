// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preferences.h"

#include <map>

#include "platform/log.h"
#include "platform/sqlite.h"

namespace kelvaro {

namespace {

// Values are cached in memory and every change is written in its own committed statement;
// SQLite's journal makes each write all-or-nothing, so a crash never leaves the file broken.
class StoredPreferences final : public Preferences {
 public:
  StoredPreferences(std::unique_ptr<SqliteDb> db, Log* log) : db_(std::move(db)), log_(log) {
    // Without a database the map starts empty and Store does nothing, so values last as long as
    // the object.
    if (!db_) return;
    db_->Exec("PRAGMA journal_mode=WAL");
    // With FULL, SQLite syncs the write-ahead log at each commit, so a committed change also
    // survives a power loss, at the cost of slower writes.
    db_->Exec("PRAGMA synchronous=FULL");
    db_->Exec(
        "CREATE TABLE IF NOT EXISTS Prefs (Key TEXT PRIMARY KEY NOT NULL, Type INTEGER NOT NULL, "
        "IntValue INTEGER, FloatValue REAL, TextValue TEXT)");
    SqliteStatement select(*db_, "SELECT Key, Type, IntValue, FloatValue, TextValue FROM Prefs");
    while (select.Step()) {
      PrefValue v;
      v.type = static_cast<PrefType>(select.Int(1));
      v.intValue = select.Int(2);
      v.floatValue = select.Double(3);
      v.stringValue = select.Text(4);
      values_[select.Text(0)] = v;
    }
  }

  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }

  void DeleteKey(const std::string& key) override {
    values_.erase(key);
    Store([&] { SqliteStatement(*db_, "DELETE FROM Prefs WHERE Key = ?").Bind(1, key).Run(); });
  }

  void DeleteAll() override {
    values_.clear();
    Store([&] { db_->Exec("DELETE FROM Prefs"); });
  }

  int GetInt(const std::string& key, int fallback) const override {
    auto it = values_.find(key);
    // The stored type must match, with no conversion: a key set with SetFloat gives the fallback
    // here, although HasKey is true.
    return it != values_.end() && it->second.type == PrefType::Int
               ? static_cast<int>(it->second.intValue)
               : fallback;
  }
  float GetFloat(const std::string& key, float fallback) const override {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == PrefType::Float
               ? static_cast<float>(it->second.floatValue)
               : fallback;
  }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == PrefType::String ? it->second.stringValue
                                                                      : fallback;
  }

  void SetInt(const std::string& key, int value) override {
    PrefValue v;
    v.type = PrefType::Int;
    v.intValue = value;
    Put(key, v);
  }
  void SetFloat(const std::string& key, float value) override {
    PrefValue v;
    v.type = PrefType::Float;
    // Widening to double is exact, so GetFloat narrows back to the same float.
    v.floatValue = value;
    Put(key, v);
  }
  void SetString(const std::string& key, const std::string& value) override {
    PrefValue v;
    v.type = PrefType::String;
    v.stringValue = value;
    Put(key, v);
  }

  void Save() override {
    // Changes are already committed when this runs; the checkpoint copies them from the
    // write-ahead log into the main database file.
    Store([&] { db_->Exec("PRAGMA wal_checkpoint(FULL)"); });
  }

  std::vector<std::pair<std::string, PrefValue>> All() const override {
    return {values_.begin(), values_.end()};
  }

 private:
  void Put(const std::string& key, const PrefValue& v) {
    // Set before the write, so if that fails the new value is still read during this run, but the
    // next start loads whatever the file holds.
    values_[key] = v;
    Store([&] {
      SqliteStatement st(
          *db_,
          "INSERT OR REPLACE INTO Prefs (Key, Type, IntValue, FloatValue, TextValue) "
          "VALUES (?, ?, ?, ?, ?)");
      // The enum's number goes into the file and is cast back on load, so renumbering PrefType
      // would make existing rows read as another type.
      st.Bind(1, key).Bind(2, static_cast<int>(v.type));
      // One value column is filled, by type, and the others are NULL: SetInt("a", 5) stores 5,
      // NULL, NULL after the key and type.
      if (v.type == PrefType::Int)
        st.Bind(3, static_cast<int64_t>(v.intValue));
      else
        st.BindNull(3);
      if (v.type == PrefType::Float)
        st.Bind(4, v.floatValue);
      else
        st.BindNull(4);
      if (v.type == PrefType::String)
        st.Bind(5, v.stringValue);
      else
        st.BindNull(5);
      st.Run();
    });
  }

  // Catches SqliteError only; another exception from fn still reaches the caller.
  template <typename Fn>
  void Store(Fn fn) {
    if (!db_) return;
    try {
      fn();
    } catch (const SqliteError& e) {
      if (log_) log_->Error(std::string("Preferences could not be written: ") + e.what());
    }
  }

  std::unique_ptr<SqliteDb> db_;
  // Null for memory preferences; otherwise not owned, so the log must outlive this object.
  Log* log_;
  std::map<std::string, PrefValue> values_;
};

}  // namespace

std::unique_ptr<Preferences> OpenSqlitePreferences(const std::string& path, Log& log) {
  try {
    auto db = std::make_unique<SqliteDb>(path, SqliteDb::Mode::ReadWriteCreate);
    // The constructor's own SQL runs inside this try as well, so a file that opens but cannot be
    // set up or read also ends in a logged error and null.
    return std::make_unique<StoredPreferences>(std::move(db), &log);
  } catch (const SqliteError& e) {
    log.Error(std::string("Preferences file could not be opened: ") + e.what());
    return nullptr;
  }
}

std::unique_ptr<Preferences> MakeMemoryPreferences() {
  return std::make_unique<StoredPreferences>(nullptr, nullptr);
}

}  // namespace kelvaro
