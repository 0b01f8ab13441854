#include "eos/HalfStepSecant.h"

#include <cmath>

#include "eos/Globals.h"

namespace Globals {

namespace {

bool ChoosesByMagnitude(SecantVariant variant) {
  return variant == SecantVariant::Volume || variant == SecantVariant::Temperature;
}

// The range guard of the bounded searches: the point that replaces `to`,
// reached from `from`. Beyond a limit of the saturation curve it is the
// midpoint between `from` and that limit (which can round onto the limit),
// else `to` itself.
double PointWithinTheCurve(double from, double to) {
  if (to <= TriplePointTemperature) to = (from + TriplePointTemperature) / 2;
  if (to >= CriticalTemperature) to = (from + CriticalTemperature) / 2;
  return to;
}

}  // namespace

double HalfStepSecant(SecantVariant variant, const std::function<double(double)>& f,
                      double x1, double x2, const RootTest& isRoot) {
  const bool bounded = variant == SecantVariant::SaturationVolume ||
                       variant == SecantVariant::SaturationTemperatureOnCurve;

  double x = 0, fx = 0;   // current point
  double xp = 0, fp = 0;  // previous point
  double s = 0;
  // The current and the previous point from two evaluated points, and the
  // first step's fallback size.
  const auto begin = [&](double a, double fa, double b, double fb) {
    x = b;
    fx = fb;
    xp = a;
    fp = fa;
    if (ChoosesByMagnitude(variant) && std::fabs(fb) > std::fabs(fa)) {
      x = a;
      fx = fa;
      xp = b;
      fp = fb;
    }
    s = (x - xp) / 2;
  };
  const double fx1 = f(x1);
  begin(x1, fx1, x2, f(x2));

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
      x = PointWithinTheCurve(x - s, x);
    } else if (x <= 0) {
      x = (x - s) / 2;
    }

    fx = f(x);
    // A step beyond the limit, or one that is not a number (f exactly 0 at
    // both points gives 0/0), ends the search as failed.
    if (!(std::fabs(s) <= SecantStepLimit)) return 0;
    if (std::fabs(s / x) < SecantTolerance || fx == 0) {
      if (!isRoot || isRoot(x, fx)) return x;
      // Not a root: start afresh from this point, as from the first start,
      // the fresh point kept inside the range of a bounded search.
      const double fresh = bounded ? PointWithinTheCurve(x, x + (x2 - x1)) : x + (x2 - x1);
      begin(x, fx, fresh, f(fresh));
    }
  }
  return 0;
}

}  // namespace Globals
