// Cost of the liquid-vapour window's fugacity-equality search (half secant
// steps on the pressure) for one press: both start points and the search.
// 250 K is a typical state, 216.6 K lies just above the triple point, and at
// 303.6 K, near the critical point, the search finds no liquid and fails.
#include <benchmark/benchmark.h>

#include "eos/FugacityEqualitySearch.h"
#include "eos/Globals.h"

namespace {

void BM_HalfStepPressureSearch(benchmark::State& state, double temperature) {
  Globals::EqualitySearchResult result;
  for (auto _ : state) {
    benchmark::DoNotOptimize(temperature);
    result = Globals::HalfStepEqualitySearch(Globals::FunctionLVOfPressure(temperature),
                                             Globals::PressureSearchStart(temperature));
    benchmark::DoNotOptimize(result);
  }
  state.counters["found"] = result.found;
  state.counters["passes"] = result.pass + 1;
}

BENCHMARK_CAPTURE(BM_HalfStepPressureSearch, 250K, 250.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HalfStepPressureSearch, 216.6K, 216.6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HalfStepPressureSearch, 303.6K, 303.6)->Unit(benchmark::kMillisecond);

}  // namespace
