// Liquid-vapour fugacity difference and the phase elements it leaves in the
// shared arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <vector>

#include "eos/Globals.h"
#include "tests/support/YieldCount.h"

using namespace Globals;

namespace {

using TestYields::YieldsOf;

// Fills the shared arrays with marks and puts the old contents back afterwards.
class FunctionLV : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 7; ++i) {
      savedVolumes_[i] = MolarVolumes[i];
      savedFugacities_[i] = Fugacity[i];
      MolarVolumes[i] = VolumeMark(i);
      Fugacity[i] = FugacityMark(i);
    }
  }
  void TearDown() override {
    SetYieldHook(nullptr);
    for (int i = 0; i < 7; ++i) {
      MolarVolumes[i] = savedVolumes_[i];
      Fugacity[i] = savedFugacities_[i];
    }
  }
  static double VolumeMark(int i) { return 1000.5 + i; }
  static double FugacityMark(int i) { return 2000.5 + i; }

  void ExpectUntouchedFrom(int first) const {
    for (int i = first; i < 7; ++i) {
      EXPECT_EQ(MolarVolumes[i], VolumeMark(i)) << "element " << i;
      EXPECT_EQ(Fugacity[i], FugacityMark(i)) << "element " << i;
    }
  }
  // A phase found at Vm: its volume and the fugacity there.
  static void ExpectPhase(int element, double T, double p, double Vm) {
    EXPECT_EQ(MolarVolumes[element], Vm) << "element " << element;
    EXPECT_EQ(Fugacity[element], Span_Fugacity(T, p, Vm)) << "element " << element;
  }
  static void ExpectNoPhase(int element) {
    EXPECT_EQ(MolarVolumes[element], 0) << "element " << element;
    EXPECT_EQ(Fugacity[element], 0) << "element " << element;
  }

 private:
  double savedVolumes_[7];
  double savedFugacities_[7];
};

// The equation's own saturation pressure at 250 K, where the result changes sign.
TEST_F(FunctionLV, VanishesAtTheSaturationPressure) {
  double low = 1.7, high = 1.9;
  ASSERT_GT(Function_LV(250, low), 0);   // vapour stable: liquid fugacity higher
  ASSERT_LT(Function_LV(250, high), 0);  // liquid stable
  for (int i = 0; i < 50; ++i) {
    const double mid = (low + high) / 2;
    (Function_LV(250, mid) > 0 ? low : high) = mid;
  }
  const double p = low;
  EXPECT_NEAR(p, 1.7850, 1e-4);
  EXPECT_NEAR(Function_LV(250, p), 0, 1e-9);
  EXPECT_NEAR(MolarVolumes[0], 42.08, 0.01);
  EXPECT_NEAR(MolarVolumes[1], 943.5, 0.1);
  EXPECT_NEAR(Fugacity[0], Fugacity[1], 1e-9);
  ExpectPhase(0, 250, p, MolarVolumes[0]);
  ExpectPhase(1, 250, p, MolarVolumes[1]);
  ExpectUntouchedFrom(2);
}

TEST_F(FunctionLV, ResultIsTheDifferenceOfTheWrittenFugacities) {
  const double result = Function_LV(250, 1.7);
  EXPECT_EQ(result, Fugacity[0] - Fugacity[1]);
  ExpectPhase(0, 250, 1.7, Span_Volume(250, 1.7, SaturationV(1, 250) - 1));
  ExpectPhase(1, 250, 1.7, Span_Volume(250, 1.7, SaturationV(0, 250) + 10));
  // The same call again gives the same result and elements.
  const double volumes[2] = {MolarVolumes[0], MolarVolumes[1]};
  const double fugacities[2] = {Fugacity[0], Fugacity[1]};
  EXPECT_EQ(Function_LV(250, 1.7), result);
  EXPECT_EQ(MolarVolumes[0], volumes[0]);
  EXPECT_EQ(MolarVolumes[1], volumes[1]);
  EXPECT_EQ(Fugacity[0], fugacities[0]);
  EXPECT_EQ(Fugacity[1], fugacities[1]);
}

TEST_F(FunctionLV, NonPositiveArgumentsLeaveTheArraysAsTheyWere) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double args[][2] = {{0, 1}, {-1, 1}, {250, 0}, {250, -1}, {nan, 1}, {250, nan}};
  for (const auto& a : args) {
    SCOPED_TRACE(testing::Message() << "T " << a[0] << " p " << a[1]);
    EXPECT_EQ(Function_LV(a[0], a[1]), 0);
    ExpectUntouchedFrom(0);
  }
}

