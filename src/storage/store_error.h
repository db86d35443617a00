// SPDX-License-Identifier: GPL-3.0-or-later
// What a write to the trip store answers: the stored entry, or why nothing was written.
#pragma once

#include <string>

#include "platform/expected.h"

namespace kelvaro {

struct StoreError {
  enum class Kind {
    NoConnection,   // no database is open
    WritesRefused,  // the open file failed its check
    NotFound,       // the entry being edited has no row (deleted meanwhile)
    Failed,         // SQLite refused the statement (locked, read-only, broken table, …)
  };
  Kind kind = Kind::Failed;
  std::string detail;  // SQLite's own words, or what was not found
};

template <typename T>
using StoreResult = Expected<T, StoreError>;

}  // namespace kelvaro
