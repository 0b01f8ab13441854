// Fugacity-equality search in both forms: its stopping rules on made-up
// functions, and the coexisting pressure and temperature from Function_LV.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "eos/FugacityEqualitySearch.h"
#include "eos/Globals.h"
#include "tests/support/ExactZeroScan.h"
#include "tests/support/YieldCount.h"

using namespace Globals;

namespace {

enum class Form { Full, Half };

struct SearchRun {
  EqualitySearchResult result;
  std::vector<double> points;  // every point evaluated by the search
  int yields = 0;
};

// Runs one form of the search on f, counting the yields and keeping every
// point the search evaluates.
SearchRun RunSearch(Form form, const PhaseFunction& f, const EqualitySearchStart& start,
              double limit = INFINITY) {
  SearchRun run;
  const PhaseFunction recorded = [&](double x) {
    run.points.push_back(x);
    return f(x);
  };
  run.yields = TestYields::YieldsOf([&] {
    run.result = form == Form::Full ? FullStepEqualitySearch(recorded, start, limit)
                                    : HalfStepEqualitySearch(recorded, start);
  });
  return run;
}

// The root bound of the made-up functions that converge: a PhaseValue that
// sets none accepts only an exact 0.
constexpr double kMadeUpRootBound = 1e-9;

// A made-up function whose phases always exist.
PhaseFunction BothPhases(std::function<double(double)> f) {
  return [f](double x) { return PhaseValue{f(x), true, kMadeUpRootBound}; };
}

EqualitySearchStart StartOn(const PhaseFunction& f, double x0, double x1) {
  return {x0, f(x0).value, x1, f(x1).value};
}

// Phases found and no root bound set.
const PhaseFunction kNoBound = [](double x) { return PhaseValue{x * x - 2, true}; };

constexpr double kThird = 1.0 / 3;
const PhaseFunction kLinear = BothPhases([](double x) { return 3 * x - 1; });  // root 1/3

}  // namespace

// ---- Made-up functions ----------------------------------------------------------------

constexpr int kOnePerPass = -1;
constexpr int kUnchecked = -2;

struct Case {
  std::string name;
  Form form;
  PhaseFunction f;
  EqualitySearchStart start;
  double limit;
  bool found;
  double x;      // expected last point; NaN: not checked
  int pass;      // expected index of the last pass
  bool ranOut = false;  // no pass stopped the search
  int evaluations = kOnePerPass;  // or the count expected, or kUnchecked
};

// Printed into the test's listing: the fields that do not change between
// builds (the function itself is no value to print).
void PrintTo(const Case& c, std::ostream* os) {
  *os << (c.form == Form::Full ? "full step" : "half step") << " from " << c.start.x0 << " and "
      << c.start.x1;
}

class MadeUpFunction : public testing::TestWithParam<Case> {};

TEST_P(MadeUpFunction, StopsAsExpected) {
  const Case& c = GetParam();
  const SearchRun run = RunSearch(c.form, c.f, c.start, c.limit);
  EXPECT_EQ(run.result.found, c.found);
  if (!std::isnan(c.x)) {
    EXPECT_NEAR(run.result.x, c.x, 1e-12 * std::fabs(c.x));
  }
  EXPECT_EQ(run.result.pass, c.pass);
  // One evaluation per pass besides halvings and fresh second points, and a
  // yield at the end of every pass that goes on (all of them, when the search
  // runs out of passes).
  const int evaluations = static_cast<int>(run.points.size());
  if (c.evaluations == kOnePerPass) {
    EXPECT_EQ(evaluations, run.result.pass + 1);
  } else if (c.evaluations != kUnchecked) {
    EXPECT_EQ(evaluations, c.evaluations);
  }
  EXPECT_EQ(run.yields, c.ranOut ? run.result.pass + 1 : run.result.pass);
}

