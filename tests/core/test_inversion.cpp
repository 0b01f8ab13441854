// Root search and the molar-volume and temperature inversions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "eos/Globals.h"
#include "eos/HalfStepSecant.h"

using namespace Globals;

namespace {

int yieldCount = 0;
void CountYield() { ++yieldCount; }

// Counts the calls of the yield point while alive.
class YieldCounter {
 public:
  YieldCounter() {
    yieldCount = 0;
    SetYieldHook(&CountYield);
  }
  ~YieldCounter() { SetYieldHook(nullptr); }
  int Count() const { return yieldCount; }
};

struct SearchRun {
  double result = 0;
  std::vector<double> points;  // every point evaluated, starts first
  int passes = 0;              // yield calls
};

SearchRun RunSearch(SecantVariant variant, const std::function<double(double)>& f, double x1,
                    double x2, const RootTest& isRoot = nullptr) {
  SearchRun run;
  YieldCounter counter;
  run.result = HalfStepSecant(
      variant,
      [&](double x) {
        run.points.push_back(x);
        return f(x);
      },
      x1, x2, isRoot);
  run.passes = counter.Count();
  return run;
}

// As RunSearch, with the root test |f| <= 1e-9.
SearchRun RunSearchWithRootTest(SecantVariant variant, const std::function<double(double)>& f,
                                double x1, double x2) {
  return RunSearch(variant, f, x1, x2, [](double, double fx) { return std::fabs(fx) <= 1e-9; });
}

double Flat(double) { return 1.0; }

struct SearchCase {
  std::string name;
  SecantVariant variant;
  std::function<double(double)> f;
  double x1, x2;
  double expected;   // 0 for a failed search
  int minPasses, maxPasses;
};

TEST(HalfStepSecant, EdgeCases) {
  const std::vector<SearchCase> cases = {
      // Flat non-zero function: the fallback steps halve and sum to 0.1 more.
      {"flat", SecantVariant::Volume, Flat, 50, 50.1, 50.2, 30, 40},
      // Negative start on a flat function: halved towards 0 until the passes run out.
      {"flat from a negative start", SecantVariant::Volume, Flat, -1, -0.9, 0, 500, 500},
      // Second start an exact root: a zero step on the first pass.
      {"root at second start", SecantVariant::Volume, [](double x) { return x - 2.5; }, 2.25,
       2.5, 2.5, 1, 1},
      {"linear root", SecantVariant::Volume, [](double x) { return 3 - x; }, 1, 1.1, 3, 20, 60},
      {"linear root, temperature", SecantVariant::Temperature,
       [](double x) { return x - 280; }, 300, 300.1, 280, 20, 60},
      // A root the guard keeps out of reach below 0.
      {"root below zero", SecantVariant::Volume, [](double x) { return x + 10; }, 1, 1.1, 0,
       500, 500},
      // The bounded search takes the fixed 1.0 step whenever f repeats, also at 0.
      {"bounded, f zero everywhere", SecantVariant::SaturationVolume,
       [](double) { return 0.0; }, 260.3601, 259.3601, 260.3601, 1, 1},
      {"bounded, root inside", SecantVariant::SaturationVolume,
       [](double x) { return 250 - x; }, 260.3601, 259.3601, 250, 20, 60},
      {"bounded, root above the range", SecantVariant::SaturationVolume,
       [](double x) { return x - 400; }, 260.3601, 259.3601, 0, 500, 500},
      {"bounded, root below the range", SecantVariant::SaturationVolume,
       [](double x) { return x - 100; }, 260.3601, 259.3601, 0, 500, 500},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SearchRun run = RunSearch(c.variant, c.f, c.x1, c.x2);
    if (c.expected == 0) {
      EXPECT_EQ(run.result, 0);
    } else {
      EXPECT_NEAR(run.result, c.expected, 1e-11 * std::fabs(c.expected));
    }
    EXPECT_GE(run.passes, c.minPasses);
    EXPECT_LE(run.passes, c.maxPasses);
    // One yield per pass, one evaluation per pass besides the two starts.
    EXPECT_EQ(run.passes + 2, static_cast<int>(run.points.size()));
  }
}

TEST(HalfStepSecant, RangeGuardsKeepEvaluatedPointsInside) {
  for (double root : {-10.0, -1e-3}) {
    const SearchRun run =
        RunSearch(SecantVariant::Volume, [root](double x) { return x - root; }, 1, 1.1);
    for (double x : run.points) EXPECT_GT(x, 0) << "root " << root;
  }
  for (double root : {100.0, 400.0}) {
    const SearchRun run = RunSearch(
        SecantVariant::SaturationVolume, [root](double x) { return x - root; }, 260.3601,
        259.3601);
    for (double x : run.points) {
      EXPECT_GE(x, TriplePointTemperature) << "root " << root;
      EXPECT_LE(x, CriticalTemperature) << "root " << root;
    }
  }
}

// A bounded search that goes on after a false stop takes its fresh point
// inside the range too: from 300 K, 83.4 K on would lie far above the
// critical temperature; the guard moves it to the midpoint towards it.
TEST(HalfStepSecant, FreshPointOfABoundedSearchStaysInside) {
  const auto f = [](double x) { return x == TriplePointTemperature ? 1e14 : x - 250; };
  const SearchRun run = RunSearchWithRootTest(SecantVariant::SaturationTemperatureOnCurve, f,
                                              TriplePointTemperature, 300);
  EXPECT_NEAR(run.result, 250, 1e-9);
  ASSERT_GE(run.points.size(), 4u);
  EXPECT_NEAR(run.points[3], (run.points[2] + CriticalTemperature) / 2, 1e-12);
  for (double x : run.points) {
    EXPECT_GE(x, TriplePointTemperature);
    EXPECT_LE(x, CriticalTemperature);
  }
}

// The first step shows which start became the current point.
TEST(HalfStepSecant, CurrentPointChosenByMagnitude) {
  struct Case {
    const char* name;
    SecantVariant variant;
    std::function<double(double)> f;
    double firstStepTo;
  };
  const auto step = [](double x) { return x < 1.05 ? -1.0 : 1.0; };
  const std::vector<Case> cases = {
      {"|f(x2)| larger: start from x1", SecantVariant::Volume, [](double x) { return x - 0.5; },
       0.75},
      {"|f(x2)| smaller: start from x2", SecantVariant::Volume, [](double x) { return x - 2; },
       1.55},
      {"equal magnitudes: start from x2", SecantVariant::Volume, step, 1.075},
      {"temperature search chooses too", SecantVariant::Temperature,
       [](double x) { return x - 0.5; }, 0.75},
      {"saturation search keeps x2", SecantVariant::SaturationTemperature,
       [](double x) { return x - 0.5; }, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SearchRun run = RunSearch(c.variant, c.f, 1, 1.1);
    ASSERT_GE(run.points.size(), 3u);
    EXPECT_NEAR(run.points[2], c.firstStepTo, 1e-12);
  }
}

TEST(HalfStepSecant, HugeStepFailsAtOnce) {
  // Nearly equal values far apart give a secant step beyond 1e300.
  const double eps = std::ldexp(1.0, -52);
  const SearchRun run =
      RunSearch(SecantVariant::SaturationTemperature,
                [eps](double x) { return x < 1.5e290 ? 1.0 : 1.0 + eps; }, 1e290, 2e290);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.passes, 1);
  EXPECT_EQ(run.points.size(), 3u);  // the point is still evaluated
}

// f exactly 0 at both start points leaves no secant (0/0): the search fails
// with 0 instead of returning a point that is not a number.
TEST(HalfStepSecant, NoSecantThroughTwoZerosFails) {
  const SearchRun run = RunSearch(SecantVariant::Volume, [](double) { return 0.0; }, 50, 50.1);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.passes, 1);
  EXPECT_EQ(Span_Volume(0, 0, 50), 0);
  EXPECT_EQ(Span_Volume(-5, 0, 50), 0);
  EXPECT_EQ(Span_Temperature(0, 0, 300), 0);
}

