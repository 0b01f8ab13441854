// Properties of CO2 derived from the Helmholtz energy.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>

#include "eos/Globals.h"

namespace {

using namespace Globals;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double R = GasConstant;

double VolumeOfDensity(double rho) { return 1000 * MolarMass / rho; }  // kg/m3 -> cm3/mol

// Central differences of a property in T at constant Vm and in Vm at constant T.
template <class F>
double DiffT(F f, double T, double Vm, double h) {
  return (f(T + h, Vm) - f(T - h, Vm)) / (2 * h);
}
template <class F>
double DiffV(F f, double T, double Vm, double h) {
  return (f(T, Vm + h) - f(T, Vm - h)) / (2 * h);
}

// ---- Dilute gas ------------------------------------------------------------------

TEST(Properties, DiluteGasAt300K) {
  const double T = 300, Vm = 24800;
  EXPECT_NEAR(Span_Pressure(T, Vm), 0.1001, 0.5e-4);
  EXPECT_NEAR(Span_Sound(T, Vm), 269.4, 0.05);
  EXPECT_NEAR(Span_Cv(T, Vm), 29.02, 0.005);
  EXPECT_NEAR(Span_Cp(T, Vm), 37.52, 0.005);
  EXPECT_NEAR(Span_JouleThomson(T, Vm), 10.76, 0.005);
}

TEST(Properties, EnthalpyAndEntropyTendToZeroAtReferenceTemperature) {
  const double T = 298.15;
  double previousH = 1e300, previousS = 1e300;
  const double atmVm = R * T / 0.101325;  // ideal gas at 1 atm
  for (double Vm : {2.4e4, 2.4e5, 2.4e6, 2.4e8}) {
    // entropy less its ideal-gas volume dependence R ln(Vm / atmVm)
    const double h = std::fabs(Span_Enthalpy(T, Vm));
    const double s = std::fabs(Span_Entropy(T, Vm) - R * std::log(Vm / atmVm));
    EXPECT_LT(h, previousH);
    EXPECT_LT(s, previousS);
    previousH = h;
    previousS = s;
  }
  EXPECT_LT(previousH, 0.01);  // J/mol
  EXPECT_LT(previousS, 1e-4);  // J/(mol K)
  // At 1 atm only the small residual part remains.
  EXPECT_LT(std::fabs(Span_Entropy(T, atmVm)), 0.1);
  EXPECT_LT(std::fabs(Span_Enthalpy(T, atmVm)), 50);
}

// ---- Thermodynamic identities ----------------------------------------------------------

struct State {
  double T, Vm;
};

void PrintTo(const State& s, std::ostream* os) { *os << s.T << " K, " << s.Vm << " cm3/mol"; }

// Gas, dense liquid, supercritical fluid and a near-critical state.
const State kStates[] = {{300, 24800},
                         {250, VolumeOfDensity(1100)},
                         {400, VolumeOfDensity(100)},
                         {350, 70},
                         {310, 110}};

class Identities : public ::testing::TestWithParam<State> {};

TEST_P(Identities, PressureAndEntropyAreDerivativesOfHelmholtzEnergy) {
  const State s = GetParam();
  const double hV = 1e-4 * s.Vm, hT = 1e-3;
  // p = -(dA/dV)_T; J/mol per cm3/mol is MPa
  EXPECT_NEAR(-DiffV(Span_Helmholtz, s.T, s.Vm, hV), Span_Pressure(s.T, s.Vm),
              1e-6 * std::fabs(Span_Pressure(s.T, s.Vm)) + 1e-9);
  // s = -(dA/dT)_V
  EXPECT_NEAR(-DiffT(Span_Helmholtz, s.T, s.Vm, hT), Span_Entropy(s.T, s.Vm),
              1e-6 * std::fabs(Span_Entropy(s.T, s.Vm)) + 1e-6);
}

TEST_P(Identities, EnergyFunctionsAreConsistent) {
  const State s = GetParam();
  const double a = Span_Helmholtz(s.T, s.Vm), u = Span_Energy(s.T, s.Vm);
  const double pV = Span_Pressure(s.T, s.Vm) * s.Vm;  // MPa cm3/mol = J/mol
  const double tol = 1e-9 * (std::fabs(a) + std::fabs(u) + std::fabs(pV)) + 1e-9;
  EXPECT_NEAR(Span_Gibbs(s.T, s.Vm), a + pV, tol);
  EXPECT_NEAR(Span_Enthalpy(s.T, s.Vm), u + pV, tol);
  EXPECT_NEAR(u, a + s.T * Span_Entropy(s.T, s.Vm), tol);
}

TEST_P(Identities, HeatCapacitiesFollowFromDerivatives) {
  const State s = GetParam();
  const double cv = Span_Cv(s.T, s.Vm), cp = Span_Cp(s.T, s.Vm);
  // cv = (du/dT)_V
  EXPECT_NEAR(DiffT(Span_Energy, s.T, s.Vm, 1e-3), cv, 1e-6 * cv);
  // cp - cv = -T (dp/dT)_V^2 / (dp/dV)_T
  const double dpdT = DiffT(Span_Pressure, s.T, s.Vm, 1e-3);
  const double dpdV = DiffV(Span_Pressure, s.T, s.Vm, 1e-5 * s.Vm);
  EXPECT_NEAR(cp - cv, -s.T * dpdT * dpdT / dpdV, 1e-6 * (cp - cv));
  // and exactly R B^2 / C from the same residual derivatives
  const double tau = CriticalTemperature / s.T, delta = CriticalMolarVolume / s.Vm;
  const double r3 = Span_Residual(3, tau, delta), r4 = Span_Residual(4, tau, delta),
               r5 = Span_Residual(5, tau, delta);
  const double B = 1 + delta * r3 - delta * tau * r5;
  const double C = 1 + 2 * delta * r3 + delta * delta * r4;
  EXPECT_DOUBLE_EQ(cp - cv, R * B * B / C);
}

TEST_P(Identities, SoundSpeedAndJouleThomsonFollowFromDerivatives) {
  const State s = GetParam();
  const double cv = Span_Cv(s.T, s.Vm), cp = Span_Cp(s.T, s.Vm);
  const double dpdT = DiffT(Span_Pressure, s.T, s.Vm, 1e-3);
  const double dpdV = DiffV(Span_Pressure, s.T, s.Vm, 1e-5 * s.Vm);
  // w^2 = (cp / cv) (dp/drho)_T, with rho = M / Vm: in m2/s2 for MPa, cm3/mol, g/mol
  const double w2 = cp / cv * (-dpdV) * s.Vm * s.Vm / MolarMass * 1000;
  const double w = Span_Sound(s.T, s.Vm);
  EXPECT_NEAR(w * w, w2, 1e-6 * w2);
  // mu = (T (dV/dT)_p - V) / cp with (dV/dT)_p = -(dp/dT)_V / (dp/dV)_T; K/MPa
  const double mu = (s.T * (-dpdT / dpdV) - s.Vm) / cp;
  EXPECT_NEAR(Span_JouleThomson(s.T, s.Vm), mu, 1e-6 * std::fabs(mu) + 1e-9);
}

TEST_P(Identities, FugacityFollowsFromGibbsEnergy) {
  // ln(f/p) = (g - g_ideal(T, p)) / RT with g_ideal at the same T and p.
  const State s = GetParam();
  const double p = Span_Pressure(s.T, s.Vm);
  const double idealVm = R * s.T / p;
  const double gIdeal = R * s.T * (1 + Span_Ideal(0, CriticalTemperature / s.T,
                                                   CriticalMolarVolume / idealVm));
  const double lnPhi = (Span_Gibbs(s.T, s.Vm) - gIdeal) / (R * s.T);
  EXPECT_NEAR(std::log(Span_Fugacity(s.T, p, s.Vm) / p), lnPhi, 1e-10 + 1e-10 * std::fabs(lnPhi));
}

INSTANTIATE_TEST_SUITE_P(States, Identities, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<State>& test) {
                           // e.g. T300K_V24800: the state in whole units
                           return "T" + std::to_string(static_cast<int>(test.param.T)) + "K_V" +
                                  std::to_string(static_cast<int>(test.param.Vm));
                         });

