// Molar volume (and density) of CO2 from pressure and temperature: inverts the
// equation of state from a first approach the user chooses.
#pragma once

#include "app/BuiltWindow.h"

// Each CO2_CONTROL entry declares one control of the window's layout, and each public handler is
// named after the control and event it serves, as in dataEntryP_TextChange.
class VolumeWindow : public Gui::BuiltWindow {
 public:
  VolumeWindow();
  // Static, so one definition describes the layout for every instance and is returned by reference
  // rather than rebuilt per window.
  static const Gui::WindowDef& Definition();

  CO2_CONTROL(Gui::Label, DefVol)
  CO2_CONTROL(Gui::Label, StaticText10)
  CO2_CONTROL(Gui::Label, PressureText)
  CO2_CONTROL(Gui::TextField, dataEntryP)
  CO2_CONTROL(Gui::Label, StaticText7)
  CO2_CONTROL(Gui::Label, Temperature)
  CO2_CONTROL(Gui::TextField, dataEntryT)
  CO2_CONTROL(Gui::Label, StaticText8)
  CO2_CONTROL(Gui::PushButton, Clear)
  CO2_CONTROL(Gui::GroupBox, GroupBox1)
  CO2_CONTROL(Gui::RadioButton, Kelvin)
  CO2_CONTROL(Gui::RadioButton, Celsius)
  CO2_CONTROL(Gui::GroupBox, GroupBox2)
  CO2_CONTROL(Gui::Label, StaticText9)
  CO2_CONTROL(Gui::RadioButton, Choice0)
  CO2_CONTROL(Gui::RadioButton, Choice1)
  CO2_CONTROL(Gui::Label, MolarVolume1)
  CO2_CONTROL(Gui::TextField, dataEntryV)
  CO2_CONTROL(Gui::Label, StaticText3)
  CO2_CONTROL(Gui::PushButton, Analysis)
  CO2_CONTROL(Gui::PushButton, calculate)
  CO2_CONTROL(Gui::Label, warning)
  CO2_CONTROL(Gui::Line, Line1)
  CO2_CONTROL(Gui::Label, Result)
  CO2_CONTROL(Gui::Label, StaticText1)
  CO2_CONTROL(Gui::Label, MolarVolume)
  CO2_CONTROL(Gui::Label, Density)
  CO2_CONTROL(Gui::Label, DensityResult)
  CO2_CONTROL(Gui::Label, StaticText5)
  CO2_CONTROL(Gui::Canvas, Canvas1)

  void dataEntryP_TextChange();
  // The temperature field's text handler; its reading goes through ReadTemperature.
  void dataEntryT_TextChange();
  void Clear_Action();
  // Kelvin and Celsius are radio buttons in one group box, so each has its own action handler.
  void Kelvin_Action();
  void Celsius_Action();
  void Choice0_Action();
  void Choice1_Action();
  void dataEntryV_TextChange();
  void Analysis_Action();
  void calculate_Action();
  // Overrides the base window's activation hook.
  void Event_Activate() override;

 private:
  void EmptyResults();
  // Being const, it reads the field without changing the window; a result of 0 means no usable
  // temperature, not absolute zero.
  double ReadTemperature() const;  // dataEntryT in kelvin, 0 when missing
};

namespace Windows {
::VolumeWindow* VolumeWindow();
}
