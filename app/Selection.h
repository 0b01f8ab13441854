// The procedure-selection window "Procedures": thirteen procedures in one
// group of radio buttons; "next" opens the window of the chosen one.
#pragma once

#include "app/BuiltWindow.h"

// A built window whose controls and handlers are declared here and laid out by Definition() in
// Selection.cpp.
class Selection : public Gui::BuiltWindow {
 public:
  Selection();
  static const Gui::WindowDef& Definition();

  // One accessor for each control of the definition, under its Name; kProcedures reaches the radio
  // buttons through these.
  CO2_CONTROL(Gui::Label, StaticText1)
  CO2_CONTROL(Gui::PushButton, PushButton1)
  CO2_CONTROL(Gui::RadioButton, Enthalpy)
  CO2_CONTROL(Gui::RadioButton, Entropy)
  CO2_CONTROL(Gui::RadioButton, HelmholtzEnergy)
  CO2_CONTROL(Gui::RadioButton, GibbsEnergy)
  CO2_CONTROL(Gui::RadioButton, MolarVolumes)
  CO2_CONTROL(Gui::RadioButton, Pressures)
  CO2_CONTROL(Gui::RadioButton, Temperatures)
  CO2_CONTROL(Gui::RadioButton, Fugacities)
  CO2_CONTROL(Gui::RadioButton, Homogenisation)
  CO2_CONTROL(Gui::RadioButton, InternalEnergy)
  CO2_CONTROL(Gui::RadioButton, HeatCapacityV)
  CO2_CONTROL(Gui::RadioButton, JouleThomson)
  CO2_CONTROL(Gui::RadioButton, LiquidVapour)
  CO2_CONTROL(Gui::Label, Label1)
  CO2_CONTROL(Gui::Label, Label2)

  void PushButton1_Action();
  // Only seven buttons have click handlers, each storing a number in Globals::WindowChoice; the
  // six plain procedure buttons rely on PushButton1_Action alone.
  void Enthalpy_Action();
  void Entropy_Action();
  void HelmholtzEnergy_Action();
  void GibbsEnergy_Action();
  void InternalEnergy_Action();
  void HeatCapacityV_Action();
  void JouleThomson_Action();
};

namespace Windows {
::Selection* Selection();
}
