/*
 * Computes the pressure for an entered molar volume and temperature, and writes the entries and
 * the result into shared globals that other windows read. Text changes store Globals::MolarVol and
 * Globals::TempKelvin at once. Isochore reads the molar volume, and the zero-function windows read
 * the temperature, the molar volume and Globals::PresMPa. Each entry change or unit switch clears
 * the shown pressure, so it never shows a result computed from other entries. A temperature below
 * kSaturationHintBelow also shows the saturation limits at that temperature. calculate_Action
 * reads both entries again before computing, and Clear returns the window to empty entries in
 * kelvin.
 */
#include "windows/state/PressuresWindow.h"

#include <cmath>

#include "app/Entries.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "resources/Pictures.h"
#include "windows/state/Isochore.h"

namespace {

// Below this temperature the window shows the saturation limits (its own
// threshold, a little under the critical temperature 304.1282 K).
constexpr double kSaturationHintBelow = 304.128;
// Smallest molar volume (cm3/mol) and temperature (K) that "calculate" computes.
constexpr double kSmallestMolarVolume = 15;
// Also passed to ReadTemperatureEntry as the first of its three limits.
constexpr double kLowestTemperature = 210;

// Built once, when the static is initialised.
const QString kWarning = Gui::PutNumberWarning("temperature and molar volume");

}  // namespace

// The controls are built from the one static layout that Definition returns.
PressuresWindow::PressuresWindow() : BuiltWindow(Definition()) {}

::PressuresWindow* Windows::PressuresWindow() {
  return Gui::SharedWindowInstance<::PressuresWindow>();
}

