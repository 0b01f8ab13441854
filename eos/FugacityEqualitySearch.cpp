#include "eos/FugacityEqualitySearch.h"

#include <cmath>

#include "eos/Globals.h"

namespace Globals {

namespace {

bool BothPhasesAt(double T, double p) {
  return T > 0 && p > 0 && MolarVolumes[0] > 0 && MolarVolumes[1] > 0;
}

struct SecantForm {
  double stepFactor;       // 1 full steps, 0.5 half steps
  double evaluationLimit;  // points beyond it are evaluated half a step back
};

EqualitySearchResult Search(const SecantForm& form, const PhaseFunction& f,
                            const EqualitySearchStart& start) {
  double x0 = start.x0, f0 = start.f0;
  double x = start.x1, f1 = start.f1;
  EqualitySearchResult result;
  for (int pass = 0; pass <= EqualitySearchLastPass; ++pass) {
    const double step = f1 != f0 ? form.stepFactor * (x0 - x) * f1 / (f1 - f0) : 0;
    x0 = x;
    f0 = f1;
    x = x + step;

    const bool beyondLimit = x > form.evaluationLimit;
    const PhaseValue at = f(beyondLimit ? x - step / 2 : x);
    f1 = at.value;

    result.x = x;
    result.pass = pass;
    if (!(std::fabs(step) <= EqualitySearchStepLimit)) return result;  // diverged
    const bool usable = x > 0 && at.bothPhases;
    if (usable && !beyondLimit && f1 == 0) {  // met the root itself
      result.found = true;
      return result;
    }
    if (step == 0 || std::fabs(step / x) < EqualitySearchTolerance) {
      result.found = step != 0 && usable;
      return result;
    }
    Yield();
  }
  return result;
}

}  // namespace

PhaseFunction FunctionLVOfPressure(double T) {
  return [T](double p) {
    const double value = Function_LV(T, p);
    return PhaseValue{value, BothPhasesAt(T, p)};
  };
}

PhaseFunction FunctionLVOfTemperature(double p) {
  return [p](double T) {
    const double value = Function_LV(T, p);
    return PhaseValue{value, BothPhasesAt(T, p)};
  };
}

EqualitySearchStart PressureSearchStart(double T) {
  EqualitySearchStart s;
  s.x0 = SaturationP(T);
  s.f0 = Function_LV(T, s.x0);
  s.x1 = PressureStartFactor * s.x0;
  s.f1 = Function_LV(T, s.x1);
  return s;
}

EqualitySearchStart TemperatureSearchStart(double p) {
  EqualitySearchStart s;
  s.x0 = SaturationT(p);
  s.f0 = Function_LV(s.x0, p);
  s.x1 = s.x0 - TemperatureStartOffset;
  s.f1 = Function_LV(s.x1, p);
  return s;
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
