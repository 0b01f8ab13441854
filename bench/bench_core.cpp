// Cost of one call of the Helmholtz energy and of the properties built on it,
// at a typical liquid state (250 K, 1000 kg/m3).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "app/Runtime.h"
#include "eos/Globals.h"

namespace {

constexpr double kT = 250;
constexpr double kVm = 44009.79018 / 1000;  // cm3/mol

void BM_Residual(benchmark::State& state) {
  double tau = Globals::CriticalTemperature / kT, delta = Globals::CriticalMolarVolume / kVm;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tau);
    benchmark::DoNotOptimize(delta);
    benchmark::DoNotOptimize(Globals::Span_Residual(3, tau, delta));
  }
}
BENCHMARK(BM_Residual);

// The same with the calculator's yield hook installed, as every evaluation
// inside the calculator runs: the hook's cost on the 42 yields of one
// evaluation.
void BM_Residual_YieldHook(benchmark::State& state) {
  Gui::InstallYieldHook();
  BM_Residual(state);
  Globals::SetYieldHook(nullptr);
}
BENCHMARK(BM_Residual_YieldHook);

template <double (*Property)(double, double)>
void BM_Property(benchmark::State& state) {
  double T = kT, Vm = kVm;
  for (auto _ : state) {
    benchmark::DoNotOptimize(T);
    benchmark::DoNotOptimize(Vm);
    benchmark::DoNotOptimize(Property(T, Vm));
  }
}
BENCHMARK(BM_Property<Globals::Span_Pressure>)->Name("BM_Pressure");

// The pressure with the temperature changing on every call, as a sweep along
// an isochore or a temperature search evaluates it: nothing kept from the
// call before applies.
void BM_PressureNewTemperature(benchmark::State& state) {
  constexpr double kTemperatures[] = {kT, kT + 1};
  double Vm = kVm;
  std::size_t i = 0;
  for (auto _ : state) {
    double T = kTemperatures[i];
    i ^= 1;
    benchmark::DoNotOptimize(T);
    benchmark::DoNotOptimize(Vm);
    benchmark::DoNotOptimize(Globals::Span_Pressure(T, Vm));
  }
}
BENCHMARK(BM_PressureNewTemperature);
BENCHMARK(BM_Property<Globals::Span_Cp>)->Name("BM_Cp");
BENCHMARK(BM_Property<Globals::Span_Sound>)->Name("BM_Sound");

}  // namespace
