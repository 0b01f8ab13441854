// Fugacity of the liquid minus fugacity of the vapour at (T, p), the zero
// function of the phase-equilibrium calculations.
#include "eos/Globals.h"

namespace Globals {

namespace {

constexpr int PhaseRetries = 9;

// Records one phase in its elements of the shared arrays; a phase not found
// leaves 0 in both. Returns the fugacity written.
double RecordPhase(int element, bool found, double T, double p, double Vm) {
  const double f = found ? Span_Fugacity(T, p, Vm) : 0;
  MolarVolumes[element] = found ? Vm : 0;
  Fugacity[element] = f;
  return f;
}

}  // namespace

double Function_LV(double T, double p) {
  if (!(T > 0 && p > 0)) return 0;
  // Below the triple point the saturation correlations give no start volume
  // (SaturationV is 0) and the searches from what is left find no phase: both
  // elements get 0 at once, as after the searches.
  if (!(T >= TriplePointTemperature)) {
    RecordPhase(0, false, T, p, 0);
    RecordPhase(1, false, T, p, 0);
    return 0;
  }

  // Liquid: start just below the saturated liquid volume and move the start
  // down while the root found is vapour-like.
  double start = SaturationV(1, T) - 1;
  double VL = Span_Volume(T, p, start);
  for (int retry = 0; VL > CriticalMolarVolume && retry < PhaseRetries; ++retry) {
    Yield();
    start -= 1;
    VL = Span_Volume(T, p, start);
  }
  // A failed search returns 0, which is no liquid.
  const bool liquidFound = VL > 0 && VL <= CriticalMolarVolume;
  const double fL = RecordPhase(0, liquidFound, T, p, VL);

  // Vapour: start above the saturated vapour volume and move the start up
  // while the root found is liquid-like or the search failed.
  start = SaturationV(0, T) + 10;
  double VV = Span_Volume(T, p, start);
  for (int retry = 0; VV < CriticalMolarVolume && retry < PhaseRetries; ++retry) {
    Yield();
    start += 2;
    VV = Span_Volume(T, p, start);
  }
  const bool vapourFound = VV >= CriticalMolarVolume;
  const double fV = RecordPhase(1, vapourFound, T, p, VV);

  return liquidFound && vapourFound ? fL - fV : 0;
}

}  // namespace Globals
