// A month's statement: the month's entries as a PDF in the data folder
// ("Statement_MMyyyy.pdf"), passed on through the share sheet. Offered on a month's rows.
#pragma once

#include <optional>
#include <string>

#include "platform/services.h"
#include "platform/ui.h"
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

  // Writes and shares the statement of a month key ("MMMM yyyy" in the device culture); the
  // file's path, or nothing when it was not written (the banner says why).
  std::optional<std::string> ExportMonthStatement(const std::string& monthKey);
  // "Statement_MMyyyy.pdf" in the data folder.
  std::string StatementPath(int year, int month) const;

  Button& StatementBtn;  // on a month's rows in the history

 private:
  std::optional<std::string> Fail(const std::string& why);

  Services& s_;
  SalatMv& salat_;
  Share& share_;
  Links& links_;
};

}  // namespace kelvaro
