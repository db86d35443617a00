#include "records/month_statement.h"

#include <cstdio>
#include <stdexcept>

#include "platform/culture.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/share.h"
#include "recording/rate_store.h"
#include "records/statement_pdf.h"
#include "storage/salat_mv.h"

namespace kelvaro {

MonthStatement::MonthStatement(Services& services, SalatMv& salat, Share& share, Links& links)
    : StatementBtn(services.ui.Ensure<Button>(
          "Trips", "StatementBtn", services.ui.Get<Panel>("Trips.ViewPanel"), "MonthStatement")),
      s_(services),
      salat_(salat),
      share_(share),
      links_(links) {
  StatementBtn.OnClick([this] {
    const std::string month = links_.ShownHistoryMonth();
    if (!month.empty()) ExportMonthStatement(month);
  });
  OperationsOf(s_.ops, "Trips")("ExportMonthStatement", [this](const OperationArgs& args) {
    const std::string& month = Arg(args, 0, "month (MMMM yyyy)");
    auto path = ExportMonthStatement(month);
    if (!path) throw std::runtime_error("the statement of " + month + " was not written");
    return nlohmann::json{{"file", *path}};
  });
}

std::string MonthStatement::StatementPath(int year, int month) const {
  char name[32];
  std::snprintf(name, sizeof name, "Statement_%02d%04d.pdf", month, year);
  return Files::Join(s_.files.DataFolder(), name);
}

std::optional<std::string> MonthStatement::Fail(const std::string& why) {
  s_.log.Error("Statement failed: " + why);
  links_.ShowNotification("STATEMENT FAILED!", "The month's statement could not be made: " + why);
  return std::nullopt;
}

std::optional<std::string> MonthStatement::ExportMonthStatement(const std::string& monthKey) {
  auto first = s_.culture.ParseExact(monthKey, "MMMM yyyy");
  if (!first) return Fail("\"" + monthKey + "\" is not a month (MMMM yyyy)");
  BusyOverlay::Hold busy = links_.HoldBusy();
  // The month's own query; a read that fails stops here rather than giving an empty statement
  // that looks like a quiet month.
  std::vector<TripEntry> entries;
  try {
    entries = salat_.GetTripsOfMonth(first->year, first->month);
  } catch (const std::exception& e) {
    return Fail(std::string("the trips could not be read: ") + e.what());
  }
  const RateStore rates(s_.prefs);
  StatementHeader header;
  header.driver = rates.Driver();
  header.vehicle = rates.Vehicle();
  header.code = links_.ShortCode();
  header.month = monthKey;
  header.created =
      "Made " + s_.culture.FormatDate(s_.loop.clock().LocalNow(), "dd MMMM yyyy HH:mm");
  const std::string path = StatementPath(first->year, first->month);
  const StatementResult written = WriteStatementPdf(path, header, entries, s_.culture);
  if (!written.ok) return Fail(written.error);
  s_.log.Info("Statement of " + monthKey + " written to: " + path + " (" +
              std::to_string(entries.size()) + " entries, " + std::to_string(written.pages) +
              " pages)");
  share_.Open({path, "KelvaroApp - Statement",
               "Statement of " + monthKey + " for TLQ Code:" + header.code});
  return path;
}

}  // namespace kelvaro
