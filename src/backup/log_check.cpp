// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/log_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "platform/sqlite.h"
#include "storage/trip_table.h"

namespace kelvaro::backup {

namespace fs = std::filesystem;

const char* const kPrayerTableDeclaration =
    "CREATE TABLE PrayerTimes ( CategoryId INTEGER NOT NULL, Date INTEGER NOT NULL, Fajuru "
    "INTEGER NOT NULL, Sunrise INTEGER NOT NULL, Dhuhr INTEGER NOT NULL, Asr INTEGER NOT NULL, "
    "Maghrib INTEGER NOT NULL, Isha INTEGER NOT NULL, PRIMARY KEY (CategoryId, Date))";

namespace {

constexpr const char* kPrayerColumns[] = {"CategoryId", "Date", "Fajuru",  "Sunrise",
                                          "Dhuhr",      "Asr",  "Maghrib", "Isha"};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A declaration as words: lower case, identifiers' quotes dropped, one space between words and
// none around brackets and commas. Two declarations that read alike compare equal; a default,
// a constraint or a type of its own does not.
std::string Normalized(const std::string& sql) {
  std::string out;
  bool space = false;
  for (unsigned char c : sql) {
    if (c == '"' || c == '`' || c == '[' || c == ']') continue;
    if (std::isspace(c)) {
      space = true;
      continue;
    }
    const bool punct = c == '(' || c == ')' || c == ',';
    if (space && !out.empty() && !punct && out.back() != '(' && out.back() != ',') out += ' ';
    space = false;
    out += static_cast<char>(std::tolower(c));
  }
  return out;
}

// The column definitions between the outer brackets, split at commas outside brackets and
// quotes; nothing when the text is not "create table <name>(…)" with nothing after.
std::optional<std::vector<std::string>> ColumnDefinitions(const std::string& sql,
                                                          const std::string& table) {
  const size_t open = sql.find('(');
  const size_t close = sql.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
  const std::string head = Normalized(sql.substr(0, open));
  if (head != "create table " + Lower(table) &&
      head != "create table if not exists " + Lower(table))
    return std::nullopt;
  if (!Normalized(sql.substr(close + 1)).empty()) return std::nullopt;  // WITHOUT ROWID, STRICT
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  char quote = 0;
  for (size_t i = open + 1; i < close; ++i) {
    const char c = sql[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'' || c == '`') {
      quote = c;
    } else if (c == '[') {
      quote = ']';
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (c == ',' && depth == 0) {
      parts.push_back(Normalized(part));
      part.clear();
      continue;
    }
    part += c;
  }
  parts.push_back(Normalized(part));
  return parts;
}

// The trip table declares each of the app's columns once, as the app declares it, and nothing
// else: no other column, no table constraint.
bool IsAppTripTable(const std::string& sql) {
  const auto parts = ColumnDefinitions(sql, "TripEntry");
  if (!parts || parts->size() != kTripColumns.size()) return false;
  std::set<std::string> expected;
  for (const TripColumn& column : kTripColumns)
    expected.insert(Normalized(std::string(column.name) + " " + column.declaration));
  const std::set<std::string> found(parts->begin(), parts->end());
  return found == expected;
}

// The condition a row of the app's trip table meets: the id an integer, each text a text or
// null, each number a finite number or null.
std::string TripRowCondition() {
  std::string condition;
  for (const TripColumn& column : kTripColumns) {
    const std::string name = std::string("\"") + column.name + "\"";
    const std::string declaration = column.declaration;
    std::string test;
    if (declaration.starts_with("integer primary key"))
      test = "typeof(" + name + ") = 'integer'";
    else if (declaration == "varchar")
      test = "typeof(" + name + ") IN ('text', 'null')";
    else if (declaration == "integer")
      test = "typeof(" + name + ") IN ('integer', 'null')";
    else  // float: SQLite keeps an infinity, which no sum of the app's survives
      test = "(typeof(" + name + ") IN ('integer', 'null') OR (typeof(" + name +
             ") = 'real' AND abs(" + name + ") <= 1e300))";
    condition += (condition.empty() ? "" : " AND ") + test;
  }
  return condition;
}

std::string TripColumnList(const char* prefix) {
  std::string list;
  for (const TripColumn& column : kTripColumns)
    list += std::string(list.empty() ? "" : ", ") + prefix + "\"" + column.name + "\"";
  return list;
}

std::string PrayerColumnList() {
  std::string list;
  for (const char* column : kPrayerColumns) list += std::string(list.empty() ? "" : ", ") + column;
  return list;
}

// The schema's objects are those the app makes: whether the prayer-times table is among them,
// or the reason for any other object.
Expected<bool, std::string> OnlyAppObjects(SqliteDb& db) {
  bool hasPrayerTable = false;
  bool hasTripTable = false;
  SqliteStatement objects(db, "SELECT type, name, sql FROM sqlite_master ORDER BY rowid");
  while (objects.Step()) {
    const std::string type = objects.Text(0);
    const std::string name = objects.Text(1);
    const std::string sql = objects.Text(2);
    const std::string lower = Lower(name);
    if (type == "table" && lower == "tripentry") {
      if (!IsAppTripTable(sql))
        return Unexpected(std::string(
            "The trip table in the backup is not this app's (its declaration differs)."));
      hasTripTable = true;
    } else if (type == "table" && lower == "prayertimes") {
      if (Normalized(sql) != Normalized(kPrayerTableDeclaration))
        return Unexpected(std::string("The prayer-times table in the backup is not this app's."));
      hasPrayerTable = true;
    } else if ((type == "table" && lower == "sqlite_sequence") ||
               (type == "index" && lower == "sqlite_autoindex_prayertimes_1")) {
      // SQLite's own, for the tables above.
    } else {
      const char* article = type == "index" ? "an " : "a ";
      return Unexpected("The log in the backup holds " + (article + type) + " (" + name +
                        ") that this app does not create.");
    }
  }
  if (!hasTripTable)
    return Unexpected(std::string("The database in the backup has no trip table."));
  return hasPrayerTable;
}

constexpr const char* kStopped = "The check was stopped.";

// The trip rows are copied this many at a time, a step of the check's progress after each.
constexpr int kCopyBatch = 5000;

// Copies the backup's rows into `out`, a step after each batch; or why a row is not one this
// app writes, or that `step` stopped it.
Expected<void, std::string> Rebuild(SqliteDb& out, const std::string& dbPath, bool withPrayerTable,
                                    const std::function<bool(double)>& step) {
  if (withPrayerTable) out.Exec(kPrayerTableDeclaration);
  CreateTripTable(out);
  {
    SqliteStatement attach(out, "ATTACH DATABASE ? AS backup");
    attach.Bind(1, dbPath);
    attach.Run();
  }
  SqliteTransaction transaction(out);
  {
    SqliteStatement bad(
        out, "SELECT TripID FROM backup.TripEntry WHERE NOT (" + TripRowCondition() + ") LIMIT 1");
    if (bad.Step()) {
      return Unexpected("The trip table in the backup holds an entry this app does not write (" +
                        (bad.IsNull(0) ? std::string("no number") : "number " + bad.Text(0)) +
                        ").");
    }
  }
  {
    int64_t total = 0;
    {
      SqliteStatement count(out, "SELECT COUNT(*) FROM backup.TripEntry");
      if (count.Step()) total = count.Int(0);
    }
    // TripID is the table's row number: the batches follow it from the lowest.
    SqliteStatement copy(out, "INSERT INTO main.TripEntry (" + TripColumnList("") + ") SELECT " +
                                  TripColumnList("") +
                                  " FROM backup.TripEntry WHERE TripID > ? ORDER BY TripID LIMIT " +
                                  std::to_string(kCopyBatch));
    int64_t after = std::numeric_limits<int64_t>::min();
    int64_t copied = 0;
    for (;;) {
      copy.Reset();
      copy.Bind(1, after);
      copy.Run();
      const int changed = out.Changes();
      if (changed == 0) break;
      copied += changed;
      after = sqlite3_last_insert_rowid(out.handle());
      if (!step(total > 0 ? static_cast<double>(copied) / static_cast<double>(total) : 1))
        return Unexpected(std::string(kStopped));
    }
  }
  {
    // The numbers the log handed out stay used, as in the log itself.
    SqliteStatement sequence(
        out,
        "SELECT seq FROM backup.sqlite_sequence WHERE name = 'TripEntry' AND "
        "typeof(seq) = 'integer' AND seq > IFNULL((SELECT MAX(TripID) FROM main.TripEntry), 0)");
    if (sequence.Step()) {
      SqliteStatement keep(out, "UPDATE main.sqlite_sequence SET seq = ? WHERE name = 'TripEntry'");
      keep.Bind(1, sequence.Int(0));
      keep.Run();
      if (out.Changes() == 0) {
        SqliteStatement add(out,
                            "INSERT INTO main.sqlite_sequence (name, seq) VALUES ('TripEntry', ?)");
        add.Bind(1, sequence.Int(0));
        add.Run();
      }
    }
  }
  if (withPrayerTable) {
    std::string condition;
    for (const char* column : kPrayerColumns)
      condition +=
          std::string(condition.empty() ? "" : " AND ") + "typeof(" + column + ") = 'integer'";
    SqliteStatement bad(out,
                        "SELECT 1 FROM backup.PrayerTimes WHERE NOT (" + condition + ") LIMIT 1");
    if (bad.Step()) {
      return Unexpected(
          std::string("The prayer-times table in the backup holds a row this app does not write."));
    }
    out.Exec("INSERT INTO main.PrayerTimes (" + PrayerColumnList() + ") SELECT " +
             PrayerColumnList() + " FROM backup.PrayerTimes");
  }
  transaction.Commit();
  out.Exec("DETACH DATABASE backup");
  return {};
}

}  // namespace

Expected<void, std::string> CheckAndRebuildLog(const std::string& dbPath,
                                               const std::string& rebuiltPath,
                                               const CheckProgress& progress) {
  std::error_code ec;
  fs::remove(rebuiltPath, ec);
  bool withPrayerTable = false;
  // The integrity check is a fifth of the work, the rows' copy the rest.
  auto report = [&progress](double fraction) { return !progress || progress(fraction); };
  try {
    SqliteDb db(dbPath, SqliteDb::Mode::ReadOnly);
    // The integrity check is one statement: a stop interrupts it.
    if (progress)
      sqlite3_progress_handler(
          db.handle(), 10'000,
          [](void* check) { return (*static_cast<const CheckProgress*>(check))(0) ? 0 : 1; },
          const_cast<CheckProgress*>(&progress));
    SqliteStatement integrity(db, "PRAGMA integrity_check");
    std::string first;
    if (integrity.Step()) first = integrity.Text(0);
    if (first != "ok")
      return Unexpected("The log in the backup is damaged (integrity check: " + first + ").");
    const Expected<bool, std::string> objects = OnlyAppObjects(db);
    if (!objects) return Unexpected(objects.error());
    withPrayerTable = *objects;
  } catch (const SqliteError& e) {
    return Unexpected(report(0) ? std::string("The log in the backup does not open: ") + e.what()
                                : std::string(kStopped));
  }
  if (!report(0.2)) return Unexpected(std::string(kStopped));
  Expected<void, std::string> rebuilt;
  try {
    SqliteDb out(rebuiltPath, SqliteDb::Mode::ReadWriteCreate);
    rebuilt = Rebuild(out, dbPath, withPrayerTable,
                      [&report](double copied) { return report(0.2 + 0.8 * copied); });
  } catch (const SqliteError& e) {
    rebuilt = Unexpected(std::string("The log in the backup does not read: ") + e.what());
  }
  if (!rebuilt) {
    fs::remove(rebuiltPath, ec);
    fs::remove(rebuiltPath + "-journal", ec);
  }
  return rebuilt;
}

}  // namespace kelvaro::backup
