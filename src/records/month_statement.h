// SPDX-License-Identifier: GPL-3.0-or-later
// A month's statement: the month's entries as a PDF in the data folder
// ("Statement_MMyyyy.pdf"), passed on through the share sheet. Offered on a month's rows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "records/statement_pdf.h"
#include "screen/busy_overlay.h"

namespace kelvaro {

class SalatMv;
class Share;

class MonthStatement {
 public:
  class Links {
   public:
    virtual ~Links() = default;
    virtual BusyOverlay::Hold HoldBusy() = 0;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
    virtual std::string ShortCode() = 0;          // the trip component's
    virtual std::string ShownHistoryMonth() = 0;  // the month key whose rows the history shows
  };

  MonthStatement(Services& services, SalatMv& salat, Share& share, Links& links);
  ~MonthStatement();
  MonthStatement(const MonthStatement&) = delete;
  MonthStatement& operator=(const MonthStatement&) = delete;

  // Writes and shares the statement of a month key ("MMMM yyyy" in the device culture); the
  // file's path, or nothing when it was not written (the banner says why).
  std::optional<std::string> ExportMonthStatement(const std::string& monthKey);
  // The same, the file drawn on a worker under the progress cover with its Cancel (the
  // button's way); a cancelled statement leaves an earlier file of the month as it was.
  void StartMonthStatement(const std::string& monthKey);
  // The cover's Cancel: true when the statement was stopped before it replaced the file.
  bool CancelStatement();
  bool working() const { return job_ != nullptr; }
  // "Statement_MMyyyy.pdf" in the data folder.
  std::string StatementPath(int year, int month) const;

  Button& StatementBtn;  // on a month's rows in the history
  Panel& StatementProgressPanel;
  Text& StatementProgressText;
  Slider& StatementProgressBar;
  Button& StatementCancelButton;

 private:
  // What the file is drawn from, read here.
  struct Prepared {
    std::string monthKey;
    std::string path;
    StatementHeader header;
    std::vector<TripEntry> entries;
    StatementLayout layout;
  };
  std::optional<Prepared> Prepare(const std::string& monthKey);
  void Written(const Prepared& prepared, int pages);
  Routine StatementRoutine(Prepared prepared);
  void ShowProgress(double fraction);
  std::optional<std::string> Fail(const std::string& why);

  Services& s_;
  SalatMv& salat_;
  Share& share_;
  Links& links_;
  std::shared_ptr<WorkerJob> job_;  // the file being drawn on a worker
};

}  // namespace kelvaro
