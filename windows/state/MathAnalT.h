// Zero-function table of the temperature search: the pressure of the equation
// of state at the stored molar volume minus the stored pressure, on a
// temperature grid in kelvin.
#pragma once

#include "app/BuiltWindow.h"

class MathAnalT : public Gui::BuiltWindow {
 public:
  MathAnalT();
  static const Gui::WindowDef& Definition();

  CO2_CONTROL(Gui::ListBox, ListBox1)
  CO2_CONTROL(Gui::PushButton, calculate)
  CO2_CONTROL(Gui::Label, StaticText1)

  void calculate_Action();
  void Event_Activate() override;
};

namespace Windows {
::MathAnalT* MathAnalT();
}