const Gui::WindowDef& PressuresWindow::Definition() {
  using Gui::Kind;
  using Gui::On;
  // Built on the first call only. The last entry, Canvas2, has no handler and is given a picture
  // instead.
  static const Gui::WindowDef def{
      Layout::WindowList({"Pressures CO2", 470, 350, 470, 350, 470, 350}),
      {
          {Kind::Label, {{"Name", "PressureText"}, {"Left", 40}, {"Top", 300}, {"Width", 80}, {"Height", 25},
                         {"TabIndex", 0}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Pressure"}}},
          {Kind::Label, {{"Name", "Result"}, {"Left", 110}, {"Top", 300}, {"Width", 120}, {"Height", 25},
                         {"TabIndex", 1}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", ""}}},
          {Kind::Label, {{"Name", "StaticText1"}, {"Left", 230}, {"Top", 300}, {"Width", 45}, {"Height", 25},
                         {"TabIndex", 2}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "MPa"}}},
          {Kind::Label, {{"Name", "MolarVolume"}, {"Left", 20}, {"Top", 78}, {"Width", 130}, {"Height", 25},
                         {"TabIndex", 3}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Molar Volume"}}},
          {Kind::Label, {{"Name", "Temperature"}, {"Left", 20}, {"Top", 140}, {"Width", 130}, {"Height", 25},
                         {"TabIndex", 4}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Temperature"}}},
          {Kind::TextField, {{"Name", "dataEntry"}, {"Left", 155}, {"Top", 78}, {"Width", 120}, {"Height", 25},
                             {"TabIndex", 5}, {"FontName", "Arial"}, {"FontSize", 16},
                             {"TextColor", 0x000000}, {"BackgroundColor", 0xFFFFFF}, {"HasBorder", true},
                             {"Text", ""}},
           On(&PressuresWindow::dataEntry_TextChange)},
          {Kind::TextField, {{"Name", "dataEntry1"}, {"Left", 155}, {"Top", 140}, {"Width", 120}, {"Height", 25},
                             {"TabIndex", 6}, {"FontName", "Arial"}, {"FontSize", 16},
                             {"TextColor", 0x000000}, {"BackgroundColor", 0xFFFFFF}, {"HasBorder", true},
                             {"Text", ""}},
           On(&PressuresWindow::dataEntry1_TextChange)},
          {Kind::PushButton, {{"Name", "calculate"}, {"Left", 30}, {"Top", 244}, {"Width", 105}, {"Height", 30},
                              {"TabIndex", 7}, {"Caption", "calculate"}, {"Default", true}, {"Cancel", false},
                              {"FontName", "Arial"}, {"FontSize", 18}},
           On(&PressuresWindow::calculate_Action)},
          {Kind::Label, {{"Name", "StaticText2"}, {"Left", 285}, {"Top", 78}, {"Width", 75}, {"Height", 25},
                         {"TabIndex", 8}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "cm3/mol"}}},
          {Kind::Label, {{"Name", "StaticText4"}, {"Left", 285}, {"Top", 140}, {"Width", 70}, {"Height", 25},
                         {"TabIndex", 10}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Kelvin"}}},
          {Kind::GroupBox, {{"Name", "GroupBox1"}, {"Left", 365}, {"Top", 140}, {"Width", 85}, {"Height", 65},
                            {"TabIndex", 13}, {"Caption", "unit"}, {"FontName", "Arial"}, {"FontSize", 14},
                            {"Italic", true}}},
          {Kind::RadioButton, {{"Name", "Kelvin"}, {"Left", 373}, {"Top", 160}, {"Width", 75}, {"Height", 20},
                               {"InitialParent", "GroupBox1"}, {"TabIndex", 0}, {"Caption", " Kelvin"},
                               {"Value", true}, {"FontName", "Arial"}, {"FontSize", 12}},
           On(&PressuresWindow::Kelvin_Action)},
          {Kind::RadioButton, {{"Name", "Celsius"}, {"Left", 373}, {"Top", 180}, {"Width", 75}, {"Height", 20},
                               {"InitialParent", "GroupBox1"}, {"TabIndex", 1}, {"Caption", " ˚Celsius"},
                               {"Value", false}, {"FontName", "Arial"}, {"FontSize", 12}},
           On(&PressuresWindow::Celsius_Action)},
          {Kind::PushButton, {{"Name", "PushButton1"}, {"Left", 305}, {"Top", 300}, {"Width", 140}, {"Height", 25},
                              {"TabIndex", 14}, {"Caption", "Isochore calculation"}, {"Default", false},
                              {"Cancel", false}, {"FontName", "Arial"}, {"FontSize", 12}},
           On(&PressuresWindow::PushButton1_Action)},
          {Kind::PushButton, {{"Name", "Clear"}, {"Left", 399}, {"Top", 20}, {"Width", 50}, {"Height", 25},
                              {"TabIndex", 15}, {"Caption", "clear"}, {"Default", false}, {"Cancel", false},
                              {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true}},
           On(&PressuresWindow::Clear_Action)},
          {Kind::Label, {{"Name", "DefPres"}, {"Left", 20}, {"Top", 20}, {"Width", 158}, {"Height", 25},
                         {"TabIndex", 16}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Definition Pressure:"}}},
          {Kind::Label, {{"Name", "warning"}, {"Left", 160}, {"Top", 244}, {"Width", 270}, {"Height", 33},
                         {"TabIndex", 18}, {"FontName", "Arial"}, {"FontSize", 14},
                         {"TextColor", 0xFF0000}, {"Multiline", true}, {"Text", ""}}},
          {Kind::Line, {{"Name", "Line1"}, {"TabIndex", 15}, {"X1", 20.0}, {"Y1", 284.0}, {"X2", 450.0},
                        {"Y2", 284.0}, {"Thickness", 1.0}, {"LineColor", 0x000000}}},
          {Kind::Label, {{"Name", "Density"}, {"Left", 155}, {"Top", 107}, {"Width", 300}, {"Height", 20},
                         {"TabIndex", 20}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "corresponding density"}}},
          {Kind::Label, {{"Name", "temperaturelimit"}, {"Left", 40}, {"Top", 175}, {"Width", 310}, {"Height", 20},
                         {"TabIndex", 21}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0xFF2600}, {"Multiline", true}, {"Text", ""}}},
          {Kind::Label, {{"Name", "liquidlimit"}, {"Left", 40}, {"Top", 195}, {"Width", 310}, {"Height", 20},
                         {"TabIndex", 22}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0xFF2600}, {"Multiline", true}, {"Text", ""}}},
          {Kind::Label, {{"Name", "vapourlimit"}, {"Left", 40}, {"Top", 215}, {"Width", 310}, {"Height", 20},
                         {"TabIndex", 23}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0xFF2600}, {"Multiline", true}, {"Text", ""}}},
          {Kind::Canvas, {{"Name", "Canvas2"}, {"Left", 175}, {"Top", 20}, {"Width", 165}, {"Height", 49},
                          {"LockLeft", true}, {"LockTop", true}, {"TabIndex", 24}, {"AllowFocus", false}},
           nullptr, &Pictures::pressure1},
      }};
  // A reference to the function-local static, so it stays valid after the call.
  return def;
}

// An entry that is not a number stores 0, which counts as missing.
void PressuresWindow::StoreTemperatureEntry() {
  // The Celsius button's state tells ReadTemperatureEntry which unit the text is in; the value
  // stored is in kelvin.
  Globals::TempKelvin = Gui::ReadTemperatureEntry(dataEntry1()->text(), Celsius()->isChecked(),
                                                  {kLowestTemperature, Globals::TriplePointTemperature,
                                                   kSaturationHintBelow})
                            .value_or(0.0);
}

// Only the pressure and the warning are emptied; the saturation lines stay.
void PressuresWindow::ClearResult() {
  Result()->setText(QString());
  warning()->setText(QString());
}

// Stored on every keystroke, so other windows see the molar volume without calculate being
// pressed. The hint here is in kg/m3, while Isochore shows g/cm3.
void PressuresWindow::dataEntry_TextChange() {
  Globals::MolarVol = Gui::TextNumber(dataEntry()->text());
  Density()->setText(Gui::DensityHint(Globals::MolarVol, Gui::DensityUnit::KgPerM3));
  ClearResult();
}

void PressuresWindow::dataEntry1_TextChange() {
  StoreTemperatureEntry();
  // A temperature stored as 0, from a missing entry, is below the threshold too and takes this
  // branch.
  if (Globals::TempKelvin < kSaturationHintBelow) {
    // The two calls differ only in their first argument, 0 or 1. Their results go to the vapour
    // line and the liquid line.
    const double vapour = Globals::SaturationV(0, Globals::TempKelvin);
    const double liquid = Globals::SaturationV(1, Globals::TempKelvin);
    temperaturelimit()->setText(QStringLiteral("At temperatures below critical point:"));
    liquidlimit()->setText(Gui::LiquidLimitLine(liquid));
    vapourlimit()->setText(Gui::VapourLimitLine(vapour));
  } else {
    temperaturelimit()->setText(QString());
    liquidlimit()->setText(QString());
    vapourlimit()->setText(QString());
  }
  ClearResult();
}

// Both entries are read again here, because a unit switch relabels the field without storing the
// temperature again.
void PressuresWindow::calculate_Action() {
  StoreTemperatureEntry();
  Globals::MolarVol = Gui::TextNumber(dataEntry()->text());
  // Returns with PresMPa unchanged and the pressure label as it was.
  if (Globals::MolarVol <= 0 || Globals::TempKelvin <= 0) {
    warning()->setText(kWarning);
    return;
  }
  // Outside the limits no pressure is computed; a pressure that is no finite
  // number (a huge temperature overflows it) is stored but not shown.
  const bool inLimits = Globals::MolarVol >= kSmallestMolarVolume && Globals::TempKelvin >= kLowestTemperature;
  if (inLimits) Globals::PresMPa = Globals::Span_Pressure(Globals::TempKelvin, Globals::MolarVol);
  if (inLimits && std::isfinite(Globals::PresMPa)) {
    // Colour and size are set back, because the "no result" branch makes them red and 14.
    Gui::SetTextColor(Result(), Gui::Black);
    Gui::SetTextSize(Result(), 16);
    Result()->setText(Gui::NumberText(Globals::PresMPa));
  } else {
    Gui::SetTextColor(Result(), Gui::Red);
    Gui::SetTextSize(Result(), 14);
    Result()->setText(Gui::NoResultText());
  }
  // Clears any warning left by an earlier refused click.
  warning()->setText(QString());
}

// Only the unit word changes here; TempKelvin keeps the value it was stored with until the entry
// changes or calculate runs.
void PressuresWindow::Kelvin_Action() {
  StaticText4()->setText(Gui::TemperatureUnitWord(false));
  ClearResult();
}

void PressuresWindow::Celsius_Action() {
  StaticText4()->setText(Gui::TemperatureUnitWord(true));
  ClearResult();
}

// Shows the shared Isochore instance, which reads Globals::MolarVol when it is activated.
void PressuresWindow::PushButton1_Action() { Gui::ShowWindow(Windows::Isochore()); }

// The globals are not written here directly, only the controls.
void PressuresWindow::Clear_Action() {
  dataEntry()->setText(QString());
  dataEntry1()->setText(QString());
  Result()->setText(QString());
  // Celsius is deselected before Kelvin is checked, so the group ends with Kelvin as its only
  // selection.
  Gui::Deselect(Celsius());
  Kelvin()->setChecked(true);
  // Selecting Kelvin from here runs no handler, so the unit word is set too:
  // the emptied entry is read in kelvin from now on.
  StaticText4()->setText(Gui::TemperatureUnitWord(false));
  warning()->setText(QString());
  temperaturelimit()->setText(QString());
  liquidlimit()->setText(QString());
  vapourlimit()->setText(QString());
}

// Only the molar-volume unit label is passed to RefreshUnitLabels.
void PressuresWindow::Event_Activate() { Gui::RefreshUnitLabels({StaticText2()}); }
