// SPDX-License-Identifier: GPL-3.0-or-later
// Trip-name suggestions over a 100,000-entry log: one keystroke in the name input (the
// query, the rows rebuilt, the remembered name written).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "recording/mark_drop_down.h"

namespace kelvaro {
namespace {

constexpr int kEntries = 100'000;

// Details as drivers write them: a few places used over and over, some numbered requests.
std::string Details(int i) {
  static const char* places[] = {"Harbour to airport", "Male port", "MARKET run", "Hulhumale",
                                 "Villimale ferry"};
  if (i % 10 == 0) return "TR " + std::to_string(800 + i % 500);
  return places[i % 5];
}

struct Log100k : bench::StoreParts {
  Log100k()
      : StoreParts("suggestions", DateTime{2024, 8, 20, 9, 0, 0}, /*preferencesInMemory=*/false) {
    bench::FillTable(salat, kEntries, [](int i) {
      TripEntry t;
      t.TripType = "Debit";
      t.Date = "20082024";
      t.Details = Details(i);
      return t;
    });
    dropdown.LoadTheTripsForDropDown();
  }

  Input& nameInput = ui.Add<Input>("Trips", "tripNameInput");
  MarkDropDown dropdown{services, salat, nameInput, links};
};

Log100k& Filled() {
  static Log100k* log = new Log100k();
  return *log;
}

// One keystroke whose text matches ten distinct details among 200 entries, and one whose
// only details fill a fifth of the log: the query reads the whole table for more.
void Keystroke(benchmark::State& state, const char* a, const char* b, size_t expected) {
  Log100k& app = Filled();
  bool flip = false;
  for (auto _ : state) {
    app.nameInput.SetText((flip = !flip) ? a : b);
    if (app.dropdown.filteredList.size() != expected) state.SkipWithError("wrong match count");
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
void BM_KeystrokeFewMatches100k(benchmark::State& state) {
  Keystroke(state, "tr 81", "TR 81", 10);
}
BENCHMARK(BM_KeystrokeFewMatches100k)->Unit(benchmark::kMillisecond);
void BM_KeystrokeManyMatches100k(benchmark::State& state) {
  Keystroke(state, "male", "MALE", 1);
}
BENCHMARK(BM_KeystrokeManyMatches100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro
