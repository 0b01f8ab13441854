// Molar volume and temperature from the equation of state by root search.
#include <cmath>

#include "eos/Globals.h"
#include "eos/HalfStepSecant.h"

namespace Globals {

namespace {

// A volume or temperature is a root when the pressure there misses p by at
// most this part of |p| + R T / Vm. The ideal-gas term keeps the bound fair
// for a metastable liquid at a tiny pressure; true roots stay below 1e-10,
// the points a tiny step stops at after a huge |f| miss by far more.
constexpr double PressureResidualBound = 1e-9;

bool MeetsPressure(double p, double T, double Vm, double residual) {
  return std::fabs(residual) <= PressureResidualBound * (std::fabs(p) + GasConstant * T / Vm);
}

// Half width, relative to the temperature, of the interval around it within
// which a sign change of the pressure residual proves a root: the step
// tolerance of the search.
constexpr double TemperatureBracketRelativeHalfWidth = SecantTolerance;

// Whether f is finite at x (1 -/+ relativeHalfWidth) and changes sign between
// them (or is 0 at one of them): f continuous there has a root within that
// interval.
template <typename F>
bool BracketsRoot(const F& f, double x, double relativeHalfWidth) {
  if (!(x > 0)) return false;
  const double below = f(x - relativeHalfWidth * x);
  const double above = f(x + relativeHalfWidth * x);
  if (!std::isfinite(below) || !std::isfinite(above)) return false;
  return (below <= 0 && above >= 0) || (below >= 0 && above <= 0);
}

}  // namespace

double Span_Volume(double T, double p, double Vstart) {
  return HalfStepSecant(
      SecantVariant::Volume, [T, p](double Vm) { return p - Span_Pressure(T, Vm); },
      Vstart, Vstart + 0.1,
      [T, p](double Vm, double residual) { return MeetsPressure(p, T, Vm, residual); });
}

// Where the pressure rises steeply along the isochore (inside the two-phase
// dome, or far below the triple point where the equation is extrapolated),
// the step test holds at a point whose residual, about dP/dT T 1e-12, lies
// above the pressure bound, and every fresh start stops there again. Only
// where the search with the pressure bound alone ends without a root, it runs
// once more from the same start and takes such a point too when p - P changes
// sign within its step tolerance: P is continuous in T > 0, so a root lies
// within 1e-12 T of it. Every root the first search finds stays as it is.
double Span_Temperature(double p, double Vm, double Tstart) {
  const auto f = [p, Vm](double T) { return p - Span_Pressure(T, Vm); };
  const auto meetsPressure = [p, Vm](double T, double residual) {
    return MeetsPressure(p, T, Vm, residual);
  };
  const double T = HalfStepSecant(SecantVariant::Temperature, f, Tstart, Tstart + 0.1,
                                  meetsPressure);
  if (T != 0) return T;
  return HalfStepSecant(SecantVariant::Temperature, f, Tstart, Tstart + 0.1,
                        [&f, &meetsPressure](double at, double residual) {
                          return meetsPressure(at, residual) ||
                                 BracketsRoot(f, at, TemperatureBracketRelativeHalfWidth);
                        });
}

double VolumeSearchStart(double T, double p, double offset, SupercriticalStart supercritical) {
  if (supercritical == SupercriticalStart::IdealGas && T > CriticalTemperature)
    return GasConstant * T / p;
  if (supercritical == SupercriticalStart::CriticalVolume && T >= CriticalTemperature)
    return CriticalMolarVolume;
  return p > SaturationP(T) ? SaturationV(1, T) - offset : SaturationV(0, T) + offset;
}

}  // namespace Globals
