// SPDX-License-Identifier: GPL-3.0-or-later
// The history in the real window, offscreen, on a log of 100,000 entries in 100 months of
// 1,000 (the newest this month), signed in against the stand-in back ends on loopback: how
// long a driver waits for the Trips tab's rows, the month list and a month opened from it,
// and the longest stretch the event loop was kept from a due timer meanwhile.
//
// Each figure is one tap to the frame that shows its result: "rows" when the list holds every
// row of the month, "cover" when the busy cover is gone; the iteration's time is the later of
// the two. A wait that does not end within KELVARO_WINDOW_BENCH_LIMIT seconds (60 unless set)
// stops the benchmark with how far it got. BM_WindowTours goes round every screen ten times
// and reports the peak memory and the growth from the second tour to the last. On this
// machine's kind (Release): 169 MiB after the first tour, 182 MiB overall and 1.9 MiB of
// growth (6 MiB before a row's bags went with its last delegate).
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "bench_support.h"
#include "platform/datetime.h"
#include "platform/operations.h"
#include "platform/ui.h"
#include "records_fixture.h"
#include "storage/salat_mv.h"

Q_IMPORT_QML_PLUGIN(KelvaroPlugin)

namespace kelvaro::bench {
namespace {

constexpr int kMonths = 100;
constexpr int kPerMonth = 1000;

QString RowPath(int index, const char* item) {
  return QString("Trips.TripsTransform[%1].%2").arg(index).arg(item);
}

double LimitSeconds() {
  const QByteArray set = qgetenv("KELVARO_WINDOW_BENCH_LIMIT");
  return set.isEmpty() ? 60.0 : set.toDouble();
}

// One signed-in window over the large log, made once for the whole program.
class LargeLog {
 public:
  static LargeLog& Get() {
    if (!made()) made().reset(new LargeLog);
    return *made();
  }
  // The window goes before the application object does.
  static void Close() { made().reset(); }
  test::RunningApp& run() { return *run_; }
  // The trips page in front, whatever its list shows.
  bool OnTripsPage() {
    if (!run_->Shown("Trips.ViewPanel")) run_->Tap("MainScript.TripsTabBtn");
    return run_->RunUntil([&] { return run_->Shown("Trips.ViewPanel"); }) &&
           test::ListSettled(*run_);
  }
  bool ready() const { return ready_; }
  const std::string& problem() const { return problem_; }
  ListContainer& list() { return *run_->app().ui().Get<ListContainer>("Trips.TripsTransform"); }
  void Call(const char* operation) { (*run_->app().ops().Find(operation))({}); }
  int ViewCount() const {
    QQuickItem* view = run_->Item("Trips.TripsScroll");
    return view ? view->property("count").toInt() : -1;
  }

 private:
  static std::unique_ptr<LargeLog>& made() {
    static std::unique_ptr<LargeLog> log;
    return log;
  }
  LargeLog() : run_(std::make_unique<test::RunningApp>()) {
    if (!run_->SignInForReview() || !test::DismissBanner(*run_)) {
      problem_ = "could not sign in";
      return;
    }
    // Month m of the log lies kMonths - 1 - m months before this one.
    const DateTime now = run_->app().clock().LocalNow();
    FillTable(run_->app().salat(), kMonths * kPerMonth, [&](int i) {
      TripEntry t = SpreadEntry(i, kMonths * kPerMonth);
      const int back = kMonths - 1 - i / kPerMonth;
      const int monthIndex = now.year * 12 + (now.month - 1) - back;
      char date[24];
      std::snprintf(date, sizeof date, "%02d%02d%04d", i % 28 + 1, monthIndex % 12 + 1,
                    monthIndex / 12);
      t.Date = date;
      return t;
    });
    ready_ = true;
  }