// ---- Phase equilibrium consistency ----------------------------------------------------------

// Coexisting liquid and vapour: equal pressure and equal fugacity.
TEST(Properties, CoexistingPhasesHaveEqualPressureAndFugacity) {
  const struct {
    double T, rhoLiquid, rhoVapour, p;
    double pTolerance;
  } pairs[] = {{250, 1045.972, 46.644, 1.7850, 0.5e-4}, {300, 679.239, 268.584, 6.71308, 0.5e-5}};
  for (const auto& c : pairs) {
    const double vL = VolumeOfDensity(c.rhoLiquid), vV = VolumeOfDensity(c.rhoVapour);
    const double pL = Span_Pressure(c.T, vL), pV = Span_Pressure(c.T, vV);
    EXPECT_NEAR(pL, c.p, c.pTolerance) << c.T;
    EXPECT_NEAR(pV, c.p, c.pTolerance) << c.T;
    EXPECT_NEAR(Span_Fugacity(c.T, pL, vL) / Span_Fugacity(c.T, pV, vV), 1.0, 2e-6) << c.T;
  }
}

// ---- Guards ---------------------------------------------------------------------------------------

using Property = double (*)(double, double);

TEST(Properties, NonPositiveOrNaNStateGivesZero) {
  const Property all[] = {Span_Pressure, Span_Helmholtz, Span_Entropy,
                          Span_Energy,   Span_Enthalpy,  Span_Gibbs,
                          Span_Cv,       Span_Cp,        Span_Sound,
                          Span_JouleThomson};
  const State bad[] = {{0, 100}, {-300, 100}, {kNaN, 100}, {300, 0}, {300, -100}, {300, kNaN}};
  for (Property f : all)
    for (const State& s : bad) EXPECT_EQ(f(s.T, s.Vm), 0.0) << "T " << s.T << " Vm " << s.Vm;
}

