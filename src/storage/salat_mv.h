// SPDX-License-Identifier: GPL-3.0-or-later
// SalatMv: the database manager. It owns the one connection to salat.db for the app's life,
// puts the database in place at start-up (copying the read-only asset on the first launch),
// and serves the trip store: the writes and every query and total over TripEntry.
//
// Errors: reads catch their own failures, log them and answer a neutral value. Writes that
// are documented as throwing let SqliteError reach the caller, whose step then stops; inside a
// routine the loop logs it and ends that routine only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/expected.h"
#include "platform/loop.h"
#include "platform/services.h"
#include "platform/sqlite.h"
#include "storage/month_groups.h"
#include "storage/statement_cache.h"
#include "storage/store_error.h"
#include "storage/trip_entry.h"

namespace kelvaro {

class TripReader;
class SalatMv;

// Every entry of the table, read afresh each time it is walked. A failure (no connection, a
// broken table) is thrown as SqliteError from begin() or ++ and reaches the walker.
class TripSequence {
 public:
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = TripEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = const TripEntry*;
    using reference = const TripEntry&;

    iterator() = default;
    const TripEntry& operator*() const { return current_; }
    const TripEntry* operator->() const { return &current_; }
    iterator& operator++();
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& a, const iterator& b) { return a.cursor_ == b.cursor_; }

   private:
    friend class TripSequence;
    struct Cursor;
    explicit iterator(std::shared_ptr<Cursor> cursor);
    std::shared_ptr<Cursor> cursor_;
    TripEntry current_;
  };

  explicit TripSequence(SalatMv& owner) : owner_(owner) {}
  iterator begin() const;
  iterator end() const { return {}; }
  // The whole walk at once, without a copy per row.
  std::vector<TripEntry> ToVector() const;

 private:
  SalatMv& owner_;
};

// Trips' takings over a span of days: how many trips, their income (fare plus extra charge)
// and the part of it not yet paid. Money is in whole cents, each entry rounded to the cent
// before it is added, so that sums are exact.
struct Takings {
  int trips = 0;
  int64_t incomeCents = 0;
  int64_t unpaidCents = 0;
  friend bool operator==(const Takings&, const Takings&) = default;
};

// The five column totals of every entry, as GetTotalDayMin … GetTotalExpense answer them.
struct LogTotals {
  double dayMin = 0;
  double nightMin = 0;
  float amount = 0;
  float extraChargeAmount = 0;
  float expense = 0;
  friend bool operator==(const LogTotals&, const LogTotals&) = default;
};

// What the home page shows of the whole log: what CountTripDataEntry, GetTotals and the
// GetTakings… answer, with the month and the day of one date.
struct HomeFigures {
  int entries = 0;
  LogTotals totals;
  Takings all, month, day;
  friend bool operator==(const HomeFigures&, const HomeFigures&) = default;
};

// Why the log could not be put in place or opened, for the start-up failure screen.
struct DatabaseProblem {
  enum class Kind {
    None,
    AssetUnreadable,    // the read-only copy among the assets
    FolderNotWritable,  // the data folder cannot be made or written
    DiskFull,           // no space left to write the first copy
    CannotOpen,         // salat.db does not open as a database
    Damaged,            // salat.db opens but fails its check
  };
  Kind kind = Kind::None;
  std::string detail;  // the platform's or SQLite's own words
};

class SalatMv {
 public:
  // What the store needs of the others.
  class Links {
   public:
    virtual ~Links() = default;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
    virtual void ComputePrayerTimes() = 0;  // the day's prayer times from the open connection
    virtual void RestartStartup() = 0;      // start-up again from its first step
  };

  SalatMv(Services& services, Links& links);
  ~SalatMv();
  SalatMv(const SalatMv&) = delete;
  SalatMv& operator=(const SalatMv&) = delete;

  // --- Bootstrap -------------------------------------------------------------------------
  // Opens the file in the data folder when it exists; otherwise starts the copy of the
  // read-only asset and returns at once. True when the copy was started. A file that does
  // not open, or fails its check, is logged and left as it is; problem() says why.
  bool CheckDatabase();
  // The copy routine: reads the asset (completing on a later frame), writes it to `target`
  // and goes on with CreateTripsTableAndContinue.
  Routine CopyDatabaseToPersistentPath(std::string target);
  // The first-launch open; ends with RestartStartup unless the file fails its check. Throws
  // SqliteError when the file does not open as a database or the table cannot be created.
  void CreateTripsTableAndContinue();
  // Creates the trip table when absent and writes "DBOK" = 1. Throws SqliteError.
  void CreateTripsTableOneTime();
  // The open on every launch whose file exists; stops before the table when the file fails
  // its check. Throws SqliteError as above.
  void ContinueNormal();
  void CloseTheConnectionToDB();
  // The copy routine while it runs.
  bool IsCopying() const;
  // Writes and removes a small file in the data folder; false (the problem set) when the
  // folder cannot be written or the disk is full.
  bool FolderTakesAWrite();
  // Adds the prayer-times table from the app's first copy when the open log lacks it.
  // Throws SqliteError.
  void AddMissingPrayerTable();

