/*
 * Runs the "Procedures" window, which lets the user pick a calculation and open its window. A
 * static definition lays out thirteen radio buttons and a "next" button. A table pairs each button
 * with the number it puts in Globals::WindowChoice and the opener of its procedure window.
 * Clicking an energy button stores a number at once. Pressing "next" walks the table, stores the
 * checked row's choice where it has one, and then shows that row's window through its shared
 * instance. A window that reads WindowChoice when it is activated relies on that store coming
 * before the show.
 */
#include "app/Selection.h"

#include <cstdint>

#include "eos/Globals.h"

// procedure windows
#include "windows/state/TemperatureWindow.h"
#include "windows/state/VolumeWindow.h"
#include "windows/state/PressuresWindow.h"
#include "windows/properties/FugacityWindow.h"
#include "windows/properties/Thermo1.h"
#include "windows/properties/Thermo2.h"
#include "windows/properties/Thermo3.h"
#include "windows/phase/BubbleDewPoint.h"
#include "windows/phase/LiquidVapourEq.h"

namespace {

// Openers: each requests its procedure window (the open one, or a new one
// built from its lists) and shows it, which also brings it to the front.
void OpenVolumeWindow() {
  Gui::ShowWindow(Windows::VolumeWindow());
}

void OpenPressuresWindow() {
  Gui::ShowWindow(Windows::PressuresWindow());
}

void OpenTemperatureWindow() {
  Gui::ShowWindow(Windows::TemperatureWindow());
}

void OpenFugacityWindow() {
  Gui::ShowWindow(Windows::FugacityWindow());
}

// The energy-function window sets itself up for WindowChoice when it is
// activated, which showing it does.
void OpenThermo1() {
  // Thermo1 serves five rows of kProcedures; they differ only in the WindowChoice stored just
  // before this call.
  Gui::ShowWindow(Windows::Thermo1());
}

void OpenThermo2() {
  // Reached only from the HeatCapacityV row, with choice 6 stored first.
  Gui::ShowWindow(Windows::Thermo2());
}

void OpenThermo3() {
  // Reached only from the JouleThomson row, with choice 7 stored first.
  Gui::ShowWindow(Windows::Thermo3());
}

// Opened for the Homogenisation row, whose button has no click handler and whose row stores
// nothing, so WindowChoice keeps whatever it held before.
void OpenBubbleDewPoint() {
  Gui::ShowWindow(Windows::BubbleDewPoint());
}

void OpenLiquidVapourEq() {
  Gui::ShowWindow(Windows::LiquidVapourEq());
}

// Zero marks rows that open a window without touching WindowChoice; the energy rows use 1 to 7, so
// it never stands for one of them.
constexpr std::int64_t kNoChoice = 0;

// One row of the selection table; PushButton1_Action reads the rows from top to bottom.
struct Procedure {
  // Pointer to the const accessor of the row's radio button, called on the pressed window; for
  // example, (this->*button)() yields the Enthalpy button for the Enthalpy row.
  Gui::RadioButton* (Selection::*button)() const;
  std::int64_t choice;  // stored in WindowChoice before opening; kNoChoice: nothing
  // Plain function that requests and shows the row's window; several rows share one, such as
  // OpenThermo1 for choices 1 to 5.
  void (*open)();
};

// The order in which "next" tests the radio buttons.
const Procedure kProcedures[] = {
    {&Selection::MolarVolumes, kNoChoice, OpenVolumeWindow},
    {&Selection::Pressures, kNoChoice, OpenPressuresWindow},
    {&Selection::Temperatures, kNoChoice, OpenTemperatureWindow},
    {&Selection::Fugacities, kNoChoice, OpenFugacityWindow},
    {&Selection::Homogenisation, kNoChoice, OpenBubbleDewPoint},
    {&Selection::LiquidVapour, kNoChoice, OpenLiquidVapourEq},
    {&Selection::InternalEnergy, 1, OpenThermo1},
    {&Selection::Enthalpy, 2, OpenThermo1},
    {&Selection::Entropy, 3, OpenThermo1},
    {&Selection::HelmholtzEnergy, 4, OpenThermo1},
    {&Selection::GibbsEnergy, 5, OpenThermo1},
    {&Selection::HeatCapacityV, 6, OpenThermo2},
    {&Selection::JouleThomson, 7, OpenThermo3},
};

}  // namespace

// Every Selection is built from the one static definition that Definition() returns.
Selection::Selection() : BuiltWindow(Definition()) {}

::Selection* Windows::Selection() { return Gui::SharedWindowInstance<::Selection>(); }

// Every row is tested, whichever was selected; the buttons are exclusive, so
// at most one row acts.
void Selection::PushButton1_Action() {
  // When nothing is checked, as right after the window is built because every button starts with
  // Value false, no row passes and the press does nothing.
  for (const Procedure& row : kProcedures) {
    if (!(this->*row.button)()->isChecked()) continue;
    // Stored before open() so the opened window already sees it; for example, with Entropy
    // checked, 3 is stored and then Thermo1 is shown.
    if (row.choice != kNoChoice) Globals::WindowChoice = row.choice;
    row.open();
  }
}

// These click handlers store a number as soon as a button is picked; a later press on "next" then
// stores the table's value for the checked row.
void Selection::InternalEnergy_Action() { Globals::WindowChoice = 1; }
void Selection::Enthalpy_Action() { Globals::WindowChoice = 2; }
void Selection::Entropy_Action() { Globals::WindowChoice = 3; }
void Selection::HelmholtzEnergy_Action() { Globals::WindowChoice = 4; }
void Selection::GibbsEnergy_Action() { Globals::WindowChoice = 5; }
void Selection::HeatCapacityV_Action() { Globals::WindowChoice = 6; }
void Selection::JouleThomson_Action() { Globals::WindowChoice = 9; }

