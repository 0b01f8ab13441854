// Cost of one call of the searches: molar volume and temperature from the
// equation of state, the saturation inversions and the liquid-vapour
// fugacity difference, at typical states and at the slowest one found.
#include <benchmark/benchmark.h>

#include "eos/Globals.h"

namespace {

using namespace Globals;

void BM_VolumeLiquid(benchmark::State& state) {
  double T = 250, p = 1.785, start = SaturationV(1, 250) - 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(T);
    benchmark::DoNotOptimize(Span_Volume(T, p, start));
  }
}
BENCHMARK(BM_VolumeLiquid);

void BM_VolumeVapour(benchmark::State& state) {
  double T = 250, p = 1.785, start = SaturationV(0, 250) + 10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(T);
    benchmark::DoNotOptimize(Span_Volume(T, p, start));
  }
}
BENCHMARK(BM_VolumeVapour);

void BM_VolumeSupercritical(benchmark::State& state) {
  double T = 350, p = 10, start = 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(T);
    benchmark::DoNotOptimize(Span_Volume(T, p, start));
  }
}
BENCHMARK(BM_VolumeSupercritical);

void BM_Temperature(benchmark::State& state) {
  double p = 10, Vm = 100, start = 300;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(Span_Temperature(p, Vm, start));
  }
}
BENCHMARK(BM_Temperature);

void BM_SaturationT(benchmark::State& state) {
  double p = 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(SaturationT(p));
  }
}
BENCHMARK(BM_SaturationT);

void BM_SaturationTV(benchmark::State& state) {
  double Vm = 1000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Vm);
    benchmark::DoNotOptimize(SaturationTV(Vm));
  }
}
BENCHMARK(BM_SaturationTV);

// Function_LV at (T, p) given in tenths of K and thousandths of MPa.
void BM_FunctionLV(benchmark::State& state) {
  double T = state.range(0) / 10.0, p = state.range(1) / 1000.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(T);
    benchmark::DoNotOptimize(Function_LV(T, p));
  }
}
// Near coexistence at 250 K: one search per phase.
BENCHMARK(BM_FunctionLV)->Args({2500, 1785})->ArgNames({"dK", "kPa"});
// Above the critical temperature: the liquid search (start -1) runs 500 passes.
BENCHMARK(BM_FunctionLV)->Args({3500, 5000})->ArgNames({"dK", "kPa"});
// Compressed liquid at 250 K, 10 MPa: no vapour-like root, so the first vapour
// search and its nine retries all run their 500 passes. The slowest found.
BENCHMARK(BM_FunctionLV)->Args({2500, 10000})->ArgNames({"dK", "kPa"})->Unit(benchmark::kMillisecond);

}  // namespace
