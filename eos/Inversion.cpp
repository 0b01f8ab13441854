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

}  // namespace

double Span_Volume(double T, double p, double Vstart) {
  return HalfStepSecant(
      SecantVariant::Volume, [T, p](double Vm) { return p - Span_Pressure(T, Vm); },
      Vstart, Vstart + 0.1,
      [T, p](double Vm, double residual) { return MeetsPressure(p, T, Vm, residual); });
}

double Span_Temperature(double p, double Vm, double Tstart) {
  return HalfStepSecant(
      SecantVariant::Temperature, [p, Vm](double T) { return p - Span_Pressure(T, Vm); },
      Tstart, Tstart + 0.1,
      [p, Vm](double T, double residual) { return MeetsPressure(p, T, Vm, residual); });
}

double VolumeSearchStart(double T, double p, double offset, SupercriticalStart supercritical) {
  if (supercritical == SupercriticalStart::IdealGas && T > CriticalTemperature)
    return GasConstant * T / p;
  if (supercritical == SupercriticalStart::CriticalVolume && T >= CriticalTemperature)
    return CriticalMolarVolume;
  return p > SaturationP(T) ? SaturationV(1, T) - offset : SaturationV(0, T) + offset;
}

}  // namespace Globals
