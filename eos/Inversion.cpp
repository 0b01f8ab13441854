// Molar volume and temperature from the equation of state by root search.
#include "eos/Globals.h"
#include "eos/HalfStepSecant.h"

namespace Globals {

double Span_Volume(double T, double p, double Vstart) {
  return HalfStepSecant(
      SecantVariant::Volume, [T, p](double Vm) { return p - Span_Pressure(T, Vm); },
      Vstart, Vstart + 0.1);
}

double Span_Temperature(double p, double Vm, double Tstart) {
  return HalfStepSecant(
      SecantVariant::Temperature, [p, Vm](double T) { return p - Span_Pressure(T, Vm); },
      Tstart, Tstart + 0.1);
}

}  // namespace Globals
