// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/month_statement.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/culture.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/share.h"
#include "platform/text_catalog.h"
#include "recording/rate_store.h"
#include "records/statement_pdf.h"
#include "storage/salat_mv.h"

namespace kelvaro {

// The button goes into the trips page's ViewPanel, which is looked up here, so that page has to be
// built before this object.
MonthStatement::MonthStatement(Services& services, SalatMv& salat, Share& share, Links& links)
    : StatementBtn(services.ui.Ensure<Button>(
          "Trips", "StatementBtn", services.ui.Get<Panel>("Trips.ViewPanel"), "MonthStatement")),
      StatementProgressPanel(services.ui.Add<Panel>("MonthStatement", "StatementProgressPanel")),
      StatementProgressText(services.ui.Add<Text>("MonthStatement", "StatementProgressText",
                                                  &StatementProgressPanel)),
      StatementProgressBar(services.ui.Add<Slider>("MonthStatement", "StatementProgressBar",
                                                   &StatementProgressPanel)),
      StatementCancelButton(services.ui.Add<Button>("MonthStatement", "StatementCancelButton",
                                                    &StatementProgressPanel)),
      s_(services),
      salat_(salat),
      share_(share),
      links_(links) {
  StatementBtn.OnClick([this] {
    // Asked at the moment of the click, so the statement is for the month then on show; with no
    // month shown the click does nothing.
    const std::string month = links_.ShownHistoryMonth();
    if (!month.empty()) StartMonthStatement(month);
  });
  StatementProgressPanel.SetVisible(false);
  StatementProgressBar.SetRange(0, 100, true);
  // The bar only displays progress and cannot be dragged.
  StatementProgressBar.SetInteractable(false);
  StatementCancelButton.SetText(Tr("MonthStatement", "Cancel"));
  StatementCancelButton.OnClick([this] { CancelStatement(); });
  // The operation has to answer with the file's path, so it uses the export that finishes before
  // returning, not the worker the button starts. The failure has been logged and shown by the time
  // this throws.
  OperationsOf(s_.ops, "Trips")("ExportMonthStatement", [this](const OperationArgs& args) {
    const std::string& month = Arg(args, 0, "month (MMMM yyyy)");
    auto path = ExportMonthStatement(month);
    if (!path) throw std::runtime_error("the statement of " + month + " was not written");
    return nlohmann::json{{"file", *path}};
  });
}

MonthStatement::~MonthStatement() {
  s_.loop.Forget(this);
  // A statement still being drawn reads the culture: it ends before the parts go.
  if (job_) {
    // Dropping the routine does not stop the worker. Cancel makes the drawing end at its next
    // page, and WaitForWork blocks until it has.
    job_->Cancel();
    s_.loop.WaitForWork();
  }
}

// March 2024 gives "Statement_032024.pdf". The name depends on the month alone, so a new statement
// replaces the earlier one of that month.
std::string MonthStatement::StatementPath(int year, int month) const {
  char name[32];
  std::snprintf(name, sizeof name, "Statement_%02d%04d.pdf", month, year);
  return Files::Join(s_.files.DataFolder(), name);
}

// Logs the reason and shows it to the driver. It returns the empty result so that a caller can
// report and leave in one statement.
std::optional<std::string> MonthStatement::Fail(const std::string& why) {
  s_.log.Error("Statement failed: " + why);
  links_.ShowNotification(
      KELVARO_TEXT("Banner", "STATEMENT FAILED!"),
      texts::Filled(KELVARO_TEXT("Banner", "The month's statement could not be made: %1"), {why}));
  return std::nullopt;
}

// Collects all the data a statement prints before the drawing starts, so later changes to the log
// or the settings do not reach it. Failures are reported here; the callers just return.
std::optional<MonthStatement::Prepared> MonthStatement::Prepare(const std::string& monthKey) {
  auto first = s_.culture.ParseExact(monthKey, "MMMM yyyy");
  if (!first) {
    Fail("\"" + monthKey + "\" is not a month (MMMM yyyy)");
    return std::nullopt;
  }
  // The month's own query; a read that fails stops here rather than giving an empty statement
  // that looks like a quiet month.
  std::vector<TripEntry> entries;
  try {
    entries = salat_.GetTripsOfMonth(first->year, first->month);
  } catch (const std::exception& e) {
    Fail(std::string("the trips could not be read: ") + e.what());
    return std::nullopt;
  }
  const RateStore rates(s_.prefs);
  StatementHeader header;
  header.driver = rates.GivenDriver();
  header.vehicle = rates.GivenVehicle();
  header.code = links_.ShortCode();
  header.month = monthKey;
  header.created =
      "Made " + s_.culture.FormatDate(s_.loop.clock().LocalNow(), "dd MMMM yyyy HH:mm");
  StatementLayout layout;
  layout.fontsFolder = Files::Join(s_.files.AssetsFolder(), "fonts");
  // A page in Dhivehi reads from the right, as the window does.
  layout.rightToLeft = texts::Language() == "dv";
  return Prepared{monthKey, StatementPath(first->year, first->month), header, std::move(entries),
                  layout};
}

// The common end of both ways to make a statement. The file must be in its final place by now,
// because the share sheet gets its path.
void MonthStatement::Written(const Prepared& p, int pages) {
  s_.log.Info("Statement of " + p.monthKey + " written to: " + p.path + " (" +
              std::to_string(p.entries.size()) + " entries, " + std::to_string(pages) + " pages)");
  share_.Open({p.path, "KelvaroApp - Statement",
               "Statement of " + p.monthKey + " for TLQ Code:" + p.header.code});
}

// Draws on the calling thread under the busy cover and returns once the file is written. There is
// no progress and no cancel on this way.
std::optional<std::string> MonthStatement::ExportMonthStatement(const std::string& monthKey) {
  BusyOverlay::Hold busy = links_.HoldBusy();
  const auto prepared = Prepare(monthKey);
  if (!prepared) return std::nullopt;
  const StatementResult written = WriteStatementPdf(
      prepared->path, prepared->header, prepared->entries, s_.culture, prepared->layout);
  if (!written.ok) return Fail(written.error);
  Written(*prepared, written.pages);
  return prepared->path;
}

void MonthStatement::StartMonthStatement(const std::string& monthKey) {
  // One statement at a time; further clicks are ignored while a job exists.
  if (job_) return;
  auto prepared = Prepare(monthKey);
  if (!prepared) return;
  // Created only after Prepare succeeded, so a failed one does not block the next click, and
  // before the start, because StatementRoutine takes its job from job_.
  job_ = std::make_shared<WorkerJob>();
  s_.loop.Start(this, StatementRoutine(std::move(*prepared)));
}

void MonthStatement::ShowProgress(double fraction) {
  // Rounded down, so 100 appears only when the work reports a full 1: 0.495 shows as 49.
  const int percent = static_cast<int>(std::floor(fraction * 100));
  StatementProgressBar.SetValueWithoutNotify(static_cast<float>(percent));
  //: The statement's progress (a percentage)
  StatementProgressText.SetText(
      texts::Filled(Tr("MonthStatement", "Making the statement… %1%"), {std::to_string(percent)}));
}

// Only asks the worker to stop; the panel stays up until StatementRoutine sees the work end. False
// means that nothing was running or that it was too late to cancel.
bool MonthStatement::CancelStatement() {
  if (!job_ || !job_->Cancel()) return false;
  StatementCancelButton.SetInteractable(false);
  StatementProgressText.SetText(Tr("MonthStatement", "Cancelling…"));
  s_.log.Info("Statement cancelled by the driver");
  return true;
}

namespace {
struct DrawnStatement {
  StatementResult result;
  // Kept apart from result.ok, because a cancelled drawing also ends as not ok but needs a
  // different banner.
  bool cancelled = false;
};
}  // namespace

Routine MonthStatement::StatementRoutine(Prepared prepared) {
  // A share of its own keeps the job alive across the waits, whatever happens to job_.
  const std::shared_ptr<WorkerJob> job = job_;
  ShowProgress(0);
  // CancelStatement disables the button, so each run has to enable it again.
  StatementCancelButton.SetInteractable(true);
  StatementProgressPanel.SetVisible(true);
  // Drawn under a name of its own, and put in place only when not cancelled by then.
  const Future<DrawnStatement> work = s_.loop.Work<DrawnStatement>(
      [p = prepared, &culture = s_.culture](WorkerJob& j) {
        // From here to the return the code runs on the worker. It uses its own copy of the
        // prepared data and the culture; the interface, the log and sharing wait until the routine
        // continues.
        DrawnStatement drawn;
        const std::string drawing = p.path + ".drawing";
        // A step a page; a cancel stops the drawing at the next page.
        drawn.result =
            WriteStatementPdf(drawing, p.header, p.entries, culture, p.layout, [&j](double done) {
              // Drawing fills the first 99 percent and the rest is left for finishing: half the
              // drawing reports 0.495.
              j.Report(0.99 * done);
              return !j.Cancelled();
            });
        j.Report(1);
        std::error_code ec;
        if (!drawn.result.ok && j.Cancelled()) drawn.cancelled = true;
        // Settles a cancel that arrives after the last page. If Commit fails, the finished drawing
        // is discarded; once it succeeds, the file is put in place.
        if (drawn.result.ok && !j.Commit()) drawn.cancelled = true;
        if (drawn.result.ok && !drawn.cancelled) {
          // An earlier statement of the month is replaced only at this point, so a cancelled or
          // failed drawing leaves it untouched.
          std::filesystem::rename(drawing, p.path, ec);
          if (ec) drawn.result = {false, 0, "Cannot name the statement " + p.path, {}};
        }
        // Clears away a drawing that was cancelled or failed. After a successful rename there is
        // nothing under this name, which remove does not treat as an error.
        std::filesystem::remove(drawing, ec);
        return drawn;
      },
      job);
  while (!work.Ready()) {
    // Skipped after a cancel, so that the "Cancelling…" text is not overwritten in the next frame.
    if (!job->Cancelled()) ShowProgress(job->Progress());
    co_await NextFrame{};
  }
  StatementProgressPanel.SetVisible(false);
  // Released before the outcome is reported, so a new statement can be started from then on.
  job_.reset();
  const DrawnStatement& drawn = work.Value();
  // Tested before result.ok, because a drawing stopped by a cancel would otherwise be reported as
  // a failure.
  if (drawn.cancelled) {
    s_.log.Info("Statement of " + prepared.monthKey + " cancelled; nothing was written");
    links_.ShowNotification(KELVARO_TEXT("Banner", "CANCELLED"),
                            KELVARO_TEXT("Banner", "The statement was cancelled."));
    co_return;
  }
  if (!drawn.result.ok) {
    Fail(drawn.result.error);
    co_return;
  }
  Written(prepared, drawn.result.pages);
}

}  // namespace kelvaro
