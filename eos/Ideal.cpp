// Ideal-gas part of the reduced Helmholtz energy of carbon dioxide and its
// derivatives with respect to tau.
#include <cmath>

#include "eos/Globals.h"

namespace Globals {

namespace {

// Published coefficients of the ideal-gas part, indexed from 1; theta exists
// for i = 4 to 8 only. a1 and a2 put the ideal-gas enthalpy and entropy to
// zero at 298.15 K and 1 atm.
constexpr double a0[9] = {0.0,        8.37304456, -3.70454304, 2.5,       1.99427042,
                          0.62105248, 0.41195293, 1.04028922,  0.08327678};
constexpr double theta0[9] = {0.0,    0.0,    0.0,      0.0,     3.15163,
                              6.1119, 6.77708, 11.32384, 27.08792};

}  // namespace

double Span_Ideal(std::int64_t selector, double tau, double delta) {
  if (!(tau > 0 && delta > 0)) return 0;

  double phi = a0[1] + std::log(delta) + a0[2] * tau + a0[3] * std::log(tau);
  double phiTau = a0[2] + a0[3] / tau;
  double phiTauTau = -a0[3] / (tau * tau);
  for (int i = 4; i <= 8; ++i) {
    const double e = std::exp(-theta0[i] * tau);
    const double oneMinusE = 1 - e;
    phi += a0[i] * std::log(oneMinusE);
    phiTau += a0[i] * theta0[i] * e / oneMinusE;
    phiTauTau -= a0[i] * theta0[i] * theta0[i] * e / (oneMinusE * oneMinusE);
  }

  switch (selector) {
    case 0: return phi;
    case 1: return phiTau;
    case 2: return phiTauTau;
    default: return 0;
  }
}

}  // namespace Globals
