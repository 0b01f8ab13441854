// Auxiliary saturation correlations and their inversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "eos/Globals.h"

using namespace Globals;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Expectation {
  double argument;
  double expected;
  double tolerance;  // 0: exact
};

void ExpectValue(double actual, const Expectation& e) {
  if (e.tolerance == 0) {
    EXPECT_EQ(actual, e.expected) << "at " << e.argument;
  } else {
    EXPECT_NEAR(actual, e.expected, e.tolerance) << "at " << e.argument;
  }
}

TEST(SaturationP, EdgeValues) {
  const std::vector<Expectation> cases = {
      {216.592, 0.51796, 5e-6},
      {216.5, 0, 0},
      {0, 0, 0},
      {kNaN, 0, 0},
      {304.1282, 7.3773, 0},
      {250, 1.78503, 1e-5},
      {350, std::pow(10.0, 3.8871 - 918.2444 / 350), 0},
  };
  for (const Expectation& c : cases) ExpectValue(SaturationP(c.argument), c);
}

TEST(SaturationP, StepsDownJustAboveTheCriticalTemperature) {
  const double above = SaturationP(std::nextafter(CriticalTemperature, 400.0));
  EXPECT_NEAR(above, 7.37620, 1e-5);
  EXPECT_LT(above, CriticalPressure);
  EXPECT_GT(SaturationP(305), above);
}

TEST(SaturationV, EdgeValues) {
  struct Case {
    std::int64_t phase;
    double T, expected, tolerance;
  };
  const std::vector<Case> cases = {
      {0, 304.1282, CriticalMolarVolume, 0},
      {1, 304.1282, CriticalMolarVolume, 0},
      {2, 250, CriticalMolarVolume, 0},
      {-1, 250, CriticalMolarVolume, 0},
      {0, 200, 0, 0},
      {1, 305, 0, 0},
      {1, kNaN, 0, 0},
      {1, 216.592, 37.3431, 1e-4},
      {0, 216.592, 3198.068, 1e-3},
      {1, 250, 42.0748, 1e-4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " T " << c.T);
    const double v = SaturationV(c.phase, c.T);
    if (c.tolerance == 0) {
      EXPECT_EQ(v, c.expected);
    } else {
      EXPECT_NEAR(v, c.expected, c.tolerance);
    }
  }
}

TEST(SaturationT, EdgeValues) {
  const std::vector<Expectation> cases = {
      {10, 918.2444 / 2.8871, 1e-9 * 318},  // branch above the critical temperature
      {7.3773, 304.1347, 1e-4},             // its root there, not 304.1282
      {0.3, 210.88, 0.01},                  // no root: ends below the triple point
      {0, 184.32805, 1e-9},                 // the first step
      {-1, 0, 0},
  };
  for (const Expectation& c : cases) ExpectValue(SaturationT(c.argument), c);
}

// The starts SaturationT gives keep their values, whatever their residual:
// the fallback point of the flat stretch for huge pressures, the root of the
// continuation just below the critical pressure.
TEST(SaturationT, StartsKeepTheirValues) {
  EXPECT_DOUBLE_EQ(SaturationT(1e17), 281.11989999976538);
  EXPECT_DOUBLE_EQ(SaturationT(7.377), 304.13296617769458);
  EXPECT_DOUBLE_EQ(SaturationT(0.3), 210.87875392602081);
}

// The saturation temperature shown: a root of the vapour pressure on the
// curve, from the correlation's pressure at the triple point up to the
// critical pressure, and 0 everywhere else.
TEST(SaturationTOnCurve, RootOnTheCurveOrNone) {
  const double lowest = SaturationP(TriplePointTemperature);  // 0.5179618 MPa
  int checked = 0;
  for (double p = lowest; p <= CriticalPressure; p += 0.0005, ++checked) {
    const double T = SaturationTOnCurve(p);
    ASSERT_GE(T, TriplePointTemperature) << p;
    ASSERT_LE(T, CriticalTemperature) << p;
    ASSERT_LE(std::fabs(SaturationP(T) - p), 1e-9 * p) << p;
    // Where the search from the triple point stays on the curve, its result
    // stands to the last bit.
    const double literal = SaturationT(p);
    if (literal <= CriticalTemperature) {
      ASSERT_EQ(T, literal) << p;
    }
  }
  EXPECT_GT(checked, 13000);
  // Just below the critical pressure: the root below 304.1282 K, not the
  // continuation's above it (304.1330 K at 7.377 MPa).
  for (double p : {7.3762, 7.3765, 7.377, 7.37729}) {
    const double T = SaturationTOnCurve(p);
    EXPECT_LT(T, CriticalTemperature) << p;
    EXPECT_LE(std::fabs(SaturationP(T) - p), 1e-9 * p) << p;
  }
  EXPECT_NEAR(SaturationTOnCurve(7.377), 304.1264, 1e-4);
  EXPECT_EQ(SaturationTOnCurve(CriticalPressure), CriticalTemperature);
  EXPECT_EQ(SaturationTOnCurve(lowest), TriplePointTemperature);
  const struct {
    const char* why;
    double p;
  } none[] = {
      {"below the triple point", 0.5179618}, {"zero", 0},      {"negative", -1},
      {"above the critical pressure", 7.3774}, {"continuation only", 10},
      {"flat: SaturationT gives 281.1199 K", 1e17}, {"not a number", NAN},
  };
  for (const auto& c : none) EXPECT_EQ(SaturationTOnCurve(c.p), 0) << c.why;
}

TEST(SaturationTV, EdgeValues) {
  const std::vector<Expectation> cases = {
      {CriticalMolarVolume, 304.1282, 1e-9},
      {40, 237.23, 0.01},
      {1000, 248.24, 0.01},
      {37.3, 0, 0},   // denser than the saturated liquid at the triple point
      {3200, 0, 0},   // thinner than the saturated vapour there
      {10, 0, 0},
  };
  for (const Expectation& c : cases) ExpectValue(SaturationTV(c.argument), c);
}

TEST(SaturationInversions, RoundTripsInsideTheRange) {
  for (double T : {216.6, 220.0, 235.0, 250.0, 265.0, 280.0, 295.0, 300.0, 304.0, 304.12}) {
    SCOPED_TRACE(T);
    EXPECT_NEAR(SaturationT(SaturationP(T)), T, 1e-9 * T);
    EXPECT_NEAR(SaturationTV(SaturationV(0, T)), T, 1e-9 * T);
    EXPECT_NEAR(SaturationTV(SaturationV(1, T)), T, 1e-9 * T);
  }
}

}  // namespace
