// Pressure along the isochore of the shared molar volume: a table from a
// minimum to a maximum temperature in degrees Celsius, and its export file.
#pragma once

#include "app/BuiltWindow.h"

class Isochore : public Gui::BuiltWindow {
 public:
  Isochore();
  static const Gui::WindowDef& Definition();

  CO2_CONTROL(Gui::ListBox, ListBox1)
  CO2_CONTROL(Gui::Label, StaticText1)
  CO2_CONTROL(Gui::Label, StaticText2)
  CO2_CONTROL(Gui::Label, MolarVolume)
  CO2_CONTROL(Gui::Label, StaticText3)
  CO2_CONTROL(Gui::Label, ResultV)
  CO2_CONTROL(Gui::Label, StaticText5)
  CO2_CONTROL(Gui::Label, StaticText6)
  CO2_CONTROL(Gui::PushButton, calculate)
  CO2_CONTROL(Gui::TextField, minimum)
  CO2_CONTROL(Gui::TextField, maximum)
  CO2_CONTROL(Gui::TextField, interval)
  CO2_CONTROL(Gui::Label, StaticText7)
  CO2_CONTROL(Gui::Label, StaticText8)
  CO2_CONTROL(Gui::Label, MolarVolume1)
  CO2_CONTROL(Gui::Label, StaticText9)
  CO2_CONTROL(Gui::Label, ResultV1)
  CO2_CONTROL(Gui::Rectangle, Rectangle1)
  CO2_CONTROL(Gui::PushButton, Export)
  CO2_CONTROL(Gui::Label, filename1)
  CO2_CONTROL(Gui::Label, filename0)

  void calculate_Action();
  void minimum_TextChange();
  void maximum_TextChange();
  void interval_TextChange();
  void Export_Action();
  void Event_Activate() override;
};

namespace Windows {
::Isochore* Isochore();
}
