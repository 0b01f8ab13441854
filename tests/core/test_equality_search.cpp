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

using namespace Globals;

namespace {

int yieldCount = 0;
void CountYield() { ++yieldCount; }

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
  yieldCount = 0;
  SetYieldHook(&CountYield);
  run.result = form == Form::Full ? FullStepEqualitySearch(recorded, start, limit)
                                  : HalfStepEqualitySearch(recorded, start);
  SetYieldHook(nullptr);
  run.yields = yieldCount;
  return run;
}

// A made-up function whose phases always exist.
PhaseFunction BothPhases(std::function<double(double)> f) {
  return [f](double x) { return PhaseValue{f(x), true}; };
}

EqualitySearchStart StartOn(const PhaseFunction& f, double x0, double x1) {
  return {x0, f(x0).value, x1, f(x1).value};
}

constexpr double kThird = 1.0 / 3;
const PhaseFunction kLinear = BothPhases([](double x) { return 3 * x - 1; });  // root 1/3

}  // namespace

// ---- Made-up functions ----------------------------------------------------------------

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
  // One evaluation per pass, and a yield at the end of every pass that goes
  // on (all of them, when the search runs out of passes).
  EXPECT_EQ(static_cast<int>(run.points.size()), run.result.pass + 1);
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
    return PhaseValue{x * x - 10, true};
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
      // A 0 from a missing phase makes the next step 0: a failure there.
      {"ZeroWithAPhaseMissing", Form::Full, ZeroOnThirdCall(false), {1, -9, 2, -6}, INFINITY,
       false, nan, 3},
      {"ZeroWithAPhaseMissingHalfStep", Form::Half, ZeroOnThirdCall(false), {1, -9, 2, -6},
       INFINITY, false, nan, 3},
      // Equal start values: a first step of 0, a failure at once.
      {"EqualStartValues", Form::Full, kLinear, {1, 0.5, 2, 0.5}, INFINITY, false, 2, 0},
      {"BothStartsWithoutAPhase", Form::Half,
       [](double) { return PhaseValue{0, false}; }, {1, 0, 2, 0}, INFINITY, false, 2, 0},
      // A root at x <= 0 is no solution, met exactly or approached.
      {"ExactRootBelowZero", Form::Full, BothPhases([](double x) { return x + 1; }),
       {1, 2, 2, 3}, INFINITY, false, -1, 1},
      {"RootBelowZero", Form::Half, BothPhases([](double x) { return 3 * x + 1; }),
       {1, 4, 2, 7}, INFINITY, false, -kThird, 42},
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

// An exact 0 half a step back is not the root: the next step is 0 and fails.
TEST(EqualitySearch, ExactZeroHalfAStepBackIsNoRoot) {
  const PhaseFunction f = BothPhases([](double x) { return x == 4 ? 0 : x - 6; });
  const SearchRun run = RunSearch(Form::Full, f, StartOn(f, 1, 2), 5);
  EXPECT_FALSE(run.result.found);
  EXPECT_EQ(run.result.x, 6);
  EXPECT_EQ(run.result.pass, 1);
}

// Converged by the step, but the last evaluation found no phases there.
TEST(EqualitySearch, ConvergenceWithoutBothPhasesAtTheLastPointFails) {
  const PhaseFunction f = [](double x) {
    return PhaseValue{3 * x - 1, std::fabs(x - kThird) > 1e-9};
  };
  for (Form form : {Form::Full, Form::Half}) {
    const SearchRun run = RunSearch(form, f, StartOn(f, 1, 2));
    EXPECT_FALSE(run.result.found);
    EXPECT_NEAR(run.result.x, kThird, 1e-9);
  }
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

// At 279.26432 K the full-step search meets the root exactly in pass 2.
TEST_F(FunctionLVSearch, ExactRootIsASolution) {
  const double T = 279.26432;
  double last = 1;
  const PhaseFunction F = FunctionLVOfPressure(T);
  const EqualitySearchResult r = FullStepEqualitySearch(
      [&](double p) {
        const PhaseValue v = F(p);
        last = v.value;
        return v;
      },
      PressureSearchStart(T), CriticalPressure);
  EXPECT_TRUE(r.found);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(r.pass, 2);
  EXPECT_NEAR(r.x, 4.0838727, 1e-7);
}

TEST_F(FunctionLVSearch, PhasesFoundOnlyAtPositivePointsWithBothVolumes) {
  EXPECT_TRUE(FunctionLVOfPressure(250)(1.785).bothPhases);
  EXPECT_FALSE(FunctionLVOfPressure(250)(10).bothPhases);  // compressed liquid only
  MolarVolumes[0] = MolarVolumes[1] = 50;                  // left from before
  EXPECT_FALSE(FunctionLVOfPressure(250)(0).bothPhases);   // writes nothing
  EXPECT_FALSE(FunctionLVOfPressure(250)(-1).bothPhases);
  EXPECT_FALSE(FunctionLVOfTemperature(2)(0).bothPhases);
}

// Close to the critical point the second start lies where one phase does
// not exist: no solution at 303.6 K and at 7.3340076 MPa.
TEST_F(FunctionLVSearch, NoSolutionCloseToTheCriticalPoint) {
  EXPECT_FALSE(FullStepEqualitySearch(FunctionLVOfPressure(303.6), PressureSearchStart(303.6),
                                      CriticalPressure)
                   .found);
  EXPECT_FALSE(FullStepEqualitySearch(FunctionLVOfTemperature(7.3340076),
                                      TemperatureSearchStart(7.3340076), CriticalTemperature)
                   .found);
  EXPECT_TRUE(FullStepEqualitySearch(FunctionLVOfPressure(303.5), PressureSearchStart(303.5),
                                     CriticalPressure)
                  .found);
}