// Built on the first call and kept in a function-local static, so the returned reference stays
// valid for the whole run and every instance shares it.
const Gui::WindowDef& Selection::Definition() {
  using Gui::Kind;
  // Controls are listed in tab order, not screen order: Pressures sits above MolarVolumes on
  // screen. Only entries with Gui::On get a click handler; the six plain procedure buttons act
  // through "next" alone.
  static const Gui::WindowDef def{
      Layout::WindowList({"Procedures", 320, 530, 315, 530, 315, 530}),
      {
          {Kind::Label,
           {{"Name", "StaticText1"}, {"Left", 20}, {"Top", 20}, {"Width", 200}, {"Height", 22},
            {"Text", "Calculation procedure"}, {"FontName", "Arial"}, {"FontSize", 18},
            {"Multiline", false}, {"TextColor", 0x000000}, {"TabIndex", 0}}},
          {Kind::PushButton,
           {{"Name", "PushButton1"}, {"Left", 220}, {"Top", 485}, {"Width", 75}, {"Height", 30},
            {"Caption", "next"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Default", true}, {"Cancel", false}, {"TabIndex", 1}},
           Gui::On(&Selection::PushButton1_Action)},
          {Kind::RadioButton,
           {{"Name", "Enthalpy"}, {"Left", 40}, {"Top", 270}, {"Width", 240}, {"Height", 20},
            {"Caption", " Relative enthalpy (H)"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 2}},
           Gui::On(&Selection::Enthalpy_Action)},
          {Kind::RadioButton,
           {{"Name", "Entropy"}, {"Left", 40}, {"Top", 300}, {"Width", 240}, {"Height", 20},
            {"Caption", " Entropy (S)"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 3}},
           Gui::On(&Selection::Entropy_Action)},
          {Kind::RadioButton,
           {{"Name", "HelmholtzEnergy"}, {"Left", 40}, {"Top", 330}, {"Width", 240}, {"Height", 20},
            {"Caption", " Relative Helmholtz energy (A)"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 4}},
           Gui::On(&Selection::HelmholtzEnergy_Action)},
          {Kind::RadioButton,
           {{"Name", "GibbsEnergy"}, {"Left", 40}, {"Top", 360}, {"Width", 260}, {"Height", 20},
            {"Caption", " Relative Gibbs energy (G)"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 5}},
           Gui::On(&Selection::GibbsEnergy_Action)},
          {Kind::RadioButton,
           {{"Name", "MolarVolumes"}, {"Left", 40}, {"Top", 90}, {"Width", 240}, {"Height", 20},
            {"Caption", " Molar Volumes"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 6}}},
          {Kind::RadioButton,
           {{"Name", "Pressures"}, {"Left", 40}, {"Top", 60}, {"Width", 240}, {"Height", 20},
            {"Caption", " Pressures"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 7}}},
          {Kind::RadioButton,
           {{"Name", "Temperatures"}, {"Left", 40}, {"Top", 120}, {"Width", 240}, {"Height", 20},
            {"Caption", " Temperatures"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 8}}},
          {Kind::RadioButton,
           {{"Name", "Fugacities"}, {"Left", 40}, {"Top", 150}, {"Width", 240}, {"Height", 20},
            {"Caption", " Fugacities"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 9}}},
          {Kind::RadioButton,
           {{"Name", "Homogenisation"}, {"Left", 40}, {"Top", 180}, {"Width", 240}, {"Height", 20},
            {"Caption", " Homogenization (saturation)"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 10}}},
          {Kind::RadioButton,
           {{"Name", "InternalEnergy"}, {"Left", 40}, {"Top", 240}, {"Width", 240}, {"Height", 20},
            {"Caption", " Relative internal energy (U)"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 11}},
           Gui::On(&Selection::InternalEnergy_Action)},
          {Kind::RadioButton,
           {{"Name", "HeatCapacityV"}, {"Left", 40}, {"Top", 390}, {"Width", 260}, {"Height", 20},
            {"Caption", " Heat Capacity (constant volume)"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 12}},
           Gui::On(&Selection::HeatCapacityV_Action)},
          {Kind::RadioButton,
           {{"Name", "JouleThomson"}, {"Left", 40}, {"Top", 440}, {"Width", 260}, {"Height", 20},
            {"Caption", " Joule-Thomson Coefficient"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 13}},
           Gui::On(&Selection::JouleThomson_Action)},
          {Kind::RadioButton,
           {{"Name", "LiquidVapour"}, {"Left", 40}, {"Top", 210}, {"Width", 240}, {"Height", 20},
            {"Caption", " Liquid-Vapour Equilibrium"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Value", false}, {"TabIndex", 14}}},
          {Kind::Label,
           {{"Name", "Label1"}, {"Left", 64}, {"Top", 410}, {"Width", 231}, {"Height", 22},
            {"Text", "Heat Capacity (constant pressure)"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Multiline", false}, {"TextColor", 0x000000}, {"TabIndex", 15}}},
          {Kind::Label,
           {{"Name", "Label2"}, {"Left", 64}, {"Top", 460}, {"Width", 141}, {"Height", 22},
            {"Text", "Speed of Sound"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Multiline", false}, {"TextColor", 0x000000}, {"TabIndex", 16}}},
      }};
  return def;
}
