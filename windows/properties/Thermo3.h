// Speed of sound and Joule-Thomson coefficient of CO2 at a state completed
// from temperature and pressure or temperature and molar volume.
#pragma once

#include "windows/properties/PropertyWindow.h"

class Thermo3 : public PropertyWindow {
 public:
  Thermo3();
  static const Gui::WindowDef& WindowLayout();
  static const PropertyFrame& Frame();
  const PropertyFrame& FrameRecord() const override { return Frame(); }

  CO2_CONTROL(Gui::Label, Result)
  CO2_CONTROL(Gui::Label, Textfunc)
  CO2_CONTROL(Gui::Canvas, CanvasSound)
  CO2_CONTROL(Gui::Canvas, CanvasJoule)
  CO2_CONTROL(Gui::Label, StaticText11)
  CO2_CONTROL(Gui::Label, Definition1)
  CO2_CONTROL(Gui::Label, Result1)
  CO2_CONTROL(Gui::Label, Textfunc1)
  CO2_CONTROL(Gui::Label, Label01)

 protected:
  void ComputeResults() override;
};

namespace Windows {
::Thermo3* Thermo3();
}
