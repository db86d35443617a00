// SPDX-License-Identifier: GPL-3.0-or-later
// Reads over the trip table: the takings of a day, a month and of every trip, and the home
// page's figures kept up to date across the store's own writes.
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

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

// The columns a row gives the home figures, read once each: the whole table in one plain
// pass, the rows' shares added here as the separate SQL sums would add them.
constexpr const char* kShareColumns =
    "SELECT DayMin, NightMin, Amount, ExtraChargeAmount, Expense, TripType, IsPaid, Date "
    "FROM TripEntry";
const std::string kPass = std::string(kShareColumns) + " NOT INDEXED";  // table order
const std::string kRowShare = std::string(kShareColumns) + " WHERE TripID = ?";

std::string DayKey(const DateTime& d) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d%02d%04d", d.day, d.month, d.year);
  return text;
}

// SQLite's CAST(ROUND(x) AS INTEGER): halves away from zero, then the whole part.
int64_t RoundedCents(double x) {
  if (x >= 0) return x < 9.2e18 ? static_cast<int64_t>(x + 0.5) : INT64_MAX;
  return -x < 9.2e18 ? -static_cast<int64_t>(-x + 0.5) : INT64_MIN;
}

// SUBSTR(text, 3, 6) = key, counting characters as SQLite does (UTF-8 continuation bytes
// belong to the character before them).
bool MonthPartIs(const unsigned char* text, int bytes, const std::string& key) {
  int start = -1, end = bytes, chars = 0;
  for (int i = 0; i < bytes; ++i) {
    if ((text[i] & 0xC0) == 0x80) continue;
    if (chars == 2) start = i;
    if (chars == 8) {
      end = i;
      break;
    }
    ++chars;
  }
  if (start < 0) return false;
  return static_cast<size_t>(end - start) == key.size() &&
         std::memcmp(text + start, key.data(), key.size()) == 0;
}

}  // namespace

void SalatMv::AddShare(RunningFigures& f, sqlite3_stmt* row, int sign) {
  auto isNull = [&](int column) { return sqlite3_column_type(row, column) == SQLITE_NULL; };
  auto number = [&](int column) { return sqlite3_column_double(row, column); };
  f.entries += sign;
  for (int i = 0; i < 5; ++i) {
    if (isNull(i)) continue;
    f.sums[i] += sign * number(i);
    f.values[i] += sign;
  }
  // Every type other than an expense counts as a trip (TripType IS NOT 'Credit').
  const unsigned char* type = sqlite3_column_text(row, 5);
  if (type && std::strcmp(reinterpret_cast<const char*>(type), "Credit") == 0) return;
  // Each trip's income is rounded to the cent before it is added, as SumTakings does.
  const double amount = isNull(2) ? 0 : number(2);
  const double extra = isNull(3) ? 0 : number(3);
  const int64_t cents = RoundedCents((amount + extra) * 100);
  const bool unpaid = isNull(6) || sqlite3_column_int64(row, 6) == 0;
  auto add = [&](Takings& t) {
    t.trips += sign;
    t.incomeCents += sign * cents;
    if (unpaid) t.unpaidCents += sign * cents;
  };
  add(f.all);
  const unsigned char* date = sqlite3_column_text(row, 7);
  if (!date) return;
  const int bytes = sqlite3_column_bytes(row, 7);
  if (MonthPartIs(date, bytes, f.monthKey)) add(f.month);
  if (static_cast<size_t>(bytes) == f.dayKey.size() &&
      std::memcmp(date, f.dayKey.data(), f.dayKey.size()) == 0)
    add(f.day);
}

std::optional<SalatMv::RunningFigures> SalatMv::ReadFigures(const std::string& monthKey,
                                                            const std::string& dayKey) {
  try {
    SqliteDb& db = Db();
    RunningFigures f;
    f.version = db.DataVersion();
    f.monthKey = monthKey;
    f.dayKey = dayKey;
    SqliteStatement pass(db, kPass);
    while (pass.Step()) AddShare(f, pass.handle(), +1);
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
  StatementCache::Use row(statements_.Get(Db(), kRowShare));
  row->Bind(1, tripId);
  if (row->Step()) AddShare(*running_, row->handle(), sign);  // nothing for no such row
}

}  // namespace kelvaro
