// SPDX-License-Identifier: GPL-3.0-or-later
// Reads over the trip table: every entry, the count, the totals and the months.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "platform/culture.h"
#include "platform/log.h"
#include "platform/text_catalog.h"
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
    if (banner) links_.ShowNotification(KELVARO_TEXT("Banner", "DATABASE ERROR!"), e.what());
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

LogTotals SalatMv::GetTotals() {
  LogTotals totals;
  if (noDataYet_) return totals;
  bool summed[5] = {};
  try {
    SqliteStatement sum(Db(),
                        "SELECT SUM(DayMin), SUM(NightMin), SUM(Amount), SUM(ExtraChargeAmount), "
                        "SUM(Expense) FROM TripEntry");
    if (sum.Step()) {
      for (int i = 0; i < 5; ++i) summed[i] = !sum.IsNull(i);
      // Each sum is the one its own SELECT gives: the same rows in the same order.
      totals.dayMin = sum.Double(0);
      totals.nightMin = sum.Double(1);
      totals.amount = static_cast<float>(sum.Double(2));
      totals.extraChargeAmount = static_cast<float>(sum.Double(3));
      totals.expense = static_cast<float>(sum.Double(4));
    }
  } catch (const std::exception&) {
    std::fill(std::begin(summed), std::end(summed), false);
  }
  if (!summed[0]) totals.dayMin = GetTotalDayMin();
  if (!summed[1]) totals.nightMin = GetTotalNightMin();
  if (!summed[2]) totals.amount = GetTotalAmount();
  if (!summed[3]) totals.extraChargeAmount = GetTotalExtraChargeAmount();
  if (!summed[4]) totals.expense = GetTotalExpense();
  return totals;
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

namespace {

// Sorts rows into months by their stored dates: months in the order of their first row, each
// named "MMMM yyyy" in the culture. Two months could share a key only in a culture with
// repeated month names; they share a group, as the key says.
template <typename ParseDate>
class MonthSorter {
 public:
  static constexpr size_t kNoMonth = static_cast<size_t>(-1);

  MonthSorter(ParseDate parse, const Culture& culture) : parse_(parse), culture_(culture) {}

  // The group of a row of this date, or kNoMonth when the date does not read (ParseDate logs
  // it). A month not seen before gets the next group unless its key is one already given.
  size_t GroupOf(const std::string& date) {
    const std::optional<DateTime> day = parse_(date);
    if (!day) return kNoMonth;
    const int month = day->year * 12 + day->month;
    // A log is mostly in date order: the month of the row before is the likeliest.
    if (month == lastMonth_) return lastGroup_;
    auto found = groupOfMonth_.find(month);
    if (found == groupOfMonth_.end()) {
      std::string key = culture_.FormatDate(*day, "MMMM yyyy");
      size_t group = keys_.size();
      for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) group = i;
      if (group == keys_.size()) keys_.push_back(std::move(key));
      found = groupOfMonth_.emplace(month, group).first;
    }
    lastMonth_ = month;
    lastGroup_ = found->second;
    return lastGroup_;
  }

  // The key of each group, in group order.
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  ParseDate parse_;
  const Culture& culture_;
  std::vector<std::string> keys_;
  std::unordered_map<int, size_t> groupOfMonth_;
  int lastMonth_ = -1;
  size_t lastGroup_ = 0;
};

template <typename ParseDate>
MonthSorter(ParseDate, const Culture&) -> MonthSorter<ParseDate>;

}  // namespace

MonthGroups SalatMv::GetTripsGroupedByMonth() {
  MonthGroups groups;
  try {
    SqliteStatement count(Db(), "SELECT COUNT(*) FROM TripEntry");
    size_t toCome = count.Step() ? static_cast<size_t>(count.Int(0)) : 0;
    // Rows are read straight into their month: the date first, then the record in place at
    // the end of its month. No copy of the whole table is held on the way.
    SqliteStatement select(Db(), "SELECT * FROM TripEntry");
    const TripReader reader(select);
    MonthSorter months([this](const std::string& date) { return ParseDate(date); }, s_.culture);
    std::string date;
    while (select.Step()) {
      if (toCome) --toCome;
      reader.ReadDate(select, date);
      const size_t group = months.GroupOf(date);
      if (group == months.kNoMonth) continue;
      if (group == groups.size()) {
        // A log is mostly in date order and its months of like size: room for a new month
        // as for the one begun before it, and an eighth more, but not for more rows than are
        // still to come. Growth by doubling does the rest.
        std::vector<TripEntry> trips;
        if (!groups.empty()) {
          const size_t before = groups.back().trips.size();
          trips.reserve(std::min(before + before / 8, toCome + 1));
        }
        groups.push_back({months.keys()[group], std::move(trips)});
      }
      reader.ReadInto(select, groups[group].trips.emplace_back());
    }
  } catch (const std::exception& e) {
    s_.log.Error(std::string("Error retrieving trips from database: ") + e.what());
    groups.clear();  // a failed read shows nothing rather than part of the log
  }
  return groups;
}

