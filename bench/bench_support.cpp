// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_support.h"

#include <cstdio>
#include <filesystem>

#include "platform/sqlite.h"

namespace kelvaro::bench {
namespace {

// Gives a benchmark a throwaway store and fills it with made-up entries. The folder is wiped and
// given its empty database while the base class's argument is still being computed, so the parts
// and the store open on a clean start. The path depends on the name alone, so two stores alive at
// once need different names.
std::string FreshFolder(const std::string& name) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("kelvaro-bench-" + name)).string();
  std::filesystem::remove_all(path);
  test::CreateEmptyDatabase(path);
  return path;
}

test::PartsOptions Options(const std::string& folderName, DateTime now, bool inMemory) {
  const std::string folder = FreshFolder(folderName);
  return {
      .dataFolder = folder, .assetsFolder = folder, .now = now, .preferencesInMemory = inMemory};
}

}  // namespace

StoreParts::StoreParts(const std::string& folderName, DateTime now, bool preferencesInMemory)
    : ComponentParts(Options(folderName, now, preferencesInMemory)) {
  // Runs in the body because salat, a member, exists only after the base and the member
  // initialisers are done.
  salat.CheckDatabase();
}

TripEntry SpreadEntry(int i, int count) {
  // Needs 0 <= i < count. With count = 100,000, i = 50,000 gives 12, January 2024, and the last
  // entry gives 23, December 2024.
  const int monthIndex = static_cast<int>(static_cast<long long>(i) * 24 / count);
  char date[24];  // room for any int the compiler cannot bound
  std::snprintf(date, sizeof date, "%02d%02d%04d", i % 28 + 1, monthIndex % 12 + 1,
                2023 + monthIndex / 12);
  TripEntry t;
  const bool expense = i % 10 == 0;
  t.TripType = expense ? "Credit" : "Debit";
  t.Date = date;
  t.Details = expense ? "Fuel at the harbour" : "Harbour to airport " + std::to_string(i);
  t.TripStart = expense ? "" : "08:00";
  t.TripEnd = expense ? "" : "09:15";
  t.DayMin = expense ? 0 : 60;
  t.NightMin = expense ? 0 : 15;
  t.Amount = expense ? 0 : 112.5f;
  t.Expense = expense ? 40 : 0;
  t.IsPaid = i % 3 == 0;
  t.ExtraChargeAmount = i % 7 == 0 ? 15 : 0;
  return t;
}

void FillTable(SalatMv& salat, int count, const std::function<TripEntry(int)>& entry) {
  // Begun on the store's own connection, since an SQLite transaction covers only the connection
  // that opened it.
  SqliteTransaction batch(*salat.Connection());
  for (int i = 0; i < count; ++i) {
    TripEntry t = entry(i);
    salat.InsertOrUpdateTrip(t);
  }
  batch.Commit();
}

}  // namespace kelvaro::bench
