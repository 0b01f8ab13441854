// Isochoric and isobaric heat capacity of CO2 at a state completed from
// temperature and pressure or temperature and molar volume, per mole or per
// kilogram.
#pragma once

#include "windows/properties/PropertyWindow.h"

class Thermo2 : public PropertyWindow {
 public:
  Thermo2();
  static const Gui::WindowDef& WindowLayout();
  static const PropertyFrame& Frame();
  const PropertyFrame& FrameRecord() const override { return Frame(); }

  CO2_CONTROL(Gui::Label, Result)
  CO2_CONTROL(Gui::Label, StaticText11)
  CO2_CONTROL(Gui::Label, Textfunc)
  CO2_CONTROL(Gui::GroupBox, GroupBox3)
  CO2_CONTROL(Gui::RadioButton, Jmol)
  CO2_CONTROL(Gui::RadioButton, kJkg)
  CO2_CONTROL(Gui::Canvas, CanvasCv)
  CO2_CONTROL(Gui::Canvas, CanvasCp1)
  CO2_CONTROL(Gui::Canvas, CanvasCp2)
  CO2_CONTROL(Gui::Label, Result1)
  CO2_CONTROL(Gui::Label, Label01)
  CO2_CONTROL(Gui::Label, Textfunc1)

  void Jmol_Action();
  void kJkg_Action();

 protected:
  void ComputeResults() override;

 private:
  // Writes the unit word beside both results and rescales each shown number
  // by `convert`; a result that reads as no number or 0 is emptied.
  void ShowInUnit(const QString& unit, double (*convert)(double));
};

namespace Windows {
::Thermo2* Thermo2();
}
