// The shared state of the run: its start values and the reset at start-up.
#include <gtest/gtest.h>

#include "eos/Globals.h"

using namespace Globals;

namespace {

void ExpectStartValues() {
  EXPECT_EQ(TempKelvin, 0);
  EXPECT_EQ(PresMPa, 0);
  EXPECT_EQ(MolarVol, 0);
  EXPECT_EQ(WindowChoice, 0);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(MolarVolumes[i], 0) << i;
    EXPECT_EQ(Fugacity[i], 0) << i;
  }
}

}  // namespace

// InitSharedState brings every variable and every array element back to 0,
// whatever was written before.
TEST(SharedState, StartValuesAndReset) {
  InitSharedState();
  ExpectStartValues();
  TempKelvin = 300;
  PresMPa = 7;
  MolarVol = 94;
  WindowChoice = 9;
  for (int i = 0; i < 7; ++i) {
    MolarVolumes[i] = i + 1;
    Fugacity[i] = -i - 1;
  }
  InitSharedState();
  ExpectStartValues();
}

// The yield hook is a no-op until one is installed, and nullptr restores it.
TEST(SharedState, YieldHookInstallAndRestore) {
  static int calls = 0;
  calls = 0;
  Yield();
  SetYieldHook([] { ++calls; });
  Yield();
  Yield();
  SetYieldHook(nullptr);
  Yield();
  EXPECT_EQ(calls, 2);
}
