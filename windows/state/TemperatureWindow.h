// Temperature of CO2 from molar volume and pressure: inverts the equation of
// state from a first approach the user chooses. Built hidden; its openers show
// it.
#pragma once

#include "app/BuiltWindow.h"

class TemperatureWindow : public Gui::BuiltWindow {
 public:
  TemperatureWindow();
  static const Gui::WindowDef& Definition();

  CO2_CONTROL(Gui::Label, MolarVolume)
  CO2_CONTROL(Gui::TextField, dataEntry)
  CO2_CONTROL(Gui::Label, StaticText1)
  CO2_CONTROL(Gui::TextField, dataEntry1)
  CO2_CONTROL(Gui::Label, StaticText3)
  CO2_CONTROL(Gui::Label, Temperature)
  CO2_CONTROL(Gui::Label, Result)
  CO2_CONTROL(Gui::Label, StaticText4)
  CO2_CONTROL(Gui::GroupBox, GroupBox1)
  CO2_CONTROL(Gui::RadioButton, Kelvin)
  CO2_CONTROL(Gui::RadioButton, Celsius)
  CO2_CONTROL(Gui::PushButton, Clear)
  CO2_CONTROL(Gui::Label, DefTemp)
  CO2_CONTROL(Gui::Label, StaticText5)
  CO2_CONTROL(Gui::Label, Density)
  CO2_CONTROL(Gui::GroupBox, GroupBox2)
  CO2_CONTROL(Gui::Label, StaticText6)
  CO2_CONTROL(Gui::RadioButton, Choice0)
  CO2_CONTROL(Gui::RadioButton, Choice1)
  CO2_CONTROL(Gui::Label, MolarVolume1)
  CO2_CONTROL(Gui::TextField, dataEntryT)
  CO2_CONTROL(Gui::Label, StaticText7)
  CO2_CONTROL(Gui::PushButton, Analysis)
  CO2_CONTROL(Gui::PushButton, calculate)
  CO2_CONTROL(Gui::Label, warning)
  CO2_CONTROL(Gui::Line, Line1)
  CO2_CONTROL(Gui::Label, pressurelimit)
  CO2_CONTROL(Gui::Label, liquidlimit)
  CO2_CONTROL(Gui::Label, vapourlimit)
  CO2_CONTROL(Gui::Canvas, Canvas1)
  CO2_CONTROL(Gui::Label, MolarVolume2)

  void dataEntry_TextChange();
  void dataEntry1_TextChange();
  void Kelvin_Action();
  void Celsius_Action();
  void Clear_Action();
  void Choice0_Action();
  void Choice1_Action();
  void dataEntryT_TextChange();
  void Analysis_Action();
  void calculate_Action();
  void Event_Activate() override;

  // The automatic first approach at or below the critical pressure: the start
  // temperature of the search for `molarVolume` from the saturation
  // temperature `ts` at the entered pressure.
  static double SaturationStart(double ts, double molarVolume);

 private:
  void ShowInUnit(bool celsius);
};

namespace Windows {
::TemperatureWindow* TemperatureWindow();
}