  // --- Checks ----------------------------------------------------------------------------
  // What stopped the last CheckDatabase (or the copy it started); Kind::None when nothing did.
  const DatabaseProblem& problem() const { return problem_; }
  // The check of a log opened by ContinueNormal, which leaves it for later so that the first
  // screen does not wait for it: run now unless it has run. False when the file failed it
  // (problem() says why, writes are refused). A write asked for before then runs it first.
  bool FinishCheck();
  bool CheckPending() const { return checkPending_; }
  // SQLite's quick_check of the open file, then a look for a trigger or view (the app makes
  // none): passes, or the first findings, shortened for the screen. Throws SqliteError when
  // the check cannot run.
  Expected<void, std::string> QuickCheck();
  // The first trigger or view in the open file, in words; nothing when there is none.
  std::optional<std::string> ForeignObject();
  // While the open file failed its check, every write is refused (it throws SqliteError):
  // nothing is added to a log that may lose it.
  bool WritesRefused() const { return writesRefused_; }
  // Closes the connection and keeps salat.db (with its journal) beside it as
  // salat.db.damaged-YYYYMMDD-HHMMSS, local time; nothing is deleted or overwritten. The new
  // path, or why the file could not be moved.
  Expected<std::string, std::string> MoveAsideDamaged();

  // --- Writes ----------------------------------------------------------------------------
  // Stores `trip` in one statement: the row with trip.TripID is overwritten when there is one;
  // otherwise a row is added whose number the database chooses. Answers the row as stored.
  StoreResult<TripEntry> SaveTrip(const TripEntry& trip);
  // Overwrites the row with trip.TripID and nothing else: NotFound when there is no such row
  // (an edit never becomes a new entry). Answers the row as stored.
  StoreResult<TripEntry> UpdateTrip(const TripEntry& trip);
  // SaveTrip for callers that stop on a failure: the stored number is written back into
  // trip.TripID; a failure throws SqliteError and writes nothing.
  void InsertOrUpdateTrip(TripEntry& trip);
  // Inserts a new row with one prepared INSERT, without looking for a row of the same number
  // (for a table just emptied, where there is none); the database chooses the number and it
  // is written back into trip.TripID. Throws SqliteError.
  void InsertNewTrip(TripEntry& trip);
  // Throws SqliteError.
  void DeleteTripEntryID(int Id);
  // A deleted entry back under its own number. Throws when the number is taken or the row
  // cannot be written.
  void PutBackTrip(const TripEntry& trip);
  // Drops the table with its rows and creates it again, empty. Throws SqliteError.
  void DropTripsTable();
  // The number to show for the next new entry: 0 for an empty table (or one that cannot be
  // counted), otherwise the highest TripID plus 1. Sets NoDataYet.
  int GetNextTripID();

  // --- Reads -----------------------------------------------------------------------------
  TripSequence GetAllTrips() { return TripSequence(*this); }
  int CountTripDataEntry();
  double GetTotalDayMin();
  double GetTotalNightMin();
  float GetTotalAmount();
  float GetTotalExtraChargeAmount();
  float GetTotalExpense();
  // The five totals in one pass over the table. When the pass fails, or a column has no sum,
  // those totals are read one by one, so that each logs (and shows) its failure as above.
  LogTotals GetTotals();
  // Takings of every stored trip, of one month, and of one day. A read that fails is logged
  // and answers no takings.
  Takings GetTakings();
  Takings GetTakingsOfMonth(int year, int month);
  Takings GetTakingsOfDay(int year, int month, int day);
  // The home page's figures for `today`, the same as the reads above give. Read in one pass
  // over the table, then kept up to date by this store's own saves, edits and deletes, so a
  // save does not read the log again. Any other change to the file (an import, a restore,
  // another connection, a write inside a transaction) is noticed and read afresh; so is a
  // new day. When the pass fails, the reads above answer, each logging its own failure.
  HomeFigures GetHomeFigures(const DateTime& today);
  // "ddMMyyyy" exactly, in the device culture; nothing (and a log line) otherwise.
  std::optional<DateTime> ParseDate(const std::string& dateStr);
  MonthGroups GetTripsGroupedByMonth();
  // One summary per month of GetTripsGroupedByMonth, in its order, with the same sums its
  // rows give, read in one pass without holding the rows.
  std::vector<MonthSummary> GetMonthSummaries();
  std::vector<TripEntry> GetTripsForMonthFromAll(const std::string& monthYear);
  // The entry with that number, by its key. Throws SqliteError.
  std::optional<TripEntry> GetTripByID(int64_t tripId);
  // Every entry whose stored date ("ddMMyyyy") is of that year or that month, in table order.
  // Throws SqliteError, so that a failed read is not taken for a quiet month.
  std::vector<TripEntry> GetTripsOfYear(int year);
  std::vector<TripEntry> GetTripsOfMonth(int year, int month);
  // Distinct non-empty details that begin with `prefix` (plain ASCII letters in either case),
  // in the order of their first entry, at most `limit`. The prefix is bound, so %, _ and
  // quotes in it are plain characters. Throws SqliteError.
  std::vector<std::string> GetDetailsStartingWith(const std::string& prefix, int limit);
  // The entries whose details hold `text` anywhere (plain ASCII letters in either case, any
  // other letter as written: Thaana has no case), by number, at most `limit`, and how many
  // there are in all. The text is bound, so %, _ and quotes in it are plain characters.
  // Throws SqliteError.
  struct DetailsMatches {
    std::vector<TripEntry> entries;
    int64_t count = 0;
  };
  DetailsMatches GetTripsWithDetails(const std::string& text, int limit);
  // Each distinct non-empty details in the order of its first entry, until `take` answers
  // false. Throws SqliteError.
  void ForEachDistinctDetails(const std::function<bool(const std::string&)>& take);

