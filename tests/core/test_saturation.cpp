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
