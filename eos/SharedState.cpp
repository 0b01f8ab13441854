/*
 * Holds the shared state that the searches write (seven volumes and fugacities, among others),
 * which InitSharedState zeroes, and the hook that Yield calls after each residual term.
 */
#include "eos/Globals.h"

namespace Globals {

double TempKelvin = 0;
double PresMPa = 0;
double MolarVol = 0;
double MolarVolumes[7] = {0, 0, 0, 0, 0, 0, 0};
double Fugacity[7] = {0, 0, 0, 0, 0, 0, 0};
std::int64_t WindowChoice = 0;

void InitSharedState() {
  TempKelvin = 0;
  PresMPa = 0;
  MolarVol = 0;
  for (int i = 0; i < 7; ++i) {
    MolarVolumes[i] = 0;
    Fugacity[i] = 0;
  }
  WindowChoice = 0;
}

namespace {
void NoYield() {}
YieldFunction yieldHook = &NoYield;
}  // namespace

// A null hook restores the no-op, so Yield never calls through a null pointer.
void SetYieldHook(YieldFunction hook) { yieldHook = hook ? hook : &NoYield; }

void Yield() { yieldHook(); }

}  // namespace Globals
