// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing the log with a checked backup so that a crash at any moment leaves either the old
// state or the new one. The backup is unpacked and checked in a staging folder beside the
// data; only then is the marker written, and from that moment the switch only goes forward:
//
//   DATA/.restore-staging/salat.db, preferences.json, MarkReceipts/   checked, complete
//   DATA/restore-pending                                           the marker (names the folder)
//   1. salat.db     receives the staged copy through SQLite's backup API (one journaled write)
//   2. preferences  every kept key set from the staged file, keys it lacks deleted (the
//                   sign-in and push registration are the phone's own and stay as they are)
//   3. MarkReceipts moved to .restore-staging/MarkReceipts.old, the staged folder moved in
//   4. the marker is deleted, then the staging folder
//
// Each step can be run again, so start-up finishes a switch whose marker it finds, and
// removes a staging folder that has none (the old state was never touched).
#pragma once

#include <string>
#include <vector>

#include "platform/expected.h"

namespace kelvaro {

class Log;
class Preferences;
class SqliteDb;

namespace backup {

inline constexpr const char* kStagingFolderName = ".restore-staging";
inline constexpr const char* kMarkerName = "restore-pending";
// A finished switch's staging folder, set aside to be removed.
inline constexpr const char* kLeftoverSuffix = ".done";

std::string StagingFolder(const std::string& dataFolder);

struct SwitchTarget {
  std::string dataFolder;
  SqliteDb* liveDatabase = nullptr;  // the app's open connection to salat.db, if any
  Preferences& prefs;
  std::vector<std::string> secrets;  // keys holding these are the device's own and stay
};

// Switches to the staged backup in StagingFolder(dataFolder), or says which step failed; the
// marker then stays, and the next start-up completes the switch.
Expected<void, std::string> SwitchToStaged(const SwitchTarget& target, Log& log);

// The same switch in two halves, for a caller that copies the database on a worker thread:
// the marker and step 1 on a connection of its own (any thread), then steps 2 to 4 on the
// thread that owns the preferences. A failure of either leaves the marker for the next start.
Expected<void, std::string> SwitchDatabaseToStaged(const std::string& dataFolder, Log& log);
// With `setAside`, the emptied staging folder is renamed for the caller to remove (on a
// worker: the staged copy and the replaced photos are the size of the log), and its path is
// the answer; "" when it was removed here.
Expected<std::string, std::string> FinishSwitchToStaged(const SwitchTarget& target, Log& log,
                                                        bool setAside = false);

// Start-up, before anything opens salat.db: completes a switch whose marker is there, or
// removes what an unfinished check left. True when a switch was completed.
bool CompleteOrRollBack(const SwitchTarget& target, Log& log);

}  // namespace backup
}  // namespace kelvaro
