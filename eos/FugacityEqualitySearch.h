// The secant search of the phase-equilibrium windows for the point at which
// the liquid and the vapour fugacity agree. Two forms: full secant steps with
// points beyond a limit evaluated half a step back (homogenization window),
// and half secant steps evaluated where they lie (liquid-vapour window).
// Standard library only; the function to zero is a parameter, so the search
// runs on Function_LV as well as on any made-up function.
#pragma once

#include <functional>

namespace Globals {

// One evaluation of the function to zero: its value, whether both phases
// exist at the point evaluated, and the largest |value| that counts as a
// root there. A value of 0 alone cannot tell a root from a missing phase; the
// flag can. A function that sets no bound accepts nothing but an exact 0.
struct PhaseValue {
  double value = 0;
  bool bothPhases = false;
  double rootBound = 0;
};
using PhaseFunction = std::function<PhaseValue(double)>;

// Function_LV along the pressure at the temperature T (the point is a
// pressure in MPa), and along the temperature at the pressure p (the point is
// a temperature in K). Both phases count as found when both arguments are
// positive and Function_LV left a positive molar volume in elements 0 and 1
// of MolarVolumes. A root has equal fugacities to EqualityRootBound of the
// pressure.
PhaseFunction FunctionLVOfPressure(double T);
PhaseFunction FunctionLVOfTemperature(double p);

constexpr double EqualityRootBound = 1e-9;

// The two start points and their values: x0 the previous, x1 the current,
// and whether both phases exist at each.
struct EqualitySearchStart {
  double x0 = 0, f0 = 0;
  double x1 = 0, f1 = 0;
  bool phases0 = true, phases1 = true;
};

// Start points of the search for a pressure at the temperature T:
// SaturationP(T) and 0.999 times it, each evaluated by Function_LV.
EqualitySearchStart PressureSearchStart(double T);
// Start points of the search for a temperature at the pressure p:
// SaturationTOnCurve(p) and 0.01 K below it, each evaluated by Function_LV.
// Where SaturationT(p) lies on the curve that is SaturationT(p) to the last
// bit; just below the critical pressure it is the root on the curve, not the
// one of the continuation above the critical temperature. Where the curve has
// no root (below SaturationP(216.592) and above the critical pressure) it is
// 0, where no phase exists: the search then fails at once.
EqualitySearchStart TemperatureSearchStart(double p);

constexpr double PressureStartFactor = 0.999;
constexpr double TemperatureStartOffset = 0.01;   // K

constexpr int EqualitySearchLastPass = 1000;      // passes 0 to 1000
constexpr int EqualitySearchHalvings = 30;        // per pass, towards a point with both phases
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
// - where a phase is missing the value means nothing: the step is halved, the
//   new point moved back to the middle between it and the previous point (and
//   its evaluation point recomputed by the limit rule) and evaluated again, up
//   to EqualitySearchHalvings times in the pass; still missing, the search
//   fails. Halvings are no passes;
// - an exact 0 at the point itself (not one evaluated half a step back) with
//   both phases found, at a positive point, is a root: found, in this pass;
// - a relative step below EqualitySearchTolerance (0 included) is found when
//   the step is not 0, the point is positive and the last value is within its
//   rootBound; otherwise the search goes on from this point with a fresh
//   second point at the distance of the two start points, evaluated and
//   halved towards this point like the second start;
// - otherwise the pass ends at Globals::Yield() and the next one begins.
// After pass EqualitySearchLastPass the search has failed. The second start
// point lacking a phase is halved towards the first before the first pass; the
// first start point lacking one fails the search at once (pass 0).

}  // namespace Globals
