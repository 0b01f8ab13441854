#include "eos/FugacityEqualitySearch.h"

#include <cmath>
#include <limits>

#include "eos/Globals.h"

namespace Globals {

namespace {

bool BothPhasesAt(double T, double p) {
  return T > 0 && p > 0 && MolarVolumes[0] > 0 && MolarVolumes[1] > 0;
}

PhaseValue FunctionLVAt(double T, double p) {
  const double value = Function_LV(T, p);
  return PhaseValue{value, BothPhasesAt(T, p), EqualityRootBound * p};
}

struct SecantForm {
  double stepFactor;       // 1 full steps, 0.5 half steps
  double evaluationLimit;  // points beyond it are evaluated half a step back
};

// Moves a point that lacks a phase back towards `from` (half the step each
// time) until both phases exist there, at most EqualitySearchHalvings times.
// `evaluate` gives the value at the point for a step from `from`; returns
// whether both phases were found, with x, step and the value updated.
template <typename Evaluate>
bool HalveTowards(double from, double& x, double& step, PhaseValue& at,
                  const Evaluate& evaluate) {
  for (int halving = 0; !at.bothPhases && halving < EqualitySearchHalvings; ++halving) {
    step /= 2;
    x = from + step;
    at = evaluate(step);
  }
  return at.bothPhases;
}

EqualitySearchResult Search(const SecantForm& form, const PhaseFunction& f,
                            const EqualitySearchStart& start) {
  EqualitySearchResult result;
  result.x = start.x1;
  // The first start point is the anchor of every halving: without both
  // phases there is nothing to halve towards.
  if (!start.phases0) return result;

  double x0 = start.x0, f0 = start.f0;
  double x = start.x1, f1 = start.f1;
  const double freshDistance = start.x1 - start.x0;
  // A second point at the distance of the start points from x0, moved back
  // towards x0 while it lacks a phase; the start points are evaluated where
  // they lie.
  const auto secondPoint = [&](PhaseValue at) {
    double step = x - x0;
    const bool found = HalveTowards(x0, x, step, at, [&](double) { return f(x); });
    f1 = at.value;
    return found;
  };
  if (!start.phases1 && !secondPoint(PhaseValue{f1, false})) return result;

  for (int pass = 0; pass <= EqualitySearchLastPass; ++pass) {
    double step = f1 != f0 ? form.stepFactor * (x0 - x) * f1 / (f1 - f0) : 0;
    x0 = x;
    f0 = f1;
    x = x + step;

    bool beyondLimit = false;
    const auto evaluate = [&](double s) {
      beyondLimit = x > form.evaluationLimit;
      return f(beyondLimit ? x - s / 2 : x);
    };
    PhaseValue at = evaluate(step);
    f1 = at.value;

    result.x = x;
    result.pass = pass;
    if (!(std::fabs(step) <= EqualitySearchStepLimit)) return result;  // diverged
    if (!HalveTowards(x0, x, step, at, evaluate)) return result;       // a phase stays missing
    f1 = at.value;
    result.x = x;

    const bool positive = x > 0;
    if (positive && !beyondLimit && f1 == 0) {  // met the root itself
      result.found = true;
      return result;
    }
    if (step == 0 || std::fabs(step / x) < EqualitySearchTolerance) {
      if (step != 0 && positive && std::fabs(f1) <= at.rootBound) {
        result.found = true;
        return result;
      }
      // Stopped short of a root (or on a flat stretch): a fresh secant from here.
      f0 = f1;
      x0 = x;
      x = x0 + freshDistance;
      const PhaseValue fresh = f(x);
      f1 = fresh.value;
      if (!fresh.bothPhases && !secondPoint(fresh)) return result;
    }
    Yield();
  }
  return result;
}

}  // namespace

PhaseFunction FunctionLVOfPressure(double T) {
  return [T](double p) { return FunctionLVAt(T, p); };
}

PhaseFunction FunctionLVOfTemperature(double p) {
  return [p](double T) { return FunctionLVAt(T, p); };
}

namespace {

// Both start points evaluated, the first one first.
EqualitySearchStart StartFrom(const PhaseFunction& f, double x0, double x1) {
  const PhaseValue first = f(x0);
  const PhaseValue second = f(x1);
  return {x0, first.value, x1, second.value, first.bothPhases, second.bothPhases};
}

}  // namespace

EqualitySearchStart PressureSearchStart(double T) {
  const double p0 = SaturationP(T);
  return StartFrom(FunctionLVOfPressure(T), p0, PressureStartFactor * p0);
}

EqualitySearchStart TemperatureSearchStart(double p) {
  const double T0 = SaturationTOnCurve(p);
  return StartFrom(FunctionLVOfTemperature(p), T0, T0 - TemperatureStartOffset);
}

EqualitySearchResult FullStepEqualitySearch(const PhaseFunction& f,
                                            const EqualitySearchStart& start, double limit) {
  return Search({1.0, limit}, f, start);
}

EqualitySearchResult HalfStepEqualitySearch(const PhaseFunction& f,
                                            const EqualitySearchStart& start) {
  return Search({0.5, std::numeric_limits<double>::infinity()}, f, start);
}

}  // namespace Globals