TEST(Fugacity, NonPositiveOrNaNStateReturnsThePressureArgument) {
  const State bad[] = {{0, 100}, {-300, 100}, {kNaN, 100}, {300, 0}, {300, -100}, {300, kNaN}};
  for (const State& s : bad)
    for (double p : {5.0, 0.0, -2.5})
      EXPECT_EQ(Span_Fugacity(s.T, p, s.Vm), p) << "T " << s.T << " Vm " << s.Vm << " p " << p;
}

TEST(Fugacity, ReturnsThePressureArgumentWhereTheLogarithmCannotBeFormed) {
  // Inside the loop of the isotherm the pressure is negative: 1 + delta r3 < 0.
  const double T = 220, Vm = 40;
  ASSERT_LT(Span_Pressure(T, Vm), 0);
  EXPECT_EQ(Span_Fugacity(T, 5, Vm), 5.0);
}

TEST(Fugacity, ZeroWhenTheLogarithmOfTheCoefficientReaches227) {
  const double T = 300, Vm = 10;  // far beyond the range of the equation
  const double tau = CriticalTemperature / T, delta = CriticalMolarVolume / Vm;
  const double dr3 = delta * Span_Residual(3, tau, delta);
  ASSERT_GE(Span_Residual(0, tau, delta) + dr3 - std::log(1 + dr3), 227);
  EXPECT_EQ(Span_Fugacity(T, 1, Vm), 0.0);
  EXPECT_NE(Span_Fugacity(T, 1, 15), 0.0);  // a large but finite logarithm
}

TEST(Fugacity, ScalesWithThePressureArgument) {
  const double T = 280, Vm = 300;
  EXPECT_DOUBLE_EQ(Span_Fugacity(T, -3, Vm), -3 * Span_Fugacity(T, 1, Vm));
}

TEST(Sound, ZeroWhereTheSquareIsNotPositive) {
  const double T = 220, Vm = 50;  // mechanically unstable: dp/dV > 0
  ASSERT_GT(Span_Pressure(T, Vm + 0.01), Span_Pressure(T, Vm - 0.01));
  EXPECT_EQ(Span_Sound(T, Vm), 0.0);
}

// ---- The critical point -----------------------------------------------------------------------------

TEST(CriticalPoint, PressureAndFugacityAreFinite) {
  const double T = CriticalTemperature, Vm = CriticalMolarVolume;
  EXPECT_NEAR(Span_Pressure(T, Vm), CriticalPressure, 1e-6);
  const double f = Span_Fugacity(T, CriticalPressure, Vm);
  EXPECT_NEAR(f, 4.871, 0.5e-3);
  // continuous with the states next to it
  EXPECT_NEAR(Span_Fugacity(T, CriticalPressure, Vm * (1 + 1e-6)), f, 1e-5);
}

TEST(CriticalPoint, EnergyFunctionsAreFiniteAndHeatCapacityDiverges) {
  const double T = CriticalTemperature, Vm = CriticalMolarVolume;
  for (Property f : {Span_Helmholtz, Span_Entropy, Span_Energy, Span_Enthalpy, Span_Gibbs}) {
    const double v = f(T, Vm);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(f(T * (1 + 1e-9), Vm), v, 1e-4 * std::fabs(v) + 1e-4);
  }
  EXPECT_FALSE(std::isfinite(Span_Cv(T, Vm)));
}

}  // namespace
