// The frame that the thermodynamic-property windows share: the parameter pair
// (temperature with pressure or with molar volume), the temperature entry with
// its unit buttons and the saturation-limits panel, the second entry with its
// density hint, the state completion into TempKelvin, PresMPa and MolarVol,
// the gate of "calculate" and "clear".
//
// A window built on the frame derives from PropertyWindow, keeps all of its
// controls (the frame's and its own) in its own layout table in its own
// creation order, wires the frame's controls to the frame's handlers below
// and hands the frame its PropertyFrame data. What it adds is its own
// computation, ComputeResults, which "calculate" runs once the gate lets the
// completed state through.
#pragma once

#include "app/BuiltWindow.h"

// What differs between the windows on the frame. Positions are not here: they
// stand in each window's own layout table.
struct PropertyFrame {
  // Names of the two labels that hold the window's results; edits, the pair
  // and unit buttons, "clear" and a refused "calculate" empty them.
  const char* firstResult;
  const char* secondResult;
  // The panel's line for a temperature above 0 and below the triple point.
  const char* subTripleText;
  // Lowest temperature (K) at which the completion computes a pressure from
  // temperature and molar volume.
  double lowestPressureTemperature;
  // A refused "calculate" empties the first result only and leaves the second
  // as it stands.
  bool refusalKeepsSecondResult = false;
};

class PropertyWindow : public Gui::BuiltWindow {
 public:
  PropertyWindow(const Gui::WindowDef& def, const PropertyFrame& frame);

  // Smallest molar volume (cm3/mol) at which the completion computes a pressure.
  static constexpr double kSmallestMolarVolume = 15;
  // The molar-volume search starts this far (cm3/mol) inside the saturated
  // liquid or vapour volume below the critical temperature.
  static constexpr double kSearchStartOffset = 0.2;

  // The frame's controls; every window on the frame has all of them.
  CO2_CONTROL(Gui::Label, Definition)
  CO2_CONTROL(Gui::PushButton, Clear)
  CO2_CONTROL(Gui::GroupBox, GroupBox1)
  CO2_CONTROL(Gui::RadioButton, RadioButtonTP)
  CO2_CONTROL(Gui::RadioButton, RadioButtonTV)
  CO2_CONTROL(Gui::Label, Temperature)
  CO2_CONTROL(Gui::TextField, dataEntryT)
  CO2_CONTROL(Gui::Label, StaticText1)
  CO2_CONTROL(Gui::GroupBox, GroupBox2)
  CO2_CONTROL(Gui::RadioButton, Kelvin)
  CO2_CONTROL(Gui::RadioButton, Celsius)
  CO2_CONTROL(Gui::Rectangle, Rectangle1)
  CO2_CONTROL(Gui::Label, sat1)
  CO2_CONTROL(Gui::Label, satliq)
  CO2_CONTROL(Gui::Label, satvap)
  CO2_CONTROL(Gui::Label, Parameter)
  CO2_CONTROL(Gui::TextField, dataEntryPV)
  CO2_CONTROL(Gui::Label, Unit0)
  CO2_CONTROL(Gui::Label, Density1)
  CO2_CONTROL(Gui::PushButton, PushButton1)
  CO2_CONTROL(Gui::Label, Parameter1)
  CO2_CONTROL(Gui::Label, ResultPV)
  CO2_CONTROL(Gui::Label, Unit1)
  CO2_CONTROL(Gui::Label, Density2)
  CO2_CONTROL(Gui::PushButton, calculate)
  CO2_CONTROL(Gui::Label, warning)
  CO2_CONTROL(Gui::Line, Line1)

  // The window's two result labels (PropertyFrame::firstResult, secondResult).
  Gui::Label* FirstResult() const { return control<Gui::Label>(frame_.firstResult); }
  Gui::Label* SecondResult() const { return control<Gui::Label>(frame_.secondResult); }
  const PropertyFrame& frame() const { return frame_; }

  // Handlers of the frame's controls; each window's table wires them with
  // Gui::on(&PropertyWindow::...).
  void RadioButtonTP_Action();
  void RadioButtonTV_Action();
  void Kelvin_Action();
  void Celsius_Action();
  void Clear_Action();
  void dataEntryT_TextChange();
  void dataEntryPV_TextChange();
  void PushButton1_Action();  // the state completion
  // "calculate": refuses unless TempKelvin, PresMPa, MolarVol and the number
  // in ResultPV are all positive; otherwise runs ComputeResults and then
  // empties warning.
  void calculate_Action();

 protected:
  // The window's own computation on the completed state in TempKelvin,
  // PresMPa and MolarVol (all positive when it runs): writes its results.
  virtual void ComputeResults() = 0;

 private:
  void EmptyResults();         // ResultPV, warning and both results
  void NeutralPanel();         // satliq "liquid", satvap "vapour"
  void ShowSaturationLimits(double kelvin);
  void PairHints();            // the density hints as a temperature edit leaves them
  void UnitChosen(bool celsius);

  PropertyFrame frame_;
};
