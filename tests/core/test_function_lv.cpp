// Liquid-vapour fugacity difference and the phase elements it leaves in the
// shared arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "eos/Globals.h"

using namespace Globals;

namespace {

int yieldCount = 0;
void CountYield() { ++yieldCount; }

// Yield calls made while running fn.
template <typename Fn>
int YieldsOf(Fn fn) {
  yieldCount = 0;
  SetYieldHook(&CountYield);
  fn();
  SetYieldHook(nullptr);
  return yieldCount;
}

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

// The retries move the liquid start down by 1 cm3/mol and the vapour start up
// by 2 cm3/mol; a retry passes the yield point once besides its search.
TEST_F(FunctionLV, RetriesMoveTheStartsAndYieldOnce) {
  struct Case {
    double T, p;
    int liquidSearches;
    bool liquidFound;
    int vapourSearches;
    bool vapourFound;
  };
  const std::vector<Case> cases = {
      {250, 10, 1, true, 10, false},  // compressed liquid: no vapour-like root
      {290, 2, 2, true, 1, true},     // first liquid search lands on the vapour root
      {300, 1, 10, false, 1, true},   // every liquid search lands on the vapour root
      {300, 6.5, 9, false, 1, true},  // the ninth liquid search fails
      {230, 4, 1, true, 10, false},   // nor here: no retry ends on a volume that is no root
      {350, 5, 1, false, 1, true},    // liquid start -1: the search fails
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "T " << c.T << " p " << c.p);
    int expectedYields = (c.liquidSearches - 1) + (c.vapourSearches - 1);
    const auto search = [&](double start, double& root) {
      expectedYields += YieldsOf([&] { root = Span_Volume(c.T, c.p, start); });
    };

    double liquid = 0, start = SaturationV(1, c.T) - 1;
    for (int i = 0; i < c.liquidSearches; ++i, start -= 1) {
      search(start, liquid);
      if (i + 1 < c.liquidSearches) {
        ASSERT_GT(liquid, CriticalMolarVolume) << "search " << i;
      }
    }
    ASSERT_EQ(liquid > 0 && liquid <= CriticalMolarVolume, c.liquidFound);

    double vapour = 0;
    start = SaturationV(0, c.T) + 10;
    for (int i = 0; i < c.vapourSearches; ++i, start += 2) {
      search(start, vapour);
      if (i + 1 < c.vapourSearches) {
        ASSERT_LT(vapour, CriticalMolarVolume) << "search " << i;
      }
    }
    ASSERT_EQ(vapour >= CriticalMolarVolume, c.vapourFound);

    for (double Vm : {c.liquidFound ? liquid : 0.0, c.vapourFound ? vapour : 0.0}) {
      if (Vm > 0) expectedYields += YieldsOf([&] { Span_Fugacity(c.T, c.p, Vm); });
    }

    double result = 0;
    EXPECT_EQ(YieldsOf([&] { result = Function_LV(c.T, c.p); }), expectedYields);
    if (c.liquidFound) {
      ExpectPhase(0, c.T, c.p, liquid);
    } else {
      ExpectNoPhase(0);
    }
    if (c.vapourFound) {
      ExpectPhase(1, c.T, c.p, vapour);
    } else {
      ExpectNoPhase(1);
    }
    EXPECT_EQ(result, c.liquidFound && c.vapourFound ? Fugacity[0] - Fugacity[1] : 0);
    ExpectUntouchedFrom(2);
  }
}

}  // namespace
