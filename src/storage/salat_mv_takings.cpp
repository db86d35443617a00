// Reads over the trip table: the takings of a day, a month and of every trip.
#include <cstdio>

#include "platform/log.h"
#include "storage/error_text.h"
#include "storage/salat_mv.h"

namespace kelvaro {

Takings SalatMv::SumTakings(const std::string& dateFilter, const std::string& value) {
  if (noDataYet_) return {};
  // Every type other than an expense counts as a trip; missing amounts count as nothing.
  std::string sql =
      "SELECT COUNT(*), "
      "COALESCE(SUM(CAST(ROUND((COALESCE(Amount, 0) + COALESCE(ExtraChargeAmount, 0)) * 100) "
      "AS INTEGER)), 0), "
      "COALESCE(SUM(CASE WHEN COALESCE(IsPaid, 0) = 0 THEN CAST(ROUND((COALESCE(Amount, 0) + "
      "COALESCE(ExtraChargeAmount, 0)) * 100) AS INTEGER) ELSE 0 END), 0) "
      "FROM TripEntry WHERE TripType IS NOT 'Credit'";
  if (!dateFilter.empty()) sql += " AND " + dateFilter + " = ?";
  try {
    SqliteStatement sum(Db(), sql);
    if (!dateFilter.empty()) sum.Bind(1, value);
    if (!sum.Step()) return {};
    return {static_cast<int>(sum.Int(0)), sum.Int(1), sum.Int(2)};
  } catch (const std::exception& e) {
    s_.log.Error("Error getting the takings: " + FullErrorText(e));
    return {};
  }
}

Takings SalatMv::GetTakings() {
  return SumTakings("", "");
}

// Dates are stored "ddMMyyyy": a month is the text's last six characters.
Takings SalatMv::GetTakingsOfMonth(int year, int month) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d%04d", month, year);
  return SumTakings("SUBSTR(Date, 3, 6)", text);
}

Takings SalatMv::GetTakingsOfDay(int year, int month, int day) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d%02d%04d", day, month, year);
  return SumTakings("Date", text);
}

}  // namespace kelvaro
