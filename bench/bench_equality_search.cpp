// Cost of one fugacity-equality search as one press runs it: both start
// points evaluated by Function_LV, then the full-step search of the
// homogenization window or the half-step search of the liquid-vapour window.
#include <benchmark/benchmark.h>

#include "eos/FugacityEqualitySearch.h"
#include "eos/Globals.h"

namespace {

using namespace Globals;

// Homogenization temperature given: the pressure is sought.
void BM_PressureSearch(benchmark::State& state, double T) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(T);
    const EqualitySearchResult r =
        FullStepEqualitySearch(FunctionLVOfPressure(T), PressureSearchStart(T), CriticalPressure);
    benchmark::DoNotOptimize(r);
    state.counters["found"] = r.found;
    state.counters["passes"] = r.pass + 1;
  }
}

// Homogenization pressure given: the temperature is sought.
void BM_TemperatureSearch(benchmark::State& state, double p) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    const EqualitySearchResult r = FullStepEqualitySearch(
        FunctionLVOfTemperature(p), TemperatureSearchStart(p), CriticalTemperature);
    benchmark::DoNotOptimize(r);
    state.counters["found"] = r.found;
    state.counters["passes"] = r.pass + 1;
  }
}

void BM_HalfStepPressureSearch(benchmark::State& state, double T) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(T);
    const EqualitySearchResult r =
        HalfStepEqualitySearch(FunctionLVOfPressure(T), PressureSearchStart(T));
    benchmark::DoNotOptimize(r);
    state.counters["found"] = r.found;
    state.counters["passes"] = r.pass + 1;
  }
}

BENCHMARK_CAPTURE(BM_PressureSearch, 250K, 250.0)->Unit(benchmark::kMillisecond);
// Close to the critical point: one phase is missing at the second start.
BENCHMARK_CAPTURE(BM_PressureSearch, 303.6K, 303.6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TemperatureSearch, 3MPa, 3.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TemperatureSearch, 7.3340076MPa, 7.3340076)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HalfStepPressureSearch, 250K, 250.0)->Unit(benchmark::kMillisecond);
// Just above the triple point, and close to the critical point, where the
// half-step search finds no liquid and fails.
BENCHMARK_CAPTURE(BM_HalfStepPressureSearch, 216.6K, 216.6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HalfStepPressureSearch, 303.6K, 303.6)->Unit(benchmark::kMillisecond);
// The slowest presses found. Just above SaturationP(216.592) the second start
// lies below the triple point, where Function_LV finds no phase, and the
// search halves back towards it many times before it says "no solution".
BENCHMARK_CAPTURE(BM_TemperatureSearch, 0.5179628MPa, 0.5179628)->Unit(benchmark::kMillisecond);
// Within 0.0003 K of the critical temperature and just below the critical
// pressure, where most liquid searches of Function_LV run out of passes.
BENCHMARK_CAPTURE(BM_PressureSearch, 304.12793K, 304.12793)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HalfStepPressureSearch, 304.12793K, 304.12793)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TemperatureSearch, 7.377012MPa, 7.377012)->Unit(benchmark::kMillisecond);

}  // namespace
