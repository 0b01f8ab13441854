// Auxiliary correlations of the saturation curve (vapour pressure, saturated
// liquid and vapour densities) and their inversions.
#include <cmath>

#include "eos/Globals.h"
#include "eos/HalfStepSecant.h"

namespace Globals {

namespace {

// Start points of the inversions.
constexpr double HalfCriticalTemperature = 152.0641;  // CriticalTemperature / 2
constexpr double MidSaturationTemperature = 260.3601; // (TriplePointTemperature + CriticalTemperature) / 2

// A saturation temperature on the curve misses the vapour pressure by at most
// this part of the pressure.
constexpr double SaturationResidualBound = 1e-9;


bool InSaturationRange(double T) {
  return T >= TriplePointTemperature && T <= CriticalTemperature;
}

double VapourDensitySum(double x) {
  return -1.7074879 * std::pow(x, 0.34) - 0.8227467 * std::pow(x, 0.5) - 4.6008549 * x -
         10.111178 * std::pow(x, 7.0 / 3.0) - 29.742252 * std::pow(x, 14.0 / 3.0);
}

double LiquidDensitySum(double x) {
  return 1.9245108 * std::pow(x, 0.34) - 0.62385555 * std::pow(x, 0.5) -
         0.32731127 * std::pow(x, 5.0 / 3.0) + 0.39245142 * std::pow(x, 11.0 / 6.0);
}

}  // namespace

double SaturationP(double T) {
  if (!(T >= TriplePointTemperature)) return 0;
  if (T <= CriticalTemperature) {
    const double x = 1 - T / CriticalTemperature;
    const double x2 = x * x;
    return CriticalPressure *
           std::exp((CriticalTemperature / T) *
                    (-7.0602087 * x + 1.9391218 * x * std::sqrt(x) - 1.6463597 * x2 -
                     3.2995634 * x2 * x2));
  }
  // Continuation above the critical temperature.
  return std::pow(10.0, 3.8871 - 918.2444 / T);
}

double SaturationV(std::int64_t phase, double T) {
  if (!InSaturationRange(T)) return 0;
  const double x = 1 - T / CriticalTemperature;
  double s = 0;
  if (phase == 0) {
    s = VapourDensitySum(x);
  } else if (phase == 1) {
    s = LiquidDensitySum(x);
  }
  const double rho = CriticalDensity * std::exp(s);
  return rho > 0 ? MolarMassKgPerM3 / rho : 0;
}

double SaturationT(double p) {
  return HalfStepSecant(
      SecantVariant::SaturationTemperature, [p](double T) { return SaturationP(T) - p; },
      HalfCriticalTemperature, TriplePointTemperature);
}

// The search of SaturationT first, so that every root it finds on the curve
// keeps its value to the last bit. Just below the critical pressure its steps
// cross the critical temperature and end on the root of the continuation
// above it; between the triple-point and the critical pressure a root on the
// curve exists (the vapour pressure rises from one to the other), so the
// search runs again kept on the curve, from both of its ends.
double SaturationTOnCurve(double p) {
  const auto f = [p](double T) { return SaturationP(T) - p; };
  const auto isRoot = [p](double, double residual) {
    return std::fabs(residual) <= SaturationResidualBound * p;
  };
  const double T = SaturationT(p);
  if (InSaturationRange(T) && isRoot(T, f(T))) return T;
  if (!(p >= SaturationP(TriplePointTemperature) && p <= CriticalPressure)) return 0;
  const double onCurve = HalfStepSecant(SecantVariant::SaturationTemperatureOnCurve, f,
                                        TriplePointTemperature, CriticalTemperature, isRoot);
  return InSaturationRange(onCurve) ? onCurve : 0;
}

double SaturationTV(double Vm) {
  const std::int64_t phase = Vm > CriticalMolarVolume ? 0 : 1;
  return HalfStepSecant(
      SecantVariant::SaturationVolume,
      [phase, Vm](double T) { return SaturationV(phase, T) - Vm; },
      MidSaturationTemperature, MidSaturationTemperature - 1);
}

}  // namespace Globals