namespace {

// x - 2 seen from 1 and 1.5: the full step lands on 2 exactly.
const PhaseFunction kExactLine = BothPhases([](double x) { return x - 2; });

// No root: x^2 + 1 with its values of call 3 (the pass 2 evaluation) replaced
// by an exact 0, with or without both phases.
PhaseFunction ZeroOnThirdCall(bool bothPhases) {
  auto calls = std::make_shared<int>(0);
  return [calls, bothPhases](double x) {
    if (++*calls == 3) return PhaseValue{0, bothPhases};
    return PhaseValue{x * x - 10, true, kMadeUpRootBound};
  };
}

// The points 1, 2, 3 in a cycle: full steps from (1, -2) and (2, -1) through
// the values -2 at 3, then 2, 1, 2 and -2, -1, -2 at 1, 2, 3 in turn.
PhaseFunction Cycle() {
  auto calls = std::make_shared<int>(0);
  return [calls](double x) {
    const double magnitude = x == 2 ? 1 : 2;
    const double sign = ((*calls)++ + 2) / 3 % 2 == 0 ? -1 : 1;
    return PhaseValue{sign * magnitude, true};
  };
}

std::vector<Case> Cases() {
  const double nan = NAN;
  return {
      {"LinearFullStep", Form::Full, kLinear, StartOn(kLinear, 1, 2), INFINITY, true, kThird, 1},
      {"LinearHalfStep", Form::Half, kLinear, StartOn(kLinear, 1, 2), INFINITY, true, kThird, 42},
      // An exact 0 with both phases is the root, in the pass that met it.
      {"ExactZeroFullStep", Form::Full, kExactLine, StartOn(kExactLine, 1, 1.5), INFINITY, true,
       2, 0},
      {"ExactZeroInALaterPass", Form::Full, ZeroOnThirdCall(true), {1, -9, 2, -6}, INFINITY, true,
       nan, 2},
      {"ExactZeroHalfStep", Form::Half, ZeroOnThirdCall(true), {1, -9, 2, -6}, INFINITY, true,
       nan, 2},
      // A 0 from a missing phase is no value: the step is halved and the
      // search goes on to the root sqrt(10), one evaluation more.
      {"ZeroWithAPhaseMissing", Form::Full, ZeroOnThirdCall(false), {1, -9, 2, -6}, INFINITY,
       true, std::sqrt(10.0), 7, false, 9},
      {"ZeroWithAPhaseMissingHalfStep", Form::Half, ZeroOnThirdCall(false), {1, -9, 2, -6},
       INFINITY, true, std::sqrt(10.0), 36, false, 38},
      // Equal start values: a first step of 0; the search goes on with a fresh
      // second point (1 beyond 2, at the distance of the starts).
      {"EqualStartValues", Form::Full, kLinear, {1, 0.5, 2, 0.5}, INFINITY, true, kThird, 2,
       false, 4},
      // Without both phases at the first start there is nothing to halve
      // towards: a failure before any evaluation.
      {"BothStartsWithoutAPhase", Form::Half,
       [](double) { return PhaseValue{0, false}; }, {1, 0, 2, 0, false, false}, INFINITY, false,
       2, 0, false, 0},
      // The second start without a phase moves back to 1.5, then 1.25; the
      // first full step meets the root 0.25 exactly. Products by powers of
      // two only, so that the 0 is exact whether or not 4 * x - 1 is fused.
      {"SecondStartWithoutAPhase", Form::Full,
       [](double x) { return PhaseValue{4 * x - 1, x < 1.5}; }, {1, 3, 2, 7, true, false},
       INFINITY, true, 0.25, 0, false, 3},
      // A root at x <= 0 is no solution, met exactly or approached: the
      // search goes on from there until its passes run out.
      {"ExactRootBelowZero", Form::Full, BothPhases([](double x) { return x + 1; }),
       {1, 2, 2, 3}, INFINITY, false, nan, EqualitySearchLastPass, true, kUnchecked},
      {"RootBelowZero", Form::Half, BothPhases([](double x) { return 3 * x + 1; }),
       {1, 4, 2, 7}, INFINITY, false, nan, EqualitySearchLastPass, true, kUnchecked},
      // A phase missing wherever the search steps: 30 halvings, then a failure.
      {"PhaseMissingAfterEveryHalving", Form::Full,
       [](double x) { return PhaseValue{3 * x - 1, x == 1 || x == 2}; }, {1, 2, 2, 5}, INFINITY,
       false, nan, 0, false, 1 + EqualitySearchHalvings},
      // A step test met at a jump of f, far from 0: no root; the fresh
      // points lead back to the jump until the passes run out.
      {"JumpIsNoRoot", Form::Full,
       [](double x) { return PhaseValue{x < 0.5 ? -1.0 : 1.0, true, kMadeUpRootBound}; },
       {1, 1, 0.2, -1}, INFINITY, false, nan, EqualitySearchLastPass, true, kUnchecked},
      // A function that sets no root bound accepts only an exact 0: x^2 - 2
      // is 0 at no double, so the search converges without a root and runs
      // out of passes.
      {"NoRootBoundAcceptsOnlyAnExactZero", Form::Half, kNoBound, StartOn(kNoBound, 1, 2),
       INFINITY, false, nan, EqualitySearchLastPass, true, kUnchecked},
      // (0 - 1e290) * f1 / (f1 - f0) with f1 - f0 one ulp of f1: a step near -4.5e305.
      {"StepBeyondTheLimit", Form::Full, kLinear, {0, 1, 1e290, 1 + 0x1p-52}, INFINITY, false,
       nan, 0},
      {"OscillationToThePassLimit", Form::Full, Cycle(), {1, -2, 2, -1}, INFINITY, false, nan,
       EqualitySearchLastPass, true},
  };
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(EqualitySearch, MadeUpFunction, testing::ValuesIn(Cases()),
                         [](const auto& test) { return test.param.name; });

TEST(EqualitySearch, OscillationVisitsThreePointsAndYieldsOncePerPass) {
  const SearchRun run = RunSearch(Form::Full, Cycle(), {1, -2, 2, -1});
  ASSERT_EQ(run.points.size(), 1001u);
  EXPECT_EQ(run.yields, 1001);
  for (size_t i = 0; i < run.points.size(); ++i)
    ASSERT_EQ(run.points[i], 1 + (i + 2) % 3) << "pass " << i;
}

// A point beyond the limit is evaluated at the middle of the step that led
// there; the point itself is the next step's origin.
TEST(EqualitySearch, PointBeyondTheLimitIsEvaluatedHalfAStepBack) {
  const PhaseFunction f = BothPhases([](double x) { return x - 6; });
  const SearchRun run = RunSearch(Form::Full, f, StartOn(f, 1, 2), 5);
  ASSERT_GE(run.points.size(), 3u);
  EXPECT_EQ(run.points[0], 4);   // step 4 to 6, evaluated at 4
  EXPECT_EQ(run.points[1], 8);   // from 6 (value -2 seen at 4): step 4 to 10, evaluated at 8
  EXPECT_EQ(run.points[2], 9);   // from 10 (value 2 seen at 8): step -2 to 8, evaluated at 9
}

TEST(EqualitySearch, HalfStepFormEvaluatesBeyondAnyLimit) {
  const PhaseFunction f = BothPhases([](double x) { return x - 100; });
  const SearchRun run = RunSearch(Form::Half, f, StartOn(f, 1, 2));
  ASSERT_FALSE(run.points.empty());
  EXPECT_EQ(run.points[0], 2 + 0.5 * 98);  // half the secant step, evaluated where it lies
}

// An exact 0 half a step back is not the root: the next step is 0, and the
// root 6 lies beyond the limit where no point is evaluated.
TEST(EqualitySearch, ExactZeroHalfAStepBackIsNoRoot) {
  const PhaseFunction f = BothPhases([](double x) { return x == 4 ? 0 : x - 6; });
  const SearchRun run = RunSearch(Form::Full, f, StartOn(f, 1, 2), 5);
  EXPECT_FALSE(run.result.found);
  EXPECT_EQ(run.result.pass, EqualitySearchLastPass);
}

// The step test holds at the edge of a stretch without both phases, where f
// is 3e-9: beyond a root bound of 1e-12 that is no root.
TEST(EqualitySearch, ConvergenceOutsideTheRootBoundIsNoRoot) {
  const PhaseFunction f = [](double x) {
    return PhaseValue{3 * x - 1, std::fabs(x - kThird) > 1e-9, 1e-12};
  };
  for (Form form : {Form::Full, Form::Half}) {
    const SearchRun run = RunSearch(form, f, StartOn(f, 1, 2));
    EXPECT_FALSE(run.result.found);
    EXPECT_EQ(run.result.pass, EqualitySearchLastPass);
  }
}

// A halved point beyond the limit is evaluated half its shortened step back.
TEST(EqualitySearch, HalvingRecomputesTheEvaluationPoint) {
  // From 2 (value -4 as seen) the full step reaches 6, evaluated at 4 where a
  // phase is missing; halved to 4, it is evaluated at 3.
  const PhaseFunction f = [](double x) { return PhaseValue{x - 6, x <= 3.2}; };
  const SearchRun run = RunSearch(Form::Full, f, {1, -5, 2, -4}, 3);
  ASSERT_GE(run.points.size(), 2u);
  EXPECT_EQ(run.points[0], 4);
  EXPECT_EQ(run.points[1], 3);
}

// Halvings are no passes: the index of the last pass and the yields count
// the passes alone. sqrt(x) - 1 from 4 and 3: the first full step lands at
// 0.27, where a phase is missing, and is halved back to 1.63.
TEST(EqualitySearch, HalvingsAreNoPasses) {
  const auto f = [](double x) { return std::sqrt(x) - 1; };
  const PhaseFunction missingBelowHalf = [f](double x) { return PhaseValue{f(x), x >= 0.5}; };
  const SearchRun run = RunSearch(Form::Full, missingBelowHalf, {4, f(4), 3, f(3)});
  ASSERT_TRUE(run.result.found);
  EXPECT_NEAR(run.result.x, 1, 1e-12);
  ASSERT_GE(run.points.size(), 2u);
  EXPECT_LT(run.points[0], 0.5);
  EXPECT_NEAR(run.points[1], (3 + run.points[0]) / 2, 1e-15);
  EXPECT_EQ(static_cast<int>(run.points.size()), run.result.pass + 2);
  EXPECT_EQ(run.yields, run.result.pass);
}

// ---- Function_LV -------------------------------------------------------------------------

class FunctionLVSearch : public testing::Test {
 protected:
  void TearDown() override {
    SetYieldHook(nullptr);
    InitSharedState();
  }
};

// Published coexisting pressures of the equation of state (Span and Wagner
// 1996): 1.78504 MPa at 250 K, 6.71308 MPa at 300 K (liquid 679.24 kg/m3,
// vapour 268.58 kg/m3, as the properties tests check).
TEST_F(FunctionLVSearch, CoexistingPressureInBothForms) {
  const struct {
    double T, p;
  } cases[] = {{250, 1.78504}, {300, 6.71308}};
  for (const auto& c : cases) {
    for (Form form : {Form::Full, Form::Half}) {
      const SearchRun run = RunSearch(form, FunctionLVOfPressure(c.T), PressureSearchStart(c.T),
                                CriticalPressure);
      ASSERT_TRUE(run.result.found) << c.T;
      EXPECT_NEAR(run.result.x, c.p, 5e-6) << c.T;
      // The phases of the last evaluation: liquid in element 0, vapour in 1,
      // with equal fugacities.
      EXPECT_GT(MolarVolumes[0], 0);
      EXPECT_LT(MolarVolumes[0], CriticalMolarVolume);
      EXPECT_GT(MolarVolumes[1], CriticalMolarVolume);
      EXPECT_NEAR(Fugacity[0] / Fugacity[1], 1, 1e-9) << c.T;
    }
  }
}

TEST_F(FunctionLVSearch, CoexistingTemperatureAtAPressure) {
  for (double T : {250.0, 300.0}) {
    const double p =
        FullStepEqualitySearch(FunctionLVOfPressure(T), PressureSearchStart(T), CriticalPressure)
            .x;
    const EqualitySearchResult r = FullStepEqualitySearch(
        FunctionLVOfTemperature(p), TemperatureSearchStart(p), CriticalTemperature);
    ASSERT_TRUE(r.found) << T;
    EXPECT_NEAR(r.x, T, 1e-6) << T;
  }
}

// An exact 0 with both phases is the root: the search stops on the pass that
// met it and evaluates nothing more. The state comes from a scan with this
// build's own rounding, one where the step test does not hold at the 0, so
// that nothing but the exact 0 can stop the search there.
TEST_F(FunctionLVSearch, ExactRootIsASolution) {
  const TestScan::ExactZeroSearch s = TestScan::FirstExactZeroFrom217K();
  ASSERT_GT(s.T, 0) << "no search from 217 K to the critical temperature met an exact 0";
  SCOPED_TRACE(testing::Message() << "T " << s.T);
  const TestScan::Evaluation& zero = s.evaluations[s.zero];
  EXPECT_TRUE(s.result.found);
  EXPECT_EQ(s.evaluations.size(), s.zero + 1);
  EXPECT_EQ(s.result.x, zero.p);
  EXPECT_EQ(s.result.pass, zero.pass);
  // The shared arrays hold the phases of that evaluation: a liquid and a
  // vapour of exactly equal fugacities.
  EXPECT_LT(MolarVolumes[0], CriticalMolarVolume);
  EXPECT_GT(MolarVolumes[1], CriticalMolarVolume);
  EXPECT_EQ(Fugacity[0], Fugacity[1]);
}

TEST_F(FunctionLVSearch, PhasesFoundOnlyAtPositivePointsWithBothVolumes) {
  EXPECT_TRUE(FunctionLVOfPressure(250)(1.785).bothPhases);
  EXPECT_FALSE(FunctionLVOfPressure(250)(10).bothPhases);  // compressed liquid only
  MolarVolumes[0] = MolarVolumes[1] = 50;                  // left from before
  EXPECT_FALSE(FunctionLVOfPressure(250)(0).bothPhases);   // writes nothing
  EXPECT_FALSE(FunctionLVOfPressure(250)(-1).bothPhases);
  EXPECT_FALSE(FunctionLVOfTemperature(2)(0).bothPhases);
}

namespace {

// Liquid and vapour at (T, p) checked on the equation itself: the pressure at
// both volumes, equal fugacities, the liquid denser than the critical volume
// and the vapour thinner.
::testing::AssertionResult Coexist(double T, double p, double liquid, double vapour) {
  const double pL = Span_Pressure(T, liquid), pV = Span_Pressure(T, vapour);
  const double fL = Span_Fugacity(T, p, liquid), fV = Span_Fugacity(T, p, vapour);
  if (liquid < 94.11846 && vapour > 94.11846 && std::fabs(pL - p) <= 1e-9 * p &&
      std::fabs(pV - p) <= 1e-9 * p && std::fabs(fL - fV) <= 1e-9 * p)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "T " << T << " p " << p << ": liquid " << liquid
                                       << " at " << pL << " MPa, vapour " << vapour << " at "
                                       << pV << " MPa, fugacities " << fL << " and " << fV;
}

}  // namespace

// Close to the critical point the second start lies where the liquid search
// fails: the start is halved towards the first. 303.53 K: 7.276649 MPa,
// liquid 76.77189 and vapour 120.8817 cm3/mol, both fugacities 4.823004 MPa.
TEST_F(FunctionLVSearch, SolvedCloseToTheCriticalPoint) {
  for (Form form : {Form::Full, Form::Half}) {
    SCOPED_TRACE(form == Form::Full ? "full steps" : "half steps");
    const SearchRun run = RunSearch(form, FunctionLVOfPressure(303.53), PressureSearchStart(303.53),
                                    CriticalPressure);
    ASSERT_TRUE(run.result.found);
    EXPECT_NEAR(run.result.x, 7.276649, 5e-7);
    EXPECT_NEAR(MolarVolumes[0], 76.77189, 5e-6);
    EXPECT_NEAR(MolarVolumes[1], 120.8817, 5e-5);
    EXPECT_NEAR(Fugacity[0], 4.823004, 5e-7);
    EXPECT_NEAR(Fugacity[1], 4.823004, 5e-7);
    EXPECT_TRUE(Coexist(303.53, run.result.x, MolarVolumes[0], MolarVolumes[1]));
  }
}

// Every 0.05 K from 303.5 K, and 304.127 K, the highest temperature of the
// 0.001 K grid that is solved, in both forms.
TEST_F(FunctionLVSearch, NearCriticalBand) {
  std::vector<double> temperatures;
  for (int i = 0; i <= 12; ++i) temperatures.push_back(303.5 + 0.05 * i);
  temperatures.push_back(304.127);
  for (double T : temperatures) {
    for (Form form : {Form::Full, Form::Half}) {
      const SearchRun run =
          RunSearch(form, FunctionLVOfPressure(T), PressureSearchStart(T), CriticalPressure);
      ASSERT_TRUE(run.result.found) << T;
      EXPECT_TRUE(Coexist(T, run.result.x, MolarVolumes[0], MolarVolumes[1]));
    }
  }
}

// By pressure the search starts from the saturation temperature on the curve.
// Up to 7.376196 MPa that is SaturationT as it stands; above, SaturationT lies
// on the correlation's continuation above the critical temperature, and at
// isolated pressures such as 7.3755743456 MPa its search fails (0). Each
// solution is checked on the equation itself.
TEST_F(FunctionLVSearch, NearCriticalPressures) {
  const struct {
    double p, T;
  } cases[] = {
      {7.3340076, 303.8725306}, {7.35, 303.9673221},    {7.37, 304.0853263},
      {7.3761, 304.1211629},    {7.3755743456, 304.1180788}, {7.3765, 304.1235092},
      {7.377, 304.1264411},     {7.37725, 304.1279068},
  };
  for (const auto& c : cases) {
    const EqualitySearchResult r = FullStepEqualitySearch(
        FunctionLVOfTemperature(c.p), TemperatureSearchStart(c.p), CriticalTemperature);
    ASSERT_TRUE(r.found) << c.p;
    EXPECT_NEAR(r.x, c.T, 5e-7) << c.p;
    EXPECT_LT(r.x, CriticalTemperature);
    EXPECT_TRUE(Coexist(r.x, c.p, MolarVolumes[0], MolarVolumes[1]));
  }
}

// Below SaturationP(216.592) = 0.5179618 MPa the curve has no root: the start
// is 0, where no phase exists, and the search fails at once.
TEST_F(FunctionLVSearch, NoStartBelowTheCurve) {
  for (double p : {0.3, 0.51795, 0.5179618}) {
    const EqualitySearchStart start = TemperatureSearchStart(p);
    EXPECT_EQ(start.x0, 0) << p;
    EXPECT_FALSE(start.phases0) << p;
    const EqualitySearchResult r =
        FullStepEqualitySearch(FunctionLVOfTemperature(p), start, CriticalTemperature);
    EXPECT_FALSE(r.found) << p;
    EXPECT_EQ(r.pass, 0) << p;
  }
}
