// Reads over the trip table: every entry, the count, the totals and the months.
#include <cstdio>
#include <unordered_map>

#include "platform/culture.h"
#include "platform/log.h"
#include "storage/error_text.h"
#include "storage/salat_mv.h"
#include "storage/trip_table.h"

namespace kelvaro {

struct TripSequence::iterator::Cursor {
  Cursor(SqliteDb& db) : statement(db, "SELECT * FROM TripEntry"), reader(statement) {}
  SqliteStatement statement;
  TripReader reader;
};

TripSequence::iterator::iterator(std::shared_ptr<Cursor> cursor) : cursor_(std::move(cursor)) {
  ++*this;
}

TripSequence::iterator& TripSequence::iterator::operator++() {
  if (!cursor_) return *this;
  if (cursor_->statement.Step()) {
    current_ = cursor_->reader.Read(cursor_->statement);
  } else {
    cursor_.reset();
  }
  return *this;
}

TripSequence::iterator TripSequence::begin() const {
  return iterator(std::make_shared<iterator::Cursor>(owner_.Db()));
}

std::vector<TripEntry> TripSequence::ToVector() const {
  SqliteStatement count(owner_.Db(), "SELECT COUNT(*) FROM TripEntry");
  const size_t expected = count.Step() ? static_cast<size_t>(count.Int(0)) : 0;
  SqliteStatement select(owner_.Db(), "SELECT * FROM TripEntry");
  return ReadTrips(select, expected);
}

int SalatMv::CountTripDataEntry() {
  if (noDataYet_) return 0;
  try {
    SqliteStatement count(Db(), "SELECT COUNT(*) FROM TripEntry");
    return count.Step() ? static_cast<int>(count.Int(0)) : 0;
  } catch (const std::exception& e) {
    s_.log.Error(FullErrorText(e));
    return 0;
  }
}

double SalatMv::Total(const char* sql, const char* errorPrefix, bool banner) {
  if (noDataYet_) return 0;
  try {
    SqliteStatement sum(Db(), sql);
    // SUM over no values (every value NULL) has no value.
    if (!sum.Step() || sum.IsNull(0)) throw SqliteError("the sum has no value");
    return sum.Double(0);
  } catch (const std::exception& e) {
    s_.log.Error(errorPrefix + std::string(e.what()));
    if (banner) links_.ShowNotification("DATABASE ERROR!", e.what());
    return 0;
  }
}

double SalatMv::GetTotalDayMin() {
  return Total("SELECT SUM(DayMin) FROM TripEntry", "Error getting total DayMin: ", false);
}

double SalatMv::GetTotalNightMin() {
  return Total("SELECT SUM(NightMin) FROM TripEntry", "Error getting total NightMin: ", false);
}

float SalatMv::GetTotalAmount() {
  return static_cast<float>(
      Total("SELECT SUM(Amount) FROM TripEntry", "Error getting total Amount: ", false));
}

float SalatMv::GetTotalExtraChargeAmount() {
  return static_cast<float>(Total("SELECT SUM(ExtraChargeAmount) FROM TripEntry",
                                  "Error getting total ExtraChargeAmount: ", false));
}

float SalatMv::GetTotalExpense() {
  return static_cast<float>(
      Total("SELECT SUM(Expense) FROM TripEntry", "Error getting total Expense: ", true));
}

std::optional<DateTime> SalatMv::ParseDate(const std::string& dateStr) {
  if (auto day = ReadStoredDate(dateStr)) return day;
  auto date = s_.culture.ParseExact(dateStr, "ddMMyyyy");
  if (!date) {
    s_.log.Error("Failed to parse date: " + dateStr);
    return std::nullopt;
  }
  return date->Date();
}

MonthGroups SalatMv::GetTripsGroupedByMonth() {
  MonthGroups groups;
  try {
    // Rows go straight from the statement into their month: no copy of the whole table is
    // held on the way. Month names come from the culture; format each month once.
    SqliteStatement select(Db(), "SELECT * FROM TripEntry");
    const TripReader reader(select);
    std::unordered_map<int, size_t> groupOfMonth;
    int lastMonth = -1;
    size_t lastGroup = 0;
    while (select.Step()) {
      TripEntry row = reader.Read(select);
      auto date = ParseDate(row.Date.value_or(""));
      if (!date) continue;
      const int month = date->year * 12 + date->month;
      // A log is mostly in date order: the month of the row before is the likeliest.
      if (month == lastMonth) {
        groups[lastGroup].trips.push_back(std::move(row));
        continue;
      }
      auto found = groupOfMonth.find(month);
      if (found == groupOfMonth.end()) {
        // Two months could share a key only in a culture with repeated month names; keep
        // them in one group, as the key says.
        const std::string key = s_.culture.FormatDate(*date, "MMMM yyyy");
        size_t index = groups.size();
        for (size_t i = 0; i < groups.size(); ++i)
          if (groups[i].monthKey == key) index = i;
        if (index == groups.size()) groups.push_back({key, {}});
        found = groupOfMonth.emplace(month, index).first;
      }
      lastMonth = month;
      lastGroup = found->second;
      groups[lastGroup].trips.push_back(std::move(row));
    }
  } catch (const std::exception& e) {
    s_.log.Error(std::string("Error retrieving trips from database: ") + e.what());
    groups.clear();  // a failed read shows nothing rather than part of the log
  }
  return groups;
}

std::vector<TripEntry> SalatMv::GetTripsForMonthFromAll(const std::string& monthYear) {
  try {
    auto first = s_.culture.ParseExact(monthYear, "MMMM yyyy");
    if (!first) throw std::runtime_error("the text does not read as a month (MMMM yyyy)");
    char monthText[16];
    std::snprintf(monthText, sizeof monthText, "%02d%04d", first->month, first->year);

    SqliteStatement select(Db(), "SELECT * FROM TripEntry WHERE SUBSTR(Date, 3, 6) = ?");
    select.Bind(1, std::string(monthText));
    return ReadTrips(select);
  } catch (const std::exception& e) {
    s_.log.Error("Error retrieving trips for month " + monthYear + ": " + e.what());
    return {};
  }
}

}  // namespace kelvaro
