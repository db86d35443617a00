// SPDX-License-Identifier: GPL-3.0-or-later
// The trip log on a real salat.db: the save's rules, the store's write, and what its listeners
// hear (and do not hear when nothing was written).
#include "triplog/trip_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sqlite.h"
#include "storage/salat_mv.h"
#include "support/component_fixture.h"
#include "support/recorded_links.h"

namespace kelvaro::test {
namespace {

// Saves, edits, stores and deletes trips through a TripLog on a real database file and compares
// both the stored rows and what two listeners were told. The listeners write into one shared
// vector, so the order between them shows as well as the order of events. The fixture creates the
// database and subscribes the listeners before a test body runs. The rule table at the end needs
// no database: it hands changed drafts straight to TripLog::Check.
struct Heard final : TripLogListener {
  Heard(std::string n, std::vector<std::string>& h) : name(std::move(n)), heard(h) {}
  void EntrySaved(const TripEntry& entry, bool timed) override {
    heard.push_back(name + " saved " + std::to_string(entry.TripID) + " " +
                    entry.Details.value_or("") + (timed ? " timed" : ""));
  }
  void EntryDeleted(int32_t id) override {
    heard.push_back(name + " deleted " + std::to_string(id));
  }
  std::string name;
  std::vector<std::string>& heard;
};

struct TripLogTest : ::testing::Test, ComponentParts {
  TripLogTest() : ComponentParts({.now = DateTime{2024, 3, 5, 9, 30, 0}}) {
    // The database file is created before the store checks it, and both come before a test's first
    // save.
    CreateEmptyDatabase(dir.path());
    store.CheckDatabase();
    // The order of these two calls is the order the tests expect to hear the listeners in.
    tripLog.Subscribe(first);
    tripLog.Subscribe(second);
  }
  // A trip the form priced and showed.
  static EntryDraft Priced(const std::string& details) {
    EntryDraft d;
    d.date = DateTime{2024, 3, 5};
    d.details = details;
    // Start and end each hold the text and the time it stands for, and the two must agree. The
    // figures fit together: 10:00 to 11:30 is 90 minutes, and 90 times 6 is the 540 that comes
    // back as the stored Amount.
    d.start = {"10:00", TimeSpan{10 * TimeSpan::kTicksPerHour}};
    d.end = {"11:30", TimeSpan{11 * TimeSpan::kTicksPerHour + 30 * TimeSpan::kTicksPerMinute}};
    d.fare = {true, 90, 0, 540, "", ""};
    return d;
  }
  std::vector<TripEntry> Stored() { return store.GetAllTrips().ToVector(); }

  // Each member is built from ones above it: store takes links, tripLog takes store, and the
  // listeners keep a reference to heard. Moving one up would hand out an object not yet
  // constructed.
  RecordedLinks links;
  SalatMv store{services, links};
  TripLog tripLog{store, services.invariant, services.log};
  std::vector<std::string> heard;
  Heard first{"first", heard};
  Heard second{"second", heard};
};

TEST_F(TripLogTest, ListenersHearWhatWasStoredInTheirOrder) {
  const auto added = tripLog.Save(Priced("Port"));
  ASSERT_TRUE(added);
  EXPECT_EQ(added->TripID, 1);
  // The date is stored as day, month and year digits, so 5 March 2024 reads 05032024.
  EXPECT_EQ(added->Date, "05032024");
  EXPECT_EQ(added->Amount, 540);
  EXPECT_EQ(Stored(), std::vector<TripEntry>{*added});

  EntryDraft edit = Priced("Port and back");
  // With an id set, Save rewrites that entry: the listeners hear id 1 again with the new details,
  // not id 2.
  edit.editingId = added->TripID;
  ASSERT_TRUE(tripLog.Save(edit));
  TripEntry timed = *added;
  // Id 0 makes this copy a new entry, which is heard as number 2.
  timed.TripID = 0;
  timed.Details = "Harbour";
  ASSERT_TRUE(tripLog.Store(timed, true));
  ASSERT_TRUE(tripLog.Delete(1));
  // Four writes heard by two listeners make eight lines, and both hear one write before either
  // hears the next.
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "first saved 1 Port", "second saved 1 Port", "first saved 1 Port and back",
                       "second saved 1 Port and back", "first saved 2 Harbour timed",
                       "second saved 2 Harbour timed", "first deleted 1", "second deleted 1"}));
  ASSERT_EQ(Stored().size(), 1u);
  EXPECT_EQ(Stored()[0].Details, "Harbour");
}

