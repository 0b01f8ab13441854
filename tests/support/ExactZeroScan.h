// A state at which the fugacity-equality search by pressure meets an exact 0
// of Function_LV. Whether a value comes out exactly 0 rests on the last bit of
// every term, which moves with the compiler's rounding (a fused multiply-add
// in place of a product and a sum): no temperature can be written down that
// gives an exact 0 in every build, so the tests find one with the build's own
// arithmetic. Standard library and core only, for the core and the window
// tests alike.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "eos/FugacityEqualitySearch.h"
#include "eos/Globals.h"
#include "tests/support/YieldCount.h"

namespace TestScan {

// One evaluation of Function_LV by the search.
struct Evaluation {
  double p = 0;  // MPa
  Globals::PhaseValue at;
  int pass = 0;  // the pass that made it: the search's own yields before it
};

struct ExactZeroSearch {
  double T = 0;  // K; 0 when no temperature of the scan met such a 0
  // The full-step search at T, as the homogenization window runs it: every
  // evaluation in order, the exact 0 among them, and the result.
  std::vector<Evaluation> evaluations;
  std::size_t zero = 0;
  Globals::EqualitySearchResult result;
};

// The first temperature from 217 K up in steps of 0.01 K, below the critical
// temperature, at which the full-step search for the coexisting pressure
// evaluates Function_LV to exactly 0 with both phases found, at a point at
// least twice the step tolerance (relative) away from the point evaluated
// before it. Only the exact 0 can end the search there: the step test does
// not hold, and a search that went on would take a step of 0 and a fresh
// point. The search's first exact 0 alone counts, and about half of them
// come after a step below the tolerance: 25 to 30 states remain among the
// 8 700 temperatures, the first between 240 and 262 K depending on the build,
// so the scan runs a few thousand searches. Each T is k / 100, the double
// that the text "217.01" and the like reads as. Counts the yields of each
// search with TestYields and restores the no-op hook after.
inline ExactZeroSearch FirstExactZeroFrom217K() {
  ExactZeroSearch found;
  for (int centikelvin = 21700; centikelvin < 30413 && found.T == 0; ++centikelvin) {
    const double T = centikelvin / 100.0;
    const Globals::PhaseFunction F = Globals::FunctionLVOfPressure(T);
    const Globals::EqualitySearchStart start = Globals::PressureSearchStart(T);
    std::vector<Evaluation> evaluations;
    int inside = 0;  // yields within Function_LV: its volume searches
    const Globals::PhaseFunction recorded = [&](double p) {
      const int before = TestYields::count;
      const Globals::PhaseValue at = F(p);
      evaluations.push_back({p, at, before - inside});
      inside += TestYields::count - before;
      return at;
    };
    Globals::EqualitySearchResult result;
    TestYields::YieldsOf([&] {
      result = Globals::FullStepEqualitySearch(recorded, start, Globals::CriticalPressure);
    });
    for (std::size_t i = 0; i < evaluations.size(); ++i) {
      if (evaluations[i].at.value == 0 && evaluations[i].at.bothPhases) {
        const double p = evaluations[i].p;
        const double before = i > 0 ? evaluations[i - 1].p : start.x1;
        if (std::fabs(p - before) >= 2 * Globals::EqualitySearchTolerance * p)
          found = {T, evaluations, i, result};
        break;
      }
    }
  }
  return found;
}

}  // namespace TestScan
