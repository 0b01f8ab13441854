// Fugacity and fugacity coefficient of CO2 at a state completed from
// temperature and pressure or temperature and molar volume.
#pragma once

#include "windows/properties/PropertyWindow.h"

class FugacityWindow : public PropertyWindow {
 public:
  FugacityWindow();
  // The layout table (the control "Definition" has the name a window's table
  // function has elsewhere).
  static const Gui::WindowDef& WindowLayout();
  static const PropertyFrame& Frame();
  const PropertyFrame& FrameRecord() const override { return Frame(); }

  CO2_CONTROL(Gui::Label, Fugacity)
  CO2_CONTROL(Gui::Label, Coefficient)
  CO2_CONTROL(Gui::Label, FugacityResult)
  CO2_CONTROL(Gui::Label, CoefficientResult)
  CO2_CONTROL(Gui::Label, StaticText10)
  CO2_CONTROL(Gui::Canvas, Canvas1)

 protected:
  void ComputeResults() override;
};

namespace Windows {
::FugacityWindow* FugacityWindow();
}
