// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/trip_table.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

namespace kelvaro {

// Holds the table's layout in one list and moves rows between SQLite and trip records. The list
// drives creation, the completeness test and the reader's lookup by name, but the reader and the
// binding code repeat its positions as plain numbers, so a change of order here must be made there
// too. A reader finds its column positions once and uses them for each row. The appender collects
// copied rows, writes full batches through one kept statement, and leaves the remainder to Finish.
const std::array<TripColumn, 15> kTripColumns{{
    {"TripID", "integer primary key autoincrement not null"},
    {"TripType", "varchar"},
    {"Date", "varchar"},
    {"Details", "varchar"},
    {"TripStart", "varchar"},
    {"TripEnd", "varchar"},
    {"DayMin", "float"},
    {"NightMin", "float"},
    {"Amount", "float"},
    {"Expense", "float"},
    {"IsPaid", "integer"},
    {"IsHourCharged", "varchar"},
    {"IsSpecialTrip", "varchar"},
    {"ExtraCharge", "varchar"},
    {"ExtraChargeAmount", "float"},
}};

namespace {

std::string Lower(std::string text) {
  // The lambda takes unsigned char because tolower is undefined for the negative values a signed
  // char gives for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string CreateStatement() {
  std::string sql = "create table if not exists \"TripEntry\"(";
  for (size_t i = 0; i < kTripColumns.size(); ++i) {
    if (i) sql += ", ";
    sql += '"';
    sql += kTripColumns[i].name;
    sql += "\" ";
    sql += kTripColumns[i].declaration;
  }
  return sql + ")";
}

std::set<std::string> PresentColumns(SqliteDb& db) {
  std::set<std::string> present;
  SqliteStatement info(db, "pragma table_info(\"TripEntry\")");
  while (info.Step()) present.insert(Lower(info.Text(1)));
  return present;
}

}  // namespace

bool TripTableComplete(SqliteDb& db) {
  const std::set<std::string> present = PresentColumns(db);
  // Columns the list does not know are ignored; only a lacking one makes the answer false.
  return std::all_of(kTripColumns.begin(), kTripColumns.end(),
                     [&](const TripColumn& c) { return present.count(Lower(c.name)) > 0; });
}

void CreateTripTable(SqliteDb& db) {
  db.Exec(CreateStatement());

  // Read after the create statement, so a table just made already shows every column and the loop
  // adds nothing. Only a table that was there before can be altered.
  const std::set<std::string> present = PresentColumns(db);
  for (const auto& column : kTripColumns) {
    if (present.count(Lower(column.name))) continue;
    db.Exec(std::string("alter table \"TripEntry\" add column \"") + column.name + "\" " +
            column.declaration);
  }
}

void DropAndCreateTripTable(SqliteDb& db) {
  db.Exec("drop table if exists \"TripEntry\"");
  CreateTripTable(db);
}

TripReader::TripReader(const SqliteStatement& statement) {
  index_.fill(-1);
  const int count = statement.ColumnCount();
  for (int c = 0; c < count; ++c) {
    const std::string name = Lower(statement.ColumnName(c));
    // The first column of a name wins, since a filled place is not overwritten. For "SELECT Date,
    // TripID" this gives index_[2] = 0 and index_[0] = 1, and the rest stay -1.
    for (size_t i = 0; i < kTripColumns.size(); ++i)
      if (index_[i] < 0 && name == Lower(kTripColumns[i].name)) index_[i] = c;
  }
}

TripEntry TripReader::Read(const SqliteStatement& s) const {
  TripEntry trip;
  ReadInto(s, trip);
  return trip;
}

void ReadStoredText(sqlite3_value* value, std::string& out) {
  // The text is asked for before its length, because sqlite3_value_text may convert the value to
  // UTF-8 and the length must be that of the converted text.
  if (const auto* chars = sqlite3_value_text(value))
    out.assign(reinterpret_cast<const char*>(chars),
               static_cast<size_t>(sqlite3_value_bytes(value)));
  else
    out.clear();
}

void TripReader::ReadDate(const SqliteStatement& s, std::string& date) const {
  // Place 2 is Date in kTripColumns. Clearing keeps a string reused from an earlier row from
  // showing that row's date.
  if (index_[2] < 0) {
    date.clear();
    return;
  }
  ReadStoredText(sqlite3_column_value(s.handle(), index_[2]), date);
}

void TripReader::ReadInto(const SqliteStatement& s, TripEntry& trip) const {
  // One sqlite3_column_value per field, then the value's own readers: through the statement
  // a text field costs three calls (type, text, length) and a copy into an optional. The
  // value stays valid until the next step.
  sqlite3_stmt* const stmt = s.handle();
  auto value = [&](int field) { return sqlite3_column_value(stmt, index_[field]); };
  // Leaves the field untouched for an absent column or a NULL, so a record that was filled before
  // would keep its old text. This is why ReadInto needs a new record.
  auto text = [&](int field, std::optional<std::string>& out) {
    if (index_[field] < 0) return;
    sqlite3_value* v = value(field);
    if (const auto* chars = sqlite3_value_text(v))
      out.emplace(reinterpret_cast<const char*>(chars),
                  static_cast<size_t>(sqlite3_value_bytes(v)));
    else if (sqlite3_value_type(v) != SQLITE_NULL)
      out.emplace();  // no text for a value that has one (out of memory): empty, as Text gives
  };
  auto real = [&](int field) {
    return index_[field] >= 0 ? sqlite3_value_double(value(field)) : 0.0;
  };

  if (index_[0] >= 0) trip.TripID = static_cast<int32_t>(sqlite3_value_int64(value(0)));
  text(1, trip.TripType);
  text(2, trip.Date);
  text(3, trip.Details);
  text(4, trip.TripStart);
  text(5, trip.TripEnd);
  trip.DayMin = real(6);
  trip.NightMin = real(7);
  trip.Amount = static_cast<float>(real(8));
  trip.Expense = static_cast<float>(real(9));
  // NULL reads as 0 and so as unpaid; any other whole number than 0 counts as paid.
  trip.IsPaid = index_[10] >= 0 && sqlite3_value_int64(value(10)) != 0;
  text(11, trip.IsHourCharged);
  text(12, trip.IsSpecialTrip);
  text(13, trip.ExtraCharge);
  trip.ExtraChargeAmount = static_cast<float>(real(14));
}

std::vector<TripEntry> ReadTrips(SqliteStatement& statement, size_t expected) {
  TripReader reader(statement);
  std::vector<TripEntry> trips;
  trips.reserve(expected);
  while (statement.Step()) trips.push_back(reader.Read(statement));
  return trips;
}

// The order must match the column lists of the INSERT and UPDATE statements that use it. With
// first = 1 the last parameter is 14, which leaves 15 for the TripID where a statement has one.
void BindTripFields(SqliteStatement& s, const TripEntry& trip, int first) {
  s.Bind(first + 0, trip.TripType);
  s.Bind(first + 1, trip.Date);
  s.Bind(first + 2, trip.Details);
  s.Bind(first + 3, trip.TripStart);
  s.Bind(first + 4, trip.TripEnd);
  s.Bind(first + 5, trip.DayMin);
  s.Bind(first + 6, trip.NightMin);
  // Widening is exact: 6.1f is stored as 6.099999904632568, and the cast in ReadInto narrows it to
  // 6.1f again.
  s.Bind(first + 7, static_cast<double>(trip.Amount));
  s.Bind(first + 8, static_cast<double>(trip.Expense));
  s.Bind(first + 9, trip.IsPaid ? 1 : 0);
  s.Bind(first + 10, trip.IsHourCharged);
  s.Bind(first + 11, trip.IsSpecialTrip);
  s.Bind(first + 12, trip.ExtraCharge);
  s.Bind(first + 13, static_cast<double>(trip.ExtraChargeAmount));
}

namespace {

std::string InsertStatement(int rows) {
  std::string sql =
      "INSERT INTO TripEntry (TripType, Date, Details, TripStart, TripEnd, DayMin, NightMin, "
      "Amount, Expense, IsPaid, IsHourCharged, IsSpecialTrip, ExtraCharge, ExtraChargeAmount) "
      "VALUES ";
  // At least one row is needed, as VALUES with nothing after it is a syntax error; Finish returns
  // early on none. The parameters number from left to right, 14 to a row.
  for (int i = 0; i < rows; ++i)
    sql += i ? ", (?,?,?,?,?,?,?,?,?,?,?,?,?,?)" : "(?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
  return sql;
}

}  // namespace

TripAppender::TripAppender(SqliteDb& db) : db_(db), batch_(db, InsertStatement(kBatch)) {}

void TripAppender::Bind(SqliteStatement& s, int first, const TripRowView& row, Bound* bound) {
  int at = 0;  // the parameter's place in the row
  auto text = [&](const std::optional<std::string_view>& value) {
    Bound& b = bound[at];
    if (value) {
      // A text is bound again every time, since Bound keeps nothing to compare it with. Its bytes
      // lie in held_ and stay unchanged until the statement has run.
      s.BindUncopied(first + at, *value);
      b.kind = Bound::Text;
    } else if (b.kind != Bound::Null) {
      s.BindNull(first + at);
      b.kind = Bound::Null;
    }
    ++at;
  };
  auto number = [&](auto value) {
    Bound& b = bound[at];
    uint64_t bits = 0;
    static_assert(sizeof(value) <= sizeof(bits));
    // Comparing bits instead of values tells -0.0 from 0.0 and lets a NaN match itself.
    std::memcpy(&bits, &value, sizeof(value));
    if (b.kind != Bound::Number || b.bits != bits) {
      // Noted only after the bind, so if Bind throws, the record still describes the earlier
      // binding.
      s.Bind(first + at, value);
      b = {Bound::Number, bits};
    }
    ++at;
  };
  text(row.TripType);
  text(row.Date);
  text(row.Details);
  text(row.TripStart);
  text(row.TripEnd);
  number(row.DayMin);
  number(row.NightMin);
  number(static_cast<double>(row.Amount));
  number(static_cast<double>(row.Expense));
  number(int64_t{row.IsPaid ? 1 : 0});
  text(row.IsHourCharged);
  text(row.IsSpecialTrip);
  text(row.ExtraCharge);
  number(static_cast<double>(row.ExtraChargeAmount));
}

void TripAppender::Run(SqliteStatement& statement) {
  // Rewound also after a failure, so that no statement is left running.
  struct Rewind {
    SqliteStatement& s;
    ~Rewind() { s.Rewind(); }
  } rewind{statement};
  // The rewind that follows has to leave the bindings in place, because bound_ describes them to
  // the next batch.
  statement.Run();
}

void TripAppender::Append(const TripRowView& row) {
  Held& held = held_[count_];
  size_t next = 0;
  auto keep = [&](const std::optional<std::string_view>& text) -> std::optional<std::string_view> {
    if (!text) return std::nullopt;
    // A null text takes no string, so the next text present moves up. With eight texts in a row
    // and eight strings, next cannot run past the end.
    std::string& kept = held.texts[next++];
    kept.assign(text->begin(), text->end());
    return kept;
  };
  // This copies the numbers, but also views into the caller's memory; the assignments below
  // replace all eight of them with views of the kept strings.
  held.row = row;
  held.row.TripType = keep(row.TripType);
  held.row.Date = keep(row.Date);
  held.row.Details = keep(row.Details);
  held.row.TripStart = keep(row.TripStart);
  held.row.TripEnd = keep(row.TripEnd);
  held.row.IsHourCharged = keep(row.IsHourCharged);
  held.row.IsSpecialTrip = keep(row.IsSpecialTrip);
  held.row.ExtraCharge = keep(row.ExtraCharge);
  if (++count_ < kBatch) return;
  count_ = 0;  // the rows go with the batch, written or not
  // Parameters count from 1 and bound_ from 0: held_[2] starts at parameter 29 and at bound_[28].
  for (int i = 0; i < kBatch; ++i) Bind(batch_, 1 + 14 * i, held_[i].row, &bound_[14 * i]);
  Run(batch_);
}

void TripAppender::Finish() {
  if (count_ == 0) return;
  const int rows = count_;
  // Set to zero before anything can throw, so a second Finish after a failure does not write these
  // rows again.
  count_ = 0;
  SqliteStatement rest(db_, InsertStatement(rows));
  // A new statement has only null parameters, so it needs its own fresh records; bound_ describes
  // batch_ alone.
  std::vector<Bound> bound(14 * rows);
  for (int i = 0; i < rows; ++i) Bind(rest, 1 + 14 * i, held_[i].row, &bound[14 * i]);
  Run(rest);
}

}  // namespace kelvaro