// ---- Span_Volume and Span_Temperature --------------------------------------------

struct StateCase {
  const char* branch;
  double T, Vm, start;
};

TEST(SpanVolume, RecoversTheMolarVolumeOfEachBranch) {
  const std::vector<StateCase> cases = {
      {"liquid 220 K", 220, 38, SaturationV(1, 220) - 1},
      {"liquid 250 K", 250, 45, SaturationV(1, 250) - 1},
      {"liquid 300 K", 300, 55, SaturationV(1, 300) - 1},
      {"vapour 220 K", 220, 5000, SaturationV(0, 220) + 10},
      {"vapour 250 K", 250, 1000, SaturationV(0, 250) + 10},
      {"vapour 300 K", 300, 400, SaturationV(0, 300) + 10},
      {"supercritical 350 K, dense", 350, 60, 50},
      {"supercritical 350 K", 350, 100, 50},
      {"supercritical 500 K", 500, 300, 100},
      {"supercritical 1000 K, dilute", 1000, 50000, 1000},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.branch);
    const double p = Span_Pressure(c.T, c.Vm);
    EXPECT_NEAR(Span_Volume(c.T, p, c.start), c.Vm, 1e-9 * c.Vm);
  }
}

TEST(SpanVolume, LiquidAndVapourRootsAtOnePressure) {
  const double p = 1.785;
  const double liquid = Span_Volume(250, p, SaturationV(1, 250) - 1);
  const double vapour = Span_Volume(250, p, SaturationV(0, 250) + 10);
  EXPECT_NEAR(liquid, 42.08, 0.01);
  EXPECT_NEAR(vapour, 943.6, 0.1);
  EXPECT_NEAR(Span_Pressure(250, liquid), p, 1e-9);
  EXPECT_NEAR(Span_Pressure(250, vapour), p, 1e-9);
}

