// Pressure of CO2 from molar volume and temperature, with the density of the
// typed molar volume and, below the critical temperature, the saturated liquid
// and vapour molar volumes as limits.
#pragma once

#include "app/BuiltWindow.h"

class PressuresWindow : public Gui::BuiltWindow {
 public:
  PressuresWindow();
  static const Gui::WindowDef& Definition();

  CO2_CONTROL(Gui::Label, PressureText)
  CO2_CONTROL(Gui::Label, Result)
  CO2_CONTROL(Gui::Label, StaticText1)
  CO2_CONTROL(Gui::Label, MolarVolume)
  CO2_CONTROL(Gui::Label, Temperature)
  CO2_CONTROL(Gui::TextField, dataEntry)
  CO2_CONTROL(Gui::TextField, dataEntry1)
  CO2_CONTROL(Gui::PushButton, calculate)
  CO2_CONTROL(Gui::Label, StaticText2)
  CO2_CONTROL(Gui::Label, StaticText4)
  CO2_CONTROL(Gui::GroupBox, GroupBox1)
  CO2_CONTROL(Gui::RadioButton, Kelvin)
  CO2_CONTROL(Gui::RadioButton, Celsius)
  CO2_CONTROL(Gui::PushButton, PushButton1)
  CO2_CONTROL(Gui::PushButton, Clear)
  CO2_CONTROL(Gui::Label, DefPres)
  CO2_CONTROL(Gui::Label, warning)
  CO2_CONTROL(Gui::Line, Line1)
  CO2_CONTROL(Gui::Label, Density)
  CO2_CONTROL(Gui::Label, temperaturelimit)
  CO2_CONTROL(Gui::Label, liquidlimit)
  CO2_CONTROL(Gui::Label, vapourlimit)
  CO2_CONTROL(Gui::Canvas, Canvas2)

  void dataEntry_TextChange();
  void dataEntry1_TextChange();
  void calculate_Action();
  void Kelvin_Action();
  void Celsius_Action();
  void PushButton1_Action();
  void Clear_Action();
  void Event_Activate() override;

 private:
  void StoreTemperatureEntry();  // dataEntry1 into TempKelvin, in the chosen unit
  void ClearResult();           // empties Result and warning
};

namespace Windows {
::PressuresWindow* PressuresWindow();
}
