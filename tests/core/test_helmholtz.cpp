// Ideal and residual parts of the reduced Helmholtz energy of CO2.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "eos/Globals.h"
#include "tests/support/YieldCount.h"

namespace {

using Globals::Span_Ideal;
using Globals::Span_Residual;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

double TauOf(double T) { return Globals::CriticalTemperature / T; }
double DeltaOfDensity(double rho) { return rho / Globals::CriticalDensity; }

// Half a unit in the last decimal place of a published figure: a value
// rounded correctly to the digits shown lies within it.
double HalfLastDigit(const char* text) {
  const char* dot = std::strchr(text, '.');
  const int decimals = dot ? static_cast<int>(std::strlen(dot + 1)) : 0;
  return 0.5 * std::pow(10.0, -decimals);
}

// Central difference of a selector of Span_Residual in tau (byTau) or delta.
double ResidualDifference(std::int64_t selector, double tau, double delta, bool byTau, double h) {
  if (byTau)
    return (Span_Residual(selector, tau + h, delta) - Span_Residual(selector, tau - h, delta)) /
           (2 * h);
  return (Span_Residual(selector, tau, delta + h) - Span_Residual(selector, tau, delta - h)) /
         (2 * h);
}

// ---- Residual part: published values ------------------------------------------

struct ResidualState {
  const char* name;
  double tau, delta;
  const char* expected[6];  // selectors 0 to 5, as published
};

void PrintTo(const ResidualState& s, std::ostream* os) {
  *os << "tau " << s.tau << ", delta " << s.delta;
}

const ResidualState kResidualStates[] = {
    {"305K_critical_volume",
     304.1282 / 305,
     1.0,
     {"-0.975295753", "-2.38003903", "-5.72656886", "-0.720683606", "0.445309885", "-1.65644677"}},
    {"250K_1000kgm3",
     304.1282 / 250,
     1000 / 467.6,
     {"-2.4805773", "-4.57275376", "-1.17806772", "-0.53551582", "0.942694666", "-1.98105906"}},
    {"400K_100kgm3",
     304.1282 / 400,
     100 / 467.6,
     {"-0.128879482", "-0.462109792", "-0.468689337", "-0.566354153", "0.330802132",
      "-2.08915242"}},
    {"critical_temperature_500kgm3",
     1.0,
     500 / 467.6,
     {"-1.03132675", "-2.5096394", "-9.95542091", "-0.69504435", "0.42559742", "-1.50651362"}},
};

class ResidualReference : public ::testing::TestWithParam<ResidualState> {};

TEST_P(ResidualReference, AllSixQuantitiesMatchPublishedDigits) {
  const ResidualState& s = GetParam();
  for (std::int64_t sel = 0; sel < 6; ++sel) {
    const char* text = s.expected[sel];
    const double value = Span_Residual(sel, s.tau, s.delta);
    EXPECT_NEAR(value, std::strtod(text, nullptr), HalfLastDigit(text) * (1 + 1e-9))
        << "selector " << sel;
  }
}

INSTANTIATE_TEST_SUITE_P(States, ResidualReference, ::testing::ValuesIn(kResidualStates),
                         [](const ::testing::TestParamInfo<ResidualState>& test) {
                           return std::string(test.param.name);
                         });

// The check value of the coefficient table: phir at tau = delta = 1.
TEST(Residual, ValueAtCriticalPointMatchesCoefficientTableCheck) {
  EXPECT_NEAR(Span_Residual(0, 1.0, 1.0), -0.982125111, 0.5e-9);
}

// ---- Residual part: guards ---------------------------------------------------------

TEST(Residual, SelectorOutsideRangeGivesZero) {
  const double tau = TauOf(250), delta = DeltaOfDensity(1000);
  for (std::int64_t sel : {std::int64_t{-1}, std::int64_t{6}, std::int64_t{7}, INT64_MAX, INT64_MIN})
    EXPECT_EQ(Span_Residual(sel, tau, delta), 0.0) << "selector " << sel;
}

TEST(Residual, NonPositiveOrNaNArgumentGivesZeroForEverySelector) {
  const double good = 1.2;
  for (double bad : {0.0, -0.0, -1.0, -1e-300, kNaN}) {
    for (std::int64_t sel = 0; sel < 6; ++sel) {
      EXPECT_EQ(Span_Residual(sel, bad, good), 0.0) << "tau " << bad << " selector " << sel;
      EXPECT_EQ(Span_Residual(sel, good, bad), 0.0) << "delta " << bad << " selector " << sel;
    }
  }
}

// ---- Residual part: derivatives against differences ----------------------------------

TEST(Residual, DerivativesAgreeWithCentralDifferences) {
  struct Check {
    std::int64_t selector, of;
    bool byTau;
  };
  // selector = d(of)/d(tau or delta)
  const Check checks[] = {{1, 0, true}, {3, 0, false}, {2, 1, true},
                          {4, 3, false}, {5, 3, true}, {5, 1, false}};
  // Close to the critical point the second derivatives change fast: a finer
  // step there, and a looser bound.
  const struct {
    double tau, delta, step, tolerance;
  } states[] = {{TauOf(250), DeltaOfDensity(1000), 1e-4, 1e-7},
                {TauOf(400), DeltaOfDensity(100), 1e-4, 1e-7},
                {TauOf(350), DeltaOfDensity(600), 1e-4, 1e-7},
                {TauOf(305), 1.0, 1e-6, 1e-6}};
  for (const auto& st : states) {
    for (const Check& c : checks) {
      const double exact = Span_Residual(c.selector, st.tau, st.delta);
      const double diff = ResidualDifference(c.of, st.tau, st.delta, c.byTau, st.step);
      EXPECT_NEAR(diff, exact, st.tolerance * std::fabs(exact) + 1e-9)
          << "selector " << c.selector << " at tau " << st.tau << " delta " << st.delta;
    }
  }
}

// ---- Residual part: the critical point itself -------------------------------------------

// At tau = delta = 1 the non-analytic terms give infinite powers of Delta times
// exactly vanishing factors; the derivatives take their limits there instead
// of NaN, except phi_tautau, which diverges.
TEST(ResidualCriticalPoint, FirstAndDensityDerivativesTakeTheirLimits) {
  EXPECT_NEAR(Span_Residual(1, 1.0, 1.0), -2.4003593, 1e-7);
  EXPECT_NEAR(Span_Residual(3, 1.0, 1.0), -0.72541368, 1e-8);
  EXPECT_NEAR(Span_Residual(4, 1.0, 1.0), 0.4508274, 1e-7);
  EXPECT_NEAR(Span_Residual(5, 1.0, 1.0), -1.6549784, 1e-7);
  EXPECT_FALSE(std::isfinite(Span_Residual(2, 1.0, 1.0)));
}

TEST(ResidualCriticalPoint, ValuesAreContinuousWithTheNeighbourhood) {
  const double eps = 1e-7;
  const double around[][2] = {{1 + eps, 1.0}, {1 - eps, 1.0}, {1.0, 1 + eps}, {1.0, 1 - eps}};
  for (std::int64_t sel : {0, 1, 3, 4, 5}) {
    const double atPoint = Span_Residual(sel, 1.0, 1.0);
    for (const auto& p : around)
      EXPECT_NEAR(Span_Residual(sel, p[0], p[1]), atPoint, 1e-5)
          << "selector " << sel << " at tau " << p[0] << " delta " << p[1];
  }
}

TEST(ResidualCriticalPoint, NeighbouringStatesAreUntouched) {
  // The next doubles around 1 keep the plain formulas; results stay finite
  // and close to the limits.
  const double up = std::nextafter(1.0, 2.0);
  for (std::int64_t sel : {1, 3, 4, 5}) {
    const double v = Span_Residual(sel, up, 1.0);
    EXPECT_TRUE(std::isfinite(v)) << "selector " << sel;
    EXPECT_NEAR(v, Span_Residual(sel, 1.0, 1.0), 1e-6) << "selector " << sel;
  }
}

// ---- Cooperative yield point ----------------------------------------------------------------

TEST(YieldHook, ResidualPassesTheYieldPointAfterEachTerm) {
  EXPECT_EQ(TestYields::YieldsOf([] { Span_Residual(0, TauOf(250), DeltaOfDensity(1000)); }), 42);
  // All terms evaluated all the same for a selector outside 0 to 5.
  EXPECT_EQ(TestYields::YieldsOf([] { Span_Residual(9, TauOf(250), DeltaOfDensity(1000)); }), 42);
}

TEST(YieldHook, RejectedArgumentsEvaluateNothing) {
  EXPECT_EQ(TestYields::YieldsOf([] {
              Span_Residual(0, -1.0, 1.0);
              Span_Residual(0, 1.0, kNaN);
            }),
            0);
}

// ---- Nothing kept across a yield point or from an earlier call ---------------------------------

// States of the residual that reach every kind of term: liquid, vapour, near
// the critical point and exactly at critical density (Delta of the
// non-analytic terms 0 at tau 1).
struct ResidualArgument {
  double tau, delta;
};
const ResidualArgument kReentrancyStates[] = {
    {TauOf(250), DeltaOfDensity(1000)}, {TauOf(280), Globals::CriticalMolarVolume / 40},
    {TauOf(400), DeltaOfDensity(100)},  {TauOf(305), 1.0},
    {1.0, 1.0},                         {TauOf(220), DeltaOfDensity(10)},
};
constexpr std::int64_t kFirstSelector = -1, kLastSelector = 6;  // 0 to 5 and two outside

// A value's bits: two evaluations of one build agree to the last bit, the NaN
// of d2/dtau2 at the critical point included.
std::uint64_t BitsOf(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// A yield hook that evaluates the residual once at its own tau on every
// yield of the call it interrupts, and counts the values that differ from
// hookExpected; its own yields do not enter it again.
constexpr std::int64_t kHookSelector = 3;
constexpr double kHookDelta = 1.0;
double hookTau = 0;
double hookExpected = 0;
bool inHook = false;
long hookEvaluations = 0;
long hookMismatches = 0;
void EvaluateElsewhere() {
  if (inHook) return;
  inHook = true;
  if (BitsOf(Span_Residual(kHookSelector, hookTau, kHookDelta)) != BitsOf(hookExpected))
    ++hookMismatches;
  ++hookEvaluations;
  inHook = false;
}

class ResidualWithAHook : public ::testing::TestWithParam<double> {
 protected:
  void TearDown() override { Globals::SetYieldHook(nullptr); }
};

// The hook's tau: far away, and one ulp either side of a tau of the states.
// Each value the interrupted call returns catches a store that is not re-keyed
// to the call's own tau after a yield. The hook's own values catch a store
// keyed with a tolerance: the hook's tau one ulp above 1, met inside a call
// at tau 1, would read the powers of 1.
const double kHookTaus[] = {Globals::CriticalTemperature / 300, std::nextafter(TauOf(250), 2.0),
                            std::nextafter(TauOf(250), 0.0), std::nextafter(1.0, 2.0)};

TEST_P(ResidualWithAHook, EveryValueIsTheOneWithoutTheHook) {
  hookTau = GetParam();
  // The hook's value without a hook, computed afresh after a call at a far tau.
  Globals::SetYieldHook(nullptr);
  Span_Residual(kHookSelector, 10 * hookTau, kHookDelta);
  hookExpected = Span_Residual(kHookSelector, hookTau, kHookDelta);
  for (const ResidualArgument& s : kReentrancyStates) {
    for (std::int64_t sel = kFirstSelector; sel <= kLastSelector; ++sel) {
      Globals::SetYieldHook(nullptr);
      const double alone = Span_Residual(sel, s.tau, s.delta);
      Globals::SetYieldHook(&EvaluateElsewhere);
      hookEvaluations = 0;
      hookMismatches = 0;
      const double interrupted = Span_Residual(sel, s.tau, s.delta);
      EXPECT_EQ(hookEvaluations, 42);
      EXPECT_EQ(BitsOf(interrupted), BitsOf(alone))
          << interrupted << " against " << alone << ", selector " << sel << ", tau " << s.tau << ", delta " << s.delta;
      EXPECT_EQ(hookMismatches, 0)
          << "the hook's own values, selector " << sel << ", tau " << s.tau << ", delta "
          << s.delta;
    }
  }
  // The properties built on it: the pressure of a liquid state.
  Globals::SetYieldHook(nullptr);
  const double alone = Globals::Span_Pressure(280, 40);
  Globals::SetYieldHook(&EvaluateElsewhere);
  hookMismatches = 0;
  EXPECT_EQ(BitsOf(Globals::Span_Pressure(280, 40)), BitsOf(alone));
  EXPECT_EQ(hookMismatches, 0) << "the hook's own values, pressure at 280 K, 40 cm3/mol";
}

INSTANTIATE_TEST_SUITE_P(HookTaus, ResidualWithAHook, ::testing::ValuesIn(kHookTaus));

// What was evaluated before a call does not show in it: every selector's
// value at a tau is the same after a call one ulp of tau away as after a far
// call, both ways round (the neighbour's value after the state's own too).
TEST(ResidualCallOrder, ValueAfterANeighbourEqualsValueAfterAFarCall) {
  for (const ResidualArgument& s : kReentrancyStates) {
    for (const double neighbour : {std::nextafter(s.tau, 0.0), std::nextafter(s.tau, 2.0)}) {
      for (std::int64_t sel = kFirstSelector; sel <= kLastSelector; ++sel) {
        const std::pair<double, double> orders[] = {{s.tau, neighbour}, {neighbour, s.tau}};
        for (const auto& [tau, before] : orders) {
          Span_Residual(sel, 10 * tau, s.delta);
          const double afterFar = Span_Residual(sel, tau, s.delta);
          Span_Residual(sel, 10 * tau, s.delta);
          Span_Residual(sel, before, s.delta);
          const double afterNeighbour = Span_Residual(sel, tau, s.delta);
          EXPECT_EQ(BitsOf(afterNeighbour), BitsOf(afterFar))
              << afterNeighbour << " against " << afterFar << ", selector " << sel << ", tau "
              << tau << ", delta " << s.delta;
        }
      }
    }
  }
}

// Two threads evaluating at different temperatures at the same time give the
// values of one thread alone.
TEST(ResidualThreads, TwoTemperaturesAtOnceGiveTheOneThreadValues) {
  constexpr double kTemperatures[2] = {250, 320};
  constexpr int kRounds = 300;
  constexpr std::size_t kDeltas = 3;
  const double deltas[kDeltas] = {DeltaOfDensity(1000), 1.0, DeltaOfDensity(100)};
  constexpr std::size_t kSelectors = 6;

  double expected[2][kDeltas][kSelectors];
  for (int t = 0; t < 2; ++t)
    for (std::size_t d = 0; d < kDeltas; ++d)
      for (std::size_t sel = 0; sel < kSelectors; ++sel)
        expected[t][d][sel] =
            Span_Residual(static_cast<std::int64_t>(sel), TauOf(kTemperatures[t]), deltas[d]);

  std::atomic<int> ready{0};
  long mismatches[2] = {0, 0};
  const auto run = [&](int t) {
    const double tau = TauOf(kTemperatures[t]);
    ++ready;
    while (ready.load() < 2) {
    }
    for (int round = 0; round < kRounds; ++round)
      for (std::size_t d = 0; d < kDeltas; ++d)
        for (std::size_t sel = 0; sel < kSelectors; ++sel)
          if (BitsOf(Span_Residual(static_cast<std::int64_t>(sel), tau, deltas[d])) !=
              BitsOf(expected[t][d][sel]))
            ++mismatches[t];
  };
  std::thread first(run, 0), second(run, 1);
  first.join();
  second.join();
  EXPECT_EQ(mismatches[0], 0);
  EXPECT_EQ(mismatches[1], 0);
}

// ---- Ideal-gas part ---------------------------------------------------------------------------

TEST(Ideal, SelectorOutsideRangeGivesZero) {
  for (std::int64_t sel : {std::int64_t{-1}, std::int64_t{3}, std::int64_t{7}})
    EXPECT_EQ(Span_Ideal(sel, 1.2, 0.5), 0.0) << "selector " << sel;
}

TEST(Ideal, NonPositiveOrNaNArgumentGivesZero) {
  for (double bad : {0.0, -1.0, kNaN}) {
    for (std::int64_t sel = 0; sel < 3; ++sel) {
      EXPECT_EQ(Span_Ideal(sel, bad, 0.5), 0.0) << "tau " << bad << " selector " << sel;
      EXPECT_EQ(Span_Ideal(sel, 1.2, bad), 0.0) << "delta " << bad << " selector " << sel;
    }
  }
}

TEST(Ideal, TauDerivativesDoNotDependOnDelta) {
  for (std::int64_t sel : {1, 2})
    EXPECT_EQ(Span_Ideal(sel, 1.1, 1e-4), Span_Ideal(sel, 1.1, 3.0)) << "selector " << sel;
  // while the value carries ln(delta)
  EXPECT_NEAR(Span_Ideal(0, 1.1, 3.0) - Span_Ideal(0, 1.1, 1.5), std::log(2.0), 1e-14);
}

TEST(Ideal, EnthalpyAndEntropyVanishAtReferenceState) {
  const double T = 298.15;
  const double Vm = Globals::GasConstant * T / 0.101325;  // ideal gas at 1 atm
  const double tau = TauOf(T), delta = Globals::CriticalMolarVolume / Vm;
  const double i0 = Span_Ideal(0, tau, delta), i1 = Span_Ideal(1, tau, delta);
  EXPECT_LT(std::fabs(1 + tau * i1), 1e-8);  // h0 / (R T)
  EXPECT_LT(std::fabs(tau * i1 - i0), 1e-8);  // s0 / R
}

TEST(Ideal, IsochoricHeatCapacityAtReferenceTemperature) {
  const double tau = TauOf(298.15);
  EXPECT_NEAR(-tau * tau * Span_Ideal(2, tau, 1.0), 3.46699, 0.5e-5);
}

// Values of an independent evaluation in 40-digit arithmetic from the same
// coefficients, at the tau and delta of the doubles below: every coefficient
// shows in the 13th digit.
TEST(Ideal, MatchesAHighPrecisionEvaluation) {
  const struct {
    double tau, delta;
    double expected[3];  // selectors 0, 1, 2
  } states[] = {
      {TauOf(250), DeltaOfDensity(1000),
       {5.072462540033777989, -1.5075929477862661562, -2.1555818681694400623}},
      {TauOf(400), DeltaOfDensity(100),
       {3.1299565997918598653, 0.26834767219092597549, -6.8697194329128176338}},
      {1.0, 1.0, {4.5794428217582017656, -0.91187025375491708779, -3.4997754093283307804}},
      {TauOf(1100), 0.001,
       {-4.0956490080715026398, 11.763750833010841337, -74.103318384689881241}},
      {TauOf(216.592), 2.5,
       {4.9120147860891432469, -1.8470469107865296077, -1.5166228719659494931}},
  };
  for (const auto& s : states) {
    for (std::int64_t sel = 0; sel < 3; ++sel) {
      const double expected = s.expected[sel];
      EXPECT_NEAR(Span_Ideal(sel, s.tau, s.delta), expected, 1e-13 * std::fabs(expected))
          << "tau " << s.tau << ", delta " << s.delta << ", selector " << sel;
    }
  }
}

TEST(Ideal, DerivativesAgreeWithCentralDifferences) {
  const double h = 1e-5, delta = 0.3;
  for (double tau : {0.3, 1.0, 1.4}) {
    const double d1 = (Span_Ideal(0, tau + h, delta) - Span_Ideal(0, tau - h, delta)) / (2 * h);
    const double d2 = (Span_Ideal(1, tau + h, delta) - Span_Ideal(1, tau - h, delta)) / (2 * h);
    EXPECT_NEAR(d1, Span_Ideal(1, tau, delta), 1e-8 * std::fabs(d1)) << "tau " << tau;
    EXPECT_NEAR(d2, Span_Ideal(2, tau, delta), 1e-7 * std::fabs(d2)) << "tau " << tau;
  }
}

}  // namespace