TEST(SpanTemperature, RecoversTheTemperature) {
  const std::vector<StateCase> cases = {
      {"liquid", 220, 38, 250},     {"liquid", 250, 45, 300},
      {"vapour", 250, 1000, 300},   {"supercritical", 350, 100, 300},
      {"supercritical", 600, 200, 300}, {"dilute", 1000, 5000, 300},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.branch << " " << c.T << " K");
    const double p = Span_Pressure(c.T, c.Vm);
    EXPECT_NEAR(Span_Temperature(p, c.Vm, c.start), c.T, 1e-9 * c.T);
  }
}

TEST(Inversions, SecondStartExactRootIsReturnedAsItIs) {
  const double Vm = 50 + 0.1;
  EXPECT_EQ(Span_Volume(250, Span_Pressure(250, Vm), 50), Vm);
  const double T = 280 + 0.1;
  EXPECT_EQ(Span_Temperature(Span_Pressure(T, 100), 100, 280), T);
}

// Where f is the same at every point the fallback steps shrink until the
// step test holds; that point is no root, and the searches that test their
// residual fail with 0. For T <= 0 (or Vm <= 0) the pressure is 0 everywhere.
TEST(Inversions, FlatFunctionsFail) {
  for (double T : {0.0, -5.0}) {
    YieldCounter counter;
    EXPECT_EQ(Span_Volume(T, 1, 50), 0) << T;
    EXPECT_EQ(counter.Count(), SecantMaxPasses) << T;
  }
  EXPECT_EQ(Span_Temperature(1, -5, 300), 0);
  const SearchRun flat = RunSearchWithRootTest(SecantVariant::Volume, Flat, 50, 50.1);
  EXPECT_EQ(flat.result, 0);
  EXPECT_EQ(flat.passes, SecantMaxPasses);
}