// Below the triple point the saturation correlations give no start volume and
// no phase exists: 0 in both elements and no search at all (a search passes
// the yield point on every pass). The triple point itself is searched.
TEST_F(FunctionLV, BelowTheTriplePointNoPhaseWithoutASearch) {
  const double justBelow = std::nextafter(216.592, 0.0);
  for (double T : {justBelow, 216.0, 200.0, 50.0, 1e-3}) {
    for (double p : {0.3, 0.5179628, 1.0, 8.0}) {
      SCOPED_TRACE(testing::Message() << "T " << T << " p " << p);
      for (int i : {0, 1}) {
        MolarVolumes[i] = VolumeMark(i);
        Fugacity[i] = FugacityMark(i);
      }
      double result = 1;
      EXPECT_EQ(YieldsOf([&] { result = Function_LV(T, p); }), 0);
      EXPECT_EQ(result, 0);
      ExpectNoPhase(0);
      ExpectNoPhase(1);
      ExpectUntouchedFrom(2);
    }
  }
  const double result = Function_LV(216.592, 0.5);
  EXPECT_GT(MolarVolumes[0], 0);
  EXPECT_LT(MolarVolumes[0], CriticalMolarVolume);
  EXPECT_GT(MolarVolumes[1], CriticalMolarVolume);
  EXPECT_EQ(result, Fugacity[0] - Fugacity[1]);
}

// A liquid search that fails returns 0: no liquid, so no fugacity difference.
// Outside the saturation range the liquid start is -1 cm3/mol, where the
// pressure is 0 whatever the volume, and the search runs out of passes.
TEST_F(FunctionLV, FailedLiquidSearchFindsNoLiquid) {
  struct Case {
    double T, p;
  };
  for (const Case& c : {Case{350, 5}, Case{200, 1}, Case{1000, 50}}) {
    SCOPED_TRACE(testing::Message() << "T " << c.T << " p " << c.p);
    ASSERT_EQ(Span_Volume(c.T, c.p, SaturationV(1, c.T) - 1), 0);
    EXPECT_EQ(Function_LV(c.T, c.p), 0);
    ExpectNoPhase(0);
    ExpectUntouchedFrom(2);
  }
  // The vapour is still searched and written.
  Function_LV(350, 5);
  const double vapour = Span_Volume(350, 5, 10);
  EXPECT_GT(vapour, CriticalMolarVolume);
  ExpectPhase(1, 350, 5, vapour);
}

