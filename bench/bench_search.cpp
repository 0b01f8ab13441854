// Cost of one call of the searches: molar volume and temperature from the
// equation of state, the saturation inversions and the liquid-vapour
// fugacity difference, at typical states and at the slowest one found.
#include <benchmark/benchmark.h>

#include "eos/Globals.h"

namespace {

using namespace Globals;

// One call of f(args...) per iteration; the arguments are hidden from the
// optimiser so that every call is made.
template <typename... Args>
void BM_Call(benchmark::State& state, double (*f)(Args...), Args... args) {
  for (auto _ : state) {
    (benchmark::DoNotOptimize(args), ...);
    benchmark::DoNotOptimize(f(args...));
  }
}

BENCHMARK_CAPTURE(BM_Call, Volume_liquid_250K_1.785MPa, &Span_Volume, 250.0, 1.785,
                  SaturationV(1, 250) - 1);
BENCHMARK_CAPTURE(BM_Call, Volume_vapour_250K_1.785MPa, &Span_Volume, 250.0, 1.785,
                  SaturationV(0, 250) + 10);
BENCHMARK_CAPTURE(BM_Call, Volume_350K_10MPa, &Span_Volume, 350.0, 10.0, 100.0);
BENCHMARK_CAPTURE(BM_Call, Temperature_10MPa_100cm3, &Span_Temperature, 10.0, 100.0, 300.0);
// A steep isochore in the two-phase dome: the search with the pressure bound
// runs out of passes, the second one brackets the root.
BENCHMARK_CAPTURE(BM_Call, Temperature_dome_0.1MPa_89cm3, &Span_Temperature, 0.1, 89.454586,
                  200.0)
    ->Unit(benchmark::kMillisecond);
// No root from this start: both searches run all their passes.
BENCHMARK_CAPTURE(BM_Call, Temperature_none_1MPa_60cm3, &Span_Temperature, 1.0, 60.0, 220.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Call, SaturationT_3MPa, &SaturationT, 3.0);
BENCHMARK_CAPTURE(BM_Call, SaturationTV_1000cm3, &SaturationTV, 1000.0);

// Near coexistence at 250 K: one search per phase.
BENCHMARK_CAPTURE(BM_Call, FunctionLV_250K_1.785MPa, &Function_LV, 250.0, 1.785);
// Above the critical temperature: the liquid search (start -1) runs its 500
// passes on a pressure that is 0 everywhere.
BENCHMARK_CAPTURE(BM_Call, FunctionLV_350K_5MPa, &Function_LV, 350.0, 5.0);
// Compressed liquid: no vapour-like root, so the first vapour search and its
// nine retries all run their 500 passes. The slowest call found.
BENCHMARK_CAPTURE(BM_Call, FunctionLV_250K_10MPa, &Function_LV, 250.0, 10.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
