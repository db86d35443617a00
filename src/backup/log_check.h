// SPDX-License-Identifier: GPL-3.0-or-later
// The database of a backup, checked before anything of it is used: it must be whole, hold only
// the tables the app creates (no trigger, no view, no index or column of another program), each
// declared exactly as the app declares it, and rows of the types those columns take. Its rows
// are then copied into a new file whose tables the app made itself, so nothing of the file's
// own schema reaches the phone.
#pragma once

#include <functional>
#include <string>

#include "platform/expected.h"

namespace kelvaro::backup {

// The prayer-times table as the app's first copy of the log declares it.
extern const char* const kPrayerTableDeclaration;

// How far a check has got (0 to 1); false stops it, which then fails.
using CheckProgress = std::function<bool(double fraction)>;

// Checks the database at `dbPath` (opened read-only) and writes its rows into a new file at
// `rebuiltPath`, reporting a step after the integrity check, the schema and each batch of rows
// copied. Refused, the reason is in words for the driver and `rebuiltPath` is removed.
Expected<void, std::string> CheckAndRebuildLog(const std::string& dbPath,
                                               const std::string& rebuiltPath,
                                               const CheckProgress& progress = {});

}  // namespace kelvaro::backup
