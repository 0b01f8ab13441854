#include "windows/properties/FugacityWindow.h"

#include "app/UiText.h"
#include "eos/Globals.h"
#include "resources/Pictures.h"

FugacityWindow::FugacityWindow() : PropertyWindow(WindowLayout(), Frame()) {}

::FugacityWindow* Windows::FugacityWindow() {
  return Gui::SharedWindowInstance<::FugacityWindow>();
}

const PropertyFrame& FugacityWindow::Frame() {
  static const PropertyFrame frame{"FugacityResult", "CoefficientResult",
                                   "sub-triple fluid conditions (ice)", 210};
  return frame;
}

// The fugacity at the completed state and its coefficient, divided by the
// same pressure the fugacity was computed at.
void FugacityWindow::ComputeResults() {
  const double fugacity = Globals::Span_Fugacity(Globals::TempKelvin, Globals::PresMPa, Globals::MolarVol);
  FugacityResult()->setText(Gui::NumberText(fugacity));
  CoefficientResult()->setText(Gui::NumberText(fugacity / Globals::PresMPa));
}

// Focus order: clear, the second entry, its completion, the pair, the
// temperature, its unit, calculate.
const Gui::WindowDef& FugacityWindow::WindowLayout() {
  using Gui::Kind;
  using Gui::on;
  static const Gui::WindowDef def{
      Layout::WindowList({"Fugacities CO2", 465, 660, 465, 660, 465, 660, 2}),
      {
          {Kind::PushButton, {{"Name", "Clear"}, {"Left", 390}, {"Top", 24}, {"Width", 50}, {"Height", 25},
                              {"TabIndex", 0}, {"Caption", "clear"}, {"Default", false}, {"Cancel", false},
                              {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true}},
           on(&PropertyWindow::Clear_Action)},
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
          {Kind::Label, {{"Name", "Definition"}, {"Left", 20}, {"Top", 20}, {"Width", 243}, {"Height", 25},
                         {"TabIndex", 12}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false},
                         {"Text", "Definition Fugacity Coefficient:"}}},
          {Kind::Label, {{"Name", "Parameter"}, {"Left", 20}, {"Top", 375}, {"Width", 130}, {"Height", 25},
                         {"TabIndex", 13}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "parameter"}}},
          {Kind::TextField, {{"Name", "dataEntryPV"}, {"Left", 160}, {"Top", 375}, {"Width", 120}, {"Height", 25},
                             {"TabIndex", 1}, {"FontName", "Arial"}, {"FontSize", 16},
                             {"TextColor", 0x000000}, {"BackgroundColor", 0xFFFFFF}, {"HasBorder", true},
                             {"Text", ""}},
           on(&PropertyWindow::dataEntryPV_TextChange)},
          {Kind::Label, {{"Name", "Parameter1"}, {"Left", 20}, {"Top", 475}, {"Width", 130}, {"Height", 25},
                         {"TabIndex", 14}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "parameter"}}},
          {Kind::Label, {{"Name", "Unit1"}, {"Left", 289}, {"Top", 475}, {"Width", 76}, {"Height", 25},
                         {"TabIndex", 15}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "unit"}}},
          {Kind::PushButton, {{"Name", "PushButton1"}, {"Left", 135}, {"Top", 430}, {"Width", 171}, {"Height", 25},
                              {"TabIndex", 2}, {"Caption", "calculation"}, {"Default", false}, {"Cancel", false},
                              {"FontName", "Arial"}, {"FontSize", 14}},
           on(&PropertyWindow::PushButton1_Action)},
          {Kind::Line, {{"Name", "Line1"}, {"TabIndex", 16}, {"X1", 20.0}, {"Y1", 575.0}, {"X2", 440.0},
                        {"Y2", 575.0}, {"Thickness", 1.0}, {"LineColor", 0x000000}}},
          {Kind::GroupBox, {{"Name", "GroupBox1"}, {"Left", 20}, {"Top", 125}, {"Width", 292}, {"Height", 95},
                            {"TabIndex", 3}, {"Caption", "Select Parameters"}, {"FontName", "Arial"},
                            {"FontSize", 16}, {"Italic", true}}},
          {Kind::RadioButton, {{"Name", "RadioButtonTP"}, {"Left", 40}, {"Top", 154}, {"Width", 250}, {"Height", 25},
                               {"InitialParent", "GroupBox1"}, {"TabIndex", 0},
                               {"Caption", " Temperature and Pressure"}, {"Value", false},
                               {"FontName", "Arial"}, {"FontSize", 14}},
           on(&PropertyWindow::RadioButtonTP_Action)},
          {Kind::RadioButton, {{"Name", "RadioButtonTV"}, {"Left", 40}, {"Top", 184}, {"Width", 250}, {"Height", 25},
                               {"InitialParent", "GroupBox1"}, {"TabIndex", 1},
                               {"Caption", " Temperature and Molar Volume"}, {"Value", false},
                               {"FontName", "Arial"}, {"FontSize", 14}},
           on(&PropertyWindow::RadioButtonTV_Action)},
          {Kind::Label, {{"Name", "Unit0"}, {"Left", 290}, {"Top", 375}, {"Width", 75}, {"Height", 25},
                         {"TabIndex", 17}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "unit"}}},
          {Kind::Label, {{"Name", "ResultPV"}, {"Left", 159}, {"Top", 475}, {"Width", 121}, {"Height", 25},
                         {"TabIndex", 18}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", ""}}},
          {Kind::Rectangle, {{"Name", "Rectangle1"}, {"Left", 20}, {"Top", 275}, {"Width", 330}, {"Height", 85},
                             {"TabIndex", 19}, {"BorderThickness", 1.0}, {"TopLeftColor", 0x000000},
                             {"BottomRightColor", 0x000000}, {"FillColor", 0xFFFFFF}}},
          {Kind::Label, {{"Name", "sat1"}, {"Left", 30}, {"Top", 280}, {"Width", 312}, {"Height", 40},
                         {"InitialParent", "Rectangle1"}, {"TabIndex", 0}, {"FontName", "Arial"},
                         {"FontSize", 12}, {"TextColor", 0x000000}, {"Multiline", true},
                         {"Text", "Saturation properties below critical point (304.1282 K)\rLimits to molar volumes:"}}},
          {Kind::Label, {{"Name", "satliq"}, {"Left", 40}, {"Top", 315}, {"Width", 266}, {"Height", 20},
                         {"InitialParent", "Rectangle1"}, {"TabIndex", 1}, {"FontName", "Arial"},
                         {"FontSize", 12}, {"TextColor", 0xFF0000}, {"Multiline", false}, {"Text", "liquid"}}},
          {Kind::Label, {{"Name", "satvap"}, {"Left", 40}, {"Top", 335}, {"Width", 266}, {"Height", 20},
                         {"InitialParent", "Rectangle1"}, {"TabIndex", 2}, {"FontName", "Arial"},
                         {"FontSize", 12}, {"TextColor", 0xFF0000}, {"Multiline", false}, {"Text", "vapour"}}},
          {Kind::Label, {{"Name", "Temperature"}, {"Left", 20}, {"Top", 235}, {"Width", 119}, {"Height", 25},
                         {"TabIndex", 20}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Temperature"}}},
          {Kind::TextField, {{"Name", "dataEntryT"}, {"Left", 145}, {"Top", 235}, {"Width", 120}, {"Height", 25},
                             {"TabIndex", 4}, {"FontName", "Arial"}, {"FontSize", 16},
                             {"TextColor", 0x000000}, {"BackgroundColor", 0xFFFFFF}, {"HasBorder", true},
                             {"Text", ""}},
           on(&PropertyWindow::dataEntryT_TextChange)},
          {Kind::Label, {{"Name", "StaticText1"}, {"Left", 275}, {"Top", 235}, {"Width", 80}, {"Height", 25},
                         {"TabIndex", 21}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Kelvin"}}},
          {Kind::GroupBox, {{"Name", "GroupBox2"}, {"Left", 365}, {"Top", 195}, {"Width", 80}, {"Height", 65},
                            {"TabIndex", 5}, {"Caption", "unit"}, {"FontName", "Arial"}, {"FontSize", 14},
                            {"Italic", true}}},
          {Kind::RadioButton, {{"Name", "Kelvin"}, {"Left", 372}, {"Top", 217}, {"Width", 70}, {"Height", 19},
                               {"InitialParent", "GroupBox2"}, {"TabIndex", 0}, {"Caption", " Kelvin"},
                               {"Value", true}, {"FontName", "Arial"}, {"FontSize", 12}},
           on(&PropertyWindow::Kelvin_Action)},
          {Kind::RadioButton, {{"Name", "Celsius"}, {"Left", 372}, {"Top", 236}, {"Width", 72}, {"Height", 20},
                               {"InitialParent", "GroupBox2"}, {"TabIndex", 1}, {"Caption", " ˚Celsius"},
                               {"Value", false}, {"FontName", "Arial"}, {"FontSize", 12}},
           on(&PropertyWindow::Celsius_Action)},
          {Kind::Label, {{"Name", "Density1"}, {"Left", 160}, {"Top", 400}, {"Width", 280}, {"Height", 20},
                         {"TabIndex", 22}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "corresponding density"}}},
          {Kind::Label, {{"Name", "Density2"}, {"Left", 160}, {"Top", 500}, {"Width", 280}, {"Height", 20},
                         {"TabIndex", 23}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "corresponding density"}}},
          {Kind::Label, {{"Name", "warning"}, {"Left", 160}, {"Top", 535}, {"Width", 270}, {"Height", 30},
                         {"TabIndex", 24}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0xFF0000}, {"Multiline", true}, {"Text", ""}}},
          {Kind::PushButton, {{"Name", "calculate"}, {"Left", 30}, {"Top", 535}, {"Width", 105}, {"Height", 30},
                              {"TabIndex", 6}, {"Caption", "calculate"}, {"Default", true}, {"Cancel", false},
                              {"FontName", "Arial"}, {"FontSize", 18}},
           on(&PropertyWindow::calculate_Action)},
          {Kind::Canvas, {{"Name", "Canvas1"}, {"Left", 40}, {"Top", 60}, {"Width", 309}, {"Height", 48},
                          {"LockLeft", true}, {"LockTop", true}, {"TabIndex", 25}, {"AllowFocus", false}},
           nullptr, &Pictures::fugacity1},
      }};
  return def;
}