  std::unique_ptr<test::RunningApp> run_;
  bool ready_ = false;
  std::string problem_;
};

// What one tap cost: when its rows were all in the list and when the cover went, each to the
// next frame drawn, and the longest time a 1 ms timer waited beyond its due time.
struct Waited {
  std::optional<double> rowsSeconds;
  std::optional<double> coverSeconds;
  double longestBlockSeconds = 0;
};

Waited Measure(LargeLog& log, const std::function<void()>& tap, int rows) {
  test::RunningApp& run = log.run();
  QQuickWindow* window = run.window().window();
  Waited waited;
  QElapsedTimer clock;
  QElapsedTimer sinceBeat;
  QTimer heartbeat;
  heartbeat.setTimerType(Qt::PreciseTimer);
  QObject::connect(&heartbeat, &QTimer::timeout, [&] {
    waited.longestBlockSeconds =
        std::max(waited.longestBlockSeconds, sinceBeat.nsecsElapsed() / 1e9 - 0.001);
    sinceBeat.restart();
  });
  bool rowsIn = false;
  bool coverGone = false;
  // Each goes to the first frame drawn once it holds in the model and on the screen.
  const auto swapped = QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [&] {
        const double at = clock.nsecsElapsed() / 1e9;
        if (rowsIn && !waited.rowsSeconds) waited.rowsSeconds = at;
        if (coverGone && !waited.coverSeconds) waited.coverSeconds = at;
      },
      Qt::QueuedConnection);
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    rowsIn = log.list().size() == static_cast<size_t>(rows) && log.ViewCount() == rows;
    coverGone = !run.app().mainScript().BusyPanel.visible() && !run.Shown("MainScript.BusyPanel");
    if ((waited.rowsSeconds && waited.coverSeconds) || clock.nsecsElapsed() / 1e9 > LimitSeconds())
      loop.quit();
  });
  heartbeat.start(1);
  check.start(2);
  clock.start();
  sinceBeat.start();
  tap();
  loop.exec();
  QObject::disconnect(swapped);
  return waited;
}

bool Report(benchmark::State& state, const Waited& w, int rows) {
  if (!w.rowsSeconds || !w.coverSeconds) {
    const std::string how = "not done within " + std::to_string(LimitSeconds()) +
                            " s: " + std::to_string(LargeLog::Get().list().size()) + " of " +
                            std::to_string(rows) + " rows, cover " +
                            (w.coverSeconds ? "gone" : "up");
    state.SkipWithError(how.c_str());
    return false;
  }
  state.SetIterationTime(std::max(*w.rowsSeconds, *w.coverSeconds));
  state.counters["rows_ms"] = *w.rowsSeconds * 1000;
  state.counters["cover_ms"] = *w.coverSeconds * 1000;
  state.counters["longest_block_ms"] = w.longestBlockSeconds * 1000;
  return true;
}

