// The relative energy functions of CO2 (internal energy, enthalpy, entropy,
// Helmholtz and Gibbs energy) on the property-window frame: one window for the
// five, set up on every activation for the function chosen in the selection
// window, with each result on the equation's own scale and shifted to its
// tabulated standard value, per mole or per kilogram.
#pragma once

#include "app/BuiltWindow.h"

class Thermo1 : public Gui::BuiltWindow {
 public:
  Thermo1();
  static const Gui::WindowDef& LayoutTable();  // "Definition" is a control here

  CO2_CONTROL(Gui::PushButton, Clear)
  CO2_CONTROL(Gui::Label, Definition)
  CO2_CONTROL(Gui::Label, Parameter)
  CO2_CONTROL(Gui::TextField, dataEntryT)
  CO2_CONTROL(Gui::TextField, dataEntryPV)
  CO2_CONTROL(Gui::Label, Parameter1)
  CO2_CONTROL(Gui::Label, Unit1)
  CO2_CONTROL(Gui::PushButton, PushButton1)
  CO2_CONTROL(Gui::Line, Line1)
  CO2_CONTROL(Gui::GroupBox, GroupBox1)
  CO2_CONTROL(Gui::RadioButton, RadioButtonTP)
  CO2_CONTROL(Gui::RadioButton, RadioButtonTV)
  CO2_CONTROL(Gui::Label, Unit0)
  CO2_CONTROL(Gui::Label, ResultPV)
  CO2_CONTROL(Gui::Rectangle, Rectangle1)
  CO2_CONTROL(Gui::Label, sat1)
  CO2_CONTROL(Gui::Label, satliq)
  CO2_CONTROL(Gui::Label, satvap)
  CO2_CONTROL(Gui::Label, Temperature)
  CO2_CONTROL(Gui::Label, StaticText1)
  CO2_CONTROL(Gui::GroupBox, GroupBox2)
  CO2_CONTROL(Gui::RadioButton, Kelvin)
  CO2_CONTROL(Gui::RadioButton, Celsius)
  CO2_CONTROL(Gui::Label, Density1)
  CO2_CONTROL(Gui::Label, Density2)
  CO2_CONTROL(Gui::Label, warning)
  CO2_CONTROL(Gui::PushButton, calculate)
  CO2_CONTROL(Gui::Label, TextFunc2)
  CO2_CONTROL(Gui::Label, Result)
  CO2_CONTROL(Gui::Label, StaticText11)
  CO2_CONTROL(Gui::Label, TextFunc1)
  CO2_CONTROL(Gui::Label, Result1)
  CO2_CONTROL(Gui::Label, StaticText12)
  CO2_CONTROL(Gui::GroupBox, GroupBox3)
  CO2_CONTROL(Gui::RadioButton, Jmol)
  CO2_CONTROL(Gui::RadioButton, kJkg)
  CO2_CONTROL(Gui::Label, StaticText13)
  CO2_CONTROL(Gui::Label, StaticText14)
  CO2_CONTROL(Gui::Canvas, CanvasEnergy)
  CO2_CONTROL(Gui::Canvas, CanvasEnthalpy)
  CO2_CONTROL(Gui::Canvas, CanvasEntropy)
  CO2_CONTROL(Gui::Canvas, CanvasHelmholtz)
  CO2_CONTROL(Gui::Canvas, CanvasGibbs)

  void calculate_Action();
  void Jmol_Action();
  void kJkg_Action();
  void Event_Activate() override;

  struct EnergyFunction;

 private:
  const EnergyFunction* ShownFunction() const;
  void ShowUnitWords(const EnergyFunction* shown);
  void SwitchUnit(bool specific);
};

namespace Windows {
::Thermo1* Thermo1();
}
