// The one root search of the equation-of-state core: half secant steps from
// two start points, at most 500 passes. Internal to the core.
#pragma once

#include <functional>

namespace Globals {

// The users of the search. The molar-volume and temperature inversions take
// the start point with the smaller |f| as the current one and keep new points
// above 0; the saturation-temperature inversion keeps its start order and the
// same guard; the homogenization-temperature inversion keeps every new point
// strictly between the triple-point and the critical temperature.
enum class SecantVariant {
  Volume,                 // Span_Volume
  Temperature,            // Span_Temperature
  SaturationTemperature,  // SaturationT
  SaturationVolume,       // SaturationTV
};

constexpr int SecantMaxPasses = 500;
constexpr double SecantTolerance = 1e-12;  // relative to the current point
constexpr double SecantStepLimit = 1e300;

// Root of f searched from the start points x1 (evaluated first) and x2.
// Returns the root, or 0 when no pass met the tolerance or a step exceeded
// SecantStepLimit or was not a number. Calls Globals::Yield() once per pass.
double HalfStepSecant(SecantVariant variant, const std::function<double(double)>& f,
                      double x1, double x2);

}  // namespace Globals
