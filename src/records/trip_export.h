// The export of the whole log as one CSV file in the data folder, passed on through the share
// sheet.
#pragma once

#include <functional>
#include <string>

#include "platform/services.h"
#include "platform/ui.h"

namespace kelvaro {

class SalatMv;
class Share;

class TripExport {
 public:
  TripExport(Services& services, SalatMv& salat, Share& share);

  // Hand-overs wired by the app; an empty one does nothing (the short code then is "12345",
  // the value the trip component holds before sign-in).
  std::function<void(bool shown)> SetBusy;
  std::function<void(const std::string& title, const std::string& message)> ShowNotification;
  std::function<std::string()> ShortCode;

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
};

}  // namespace kelvaro
