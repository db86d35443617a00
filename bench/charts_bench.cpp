// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' month figures over a 100,000-entry log, and a 1,000-entry month statement.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "records/charts.h"
#include "records/statement_pdf.h"

namespace kelvaro {
namespace {

constexpr int kEntries = 100'000;

TripEntry Entry(int i) {
  return bench::SpreadEntry(i, kEntries);
}

struct ChartsLog : bench::StoreParts {
  ChartsLog() : StoreParts("charts", DateTime{2024, 8, 20, 9, 0, 0}, /*preferencesInMemory=*/true) {
    bench::FillTable(salat, kEntries, Entry);
  }
  struct NoHistory : Charts::Links {
    void OpenHistoryMonth(const std::string&) override {}
  } history;
  Charts charts{services, salat, history};
};

ChartsLog& Filled() {
  static ChartsLog* log = new ChartsLog();
  return *log;
}

// The one query of a view alone.
void BM_ChartMonthsQuery100k(benchmark::State& state) {
  ChartsLog& log = Filled();
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadChartMonths(*log.salat.Connection(), 2023, 9, 12));
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ChartMonthsQuery100k)->Unit(benchmark::kMillisecond);

// The page's view: the query and its twelve rows of texts.
void BM_ChartsLastMonths100k(benchmark::State& state) {
  ChartsLog& log = Filled();
  for (auto _ : state) log.charts.ShowLastMonths();
  if (log.charts.Months.size() != 12) state.SkipWithError("no rows");
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ChartsLastMonths100k)->Unit(benchmark::kMillisecond);

// A statement of 1,000 entries: laid out, paged and written as a PDF.
void BM_StatementPdf1000(benchmark::State& state) {
  ChartsLog& log = Filled();
  std::vector<TripEntry> month;
  for (int i = 0; i < 1000; ++i) {
    TripEntry t = Entry(i);
    t.TripID = i + 1;
    month.push_back(t);
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / "kelvaro-bench-statement.pdf").string();
  const StatementHeader header{"Ahmed Naseem", "P-4471", "20417", "August 2024", "bench"};
  int pages = 0;
  for (auto _ : state) {
    const StatementResult written = WriteStatementPdf(path, header, month, *log.culture);
    if (!written.ok) state.SkipWithError(written.error.c_str());
    pages = written.pages;
  }
  state.counters["pages"] = pages;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StatementPdf1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro
