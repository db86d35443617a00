// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup_errors.h"

#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/text_catalog.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

// Puts a database problem met at start-up on a panel and offers the ways to go on. CheckDatabase,
// FinishCheck and WatchCopy each ask the store, and call Show when it holds a problem; Show takes
// its words from Describe and sets which buttons appear. Retry only restarts the start-up.
// StartNewLog and StartFromBackup first move the failed file aside through KeepFailedFile, and
// restart only once their own steps have worked.
constexpr const char* kC = "MainScript";
constexpr const char* kOwner = "StartupErrors";

struct Words {
  std::string title;
  std::string reason;
  bool fileKept = false;  // a salat.db is there and can be moved aside
};

// Gives the part after the last slash: "/data/auto/a.db" gives "a.db", and a path without one
// comes back whole.
std::string FileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only CannotOpen and Damaged set fileKept; the others leave it false, so for them the panel
// offers Retry alone.
Words Describe(const DatabaseProblem& problem) {
  // English, for the log too; the screen shows them through the catalogue (Show).
  using Kind = DatabaseProblem::Kind;
  const std::string& detail = problem.detail;
  const char* cannotStart = KELVARO_TEXT("StartupErrors", "The app cannot start");
  switch (problem.kind) {
    case Kind::AssetUnreadable:
      return {cannotStart,
              texts::Filled(KELVARO_TEXT("StartupErrors",
                                         "The app's own first copy of the log cannot be read "
                                         "(%1). Installing the app again puts it back."),
                            {detail})};
    case Kind::FolderNotWritable:
      return {cannotStart,
              texts::Filled(KELVARO_TEXT("StartupErrors",
                                         "The app's data folder cannot be written, so no log can "
                                         "be kept there (%1)."),
                            {detail})};
    case Kind::DiskFull:
      return {KELVARO_TEXT("StartupErrors", "The phone's storage is full"),
              KELVARO_TEXT("StartupErrors",
                           "There is no space left to keep the log. Free some space, then tap "
                           "Retry.")};
    case Kind::CannotOpen:
      return {
          KELVARO_TEXT("StartupErrors", "Your log cannot be opened"),
          texts::Filled(KELVARO_TEXT("StartupErrors",
                                     "salat.db cannot be opened: %1. The file is kept as it is."),
                        {detail}),
          true};
    case Kind::Damaged:
      return {KELVARO_TEXT("StartupErrors", "Your log is damaged"),
              texts::Filled(KELVARO_TEXT("StartupErrors",
                                         "salat.db failed its check: %1. Nothing is saved to it "
                                         "until you choose how to go on."),
                            {detail}),
              true};
    // None falls out to the general title with the bare detail. Without a default label a compiler
    // can warn when a new Kind is not handled.
    case Kind::None:
      break;
  }
  return {cannotStart, detail};
}

}  // namespace

// The panel must exist before the texts and buttons that take it as parent; members are
// initialised in the class's declaration order, not this list's.
StartupErrors::StartupErrors(Services& services, SalatMv& store, Links& links)
    : StartupErrorPanel(services.ui.Add<Panel>(kC, "StartupErrorPanel", nullptr, kOwner)),
      StartupErrorTitle(services.ui.Add<Text>(kC, "StartupErrorTitle", &StartupErrorPanel, kOwner)),
      StartupErrorText(services.ui.Add<Text>(kC, "StartupErrorText", &StartupErrorPanel, kOwner)),
      StartupRetryBtn(services.ui.Add<Button>(kC, "StartupRetryBtn", &StartupErrorPanel, kOwner)),
      StartupNewLogBtn(services.ui.Add<Button>(kC, "StartupNewLogBtn", &StartupErrorPanel, kOwner)),
      StartupBackupBtn(services.ui.Add<Button>(kC, "StartupBackupBtn", &StartupErrorPanel, kOwner)),
      s_(services),
      store_(store),
      links_(links) {
  StartupErrorPanel.SetVisible(false);
  StartupRetryBtn.SetText(Tr("StartupErrors", "Retry"));
  StartupNewLogBtn.SetText(Tr("StartupErrors", "Start a new log"));
  StartupBackupBtn.SetText(Tr("StartupErrors", "Start from the latest backup"));
  StartupRetryBtn.OnClick([this] { Retry(); });
  StartupNewLogBtn.OnClick([this] { StartNewLog(); });
  StartupBackupBtn.OnClick([this] { StartFromBackup(); });
  RegisterOperations();
}

StartupErrors::~StartupErrors() {
  s_.loop.Forget(this);
}

void StartupErrors::RegisterOperations() {
  const OperationsOf add(s_.ops, kOwner);
  add("Retry", [this] { Retry(); });
  add("StartNewLog", [this] { StartNewLog(); });
  add("StartFromBackup", [this] { StartFromBackup(); });
}