// After a point with a huge |f| the half-secant step is tiny wherever the
// search stands: the step test holds at x2 = 1.1, where f is -1.9. With a root
// test the search goes on from there with a fresh second point and finds 3.
TEST(HalfStepSecant, TinyStepAfterAHugeValueIsNoRoot) {
  const auto f = [](double x) { return x == 1 ? 1e14 : x - 3; };
  const SearchRun stepOnly = RunSearch(SecantVariant::Volume, f, 1, 1.1);
  EXPECT_NEAR(stepOnly.result, 1.1, 1e-12);
  EXPECT_EQ(stepOnly.passes, 1);
  const SearchRun run = RunSearchWithRootTest(SecantVariant::Volume, f, 1, 1.1);
  EXPECT_NEAR(run.result, 3, 1e-10);
  EXPECT_LT(run.passes, 100);
  // The fresh point lies at the distance of the start points (0.1) beyond
  // the point of the false stop.
  ASSERT_GE(run.points.size(), 4u);
  EXPECT_NEAR(run.points[3], 1.2, 1e-12);
}

TEST(SpanVolume, NegativeStartFails) {
  EXPECT_EQ(Span_Volume(300, 1, -1), 0);
  EXPECT_EQ(Span_Volume(250, 1.785, -10), 0);
}

// ---- The residual rule on states the windows meet -------------------------------------

// Start of the property windows' completion: 94.11846 at and above the
// critical temperature, the saturated volume -/+ 0.2 below it.
double CompletionStart(double T, double p) {
  return VolumeSearchStart(T, p, 0.2, SupercriticalStart::CriticalVolume);
}

// |p - Span_Pressure(T, Vm)| within 1e-9 (|p| + R T / Vm).
::testing::AssertionResult MeetsPressure(double T, double p, double Vm) {
  const double miss = std::fabs(p - Span_Pressure(T, Vm));
  const double bound = 1e-9 * (std::fabs(p) + GasConstant * T / Vm);
  if (Vm > 0 && miss <= bound) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "T " << T << " p " << p << ": Vm " << Vm << " misses p by " << miss;
}

