// Counting the passes of the core's yield point. Standard library and core
// only, for the core and the window tests alike.
#pragma once

#include "eos/Globals.h"

namespace TestYields {

// Yield calls since the count began; a test may read it while it runs.
inline int count = 0;
inline void Count() { ++count; }

// Yield calls made while running fn; the no-op hook is back afterwards.
template <typename Fn>
int YieldsOf(Fn&& fn) {
  count = 0;
  Globals::SetYieldHook(&Count);
  fn();
  Globals::SetYieldHook(nullptr);
  return count;
}

}  // namespace TestYields
