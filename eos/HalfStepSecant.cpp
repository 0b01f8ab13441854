#include "eos/HalfStepSecant.h"

#include <cmath>

#include "eos/Globals.h"

namespace Globals {

namespace {

bool ChoosesByMagnitude(SecantVariant variant) {
  return variant == SecantVariant::Volume || variant == SecantVariant::Temperature;
}

}  // namespace

double HalfStepSecant(SecantVariant variant, const std::function<double(double)>& f,
                      double x1, double x2) {
  const bool bounded = variant == SecantVariant::SaturationVolume;

  const double fp0 = f(x1);
  const double f0 = f(x2);
  double x = x2, fx = f0;   // current point
  double xp = x1, fp = fp0; // previous point
  if (ChoosesByMagnitude(variant) && std::fabs(f0) > std::fabs(fp0)) {
    x = x1;
    fx = fp0;
    xp = x2;
    fp = f0;
  }
  double s = (x - xp) / 2;

  for (int pass = 0; pass < SecantMaxPasses; ++pass) {
    Yield();

    // A flat stretch gives no secant: step on by the fallback instead.
    if (fx == fp && (bounded || fx != 0)) {
      if (bounded) {
        s = 1.0;
      } else if (xp == x) {
        s = 2 * s;
      } else {
        s = (x - xp) / 2;
      }
    } else {
      s = 0.5 * (xp - x) * fx / (fx - fp);
    }

    xp = x;
    fp = fx;
    x = x + s;

    // Range guard: a point beyond a limit moves to the midpoint between the
    // point the step was taken from and that limit.
    if (bounded) {
      if (x <= TriplePointTemperature) x = (x - s + TriplePointTemperature) / 2;
      if (x >= CriticalTemperature) x = (x - s + CriticalTemperature) / 2;
    } else if (x <= 0) {
      x = (x - s) / 2;
    }

    fx = f(x);
    // A step beyond the limit, or one that is not a number (f exactly 0 at
    // both points gives 0/0), ends the search as failed.
    if (!(std::fabs(s) <= SecantStepLimit)) return 0;
    if (std::fabs(s / x) < SecantTolerance || fx == 0) return x;
  }
  return 0;
}

}  // namespace Globals
