// The one root search of the equation-of-state core: half secant steps from
// two start points, at most 500 passes. Internal to the core.
#pragma once

#include <functional>

namespace Globals {

// The users of the search. The molar-volume and temperature inversions take
// the start point with the smaller |f| as the current one and keep new points
// above 0; the saturation-temperature inversion keeps its start order and the
// same guard; the homogenization-temperature inversion and the saturation
// temperature on the curve keep every new point between the triple-point and
// the critical temperature, both limits included: a point beyond a limit moves
// to the midpoint towards it, which can round onto the limit itself.
enum class SecantVariant {
  Volume,                        // Span_Volume
  Temperature,                   // Span_Temperature
  SaturationTemperature,         // SaturationT
  SaturationVolume,              // SaturationTV
  SaturationTemperatureOnCurve,  // SaturationTOnCurve, where SaturationT's search left the curve
};

constexpr int SecantMaxPasses = 500;
constexpr double SecantTolerance = 1e-12;  // relative to the current point
constexpr double SecantStepLimit = 1e300;

// Whether a point that met the step test is a root: f there is close enough
// to 0. A tiny step alone proves nothing (after a point with a huge |f| the
// next secant step is tiny wherever it lands).
using RootTest = std::function<bool(double x, double fx)>;

// Root of f searched from the start points x1 (evaluated first) and x2.
// Returns the root, or 0 when no pass met the tolerance or a step exceeded
// SecantStepLimit or was not a number. Calls Globals::Yield() once per pass.
//
// With a root test, a point that meets the step test but fails the root test
// is no result: the search goes on from it with a fresh second point at the
// distance of the two start points, chosen and stepped as at the start, within
// the same SecantMaxPasses. Without one, the step test alone decides.
double HalfStepSecant(SecantVariant variant, const std::function<double(double)>& f,
                      double x1, double x2, const RootTest& isRoot = nullptr);

}  // namespace Globals
