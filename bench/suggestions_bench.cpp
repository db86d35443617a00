// Trip-name suggestions over a 100,000-entry log: the snapshot a new form takes, and one
// keystroke in the name input (the filter, the rows rebuilt, the remembered name written).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sqlite.h"
#include "platform/ui.h"
#include "recording/mark_drop_down.h"
#include "storage/salat_mv.h"

namespace kelvaro {
namespace {

constexpr int kEntries = 100'000;

class NoWeb final : public Http {
 public:
  explicit NoWeb(Loop& loop) : loop_(loop) {}
  Future<HttpResponse> Get(const std::string&) override { return None(); }
  Future<HttpResponse> PostForm(const std::string&, const FormFields&) override { return None(); }
  Future<HttpResponse> PostBody(const std::string&, const std::string&,
                                const std::string&) override {
    return None();
  }
  void Pump() override {}

 private:
  Future<HttpResponse> None() { return Promise<HttpResponse>(loop_).GetFuture(); }
  Loop& loop_;
};

class Unanswered final : public Dialogs {
 public:
  explicit Unanswered(Loop& loop) : loop_(loop) {}
  Future<DialogAnswer> Ask(const std::string&, const std::string&) override {
    return Promise<DialogAnswer>(loop_).GetFuture();
  }

 private:
  Loop& loop_;
};

std::string Prepare(const std::string& path) {
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  SqliteDb db(path + "/salat.db", SqliteDb::Mode::ReadWriteCreate);
  return path;
}

// Details as drivers write them: a few places used over and over, some numbered requests.
std::string Details(int i) {
  static const char* places[] = {"Harbour to airport", "Male port", "MARKET run", "Hulhumale",
                                 "Villimale ferry"};
  if (i % 10 == 0) return "TR " + std::to_string(800 + i % 500);
  return places[i % 5];
}

struct Log100k {
  explicit Log100k(const std::string& path)
      : folder(Prepare(path)),
        clock(DateTime{2024, 8, 20, 9, 0, 0}, 5 * 3600),
        loop(clock, log),
        files(folder, folder),
        prefs(OpenSqlitePreferences(folder + "/preferences.db", log)),
        culture(MakeCulture("en-US", &log)),
        invariant(MakeInvariantCulture()),
        http(loop),
        dialogs(loop),
        settings(Settings::Defaults()),
        services{loop,    log,     files, *prefs, *culture, *invariant,
                 haptics, dialogs, ui,    ops,    http,     settings},
        salat(services),
        nameInput(ui.Add<Input>("Trips", "tripNameInput")),
        dropdown(services, salat, nameInput) {
    salat.CheckDatabase();
    SqliteTransaction batch(*salat.Connection());
    for (int i = 0; i < kEntries; ++i) {
      TripEntry t;
      t.TripType = "Debit";
      t.Date = "20082024";
      t.Details = Details(i);
      salat.InsertOrUpdateTrip(t);
    }
    batch.Commit();
    dropdown.LoadTheTripsForDropDown();
  }

  std::string folder;
  Log log;
  VirtualClock clock;
  Loop loop;
  Files files;
  std::unique_ptr<Preferences> prefs;
  std::unique_ptr<Culture> culture;
  std::unique_ptr<Culture> invariant;
  RecordingHaptics haptics;
  NoWeb http;
  Unanswered dialogs;
  UiRegistry ui;
  Operations ops;
  Settings settings;
  Services services;
  SalatMv salat;
  Input& nameInput;
  MarkDropDown dropdown;
};

Log100k& Filled() {
  static Log100k* log =
      new Log100k((std::filesystem::temp_directory_path() / "kelvaro-bench-suggestions").string());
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
