// SPDX-License-Identifier: GPL-3.0-or-later
// The "--flag VALUE" command lines of the window app and the headless driver.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/expected.h"

namespace kelvaro {

// Reads the pairs; a flag outside `allowed`, a flag without a value or an empty value is
// refused with a message. A flag given twice keeps its last value.
Expected<std::map<std::string, std::string>, std::string> ReadFlagValues(
    const std::vector<std::string>& args, const std::set<std::string>& allowed);

struct DriverOptions;

// kelvaro-driver --data DIR --backup FILE | --restore FILE: the backup written to FILE (a
// folder gets the usual file name), or FILE checked whole and restored, without a question.
// The app is built (which finishes a restore a crash cut short) but not started. Answers the
// exit status: 0 only when done; otherwise 1, with the reason on `err`.
int RunBackupCommand(const DriverOptions& options, std::ostream& out, std::ostream& err);

}  // namespace kelvaro
