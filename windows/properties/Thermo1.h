// The relative energy functions of CO2 (internal energy, enthalpy, entropy,
// Helmholtz and Gibbs energy) on the property-window frame: one window for the
// five, set up on every activation for the function chosen in the selection
// window, with each result on the equation's own scale and shifted to its
// tabulated standard value, per mole or per kilogram.
#pragma once

#include "windows/properties/PropertyWindow.h"

class Thermo1 : public PropertyWindow {
 public:
  Thermo1();
  // The layout table (the control "Definition" has the name a window's table
  // function has elsewhere).
  static const Gui::WindowDef& WindowLayout();
  static const PropertyFrame& Frame();
  const PropertyFrame& FrameRecord() const override { return Frame(); }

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

  void Jmol_Action();
  void kJkg_Action();
  void Event_Activate() override;

  struct EnergyFunction;

 protected:
  void ComputeResults() override;

 private:
  const EnergyFunction* ShownFunction() const;
  void ShowUnitWords(const EnergyFunction* shown);
  void ShowInUnit(bool specific);
};

namespace Windows {
::Thermo1* Thermo1();
}
