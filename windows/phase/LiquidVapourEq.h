// Liquid-vapour equilibrium of CO2 at a given total molar volume: the
// homogenization temperature of that volume, and below it the saturation
// pressure, the two coexisting phases and their volume fractions, from the
// saturation correlations or from equal liquid and vapour fugacities.
#pragma once

#include "app/BuiltWindow.h"

// A BuiltWindow whose controls are listed one per CO2_CONTROL entry, and each entry yields an
// accessor named after its control, the way FugacityWindow reaches its labels through
// FugacityResult() and CoefficientResult().
class LiquidVapourEq : public Gui::BuiltWindow {
 public:
  LiquidVapourEq();
  // Static, so the layout table can be had without an instance, and it is returned by reference
  // rather than built on each call.
  static const Gui::WindowDef& Definition();

  // Each entry gives the control's kind and the name it is found by, and the accessor returns that
  // control typed as the given kind.
  CO2_CONTROL(Gui::Label, Temperature)
  CO2_CONTROL(Gui::Label, StaticText12)
  CO2_CONTROL(Gui::GroupBox, GroupBox1)
  CO2_CONTROL(Gui::RadioButton, Kelvin)
  CO2_CONTROL(Gui::RadioButton, Celsius)
  CO2_CONTROL(Gui::Label, MolarVolume)
  CO2_CONTROL(Gui::Label, PhaseX1)
  CO2_CONTROL(Gui::Label, PhaseY1)
  CO2_CONTROL(Gui::Label, VolFrac)
  CO2_CONTROL(Gui::Label, denstext)
  CO2_CONTROL(Gui::Label, MolarV1)
  CO2_CONTROL(Gui::Label, MolarV2)
  CO2_CONTROL(Gui::Label, Dens1)
  CO2_CONTROL(Gui::Label, Dens2)
  CO2_CONTROL(Gui::Label, frac1)
  CO2_CONTROL(Gui::Label, frac2)
  CO2_CONTROL(Gui::Label, StaticText5)
  CO2_CONTROL(Gui::Label, StaticText7)
  CO2_CONTROL(Gui::PushButton, Clear)
  CO2_CONTROL(Gui::PushButton, calculate)
  CO2_CONTROL(Gui::Label, Homogen2)
  CO2_CONTROL(Gui::Label, Answer)
  CO2_CONTROL(Gui::Label, Dimension2)
  CO2_CONTROL(Gui::Label, Text1)
  CO2_CONTROL(Gui::Label, MolarVolume1)
  CO2_CONTROL(Gui::Label, StaticText1)
  CO2_CONTROL(Gui::Label, CorTh)
  CO2_CONTROL(Gui::Label, nummerTh)
  CO2_CONTROL(Gui::Label, KelvinTh)
  CO2_CONTROL(Gui::PushButton, calTh)
  CO2_CONTROL(Gui::TextField, DataEntryV)
  CO2_CONTROL(Gui::Label, Density)
  CO2_CONTROL(Gui::Line, Line1)
  CO2_CONTROL(Gui::Label, Text13)
  CO2_CONTROL(Gui::TextField, DataEntryT)
  CO2_CONTROL(Gui::Line, Line2)
  CO2_CONTROL(Gui::Line, Line3)
  CO2_CONTROL(Gui::Label, warning)
  CO2_CONTROL(Gui::Label, Text12)
  CO2_CONTROL(Gui::GroupBox, GroupBox2)
  CO2_CONTROL(Gui::RadioButton, Simple)
  CO2_CONTROL(Gui::RadioButton, equality)
  CO2_CONTROL(Gui::PushButton, empiricals)

  void Kelvin_Action();
  // Handlers are named after the control plus its event: Action for the buttons and radio buttons,
  // TextChange for the entries DataEntryV and DataEntryT, while Event_Activate overrides the
  // base's activation event.
  void Celsius_Action();
  void Clear_Action();
  void calculate_Action();
  void calTh_Action();
  void DataEntryV_TextChange();
  void DataEntryT_TextChange();
  void Simple_Action();
  void equality_Action();
  void empiricals_Action();
  void Event_Activate() override;

 private:
  void ClearResult();
  // One helper serves both units, told apart by the flag, which the parameter names celsius.
  void SelectUnit(bool celsius);
  void MethodChosen();
  void RefuseCalculation(const QString& message);
};

namespace Windows {
::LiquidVapourEq* LiquidVapourEq();
}