// A step deep into the liquid (1e14 MPa and more) used to stop the search one
// tiny step later, far from the root; ordinary states keep their results to
// the last bit.
TEST(SpanVolume, CompletionFindsTheRootOfEveryState) {
  const struct {
    const char* state;
    double T, p, expected;
    double tolerance;  // 0: the same double within a few ulp
  } cases[] = {
      {"403 K, 260 MPa", 403, 260, 38.10826, 5e-6},
      {"1000 K, 500 MPa", 1000, 500, 46.31212, 5e-6},
      {"462 K, 120 MPa", 462, 120, 49.99366, 5e-6},
      {"liquid 250 K", 250, 10, 40.88534976715323, 0},
      {"liquid 300 K", 300, 20, 48.599135666265937, 0},
      {"vapour 220 K", 220, 0.5, 3392.235350437285, 0},
      {"vapour 250 K", 250, 1, 1877.9359012429165, 0},
      {"vapour 300 K", 300, 6, 241.40043471284974, 0},
      {"metastable liquid 250 K", 250, 1e-6, 2078627315.9824564, 0},
      {"supercritical 350 K", 350, 10, 192.34689159940268, 0},
      {"supercritical 600 K", 600, 100, 67.730890756088314, 0},
      {"supercritical 1100 K", 1100, 800, 40.273463380190975, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    const double Vm = Span_Volume(c.T, c.p, CompletionStart(c.T, c.p));
    if (c.tolerance == 0) {
      EXPECT_DOUBLE_EQ(Vm, c.expected);
    } else {
      EXPECT_NEAR(Vm, c.expected, c.tolerance);
    }
    EXPECT_TRUE(MeetsPressure(c.T, c.p, Vm));
  }
  // A liquid at a tiny pressure meets the rule through R T / Vm.
  const double liquid = Span_Volume(250, 1e-6, SaturationV(1, 250) - 0.2);
  EXPECT_DOUBLE_EQ(liquid, 42.394546333815171);
  EXPECT_TRUE(MeetsPressure(250, 1e-6, liquid));
}

// 220 K, 1 MPa, 60 cm3/mol from 220 K used to end at 160.64 K, where the
// pressure is 2.8e6 MPa; 1 MPa and 1000 cm3/mol from 250 K at 115.06 K.
TEST(SpanTemperature, NoTemperatureWithoutItsPressure) {
  EXPECT_EQ(Span_Temperature(1, 60, 220), 0);
  EXPECT_EQ(Span_Temperature(1, 1000, 250), 0);
  EXPECT_DOUBLE_EQ(Span_Temperature(10, 100, 300), 320.3354864416329);
  EXPECT_DOUBLE_EQ(Span_Temperature(50, 60, 400), 404.57054292132671);
}

// The root contract of Span_Temperature, checked apart from the search: the
// pressure met within 1e-9 (|p| + R T / Vm), or p - P finite on both sides of
// T within 1e-12 T and of opposite signs there (or 0 on one side).
::testing::AssertionResult IsTemperatureRoot(double p, double Vm, double T) {
  if (!(T > 0)) return ::testing::AssertionFailure() << "no temperature: " << T;
  if (std::fabs(p - Span_Pressure(T, Vm)) <= 1e-9 * (std::fabs(p) + GasConstant * T / Vm))
    return ::testing::AssertionSuccess();
  const double below = p - Span_Pressure(T * (1 - 1e-12), Vm);
  const double above = p - Span_Pressure(T * (1 + 1e-12), Vm);
  if (std::isfinite(below) && std::isfinite(above) &&
      ((below <= 0 && above >= 0) || (below >= 0 && above <= 0)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "p " << p << " Vm " << Vm << ": T " << T
                                       << " neither meets p nor brackets it (" << below
                                       << ", " << above << ")";
}

// Along a steep isochore (dP/dT of 1 700 MPa/K and far more) the step test
// holds where the residual, about dP/dT T 1e-12, lies above the pressure
// bound: such a root brackets the pressure instead. Below the triple point
// these states fail the search with the pressure bound alone, and the second
// search accepts a bracket within 60 passes, at the same temperature whatever
// the rounding; the temperature misses the pressure bound, so only the
// bracket can have accepted it. (A state the bracket accepts only after
// hundreds of passes may run out of them where the last bit moves.) In the
// two-phase dome, from a start near its root, the search with the pressure
// bound alone finds the root; one that tried the bracket first would stop
// earlier, at a temperature that misses the bound.
TEST(SpanTemperature, SteepIsochoresBracketTheirRoot) {
  const struct {
    const char* state;
    double p, Vm, start, expected;
    bool bracketed;
  } cases[] = {
      {"below the triple point, 1 MPa", 1, 74, 150, 148.35115, true},
      {"below the triple point, 0.8 MPa", 0.8, 74.5, 216.592, 150.60851, true},
      {"below the triple point, 10 MPa", 10, 71, 216.592, 134.22043, true},
      {"two-phase dome, 0.1 MPa", 0.1, 89.454586, 245, 240.92770, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    const double T = Span_Temperature(c.p, c.Vm, c.start);
    EXPECT_NEAR(T, c.expected, 5e-8 * c.expected);
    EXPECT_TRUE(IsTemperatureRoot(c.p, c.Vm, T));
    // A bracketed row misses the pressure bound, so only the bracket can have
    // accepted it; a row that did not need the bracket meets the bound, so a
    // search that tried the bracket where the pressure bound finds a root
    // fails here.
    if (c.bracketed) {
      EXPECT_FALSE(MeetsPressure(T, c.p, c.Vm));
    } else {
      EXPECT_TRUE(MeetsPressure(T, c.p, c.Vm));
    }
    // Steep indeed: dP/dT of 1 700 MPa/K or more.
    const double dPdT = (Span_Pressure(T * (1 + 1e-6), c.Vm) - Span_Pressure(T, c.Vm)) / (T * 1e-6);
    EXPECT_GT(dPdT, 1700);
  }
}

// Every temperature the search returns over isochores through the dome, the
// liquid and far below the triple point meets the contract; the former
// false roots (a tiny step after a huge residual) still fail.
TEST(SpanTemperature, ScanReturnsOnlyRoots) {
  int found = 0;
  for (double Vm : {20.0, 25.0, 30.0, 40.0, 60.0, 89.454586, 150.0, 400.0, 1000.0}) {
    for (double p : {0.1, 0.5, 0.8, 1.0, 3.0, 7.35, 20.0, 100.0}) {
      for (double start : {150.0, 216.592, 250.0, 300.0}) {
        const double T = Span_Temperature(p, Vm, start);
        if (T == 0) continue;
        ++found;
        ASSERT_TRUE(IsTemperatureRoot(p, Vm, T)) << "start " << start;
      }
    }
  }
  EXPECT_GT(found, 200);
}

// Every volume the completion returns over the equation's range is a root.
// A stride of 8 K keeps the scan short; the states of the table above are
// the false roots a grid of 1 K met.
TEST(SpanVolume, ScanOfTheRangeReturnsOnlyRoots) {
  int found = 0, failed = 0;
  for (int T = 217; T <= 1100; T += 8) {
    for (int p = 10; p <= 800; p += 10) {
      const double Vm = Span_Volume(T, p, CompletionStart(T, p));
      if (Vm == 0) {
        ++failed;
        continue;
      }
      ++found;
      ASSERT_TRUE(MeetsPressure(T, p, Vm));
    }
  }
  EXPECT_GT(found, 8500);
  EXPECT_LT(failed, found / 100);
}

// Going on after a false stop keeps the completion on its side of the
// saturation curve: a liquid at the saturated liquid volume or below above the
// saturation pressure, a vapour above the saturated vapour volume below it.
TEST(SpanVolume, CompletionKeepsThePhaseBelowTheCriticalTemperature) {
  for (double T = 217; T < CriticalTemperature; T += 1.5) {
    const double saturation = SaturationP(T);
    for (double p = 0.05; p <= 40; p *= 1.08) {
      const double Vm = Span_Volume(T, p, CompletionStart(T, p));
      if (Vm == 0) continue;
      ASSERT_TRUE(MeetsPressure(T, p, Vm));
      if (p > saturation) {
        // Just above the correlation's saturation pressure the equation's
        // liquid may lie a little (1e-4 at most) above the correlation's volume.
        ASSERT_LT(Vm, SaturationV(1, T) * 1.001) << "T " << T << " p " << p;
      } else {
        ASSERT_GT(Vm, SaturationV(0, T)) << "T " << T << " p " << p;
      }
    }
  }
}

// ---- Start of a volume search -----------------------------------------------------------

TEST(VolumeSearchStart, FromTheSaturationCurveOrTheSupercriticalRule) {
  const double liquid = SaturationV(1, 250), vapour = SaturationV(0, 250);
  const double saturation = SaturationP(250);
  for (SupercriticalStart rule :
       {SupercriticalStart::IdealGas, SupercriticalStart::CriticalVolume}) {
    EXPECT_EQ(VolumeSearchStart(250, 2 * saturation, 0.2, rule), liquid - 0.2);
    EXPECT_EQ(VolumeSearchStart(250, saturation, 1, rule), vapour + 1);  // at it: the vapour
    EXPECT_EQ(VolumeSearchStart(250, 0.5 * saturation, 1, rule), vapour + 1);
  }
  EXPECT_EQ(VolumeSearchStart(350, 10, 1, SupercriticalStart::IdealGas), GasConstant * 350 / 10.0);
  EXPECT_EQ(VolumeSearchStart(350, 10, 0.2, SupercriticalStart::CriticalVolume),
            CriticalMolarVolume);
  // At the critical temperature the ideal-gas rule still takes the curve's
  // volume, where both phases meet; the critical-volume rule takes its own.
  EXPECT_EQ(VolumeSearchStart(CriticalTemperature, 8, 1, SupercriticalStart::IdealGas),
            CriticalMolarVolume - 1);
  EXPECT_EQ(VolumeSearchStart(CriticalTemperature, 7, 1, SupercriticalStart::IdealGas),
            CriticalMolarVolume + 1);
  EXPECT_EQ(VolumeSearchStart(CriticalTemperature, 8, 0.2,
                              SupercriticalStart::CriticalVolume),
            CriticalMolarVolume);
}

}  // namespace