std::vector<MonthSummary> SalatMv::GetMonthSummaries() {
  std::vector<MonthSummary> summaries;
  try {
    // The columns a card sums, in the order of SELECT * (table order: NOT INDEXED keeps any
    // index from changing the order the sums are taken in). Values convert as the record's
    // fields do, fares, extra charges and expenses through float.
    SqliteStatement select(Db(),
                           "SELECT Date, DayMin, NightMin, Amount, Expense, TripType, "
                           "ExtraChargeAmount FROM TripEntry NOT INDEXED");
    sqlite3_stmt* const stmt = select.handle();
    MonthSorter months([this](const std::string& date) { return ParseDate(date); }, s_.culture);
    std::string date, type;
    while (select.Step()) {
      // Values are read straight from SQLite, as TripReader reads them.
      ReadStoredText(sqlite3_column_value(stmt, 0), date);
      ReadStoredText(sqlite3_column_value(stmt, 5), type);
      const size_t group = months.GroupOf(date);
      if (group == months.kNoMonth) continue;
      if (group == summaries.size()) summaries.push_back({months.keys()[group]});
      const auto single = [&](int column) {
        return static_cast<float>(sqlite3_value_double(sqlite3_column_value(stmt, column)));
      };
      summaries[group].Add(sqlite3_value_double(sqlite3_column_value(stmt, 1)),
                           sqlite3_value_double(sqlite3_column_value(stmt, 2)),
                           type == "Credit" ? single(3) : single(3) + single(6), single(4),
                           type == "Credit");
    }
  } catch (const std::exception& e) {
    s_.log.Error(std::string("Error retrieving trips from database: ") + e.what());
    summaries.clear();
  }
  return summaries;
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

namespace {

// The text as a LIKE pattern that matches it literally at the start: '\\' escapes LIKE's own
// wildcards and itself.
std::string PrefixPattern(const std::string& prefix) {
  std::string pattern;
  pattern.reserve(prefix.size() + 1);
  for (char c : prefix) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + '%';
}

}  // namespace

std::optional<TripEntry> SalatMv::GetTripByID(int64_t tripId) {
  SqliteStatement select(Db(), "SELECT * FROM TripEntry WHERE TripID = ?");
  select.Bind(1, tripId);
  std::vector<TripEntry> found = ReadTrips(select, 1);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

std::vector<TripEntry> SalatMv::GetTripsOfYear(int year) {
  char yearText[16];
  std::snprintf(yearText, sizeof yearText, "%04d", year);
  SqliteStatement select(Db(), "SELECT * FROM TripEntry WHERE SUBSTR(Date, 5, 4) = ?");
  select.Bind(1, std::string(yearText));
  return ReadTrips(select);
}

std::vector<TripEntry> SalatMv::GetTripsOfMonth(int year, int month) {
  char monthText[16];
  std::snprintf(monthText, sizeof monthText, "%02d%04d", month, year);
  SqliteStatement select(Db(), "SELECT * FROM TripEntry WHERE SUBSTR(Date, 3, 6) = ?");
  select.Bind(1, std::string(monthText));
  return ReadTrips(select);
}

std::vector<std::string> SalatMv::GetDetailsStartingWith(const std::string& prefix, int limit) {
  // Table order (NOT INDEXED): DISTINCT keeps each details' first entry and stops at the limit.
  SqliteStatement select(Db(),
                         "SELECT DISTINCT Details FROM TripEntry NOT INDEXED "
                         "WHERE Details LIKE ? ESCAPE '\\' AND Details <> '' LIMIT ?");
  select.Bind(1, PrefixPattern(prefix)).Bind(2, limit);
  std::vector<std::string> details;
  while (select.Step()) details.push_back(select.Text(0));
  return details;
}

SalatMv::DetailsMatches SalatMv::GetTripsWithDetails(const std::string& text, int limit) {
  const std::string pattern = '%' + PrefixPattern(text);
  DetailsMatches found;
  SqliteStatement count(Db(), "SELECT COUNT(*) FROM TripEntry WHERE Details LIKE ? ESCAPE '\\'");
  count.Bind(1, pattern);
  if (count.Step()) found.count = count.Int(0);
  SqliteStatement select(
      Db(), "SELECT * FROM TripEntry WHERE Details LIKE ? ESCAPE '\\' ORDER BY TripID LIMIT ?");
  select.Bind(1, pattern).Bind(2, limit);
  found.entries = ReadTrips(select);
  return found;
}

void SalatMv::ForEachDistinctDetails(const std::function<bool(const std::string&)>& take) {
  SqliteStatement select(Db(),
                         "SELECT DISTINCT Details FROM TripEntry NOT INDEXED WHERE Details <> ''");
  while (select.Step())
    if (!take(select.Text(0))) return;
}

}  // namespace kelvaro
