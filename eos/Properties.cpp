// Thermodynamic properties of carbon dioxide from the reduced Helmholtz energy
// phi0 + phir at a temperature T (K) and molar volume Vm (cm3/mol).
//
// Every function returns 0 unless T > 0 and Vm > 0 (Span_Fugacity returns its
// pressure argument instead). With Vm in cm3/mol and R in J/(mol K), R T / Vm
// is a pressure in MPa and p Vm an energy in J/mol.
#include <cmath>

#include "eos/Globals.h"

namespace Globals {

namespace {

constexpr double R = GasConstant;

bool ValidState(double T, double Vm) { return T > 0 && Vm > 0; }

// Reduced variables and the Helmholtz evaluations a property formula needs.
struct Reduced {
  double tau, delta;
  Reduced(double T, double Vm) : tau(CriticalTemperature / T), delta(CriticalMolarVolume / Vm) {}
  double Ideal(std::int64_t selector) const { return Span_Ideal(selector, tau, delta); }
  double Res(std::int64_t selector) const { return Span_Residual(selector, tau, delta); }
};

// Groups of the derivatives shared by the heat capacity, the speed of sound
// and the Joule-Thomson coefficient.
struct DensityGroups {
  double r3, r4, r5;
  double B;  // 1 + delta r3 - delta tau r5
  double C;  // 1 + 2 delta r3 + delta^2 r4
  explicit DensityGroups(const Reduced& s)
      : r3(s.Res(3)),
        r4(s.Res(4)),
        r5(s.Res(5)),
        B(1 + s.delta * r3 - s.delta * s.tau * r5),
        C(1 + 2 * s.delta * r3 + s.delta * s.delta * r4) {}
};

}  // namespace

double Span_Pressure(double T, double Vm) {
  if (!ValidState(T, Vm)) return 0;
  const Reduced s(T, Vm);
  return (1 + s.delta * s.Res(3)) * R * T / Vm;
}

double Span_Fugacity(double T, double p, double Vm) {
  double L = 0;  // ln of the fugacity coefficient
  if (ValidState(T, Vm)) {
    const Reduced s(T, Vm);
    const double r0 = s.Res(0);
    const double deltaR3 = s.delta * s.Res(3);
    if (deltaR3 > -1) L = r0 + deltaR3 - std::log(1 + deltaR3);
  }
  if (std::fabs(L) < 227) return std::exp(L) * p;
  return 0;
}

double Span_Helmholtz(double T, double Vm) {
  if (!ValidState(T, Vm)) return 0;
  const Reduced s(T, Vm);
  return R * T * (s.Ideal(0) + s.Res(0));
}

double Span_Entropy(double T, double Vm) {
  if (!ValidState(T, Vm)) return 0;
  const Reduced s(T, Vm);
  return R * (s.tau * (s.Ideal(1) + s.Res(1)) - s.Ideal(0) - s.Res(0));
}

double Span_Energy(double T, double Vm) {
  if (!ValidState(T, Vm)) return 0;
  const Reduced s(T, Vm);
  return R * T * s.tau * (s.Ideal(1) + s.Res(1));
}

double Span_Enthalpy(double T, double Vm) {
  if (!ValidState(T, Vm)) return 0;
  const Reduced s(T, Vm);
  return R * T * (1 + s.tau * (s.Ideal(1) + s.Res(1)) + s.delta * s.Res(3));
}

double Span_Gibbs(double T, double Vm) {
  if (!ValidState(T, Vm)) return 0;
  const Reduced s(T, Vm);
  return R * T * (1 + s.delta * s.Res(3) + s.Ideal(0) + s.Res(0));
}

double Span_Cv(double T, double Vm) {
  if (!ValidState(T, Vm)) return 0;
  const Reduced s(T, Vm);
  return -R * s.tau * s.tau * (s.Ideal(2) + s.Res(2));
}

double Span_Cp(double T, double Vm) {
  if (!ValidState(T, Vm)) return 0;
  const double cv = Span_Cv(T, Vm);
  const DensityGroups g(Reduced(T, Vm));
  return cv + R * g.B * g.B / g.C;
}

double Span_Sound(double T, double Vm) {
  if (!ValidState(T, Vm)) return 0;
  const Reduced s(T, Vm);
  const double tauTauPhi = s.tau * s.tau * (s.Ideal(2) + s.Res(2));
  const DensityGroups g(s);
  const double w2 = (g.C - g.B * g.B / tauTauPhi) * R * T * 1000 / MolarMass;  // m2/s2
  return w2 > 0 ? std::sqrt(w2) : 0;
}

double Span_JouleThomson(double T, double Vm) {
  if (!ValidState(T, Vm)) return 0;
  const Reduced s(T, Vm);
  const double tauTauPhi = s.tau * s.tau * (s.Ideal(2) + s.Res(2));
  const DensityGroups g(s);
  const double N = s.delta * g.r3 + s.delta * s.delta * g.r4 + s.delta * s.tau * g.r5;
  const double D = g.B * g.B - tauTauPhi * g.C;
  return -N / D * Vm / R;  // K/MPa
}

}  // namespace Globals
