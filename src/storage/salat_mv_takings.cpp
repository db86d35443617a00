// Reads over the trip table: the takings of a day, a month and of every trip, and the home
// page's figures kept up to date across the store's own writes.
#include <cmath>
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

namespace {

// One row's share of the home figures, with ?1 the month ("MMyyyy") and ?2 the day
// ("ddMMyyyy"). Every type other than an expense counts as a trip; each trip's income is
// rounded to the cent before it is added, as SumTakings does.
constexpr const char* kRowShares =
    "SELECT DayMin, NightMin, Amount, ExtraChargeAmount, Expense, "
    "TripType IS NOT 'Credit' AS trip, "
    "CAST(ROUND((COALESCE(Amount, 0) + COALESCE(ExtraChargeAmount, 0)) * 100) AS INTEGER) "
    "AS cents, "
    "COALESCE(IsPaid, 0) = 0 AS unpaid, "
    "COALESCE(SUBSTR(Date, 3, 6) = ?1, 0) AS inMonth, "
    "COALESCE(Date = ?2, 0) AS onDay "
    "FROM TripEntry";

// The whole table in one pass. The column sums walk the rows in table order, as GetTotals'
// own SUMs do, so they give the same values.
const std::string kFiguresPass =
    std::string("SELECT COUNT(*), ") +
    "TOTAL(DayMin), COUNT(DayMin), TOTAL(NightMin), COUNT(NightMin), TOTAL(Amount), "
    "COUNT(Amount), TOTAL(ExtraChargeAmount), COUNT(ExtraChargeAmount), TOTAL(Expense), "
    "COUNT(Expense), "
    "TOTAL(trip), TOTAL(trip * cents), TOTAL(trip * unpaid * cents), "
    "TOTAL(trip * inMonth), TOTAL(trip * inMonth * cents), TOTAL(trip * inMonth * unpaid * cents), "
    "TOTAL(trip * onDay), TOTAL(trip * onDay * cents), TOTAL(trip * onDay * unpaid * cents) "
    "FROM (" +
    kRowShares + ")";

const std::string kRowShare = std::string(kRowShares) + " WHERE TripID = ?3";

int64_t Whole(double value) {
  return static_cast<int64_t>(std::llround(value));
}

std::string DayKey(const DateTime& d) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d%02d%04d", d.day, d.month, d.year);
  return text;
}

}  // namespace

std::optional<SalatMv::RunningFigures> SalatMv::ReadFigures(const std::string& monthKey,
                                                            const std::string& dayKey) {
  try {
    SqliteDb& db = Db();
    RunningFigures f;
    f.version = db.DataVersion();
    SqliteStatement pass(db, kFiguresPass);
    pass.Bind(1, monthKey).Bind(2, dayKey);
    if (!pass.Step()) return std::nullopt;
    f.monthKey = monthKey;
    f.dayKey = dayKey;
    f.entries = pass.Int(0);
    for (int i = 0; i < 5; ++i) {
      f.sums[i] = pass.Double(1 + 2 * i);
      f.values[i] = pass.Int(2 + 2 * i);
    }
    // Integer-valued totals in doubles are exact far beyond any log's size.
    auto takings = [&](int column) {
      return Takings{static_cast<int>(Whole(pass.Double(column))), Whole(pass.Double(column + 1)),
                     Whole(pass.Double(column + 2))};
    };
    f.all = takings(11);
    f.month = takings(14);
    f.day = takings(17);
    return f;
  } catch (const std::exception& e) {
    s_.log.Error("Error reading the home figures: " + FullErrorText(e));
    return std::nullopt;
  }
}

HomeFigures SalatMv::GetHomeFigures(const DateTime& today) {
  char monthKey[40];
  std::snprintf(monthKey, sizeof monthKey, "%02d%04d", today.month, today.year);
  const std::string dayKey = DayKey(today);
  HomeFigures figures;
  if (noDataYet_) {
    running_.reset();
    return figures;
  }
  try {
    const bool current = running_ && running_->dayKey == dayKey && !Db().InTransaction() &&
                         Db().DataVersion() == running_->version;
    if (!current) running_ = ReadFigures(monthKey, dayKey);
  } catch (const std::exception&) {
    running_.reset();
  }
  if (!running_) {
    // The reads one by one, each of which logs (and may show) its own failure.
    figures.entries = CountTripDataEntry();
    figures.totals = GetTotals();
    figures.all = GetTakings();
    figures.month = GetTakingsOfMonth(today.year, today.month);
    figures.day = GetTakingsOfDay(today.year, today.month, today.day);
    return figures;
  }
  const RunningFigures& f = *running_;
  figures.entries = static_cast<int>(f.entries);
  // A column without any value has no sum: read on its own, it logs that as a failure.
  figures.totals.dayMin = f.values[0] ? f.sums[0] : GetTotalDayMin();
  figures.totals.nightMin = f.values[1] ? f.sums[1] : GetTotalNightMin();
  figures.totals.amount = f.values[2] ? static_cast<float>(f.sums[2]) : GetTotalAmount();
  figures.totals.extraChargeAmount =
      f.values[3] ? static_cast<float>(f.sums[3]) : GetTotalExtraChargeAmount();
  figures.totals.expense = f.values[4] ? static_cast<float>(f.sums[4]) : GetTotalExpense();
  figures.all = f.all;
  figures.month = f.month;
  figures.day = f.day;
  return figures;
}

bool SalatMv::BeforeRowChange(std::optional<int64_t> tripId) {
  if (!running_) return false;
  try {
    SqliteDb& db = Db();
    // Inside a transaction the write may yet be rolled back: the figures are read afresh.
    if (!db.InTransaction() && db.DataVersion() == running_->version) {
      if (tripId) AddRowShare(*tripId, -1);
      return true;
    }
  } catch (const std::exception&) {
  }
  running_.reset();
  return false;
}

void SalatMv::AfterRowChange(int64_t tripId) {
  if (!running_) return;
  try {
    AddRowShare(tripId, +1);
    running_->version = Db().DataVersion();
  } catch (const std::exception&) {
    running_.reset();
  }
}

void SalatMv::AddRowShare(int64_t tripId, int sign) {
  RunningFigures& f = *running_;
  StatementCache::Use row(statements_.Get(Db(), kRowShare));
  row->Bind(1, f.monthKey).Bind(2, f.dayKey).Bind(3, tripId);
  if (!row->Step()) return;  // no such row
  f.entries += sign;
  for (int i = 0; i < 5; ++i) {
    if (row->IsNull(i)) continue;
    f.sums[i] += sign * row->Double(i);
    f.values[i] += sign;
  }
  const int64_t trip = row->Int(5);
  const int64_t cents = trip * row->Int(6);
  const int64_t unpaid = row->Int(7) * cents;
  auto add = [&](Takings& t, int64_t in) {
    t.trips += static_cast<int>(sign * trip * in);
    t.incomeCents += sign * cents * in;
    t.unpaidCents += sign * unpaid * in;
  };
  add(f.all, 1);
  add(f.month, row->Int(8));
  add(f.day, row->Int(9));
}

}  // namespace kelvaro
