// SPDX-License-Identifier: GPL-3.0-or-later
// A thin RAII layer over SQLite: a connection, prepared statements with bound parameters, and
// a transaction that rolls back unless committed. Failures throw SqliteError with SQLite's
// own message.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kelvaro {

class SqliteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqliteDb {
 public:
  enum class Mode { ReadWrite, ReadWriteCreate, ReadOnly };
  SqliteDb(const std::string& path, Mode mode);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  void Exec(const std::string& sql);
  int64_t LastInsertRowId() const;
  int Changes() const;
  // A number that changes with every change to the main database file, whether made on this
  // connection or committed by another one (noticed once this connection next reads).
  uint32_t DataVersion();
  // True while an explicit transaction is open: its changes may still be rolled back.
  bool InTransaction() const;
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(SqliteDb& db, const std::string& sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1.
  SqliteStatement& Bind(int index, int64_t value);
  SqliteStatement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
  SqliteStatement& Bind(int index, double value);
  SqliteStatement& Bind(int index, const std::string& value);
  SqliteStatement& Bind(int index, const std::optional<std::string>& value);
  SqliteStatement& BindNull(int index);
  // Binds the text without a copy: it must stay as it is until the statement is stepped and
  // reset, or bound again. For statements run many times in a row (an import).
  SqliteStatement& BindUncopied(int index, std::string_view value);

  // Steps once: true while a row is available.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();
  void Reset();
  // Makes the statement ready to run again, keeping its bindings (each is bound afresh anyway).
  void Rewind();

  // Columns count from 0.
  bool IsNull(int column) const;
  int64_t Int(int column) const;
  double Double(int column) const;
  std::string Text(int column) const;
  std::optional<std::string> OptText(int column) const;
  int ColumnCount() const;
  std::string ColumnName(int column) const;
  // For readers that fetch many columns per row straight from SQLite.
  sqlite3_stmt* handle() const { return stmt_; }

 private:
  SqliteDb& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteDb& db);
  ~SqliteTransaction();
  void Commit();

 private:
  SqliteDb& db_;
  bool done_ = false;
};

}  // namespace kelvaro
