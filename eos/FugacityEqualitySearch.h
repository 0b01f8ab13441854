// The secant search of the phase-equilibrium windows for the point at which
// the liquid and the vapour fugacity agree. Two forms: full secant steps with
// points beyond a limit evaluated half a step back (homogenization window),
// and half secant steps evaluated where they lie (liquid-vapour window).
// Standard library only; the function to zero is a parameter, so the search
// runs on Function_LV as well as on any made-up function.
#pragma once

#include <functional>
#include <limits>

namespace Globals {

// One evaluation of the function to zero: its value and whether both phases
// exist at the point evaluated. A value of 0 alone cannot tell a root from a
// missing phase; the flag can.
struct PhaseValue {
  double value = 0;
  bool bothPhases = false;
};
using PhaseFunction = std::function<PhaseValue(double)>;

// Function_LV along the pressure at the temperature T (the point is a
// pressure in MPa), and along the temperature at the pressure p (the point is
// a temperature in K). Both phases count as found when both arguments are
// positive and Function_LV left a positive molar volume in elements 0 and 1
// of MolarVolumes.
PhaseFunction FunctionLVOfPressure(double T);
PhaseFunction FunctionLVOfTemperature(double p);

// The two start points and their values: x0 the previous, x1 the current.
struct EqualitySearchStart {
  double x0 = 0, f0 = 0;
  double x1 = 0, f1 = 0;
};

// Start points of the search for a pressure at the temperature T:
// SaturationP(T) and 0.999 times it, each evaluated by Function_LV.
EqualitySearchStart PressureSearchStart(double T);
// Start points of the search for a temperature at the pressure p:
// SaturationT(p) and 0.01 K below it, each evaluated by Function_LV.
EqualitySearchStart TemperatureSearchStart(double p);

constexpr double PressureStartFactor = 0.999;
constexpr double TemperatureStartOffset = 0.01;   // K

constexpr int EqualitySearchLastPass = 1000;      // passes 0 to 1000
constexpr double EqualitySearchTolerance = 1e-12; // bound of |step / x|
constexpr double EqualitySearchStepLimit = 1e300; // a longer step diverges

struct EqualitySearchResult {
  bool found = false;  // converged at a positive point with both phases
  double x = 0;        // the last point of the search (never a clipped one)
  int pass = 0;        // index of the pass in which the search stopped
};

// Full secant steps from `start`. A point beyond `limit` is evaluated at the
// middle of the step that led to it; the point itself stays the next step's
// origin and the result.
EqualitySearchResult FullStepEqualitySearch(const PhaseFunction& f,
                                            const EqualitySearchStart& start, double limit);

// Half secant steps from `start`, every point evaluated where it lies.
EqualitySearchResult HalfStepEqualitySearch(const PhaseFunction& f,
                                            const EqualitySearchStart& start);

// Both forms share these rules. A pass takes the secant step (0 when the two
// latest values are equal), moves to the new point and evaluates it; then
// - a step longer than EqualitySearchStepLimit (or not a number) fails;
// - an exact 0 at the point itself (not one evaluated half a step back) with
//   both phases found, at a positive point, is a root: found, in this pass;
// - a relative step below EqualitySearchTolerance ends the search, found
//   only when that step is not exactly 0, the point is positive and both
//   phases were found at the last evaluation (a 0 from a missing phase makes
//   the next step 0, so such a search ends within a pass);
// - otherwise the pass ends at Globals::Yield() and the next one begins.
// After pass EqualitySearchLastPass the search has failed.

}  // namespace Globals
