// SPDX-License-Identifier: GPL-3.0-or-later
// Prepared statements kept for the life of one connection. Preparing costs more than running
// the small statements of an insert, which matters when many rows are written in a row.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/sqlite.h"

namespace kelvaro {

class StatementCache {
 public:
  // The statement for `sql` on `db`, reset and without bindings; prepared on first use.
  // Call Clear() before `db` goes away.
  class Use {
   public:
    explicit Use(SqliteStatement& statement) : statement_(statement) {}
    ~Use() { statement_.Reset(); }  // also after a failure, so no read stays open
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    SqliteStatement& operator*() const { return statement_; }
    SqliteStatement* operator->() const { return &statement_; }

   private:
    SqliteStatement& statement_;
  };

  SqliteStatement& Get(SqliteDb& db, const std::string& sql) {
    auto& slot = statements_[sql];
    if (!slot) slot = std::make_unique<SqliteStatement>(db, sql);
    return *slot;
  }
  void Clear() { statements_.clear(); }

 private:
  std::map<std::string, std::unique_ptr<SqliteStatement>> statements_;
};

}  // namespace kelvaro
