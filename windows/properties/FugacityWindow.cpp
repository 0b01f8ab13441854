/*
 * Computes the fugacity of CO2 and its coefficient for a state that the PropertyWindow base has
 * completed. Its layout mixes rows of the base's shared frame table, adjusted through Frame(),
 * with its own result labels and a formula canvas. The base reads the entries and completes
 * TempKelvin, PresMPa and MolarVol in Globals. Once calculate's gate passes, the base calls
 * ComputeResults, which only reads that state and writes the two result labels.
 */
#include "windows/properties/FugacityWindow.h"

#include "eos/Globals.h"
#include "resources/Pictures.h"

FugacityWindow::FugacityWindow() : PropertyWindow(WindowLayout(), Frame()) {}

::FugacityWindow* Windows::FugacityWindow() {
  return Gui::SharedWindowInstance<::FugacityWindow>();
}

// The first two strings name this window's result labels, which the base constructor looks up as
// labels, and the third is the saturation panel's text below the triple point; each change
// overrides or adds properties of one shared row, found by name.
const PropertyFrame& FugacityWindow::Frame() {
  // Clear's Top of -101 is relative: FrameControl adds the group box offset to every Top of a row
  // counted from GroupBox1, so Clear lands 101 above the box. Clear, GroupBox2, Kelvin and Celsius
  // get no place from the shared table, so they must get Left and Top here or CheckFrameRecord
  // throws.
  static const PropertyFrame frame{"FugacityResult",
                                   "CoefficientResult",
                                   "sub-triple fluid conditions (ice)",
                                   210,
                                   false,
                                   125,
                                   {{"Definition", {{"Width", 243}, {"Text", "Definition Fugacity Coefficient:"}}},
                                    {"Clear", {{"Left", 390}, {"Top", -101}}},
                                    {"GroupBox2", {{"Left", 365}, {"Top", 70}}},
                                    {"Kelvin", {{"Left", 372}, {"Top", 92}, {"Height", 19}}},
                                    {"Celsius", {{"Left", 372}, {"Top", 111}}},
                                    {"ResultPV", {{"Left", 159}, {"Width", 121}}},
                                    {"Unit1", {{"Left", 289}, {"Width", 76}}}}};
  return frame;
}

// The fugacity at the completed state and its coefficient, divided by the
// same pressure the fugacity was computed at.
void FugacityWindow::ComputeResults() {
  const double fugacity = Globals::Span_Fugacity(Globals::TempKelvin, Globals::PresMPa, Globals::MolarVol);
  FugacityResult()->setText(ResultText(fugacity));
  // The coefficient is the fugacity over the very pressure it was computed at, and the gate before
  // ComputeResults keeps PresMPa above 0. Example: a fugacity of 4.5 MPa at 5 MPa gives 0.9.
  CoefficientResult()->setText(ResultText(fugacity / Globals::PresMPa));
}

// Focus order: clear, the second entry, its completion, the pair, the
// temperature, its unit, calculate.
const Gui::WindowDef& FugacityWindow::WindowLayout() {
  using Gui::Kind;
  using Gui::On;
  // Each shared row is taken with this window's changes, its group box offset and the given tab
  // index; a name missing from the frame table throws logic_error when this table is first built.
  const auto frame = [](const char* name, int tabIndex) { return FrameControl(Frame(), name, tabIndex); };
  static const Gui::WindowDef def{
      Layout::WindowList({"Fugacities CO2", 465, 660, 465, 660, 465, 660, 2}),
      {
          frame("Clear", 0),
          {Kind::Label, {{"Name", "Fugacity"}, {"Left", 30}, {"Top", 585}, {"Width", 180}, {"Height", 25},
                         {"TabIndex", 7}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Fugacity"}}},
          {Kind::Label, {{"Name", "Coefficient"}, {"Left", 30}, {"Top", 615}, {"Width", 180}, {"Height", 25},
                         {"TabIndex", 8}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Fugacity coefficient"}}},
          {Kind::Label, {{"Name", "FugacityResult"}, {"Left", 210}, {"Top", 585}, {"Width", 120}, {"Height", 25},
                         {"TabIndex", 9}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", ""}}},
          {Kind::Label, {{"Name", "CoefficientResult"}, {"Left", 210}, {"Top", 615}, {"Width", 120}, {"Height", 25},
                         {"TabIndex", 10}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", ""}}},
          {Kind::Label, {{"Name", "StaticText10"}, {"Left", 340}, {"Top", 585}, {"Width", 40}, {"Height", 25},
                         {"TabIndex", 11}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "MPa"}}},
          frame("Definition", 12),
          frame("Parameter", 13),
          frame("dataEntryPV", 1),
          frame("Parameter1", 14),
          frame("Unit1", 15),
          frame("PushButton1", 2),
          frame("Line1", 16),
          frame("GroupBox1", 3),
          frame("RadioButtonTP", 0),
          frame("RadioButtonTV", 1),
          frame("Unit0", 17),
          frame("ResultPV", 18),
          frame("Rectangle1", 19),
          frame("sat1", 0),
          frame("satliq", 1),
          frame("satvap", 2),
          frame("Temperature", 20),
          frame("dataEntryT", 4),
          frame("StaticText1", 21),
          frame("GroupBox2", 5),
          frame("Kelvin", 0),
          frame("Celsius", 1),
          frame("Density1", 22),
          frame("Density2", 23),
          frame("warning", 24),
          frame("calculate", 6),
          {Kind::Canvas, {{"Name", "Canvas1"}, {"Left", 40}, {"Top", 60}, {"Width", 309}, {"Height", 48},
                          {"LockLeft", true}, {"LockTop", true}, {"TabIndex", 25}, {"AllowFocus", false}},
           nullptr, &Pictures::fugacity1},
      }};
  return def;
}
