// The saturation-formula window: the auxiliary correlations of the saturation
// curve as three formula pictures under one explanatory text. One instance,
// shared by the "* empirical formula" buttons of the phase-equilibrium windows.
#pragma once

#include "app/BuiltWindow.h"

class Saturations : public Gui::BuiltWindow {
 public:
  Saturations();
  static const Gui::WindowDef& Definition();

  CO2_CONTROL(Gui::Label, StaticText1)
  CO2_CONTROL(Gui::Canvas, Canvas1)
  CO2_CONTROL(Gui::Canvas, Canvas2)
  CO2_CONTROL(Gui::Canvas, Canvas3)
};

namespace Windows {
::Saturations* Saturations();
}