void StartupErrors::CheckDatabase() {
  // An error from an earlier try must not stay up while this check passes.
  Hide();
  // True also covers a first copy still under way, so a watcher is started; a second one would
  // show and log the same failure twice.
  if (store_.CheckDatabase()) {
    // First launch: the copy ends on a later frame, and only a failed one is shown here.
    if (!s_.loop.IsRunning(watcher_)) watcher_ = s_.loop.Start(this, WatchCopy());
    return;
  }
  if (store_.problem().kind != DatabaseProblem::Kind::None) Show();
}

void StartupErrors::FinishCheck() {
  if (!store_.FinishCheck() && store_.problem().kind != DatabaseProblem::Kind::None) Show();
}

// Looks once per frame and reads problem() only after copying ends. When nothing is being copied
// it gets there at once.
Routine StartupErrors::WatchCopy() {
  while (store_.IsCopying()) co_await NextFrame{};
  if (store_.problem().kind != DatabaseProblem::Kind::None) Show();
}

void StartupErrors::Show() {
  const DatabaseProblem& problem = store_.problem();
  const Words words = Describe(problem);
  // The backup is looked up only when there is a file to move aside, since StartFromBackup begins
  // with that step.
  const std::optional<std::string> backup =
      words.fileKept ? links_.LatestAutomaticBackup() : std::nullopt;

  std::string text = texts::Shown("StartupErrors", words.reason) + "\n\n" +
                     texts::Filled(Tr("StartupErrors", "Data folder: %1"), {s_.files.DataFolder()});
  if (words.fileKept) {
    text += "\n\n" + Tr("StartupErrors",
                        "Start a new log to go on: the old file stays beside it as "
                        "salat.db.damaged-YYYYMMDD-HHMMSS.");
    if (backup)
      text += "\n" +
              texts::Filled(Tr("StartupErrors", "Or start from the latest automatic backup, %1."),
                            {FileName(*backup)});
  }
  StartupErrorTitle.SetText(Tr("StartupErrors", words.title));
  StartupErrorText.SetText(text);
  // Set both ways each time, as StartFromBackup may have hidden these buttons after an earlier
  // failure.
  StartupNewLogBtn.SetVisible(words.fileKept);
  StartupBackupBtn.SetVisible(backup.has_value());
  StartupErrorPanel.SetVisible(true);
  s_.log.Error("Start-up stopped: " + words.title + ": " + problem.detail + " (data folder " +
               s_.files.DataFolder() + ")");
  s_.haptics.Play(Haptic::Failure);
}

void StartupErrors::Hide() {
  StartupErrorPanel.SetVisible(false);
}

void StartupErrors::Retry() {
  s_.haptics.Play(Haptic::Light);
  // Hidden before the restart: should the check fail again at once, its new panel is not taken
  // down.
  Hide();
  links_.RestartStartup();
}

// Both recovery routes call this before anything else is changed, and stop when it returns false,
// so the old log is not written over.
bool StartupErrors::KeepFailedFile() {
  const Expected<std::string, std::string> kept = store_.MoveAsideDamaged();
  if (kept) return true;
  // The text on screen becomes %1, so the first reason stays and each failed try adds its own
  // line.
  StartupErrorText.SetText(texts::Filled(
      Tr("StartupErrors", "%1\nThe old file could not be moved aside, so nothing was changed: %2"),
      {StartupErrorText.text(), kept.error()}));
  s_.haptics.Play(Haptic::Failure);
  return false;
}

void StartupErrors::StartNewLog() {
  if (!KeepFailedFile()) return;
  s_.haptics.Play(Haptic::Success);
  Hide();
  links_.RestartStartup();
}

void StartupErrors::StartFromBackup() {
  // Asked again, as the backup offered by Show may be gone by now; then only this button
  // disappears.
  const std::optional<std::string> backup = links_.LatestAutomaticBackup();
  if (!backup) {
    StartupBackupBtn.SetVisible(false);
    return;
  }
  // Has to come before the restore, which would otherwise meet the failed file still in place.
  if (!KeepFailedFile()) return;
  if (const Expected<void, std::string> restored = links_.RestoreBackup(*backup); !restored) {
    const std::string& error = restored.error();
    // The failed file is aside already; Retry now starts a new log.
    s_.log.Error("The backup could not be restored: " + error);
    StartupErrorTitle.SetText(Tr("StartupErrors", "The backup could not be restored"));
    StartupErrorText.SetText(texts::Filled(Tr("StartupErrors",
                                              "%1\nYour old log is kept beside the new one. Tap "
                                              "Retry to start a new log.\nData folder: %2"),
                                           {error, s_.files.DataFolder()}));
    // Both buttons begin by moving a file that is no longer there, so only Retry is left.
    StartupNewLogBtn.SetVisible(false);
    StartupBackupBtn.SetVisible(false);
    s_.haptics.Play(Haptic::Failure);
    return;
  }
  s_.haptics.Play(Haptic::Success);
  Hide();
  links_.RestartStartup();
}

}  // namespace kelvaro
