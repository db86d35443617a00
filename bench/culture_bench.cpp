// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "platform/culture.h"

namespace kelvaro {
namespace {

// Times single formatting and parsing calls, nearly all on one en-US culture that is made at first
// use and then shared. DoNotOptimize keeps the compiler from dropping results nobody reads.
const Culture& UsCulture() {
  static const auto culture = MakeCulture("en-US", nullptr);
  return *culture;
}

void BM_FormatN2(benchmark::State& state) {
  double value = 1234.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UsCulture().FormatN2(value));
    // Changes the input for each call: 1234.50, 1234.51, 1234.52.
    value += 0.01;
  }
}
BENCHMARK(BM_FormatN2);

void BM_FormatShortestFloat(benchmark::State& state) {
  float value = 8.333333f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UsCulture().FormatShortest(value));
    // A quarter is added exactly at this size, so the long fraction stays: 8.333333, then
    // 8.583333.
    value += 0.25f;
  }
}
BENCHMARK(BM_FormatShortestFloat);

void BM_FormatMonthKey(benchmark::State& state) {
  const DateTime date{2024, 8, 1};
  for (auto _ : state) benchmark::DoNotOptimize(UsCulture().FormatDate(date, "MMMM yyyy"));
}
BENCHMARK(BM_FormatMonthKey);

// Day, month and year without separators, the form the benchmark entries store: 15 March 2024.
void BM_ParseStoredDate(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(UsCulture().ParseExact("15032024", "ddMMyyyy"));
}
BENCHMARK(BM_ParseStoredDate);

void BM_ParseMonthKey(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(UsCulture().ParseExact("September 2024", "MMMM yyyy"));
}
BENCHMARK(BM_ParseMonthKey);

// No pattern is passed here, unlike the two ParseExact benchmarks above.
void BM_ParseGeneral(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(UsCulture().ParseGeneral("01 September 2024"));
}
BENCHMARK(BM_ParseGeneral);

// The text has outer spaces and a group comma besides the decimal point.
void BM_ParseDouble(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(UsCulture().ParseDouble(" 1,234.56 "));
}
BENCHMARK(BM_ParseDouble);

void BM_ParseTimeSpan(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseTimeSpan("09:30"));
}
BENCHMARK(BM_ParseTimeSpan);

}  // namespace
}  // namespace kelvaro