// From the home page, the Trips tab with this month's 1,000 entries.
void BM_WindowTripsTab(benchmark::State& state) {
  LargeLog& log = LargeLog::Get();
  if (!log.ready()) return state.SkipWithError(log.problem().c_str());
  for (auto _ : state) {
    log.run().Tap("MainScript.HomeTabBtn");
    log.run().Settle();
    const Waited w = Measure(
        log, [&] { log.run().Tap("MainScript.TripsTabBtn"); }, kPerMonth);
    if (!Report(state, w, kPerMonth)) break;
  }
}
BENCHMARK(BM_WindowTripsTab)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The month list's 100 cards, from a month's rows.
void BM_WindowMonthList(benchmark::State& state) {
  LargeLog& log = LargeLog::Get();
  if (!log.ready()) return state.SkipWithError(log.problem().c_str());
  if (!log.OnTripsPage()) return state.SkipWithError("the trips page did not open");
  for (auto _ : state) {
    log.Call("Trips.OpenCurrentMonthTrips");
    if (!test::ListSettled(log.run())) return state.SkipWithError("the month did not open");
    const QString button = log.run().Shown("Trips.ShowAllTripsButton") ? "Trips.ShowAllTripsButton"
                                                                       : "Trips.ShowMonthsButton";
    const Waited w = Measure(
        log, [&] { log.run().Tap(button); }, kMonths);
    if (!Report(state, w, kMonths)) break;
  }
}
BENCHMARK(BM_WindowMonthList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A 1,000-entry month opened from the month list: the card above this month's.
void BM_WindowMonthOpen(benchmark::State& state) {
  LargeLog& log = LargeLog::Get();
  if (!log.ready()) return state.SkipWithError(log.problem().c_str());
  if (!log.OnTripsPage()) return state.SkipWithError("the trips page did not open");
  for (auto _ : state) {
    log.Call("Trips.LoadtheTrips");
    if (!test::ListSettled(log.run()) ||
        !log.run().RunUntil([&] { return log.ViewCount() == kMonths; }))
      return state.SkipWithError("the month list did not open");
    log.run().Settle();
    // The last view's delegates go first, so that the tap finds the card that is drawn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString card = RowPath(kMonths - 2, "CardButton");
    if (!log.run().Shown(card)) return state.SkipWithError("the card is not shown");
    const Waited w = Measure(
        log, [&] { log.run().Tap(card); }, kPerMonth);
    if (!Report(state, w, kPerMonth)) break;
    // KELVARO_WINDOW_BENCH_SHOTS=folder keeps a picture of the opened month there.
    if (const QByteArray shots = qgetenv("KELVARO_WINDOW_BENCH_SHOTS"); !shots.isEmpty()) {
      log.run().Settle();
      log.run().window().window()->grabWindow().save(QString(shots) + "/window-month.png");
    }
  }
}
BENCHMARK(BM_WindowMonthOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Resident and peak memory of this process, in MiB, from the kernel's own account.
double StatusMiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024;  // kB
  return 0;
}

// Items with a layer (an offscreen picture of their own: the cards' shadows), for the trace.
int LayerCount(QQuickItem* item) {
  int count = 0;
  if (auto* layer = item->property("layer").value<QObject*>();
      layer && layer->property("enabled").toBool())
    ++count;
  for (QQuickItem* child : item->childItems()) count += LayerCount(child);
  return count;
}

// One tour of every screen, as a driver would go round them, each step waiting for what it
// opens: home, the Trips tab's 1,000 rows, the month list, a month of 1,000, the filter panel,
// the import panel, trip setup, a stored entry's form with its receipt and its calendar, the
// charts, a new entry's form, the queue, the settings and the sign-out sheets. With
// KELVARO_WINDOW_BENCH_TRACE set, each step prints the memory it leaves, the element bags that
// follow the model and the layers made.
bool Tour(LargeLog& log) {
  test::RunningApp& run = log.run();
  UiRegistry& ui = run.app().ui();
  auto click = [&](const std::string& path) {
    auto* button = ui.Get<Button>(path);
    if (button) button->Click();
    return button != nullptr;
  };
  auto shown = [&](const std::string& path) {
    const Element* e = ui.Find(path);
    return e && e->VisibleInTree();
  };
  auto back = [&] {
    QTest::keyClick(run.window().window(), Qt::Key_Back);
    return true;
  };
  // Waits in an event loop of its own, as the app's runs: objects let go with deleteLater
  // are deleted there (a loop of processEvents calls never does).
  auto until = [&](const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer check;
    QElapsedTimer clock;
    clock.start();
    qint64 heldSince = -1;
    QObject::connect(&check, &QTimer::timeout, [&] {
      if (clock.elapsed() > 30000) return loop.exit(1);
      if (!done()) {
        heldSince = -1;
      } else if (heldSince < 0) {
        heldSince = clock.elapsed();
      } else if (clock.elapsed() - heldSince >= 150) {
        loop.exit(0);
      }
    });
    check.start(5);
    return loop.exec() == 0;
  };
  auto rowsIn = [&](size_t rows) {
    return until([&] {
      return log.list().size() == rows && log.ViewCount() == static_cast<int>(rows) &&
             !run.app().mainScript().BusyPanel.visible();
    });
  };
  auto opens = [&](const std::string& panel) { return until([&] { return shown(panel); }); };
  auto closes = [&](const std::string& panel) { return until([&] { return !shown(panel); }); };
  struct Step {
    const char* name;
    std::function<bool()> run;
  };
  const std::vector<Step> steps = {
      {"home", [&] { return click("MainScript.HomeTabBtn") && opens("MainScript.HomePagePanel"); }},
      {"trips tab", [&] { return click("MainScript.TripsTabBtn") && rowsIn(kPerMonth); }},
      {"month list", [&] { return click("Trips.ShowAllTripsButton") && rowsIn(kMonths); }},
      {"month", [&] { return click("Trips.TripsTransform[50].CardButton") && rowsIn(kPerMonth); }},
      {"filter",
       [&] {
         return click("Trips.FilterRecordsBtn") && opens("FilterRecords.FilterPanel") &&
                click("FilterRecords.CloseFilterPanelBtn") && closes("FilterRecords.FilterPanel");
       }},
      {"import",
       [&] {
         return click("Trips.ImportRecordsBtn") && opens("ImportRecords.ImportPanel") && back() &&
                closes("ImportRecords.ImportPanel");
       }},
      {"trip setup",
       [&] {
         return click("Trips.TripConfigButton") && opens("Trips.SettingPanel") && back() &&
                closes("Trips.SettingPanel");
       }},
      {"stored entry",
       [&] {
         return click("Trips.TripsTransform[0].ViewBtn") && opens("Trips.RecordPanel") &&
                click("Trips.CreateReceiptButton") && opens("Trips.ReceiptPanel") && back() &&
                closes("Trips.ReceiptPanel") && click("Trips.DateCalendarButton") &&
                opens("Calendar.Sheet") && back() && closes("Calendar.Sheet") && back() &&
                closes("Trips.RecordPanel");
       }},
      {"charts",
       [&] {
         return click("Charts.OpenChartsBtn") && opens("Charts.ChartsPanel") &&
                click("Charts.CloseChartsBtn") && closes("Charts.ChartsPanel");
       }},
      {"new entry",
       [&] {
         return click("MainScript.HomeTabBtn") && click("TripManager.MainCreateTripButton") &&
                opens("Trips.RecordPanel") && run.window().bridge().call("Trips.GoBack") &&
                closes("Trips.RecordPanel");
       }},
      {"queue", [&] { return click("MainScript.VuvuvTabBtn") && opens("MainScript.VuvuvPanel"); }},
      {"settings",
       [&] {
         return click("MainScript.OpenSettingsBtn") && opens("UserUPdate.UpdatePanel") &&
                click("UserUPdate.UpdateCloseBtn") && closes("UserUPdate.UpdatePanel");
       }},
      {"sign-out sheet",
       [&] {
         return click("MainScript.OpenSignOutPanelBtn") && opens("MainScript.MainSignOutPanel") &&
                back() && closes("MainScript.MainSignOutPanel");
       }},
  };
  const bool trace = qEnvironmentVariableIsSet("KELVARO_WINDOW_BENCH_TRACE");
  for (const Step& step : steps) {
    if (!step.run()) {
      std::fprintf(stderr, "the tour stopped at %s\n", step.name);
      return false;
    }
    if (trace)
      std::fprintf(stderr, "%-15s rss %6.1f MiB  peak %6.1f MiB  bags %5zu  layers %3d\n",
                   step.name, StatusMiB("VmRSS"), StatusMiB("VmHWM"),
                   run.window().bridge().bagCount(),
                   LayerCount(run.window().window()->contentItem()));
  }
  return true;
}

// Ten tours: the peak after the first, and how much the resident memory grew from the end of
// the second to the end of the tenth (the first makes what stays: screens, caches).
void BM_WindowTours(benchmark::State& state) {
  LargeLog& log = LargeLog::Get();
  if (!log.ready()) return state.SkipWithError(log.problem().c_str());
  std::vector<double> rss;
  double peakAfterFirst = 0;
  for (auto _ : state) {
    if (!Tour(log)) return state.SkipWithError("a screen of the tour did not open");
    rss.push_back(StatusMiB("VmRSS"));
    if (rss.size() == 1) peakAfterFirst = StatusMiB("VmHWM");
  }
  state.counters["peak_after_first_MiB"] = peakAfterFirst;
  state.counters["peak_MiB"] = StatusMiB("VmHWM");
  state.counters["rss_after_2nd_MiB"] = rss.size() > 1 ? rss[1] : 0;
  state.counters["rss_after_last_MiB"] = rss.back();
  state.counters["growth_2nd_to_last_MiB"] = rss.size() > 1 ? rss.back() - rss[1] : 0;
}
BENCHMARK(BM_WindowTours)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace kelvaro::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication qt(argc, argv);
  QQuickStyle::setStyle("Material");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  kelvaro::bench::LargeLog::Close();
  benchmark::Shutdown();
  return 0;
}
