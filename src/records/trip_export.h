// SPDX-License-Identifier: GPL-3.0-or-later
// The export of the whole log as one CSV file in the data folder, passed on through the share
// sheet.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services.h"
#include "platform/ui.h"
#include "screen/busy_overlay.h"

namespace kelvaro {

class SalatMv;
class Share;

class TripExport {
 public:
  class Links {
   public:
    virtual ~Links() = default;
    virtual BusyOverlay::Hold HoldBusy() = 0;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
    virtual std::string ShortCode() = 0;  // the trip component's ("12345" before sign-in)
  };

  TripExport(Services& services, SalatMv& salat, Share& share, Links& links);

  // The export is offered once the log has been loaded.
  void SetAvailable(bool available) { ExportRecordsBtn.SetInteractable(available); }
  void ExportRecords();
  // "ExportTrips_ddMMyyyy.csv" for today.
  std::string ExportPath() const;

  Button& ExportRecordsBtn;  // on the trips page

 private:
  void Busy(bool shown);
  void Notify(const std::string& title, const std::string& message);

  Services& s_;
  SalatMv& salat_;
  Share& share_;
  Links& links_;
  std::optional<BusyOverlay::Hold> busy_;
};

}  // namespace kelvaro