// The retries move the liquid start down by 1 cm3/mol while the root found is
// vapour-like, and the vapour start up by 2 cm3/mol while the root found is
// liquid-like or the search failed, ten searches at most for each phase; a
// retry passes the yield point once besides its search. How many searches a
// state takes rests on where each search from a given start lands, which the
// last bit of the build's rounding can move: the counts come from replaying
// the rule with this build's Span_Volume, and the table holds states enough
// that each way the retries end occurs in every build (a vapour found on a
// retry, which the rule allows, no state tried gives). The vapour retries are
// replayed with steps of 1 and 3 cm3/mol too, and the table holds states at
// which each of them gives other yields, searches or roots than the step of
// 2, so that a step other than 2 cannot pass.
TEST_F(FunctionLV, RetriesMoveTheStartsAndYieldOnce) {
  constexpr int kSearchesPerPhase = 10;
  constexpr double kVapourStep = 2;
  constexpr double kOtherVapourSteps[] = {1, 3};
  enum Ending {
    LiquidOnTheFirstSearch,
    LiquidOnARetry,
    EveryLiquidSearchVapourLike,
    FirstLiquidSearchFailed,
    LiquidRetryFailed,
    VapourOnTheFirstSearch,
    NoVapourAfterEveryRetry,
    kEndings
  };
  struct State {
    double T, p;
  };
  const State states[] = {
      {250, 10},   // compressed liquid: no vapour-like root
      {290, 2},    // the first liquid search lands on the vapour root
      {300, 1},    // every liquid search lands on the vapour root
      {300, 6.5},  // a liquid retry fails, or every search lands on the vapour
      {299, 6.3},  // root, as the build rounds
      {288, 3.4},
      {230, 4},    // no vapour-like root here either
      {350, 5},    // liquid start -1: the search fails
      {270, 5},    // liquids where the failing vapour searches from starts
      {250, 3.5},  // 1 or 3 cm3/mol apart end otherwise than 2 apart, as the
                   // build rounds
      {300, 20},   // every vapour search lands on the liquid root, in a number
                   // of passes that changes with its start
  };
  // The searches of one phase from `start`, moved by `step` after each root
  // that `retry` rejects, ten at most: the last root, the number of searches
  // and the yields of the searches.
  struct Replay {
    double root = 0;
    int searches = 0;
    int yields = 0;
  };
  const auto replay = [&](const State& c, double start, double step, auto retry) {
    Replay r;
    do {
      if (r.searches > 0) start += step;
      r.yields += YieldsOf([&] { r.root = Span_Volume(c.T, c.p, start); });
      ++r.searches;
    } while (retry(r.root) && r.searches < kSearchesPerPhase);
    return r;
  };
  const auto vapourLike = [](double Vm) { return Vm > CriticalMolarVolume; };
  const auto liquidLike = [](double Vm) { return Vm < CriticalMolarVolume; };

  bool ended[kEndings] = {};
  bool otherStepTold[std::size(kOtherVapourSteps)] = {};
  for (const State& c : states) {
    SCOPED_TRACE(testing::Message() << "T " << c.T << " p " << c.p);
    const Replay liquid = replay(c, SaturationV(1, c.T) - 1, -1, vapourLike);
    const bool liquidFound = liquid.root > 0 && liquid.root <= CriticalMolarVolume;
    const double vapourStart = SaturationV(0, c.T) + 10;
    const Replay vapour = replay(c, vapourStart, kVapourStep, liquidLike);
    const bool vapourFound = vapour.root >= CriticalMolarVolume;
    int expectedYields = liquid.yields + (liquid.searches - 1) + vapour.yields +
                         (vapour.searches - 1);

    for (std::size_t k = 0; k < std::size(kOtherVapourSteps); ++k) {
      const Replay other = replay(c, vapourStart, kOtherVapourSteps[k], liquidLike);
      if (other.yields != vapour.yields || other.searches != vapour.searches ||
          other.root != vapour.root)
        otherStepTold[k] = true;
    }

    if (liquidFound) {
      ended[liquid.searches == 1 ? LiquidOnTheFirstSearch : LiquidOnARetry] = true;
    } else if (liquid.root == 0) {
      ended[liquid.searches == 1 ? FirstLiquidSearchFailed : LiquidRetryFailed] = true;
    } else {
      ended[EveryLiquidSearchVapourLike] = true;
    }
    if (vapourFound && vapour.searches == 1) ended[VapourOnTheFirstSearch] = true;
    if (!vapourFound) ended[NoVapourAfterEveryRetry] = true;

    for (double Vm : {liquidFound ? liquid.root : 0.0, vapourFound ? vapour.root : 0.0}) {
      if (Vm > 0) expectedYields += YieldsOf([&] { Span_Fugacity(c.T, c.p, Vm); });
    }

    double result = 0;
    EXPECT_EQ(YieldsOf([&] { result = Function_LV(c.T, c.p); }), expectedYields);
    if (liquidFound) {
      ExpectPhase(0, c.T, c.p, liquid.root);
    } else {
      ExpectNoPhase(0);
    }
    if (vapourFound) {
      ExpectPhase(1, c.T, c.p, vapour.root);
    } else {
      ExpectNoPhase(1);
    }
    EXPECT_EQ(result, liquidFound && vapourFound ? Fugacity[0] - Fugacity[1] : 0);
    ExpectUntouchedFrom(2);
  }
  const char* const names[kEndings] = {
      "liquid on the first search",      "liquid on a retry",
      "every liquid search vapour-like", "first liquid search failed",
      "liquid retry failed",             "vapour on the first search",
      "no vapour after every retry"};
  for (int e = 0; e < kEndings; ++e) EXPECT_TRUE(ended[e]) << "no state ends with: " << names[e];
  for (std::size_t k = 0; k < std::size(kOtherVapourSteps); ++k)
    EXPECT_TRUE(otherStepTold[k])
        << "no state tells a vapour step of " << kOtherVapourSteps[k] << " cm3/mol from one of "
        << kVapourStep << ": a Function_LV with that step would pass this test";
}

}  // namespace
