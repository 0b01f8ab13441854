// The homogenization window "Bubble-Dew point": from a homogenization
// temperature or pressure and the phase into which the fluid homogenizes, the
// coexisting pressure or temperature and both phases' molar volume, density
// and fugacity, by the saturation correlations or by fugacity equality.
#pragma once

#include <cstdint>
#include <optional>

#include "app/BuiltWindow.h"

class BubbleDewPoint : public Gui::BuiltWindow {
 public:
  BubbleDewPoint();
  static const Gui::WindowDef& Definition();

  CO2_CONTROL(Gui::Rectangle, Rectangle1)
  CO2_CONTROL(Gui::Label, PhaseX1)
  CO2_CONTROL(Gui::Label, MolarV1)
  CO2_CONTROL(Gui::Label, Dens1)
  CO2_CONTROL(Gui::Label, Fuga1)
  CO2_CONTROL(Gui::Rectangle, Rectangle2)
  CO2_CONTROL(Gui::Label, MolarV2)
  CO2_CONTROL(Gui::Label, Dens2)
  CO2_CONTROL(Gui::Label, Fuga2)
  CO2_CONTROL(Gui::GroupBox, GroupBox6)
  CO2_CONTROL(Gui::RadioButton, RadioButtonTh)
  CO2_CONTROL(Gui::RadioButton, RadioButtonPh)
  CO2_CONTROL(Gui::TextField, dataEntry)
  CO2_CONTROL(Gui::Label, unit1)
  CO2_CONTROL(Gui::PushButton, Clear)
  CO2_CONTROL(Gui::PushButton, calculate)
  CO2_CONTROL(Gui::Label, MolarVolume)
  CO2_CONTROL(Gui::Label, PhaseY1)
  CO2_CONTROL(Gui::Label, Parameter2)
  CO2_CONTROL(Gui::Label, Answer)
  CO2_CONTROL(Gui::Label, Unit2)
  CO2_CONTROL(Gui::Label, Fugacity)
  CO2_CONTROL(Gui::Label, ResultText)
  CO2_CONTROL(Gui::GroupBox, GroupBox1)
  CO2_CONTROL(Gui::RadioButton, Kelvin)
  CO2_CONTROL(Gui::RadioButton, Celsius)
  CO2_CONTROL(Gui::GroupBox, GroupBox4)
  CO2_CONTROL(Gui::RadioButton, Vapour)
  CO2_CONTROL(Gui::RadioButton, Liquid)
  CO2_CONTROL(Gui::Label, Density)
  CO2_CONTROL(Gui::Label, StaticText5)
  CO2_CONTROL(Gui::Label, StaticText7)
  CO2_CONTROL(Gui::Label, StaticText9)
  CO2_CONTROL(Gui::Label, Text1)
  CO2_CONTROL(Gui::Label, Text12)
  CO2_CONTROL(Gui::Label, parameter1)
  CO2_CONTROL(Gui::Line, Line1)
  CO2_CONTROL(Gui::Label, warning)
  CO2_CONTROL(Gui::Line, Line2)
  CO2_CONTROL(Gui::Line, Line3)
  CO2_CONTROL(Gui::GroupBox, GroupBox7)
  CO2_CONTROL(Gui::RadioButton, Simple)
  CO2_CONTROL(Gui::RadioButton, equality)
  CO2_CONTROL(Gui::PushButton, empiricals)
  CO2_CONTROL(Gui::Canvas, CanvasVapour)
  CO2_CONTROL(Gui::Canvas, CanvasLiquid)

  void RadioButtonTh_Action();
  void RadioButtonPh_Action();
  void dataEntry_TextChange();
  void Clear_Action();
  void calculate_Action();
  void Kelvin_Action();
  void Celsius_Action();
  void Vapour_Action();
  void Liquid_Action();
  void Simple_Action();
  void equality_Action();
  void empiricals_Action();
  void Event_Activate() override;

  // Frame colours of the homogenization highlight.
  static constexpr std::uint32_t HighlightColor = 0xFF0000;
  static constexpr std::uint32_t PlainColor = 0xFFFFFF;

 private:
  enum class Mode { None, Vapour, Liquid };

  void ClearResult();               // what an edit of the entry empties, frames white
  void ClearColumns();
  void WhiteFrames();
  void ModeChosen(Gui::RadioButton* own, Gui::Canvas* ownPicture, Gui::Canvas* otherPicture);
  void UnitChosen(bool celsius);

  std::optional<double> EnteredCondition() const;  // K or MPa; nothing when missing
  QString TemperatureText(double kelvin) const;     // in the selected unit
  void ShowNoSolution(const QString& note);
  void ShowPhases(double liquidVolume, double liquidFugacity, double vapourVolume,
                  double vapourFugacity);
  void ShowCriticalPoint(double T, double p);
  void Highlight(Mode mode);
  void SimpleMethod(Mode mode);
  void EqualityMethod(Mode mode);
};

namespace Windows {
::BubbleDewPoint* BubbleDewPoint();
}