TEST_F(TripLogTest, NothingWrittenIsHeardByNoOne) {
  EntryDraft unpriced = Priced("Port");
  unpriced.fare.priced = false;
  EXPECT_EQ(tripLog.Save(unpriced).error(), refusal::kNotPriced);

  // An edit of an entry deleted meanwhile is refused, not stored again as a new one.
  EntryDraft edit = Priced("Port");
  // Nothing has been stored yet, so no entry 7 exists to be edited.
  edit.editingId = 7;
  EXPECT_EQ(tripLog.Save(edit).error(), refusal::kNotSaved);

  {
    // The trigger makes SQLite abort any delete from TripEntry, so the failure comes from the
    // database itself. The connection is a temporary that ends with this statement, before the log
    // writes again.
    SqliteDb(dir.File("salat.db"), SqliteDb::Mode::ReadWrite)
        .Exec(
            "CREATE TRIGGER keep BEFORE DELETE ON TripEntry BEGIN SELECT RAISE(ABORT, 'kept'); "
            "END");
  }
  ASSERT_TRUE(tripLog.Save(Priced("Port")));
  // The save above was heard, so the list is emptied to leave only what the failed delete might
  // add.
  heard.clear();
  EXPECT_EQ(tripLog.Delete(1).error(), refusal::kNotDeleted);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Stored().size(), 1u);
}

struct RuleCase {
  const char* name;
  // A plain function pointer is enough, as the lambdas in the table capture nothing.
  void (*change)(EntryDraft&);
  Refusal refusal;
};

TEST(TripLogCheck, RefusesTheFirstRuleBroken) {
  const RuleCase cases[] = {
      {"trip without details", [](EntryDraft& d) { d.details.clear(); }, refusal::kTripDetails},
      {"no start", [](EntryDraft& d) { d.start = {}; }, refusal::kTripStart},
      {"no end and no date",
       [](EntryDraft& d) {
         // Two rules are broken at once, and expecting the end's refusal shows that it is checked
         // before the date.
         d.end = {};
         d.date.reset();
       },
       refusal::kTripEnd},
      {"date does not read", [](EntryDraft& d) { d.date.reset(); }, refusal::kDate},
      {"expense without amount", [](EntryDraft& d) { d.expense = true; }, refusal::kExpenseAmount},
      {"expense of nothing",
       [](EntryDraft& d) {
         // A typed zero is refused as invalid, while the row above, with no amount typed, is
         // refused as missing.
         d.expense = true;
         d.expenseTyped = true;
         d.expenseWhole = 0;
       },
       refusal::kExpenseInvalid},
  };
  for (const RuleCase& c : cases) {
    // Each row starts from a fresh valid draft, so one row's damage cannot carry over into the
    // next.
    EntryDraft draft = TripLogTest::Priced("Port");
    c.change(draft);
    EXPECT_EQ(TripLog::Check(draft), c.refusal) << c.name;
  }
  EntryDraft expense = TripLogTest::Priced("Fuel");
  expense.expense = true;
  expense.expenseTyped = true;
  expense.expenseWhole = 15;
  expense.fare.priced = false;  // an expense is not priced
  EXPECT_EQ(TripLog::Check(expense), std::nullopt);
}

}  // namespace
}  // namespace kelvaro::test