  // --- State -----------------------------------------------------------------------------
  const std::string& dbPath() const { return dbPath_; }
  const std::string& dbFileName() const { return dbFileName_; }
  bool NoDataYet() const { return noDataYet_; }
  // The open connection, or nullptr; other readers of salat.db (prayer times) use it.
  SqliteDb* Connection() const { return connection_.get(); }

  // --- Prayer times (salat_mv_prayer.cpp) --------------------------------------------------
  // The rows for a category and day: the six times each, in minutes after midnight. A query
  // that fails is logged and answers no rows.
  std::vector<std::array<int, 6>> LoadLastCallog(int islandCategory, int dayOfYear);

 private:
  friend class TripSequence;
  SqliteDb& Db() const;  // throws SqliteError when no connection is open
  // Runs a write of one row over the 14 fields (parameters 1..14) and TripID (15) that
  // answers the row; no row answered is NotFound.
  StoreResult<TripEntry> WriteOne(const std::string& sql, const TripEntry& trip);
  bool OpenDatabase();  // false (with the banner) when the file is missing
  void KeepSalatAdjust();
  double Total(const char* sql, const char* errorPrefix, bool banner);
  Takings SumTakings(const std::string& dateFilter, const std::string& value);
  // The running figures behind GetHomeFigures: what one pass gave, with each column's sum
  // and how many values it has (a column without any has no sum and is read on its own).
  struct RunningFigures {
    std::string monthKey, dayKey;  // "MMyyyy", "ddMMyyyy"
    int64_t entries = 0;
    std::array<double, 5> sums{};  // DayMin, NightMin, Amount, ExtraChargeAmount, Expense
    std::array<int64_t, 5> values{};
    Takings all, month, day;
    uint32_t version = 0;  // the file's data version they are true for
  };
  std::optional<RunningFigures> ReadFigures(const std::string& monthKey, const std::string& dayKey);
  // Before a write of the row `tripId`: whether the running figures are true now (otherwise
  // they are dropped), and when they are, takes the row's old share out of them.
  bool BeforeRowChange(std::optional<int64_t> tripId);
  // After that write: adds the row's new share (none once deleted) and notes the version.
  void AfterRowChange(int64_t tripId);
  void AddRowShare(int64_t tripId, int sign);
  // Adds (sign +1) or takes away (-1) the share of the row `row` is on.
  static void AddShare(RunningFigures& figures, sqlite3_stmt* row, int sign);
  // Runs the check on a just-opened file; false (problem set, writes refused) when it fails.
  bool PassesCheck();
  void RefuseWhileDamaged();
  void Fail(DatabaseProblem::Kind kind, const std::string& detail);
  void RegisterOperations();

  Services& s_;
  Links& links_;
  std::string dbPath_;
  const std::string dbFileName_ = "salat.db";
  std::unique_ptr<SqliteDb> connection_;
  StatementCache statements_;              // on connection_; cleared before it is replaced
  std::optional<RunningFigures> running_;  // on connection_ too
  bool noDataYet_ = false;
  RoutineId copyRoutine_ = 0;
  DatabaseProblem problem_;
  bool writesRefused_ = false;
  bool checkPending_ = false;  // opened by ContinueNormal, not yet checked
};

}  // namespace kelvaro
