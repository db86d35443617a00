// SPDX-License-Identifier: GPL-3.0-or-later
// The check of salat.db when it is opened, the refusal of writes to a file that failed it, and
// keeping a damaged file aside when the driver starts a new log.
#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/files.h"
#include "platform/log.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

// Findings beyond these say nothing more to the driver; the log has the first ones too.
constexpr int kFindingsShown = 3;
constexpr size_t kFindingsLength = 200;

// SQLite's words for a file whose header is not a database's; such a file cannot be checked.
constexpr const char* kNotADatabase = "file is not a database";

}  // namespace

std::optional<std::string> SalatMv::ForeignObject() {
  // The app makes neither; one in the log (a restored file, another program) could rewrite or
  // swallow every save, so it counts as damage.
  SqliteStatement objects(
      Db(), "SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') LIMIT 1");
  if (!objects.Step()) return std::nullopt;
  return "it holds a " + objects.Text(0) + " (" + objects.Text(1) + ") that this app never creates";
}

Expected<void, std::string> SalatMv::QuickCheck() {
  SqliteStatement check(Db(), "PRAGMA quick_check(" + std::to_string(kFindingsShown) + ")");
  std::string findings;
  while (check.Step()) {
    const std::string line = check.Text(0);
    if (line == "ok") {
      if (std::optional<std::string> foreign = ForeignObject()) return Unexpected(*foreign);
      return {};
    }
    if (!findings.empty()) findings += "; ";
    findings += line;
  }
  if (findings.size() > kFindingsLength) findings = findings.substr(0, kFindingsLength) + "...";
  return Unexpected(findings.empty() ? std::string("the check gave no answer") : findings);
}

bool SalatMv::PassesCheck() {
  Expected<void, std::string> passed;
  try {
    passed = QuickCheck();
  } catch (const SqliteError& e) {
    // A file that is no database at all is the caller's to report; anything else that stops
    // the check (a malformed page, an I/O error) is damage.
    if (std::string(e.what()).find(kNotADatabase) != std::string::npos) throw;
    passed = Unexpected(std::string(e.what()));
  }
  if (passed) return true;
  writesRefused_ = true;
  Fail(DatabaseProblem::Kind::Damaged, passed.error());
  // SQLite itself refuses writes on this connection too, whoever holds it.
  try {
    Db().Exec("PRAGMA query_only = 1");
  } catch (const SqliteError& e) {
    s_.log.Warning(std::string("Cannot make the damaged log read-only: ") + e.what());
  }
  return false;
}

bool SalatMv::FinishCheck() {
  if (!checkPending_) return problem_.kind == DatabaseProblem::Kind::None;
  checkPending_ = false;
  try {
    return PassesCheck();
  } catch (const SqliteError& e) {
    // Not a database at all: as when it does not open.
    CloseTheConnectionToDB();
    Fail(DatabaseProblem::Kind::CannotOpen, e.what());
    writesRefused_ = true;
    return false;
  }
}

void SalatMv::RefuseWhileDamaged() {
  // Nothing is written to a log before it has passed its check.
  if (checkPending_) FinishCheck();
  if (writesRefused_)
    throw SqliteError("the log is damaged: nothing is written to it until a new log is started");
}

Expected<std::string, std::string> SalatMv::MoveAsideDamaged() {
  if (dbPath_.empty()) dbPath_ = s_.files.DataFolder() + "/salat.db";
  CloseTheConnectionToDB();
  const std::string stamp = s_.invariant.FormatDate(s_.loop.clock().LocalNow(), "yyyyMMdd-HHmmss");
  // Never over an earlier damaged copy: a second one in the same second gets a number.
  std::string target = dbPath_ + ".damaged-" + stamp;
  for (int n = 2; s_.files.Exists(target) || s_.files.Exists(target + "-journal"); ++n)
    target = dbPath_ + ".damaged-" + stamp + "-" + std::to_string(n);

  if (auto moved = s_.files.Rename(dbPath_, target); !moved) {
    s_.log.Error("The damaged log was not moved aside: " + moved.error().message);
    return Unexpected(moved.error().message);
  }
  // A journal left by an interrupted write belongs to that file and goes with it.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    const std::string journal = dbPath_ + suffix;
    if (!s_.files.Exists(journal)) continue;
    if (auto moved = s_.files.Rename(journal, target + suffix); !moved)
      s_.log.Warning("Journal not moved with the damaged log: " + moved.error().message);
  }
  s_.log.Warning("The damaged log is kept as " + target);
  writesRefused_ = false;
  problem_ = {};
  return target;
}

}  // namespace kelvaro
