// Trip-name suggestions over a 100,000-entry log: the snapshot a new form takes, and one
// keystroke in the name input (the filter, the rows rebuilt, the remembered name written).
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

// The snapshot: every entry read and its details folded for the filter.
void BM_SuggestionsSnapshot100k(benchmark::State& state) {
  Log100k& app = Filled();
  for (auto _ : state) app.dropdown.LoadTheTripsForDropDown();
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_SuggestionsSnapshot100k)->Unit(benchmark::kMillisecond);

// One keystroke whose text matches few entries, and one that matches a fifth of the log.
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
  Keystroke(state, "tr 81", "TR 81", 200);
}
BENCHMARK(BM_KeystrokeFewMatches100k)->Unit(benchmark::kMillisecond);
void BM_KeystrokeManyMatches100k(benchmark::State& state) {
  Keystroke(state, "male", "MALE", kEntries / 5);
}
BENCHMARK(BM_KeystrokeManyMatches100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro
