// SPDX-License-Identifier: GPL-3.0-or-later
// How storage errors are written to the log.
#pragma once

#include <exception>
#include <string>

#include "platform/sqlite.h"

namespace kelvaro {

// The error with its kind, for the lines that log an error's full text rather than its
// message alone.
inline std::string FullErrorText(const std::exception& e) {
  if (dynamic_cast<const SqliteError*>(&e)) return std::string("SqliteError: ") + e.what();
  return std::string("Error: ") + e.what();
}

}  // namespace kelvaro
