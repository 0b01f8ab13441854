// The frame that the thermodynamic-property windows share: the parameter pair
// (temperature with pressure or with molar volume), the temperature entry with
// its unit buttons and the saturation-limits panel, the second entry with its
// density hint, the state completion into TempKelvin, PresMPa and MolarVol,
// the gate of "calculate" and "clear".
//
// The frame's 27 controls stand once, in the frame table of PropertyWindow.cpp
// (kind, list and handler of each). A window built on the frame derives from
// PropertyWindow and lists its controls in its own creation order: the frame's
// by name and tab index (FrameControl), its own in full. What differs between
// the windows is the window's PropertyFrame record, returned by FrameRecord().
// What a window adds is its own computation, ComputeResults, which
// "calculate" runs once the gate lets the completed state through.
#pragma once

#include <optional>
#include <vector>

#include "app/BuiltWindow.h"

// One difference of a window from the frame table: entries that replace the
// entries of the same name in the list of frame control `name` (or are added
// to it). Tops and the line's Y1 and Y2 count, as in the frame table, from the
// top of GroupBox1 (Definition's from the window's top).
struct FrameChange {
  const char* name;
  Layout::PropertyList props;
};

// What differs between the windows on the frame.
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
  // Every activation of the window empties both results.
  bool activationEmptiesResults;
  // Top of GroupBox1 in the window: the frame's block stands below it.
  int groupBoxTop;
  // The window's places and sizes of the frame's controls where they are not
  // the frame table's: Clear, GroupBox2, Kelvin and Celsius, which every
  // window places, its heading Definition, and the few others of the window.
  std::vector<FrameChange> changes;
};

class PropertyWindow : public Gui::BuiltWindow {
 public:
  // `frame` is the window's record: it is checked whole (CheckFrameRecord),
  // and its two result labels, as the window is built.
  PropertyWindow(const Gui::WindowDef& def, const PropertyFrame& frame);

  // One row of the frame table: the control's kind, its list (Name first;
  // Top, Y1 and Y2 below the top of GroupBox1 unless it is placed from the
  // window's top) and its handler.
  struct FrameRow {
    Gui::Kind kind;
    Layout::PropertyList props;
    Gui::Handler handler;
    bool belowGroupBox;
  };
  // The frame table, in the order the frame's controls are described.
  static const std::vector<FrameRow>& FrameTable();
  // The entry of a window's table for frame control `name`: the frame
  // table's row with the window's changes, moved to the window's GroupBox1
  // top, with the tab index the window gives it. Throws std::logic_error for
  // a name the frame table does not have.
  static Gui::ControlDef FrameControl(const PropertyFrame& frame, const char* name, int tabIndex);
  // Throws std::logic_error for a change in `frame` that names no control of
  // the frame table (it would be dropped without a word), and for a frame
  // control that neither the table nor the changes give a place: Left and
  // Top, or a line's X1, Y1, X2 and Y2 (it would stand at 0,0).
  static void CheckFrameRecord(const PropertyFrame& frame);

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

  // The window's record (the static PropertyFrame of its class).
  virtual const PropertyFrame& FrameRecord() const = 0;

  // The window's two result labels (PropertyFrame::firstResult, secondResult).
  Gui::Label* FirstResult() const { return Control<Gui::Label>(FrameRecord().firstResult); }
  Gui::Label* SecondResult() const { return Control<Gui::Label>(FrameRecord().secondResult); }

  // Handlers of the frame's controls, wired by the frame table.
  void RadioButtonTP_Action();
  void RadioButtonTV_Action();
  void Kelvin_Action();
  void Celsius_Action();
  void Clear_Action();
  void dataEntryT_TextChange();
  void dataEntryPV_TextChange();
  void PushButton1_Action();  // the state completion
  // "calculate": refuses unless TempKelvin, PresMPa, MolarVol and the number
  // in ResultPV are all positive; otherwise completes the state again from
  // the window's entries, runs ComputeResults and then empties warning.
  void calculate_Action();
  // Empties both results when the record says so.
  void Event_Activate() override;

 protected:
  // The window's own computation on the completed state in TempKelvin,
  // PresMPa and MolarVol (all positive when it runs): writes its results.
  virtual void ComputeResults() = 0;

  // The text of a result: its number, or "no result" where it is not finite;
  // a quantity that diverges at the critical point shows "NaN" there (at
  // exactly CriticalTemperature and CriticalMolarVolume).
  static QString ResultText(double value, bool divergesAtCriticalPoint = false);

 private:
  // The frame table's row of the control `name`, or nullptr.
  static const FrameRow* FindFrameRow(const char* name);
  void EmptyResults();         // ResultPV, warning and both results
  void NeutralPanel();         // satliq "liquid", satvap "vapour"
  void ShowSaturationLimits(double kelvin);
  void PairHints();            // the density hints as a temperature edit leaves them
  void UnitChosen(bool celsius);
  std::optional<double> EnteredTemperature() const;
  bool CompleteState();
  bool StateShown() const;
};
