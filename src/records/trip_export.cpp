// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/trip_export.h"

#include "platform/culture.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/share.h"
#include "platform/text_catalog.h"
#include "records/csv_layout.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

// Exports the log to a dated CSV file and offers it for sharing, from the button or from the
// operation of the same name. ExportRecords turns each entry into a line, collects lines up to
// this many bytes, writes them out and commits the file at the end. One failure text decides the
// outcome: empty leads to the share sheet and the success banner, anything else to the log and the
// failure banner.
constexpr size_t kExportPiece = 64 * 1024;

}  // namespace

// The button is declared before s_, so its initializer has to use the services parameter; s_ is
// not set yet at that point.
TripExport::TripExport(Services& services, SalatMv& salat, Share& share, Links& links)
    : ExportRecordsBtn(services.ui.Add<Button>(
          "Trips", "ExportRecordsBtn", services.ui.Get<Panel>("Trips.ViewPanel"), "TripExport")),
      s_(services),
      salat_(salat),
      share_(share),
      links_(links) {
  ExportRecordsBtn.OnClick([this] { ExportRecords(); });
  OperationsOf(s_.ops, "Trips")("ExportRecords", [this] { ExportRecords(); });
}

// One hold is kept at a time: a repeated true keeps the present one, and false drops it.
void TripExport::Busy(bool shown) {
  if (!shown)
    busy_.reset();
  else if (!busy_)
    busy_ = links_.HoldBusy();
}

void TripExport::Notify(const std::string& title, const std::string& message) {
  links_.ShowNotification(title, message);
}

// The name uses the invariant culture, so it stays the same whatever language is chosen; 5 March
// 2024 gives ExportTrips_05032024.csv. A second export on the same day goes to the same path.
std::string TripExport::ExportPath() const {
  return Files::Join(
      s_.files.DataFolder(),
      "ExportTrips_" + s_.invariant.FormatDate(s_.loop.clock().LocalNow(), "ddMMyyyy") + ".csv");
}

void TripExport::ExportRecords() {
  Busy(true);
  // Taken once, so the file written, logged and shared is the same one even if midnight passes
  // meanwhile.
  const std::string path = ExportPath();
  std::string failure;
  {
    // Written in pieces beside the target and moved over it when whole: memory stays flat in
    // the log's size, and a failed export leaves an earlier one as it was.
    FileWriter file(path);
    std::string text(kExportHeader);
    text += '\n';
    ExportDates dates(s_.culture);
    try {
      for (const TripEntry& trip : salat_.GetAllTrips()) {
        auto line = ExportLine(trip, s_.culture, &dates);
        // One unreadable date ends the whole export, so no file comes out with an entry silently
        // left out.
        if (!line) {
          failure = "entry " + std::to_string(trip.TripID) +
                    " has a date that does not read: " + trip.Date.value_or("");
          break;
        }
        text += *line;
        // Handed on in pieces of a few pages, not a write call per line.
        if (text.size() >= kExportPiece) {
          file.Write(text);
          text.clear();
          if (!file.ok()) break;  // Commit says why
        }
      }
    } catch (const std::exception& e) {
      failure = std::string("the trips could not be read: ") + e.what();
    }
    // With a failure already noted, Commit is not reached. A failed write in the loop leaves the
    // text empty on purpose, so this branch still runs and Commit supplies the reason.
    if (failure.empty()) {
      // Writes what remains below the piece size; for an empty log that is the header line alone.
      file.Write(text);
      if (auto written = file.Commit(); !written) failure = written.error().message;
    }
  }
  if (!failure.empty()) {
    s_.log.Error("Export failed: " + failure);
    Busy(false);
    Notify(
        KELVARO_TEXT("Banner", "EXPORT FAILED!"),
        texts::Filled(KELVARO_TEXT("Banner", "The trips could not be exported as a CSV file: %1"),
                      {failure}));
    return;
  }
  s_.log.Info("Trip data exported to: " + path);
  Busy(false);
  const std::string code = links_.ShortCode();
  share_.Open({path, "KelvaroApp - Export", "Trips History for TLQ Code:" + code});
  Notify(KELVARO_TEXT("Banner", "Success!"),
         KELVARO_TEXT("Banner",
                      "All the trips recorded on the database has been exported as a CSV "
                      "file succesfully!"));
}

}  // namespace kelvaro
