/*
 * Finds the CO2 molar volume and density for a typed pressure and temperature by calling
 * Globals::Span_Volume from a start volume. The start comes either from Globals::VolumeSearchStart
 * (automatic) or from dataEntryV (manual). The pressure and temperature handlers push their values
 * into the shared Globals PresMPa and TempKelvin as the user types, with the temperature converted
 * to kelvin from the selected unit. Every change to an input, unit or approach empties both
 * results, so a shown volume and density always come from the last calculate. An unreadable
 * temperature becomes 0, which calculate rejects with a warning.
 */
#include "windows/state/VolumeWindow.h"

#include "app/Entries.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "resources/Pictures.h"
#include "windows/state/MathAnal.h"

// Construction uses the one static description returned by Definition().
VolumeWindow::VolumeWindow() : BuiltWindow(Definition()) {}

::VolumeWindow* Windows::VolumeWindow() {
  // Callers reach the window through this accessor rather than constructing it themselves.
  return Gui::SharedWindowInstance<::VolumeWindow>();
}

const Gui::WindowDef& VolumeWindow::Definition() {
  using Gui::Kind;
  using Gui::On;
  // Each entry names a control, its properties and, where given, the handler bound with On. Kelvin
  // starts selected, while both approach buttons start unselected, so calculate has no start until
  // one is chosen.
  static const Gui::WindowDef def{
      Layout::WindowList({"Molar Volume CO2", 460, 545, 64, 64, 32000, 32000}),
      {
          {Kind::Label,
           {{"Name", "DefVol"}, {"Left", 20}, {"Top", 20}, {"Width", 200}, {"Height", 25},
            {"Text", "Definition Molar Volume:"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 0}}},
          {Kind::Label,
           {{"Name", "StaticText10"}, {"Left", 20}, {"Top", 50}, {"Width", 278}, {"Height", 17},
            {"Text", "numerically extracted from pressure definition"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"TextColor", 0x000000}, {"Multiline", true}, {"TabIndex", 1}}},
          {Kind::Label,
           {{"Name", "PressureText"}, {"Left", 20}, {"Top", 90}, {"Width", 130}, {"Height", 25},
            {"Text", "Pressure"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 3}}},
          {Kind::TextField,
           {{"Name", "dataEntryP"}, {"Left", 155}, {"Top", 90}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"HasBorder", true}, {"BackgroundColor", 0xFFFFFF}, {"TabIndex", 4}},
           On(&VolumeWindow::dataEntryP_TextChange)},
          {Kind::Label,
           {{"Name", "StaticText7"}, {"Left", 285}, {"Top", 90}, {"Width", 80}, {"Height", 25},
            {"Text", "MPa"}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 5}}},
          {Kind::Label,
           {{"Name", "Temperature"}, {"Left", 20}, {"Top", 130}, {"Width", 130}, {"Height", 25},
            {"Text", "Temperature"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 6}}},
          {Kind::TextField,
           {{"Name", "dataEntryT"}, {"Left", 155}, {"Top", 130}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"HasBorder", true}, {"BackgroundColor", 0xFFFFFF}, {"TabIndex", 7}},
           On(&VolumeWindow::dataEntryT_TextChange)},
          {Kind::Label,
           {{"Name", "StaticText8"}, {"Left", 285}, {"Top", 130}, {"Width", 80}, {"Height", 25},
            {"Text", "Kelvin"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 8}}},
          {Kind::PushButton,
           {{"Name", "Clear"}, {"Left", 390}, {"Top", 90}, {"Width", 50}, {"Height", 25},
            {"Caption", "clear"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true},
            {"Default", false}, {"Cancel", false}, {"TabIndex", 9}},
           On(&VolumeWindow::Clear_Action)},
          {Kind::GroupBox,
           {{"Name", "GroupBox1"}, {"Left", 360}, {"Top", 130}, {"Width", 80}, {"Height", 65},
            {"Caption", "unit"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true},
            {"TabIndex", 10}}},
          {Kind::RadioButton,
           {{"Name", "Kelvin"}, {"InitialParent", "GroupBox1"}, {"Left", 367}, {"Top", 150},
            {"Width", 70}, {"Height", 20}, {"Caption", " Kelvin"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", true}, {"TabIndex", 0}},
           On(&VolumeWindow::Kelvin_Action)},
          {Kind::RadioButton,
           {{"Name", "Celsius"}, {"InitialParent", "GroupBox1"}, {"Left", 367}, {"Top", 170},
            {"Width", 72}, {"Height", 20}, {"Caption", " ˚Celsius"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", false}, {"TabIndex", 1}},
           On(&VolumeWindow::Celsius_Action)},
          {Kind::GroupBox,
           {{"Name", "GroupBox2"}, {"Left", 40}, {"Top", 200}, {"Width", 380}, {"Height", 190},
            {"Caption", "Select a first approach"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"Italic", true}, {"TabIndex", 11}}},
          {Kind::Label,
           {{"Name", "StaticText9"}, {"InitialParent", "GroupBox2"}, {"Left", 60}, {"Top", 225},
            {"Width", 340}, {"Height", 40},
            {"Text",
             "The complexity of the equation of state can result in a variety of solutions "
             "for the molar volume"},
            {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0x000000}, {"Multiline", true},
            {"TabIndex", 0}}},
          {Kind::RadioButton,
           {{"Name", "Choice0"}, {"InitialParent", "GroupBox2"}, {"Left", 60}, {"Top", 270},
            {"Width", 99}, {"Height", 20}, {"Caption", " automatic"}, {"FontName", "Arial"},
            {"FontSize", 14}, {"Italic", true}, {"Value", false}, {"TabIndex", 1}},
           On(&VolumeWindow::Choice0_Action)},
          {Kind::RadioButton,
           {{"Name", "Choice1"}, {"InitialParent", "GroupBox2"}, {"Left", 60}, {"Top", 295},
            {"Width", 92}, {"Height", 20}, {"Caption", " manual"}, {"FontName", "Arial"},
            {"FontSize", 14}, {"Value", false}, {"TabIndex", 3}},
           On(&VolumeWindow::Choice1_Action)},
          {Kind::Label,
           {{"Name", "MolarVolume1"}, {"InitialParent", "GroupBox2"}, {"Left", 100}, {"Top", 320},
            {"Width", 100}, {"Height", 25}, {"Text", "Molar Volume"}, {"FontName", "Arial"},
            {"FontSize", 14}, {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 5}}},
          {Kind::TextField,
           {{"Name", "dataEntryV"}, {"InitialParent", "GroupBox2"}, {"Left", 210}, {"Top", 320},
            {"Width", 100}, {"Height", 25}, {"Text", ""}, {"FontName", "Arial"},
            {"FontSize", 14}, {"TextColor", 0x000000}, {"HasBorder", true},
            {"BackgroundColor", 0xFFFFFF}, {"TabIndex", 6}},
           On(&VolumeWindow::dataEntryV_TextChange)},
          {Kind::Label,
           {{"Name", "StaticText3"}, {"InitialParent", "GroupBox2"}, {"Left", 320}, {"Top", 320},
            {"Width", 75}, {"Height", 25}, {"Text", "cm3/mol"}, {"FontName", "Arial"},
            {"FontSize", 14}, {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 7}}},
          {Kind::PushButton,
           {{"Name", "Analysis"}, {"InitialParent", "GroupBox2"}, {"Left", 265}, {"Top", 355},
            {"Width", 140}, {"Height", 20}, {"Caption", "Mathematical Analysis"},
            {"FontName", "Arial"}, {"FontSize", 12}, {"Italic", true}, {"Default", false},
            {"Cancel", false}, {"TabIndex", 9}},
           On(&VolumeWindow::Analysis_Action)},
          {Kind::PushButton,
           {{"Name", "calculate"}, {"Left", 30}, {"Top", 410}, {"Width", 100}, {"Height", 30},
            {"Caption", "calculate"}, {"FontName", "Arial"}, {"FontSize", 18}, {"Default", true},
            {"Cancel", false}, {"TabIndex", 12}},
           On(&VolumeWindow::calculate_Action)},
          {Kind::Label,
           {{"Name", "warning"}, {"Left", 160}, {"Top", 405}, {"Width", 270}, {"Height", 40},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0xFF0000},
            {"Multiline", true}, {"TabIndex", 13}}},
          {Kind::Line,
           {{"Name", "Line1"}, {"X1", 20.0}, {"Y1", 455.0}, {"X2", 440.0}, {"Y2", 455.0},
            {"LineColor", 0x000000}, {"Thickness", 1.0}, {"TabIndex", 13}}},
          {Kind::Label,
           {{"Name", "Result"}, {"Left", 220}, {"Top", 470}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 15}}},
          {Kind::Label,
           {{"Name", "StaticText1"}, {"Left", 350}, {"Top", 470}, {"Width", 75}, {"Height", 25},
            {"Text", "cm3/mol"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 16}}},
          {Kind::Label,
           {{"Name", "MolarVolume"}, {"Left", 50}, {"Top", 470}, {"Width", 160}, {"Height", 25},
            {"Text", "Molar Volume"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 18}}},
          {Kind::Label,
           {{"Name", "Density"}, {"Left", 50}, {"Top", 500}, {"Width", 160}, {"Height", 25},
            {"Text", "Density"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 19}}},
          {Kind::Label,
           {{"Name", "DensityResult"}, {"Left", 220}, {"Top", 500}, {"Width", 120},
            {"Height", 25}, {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 20}}},
          {Kind::Label,
           {{"Name", "StaticText5"}, {"Left", 350}, {"Top", 500}, {"Width", 55}, {"Height", 25},
            {"Text", "g/cm3"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 21}}},
          {Kind::Canvas,
           {{"Name", "Canvas1"}, {"Left", 275}, {"Top", 20}, {"Width", 165}, {"Height", 49},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false}, {"TabIndex", 22}},
           nullptr, &Pictures::pressure1},
      }};
  // Being a function-local static, the definition is built on the first call only.
  return def;
}

// The temperature entry in kelvin; 0 (missing) when it is not a number.
double VolumeWindow::ReadTemperature() const {
  // Whether the entry is read as Celsius follows the Celsius button at the moment of reading. The
  // triple-point and critical temperatures are passed as the range. An absent value from
  // ReadTemperatureEntry becomes 0 through value_or, which calculate's test for t <= 0 then
  // catches.
  return Gui::ReadTemperatureEntry(dataEntryT()->text(), Celsius()->isChecked(),
                                   {Globals::TriplePointTemperature, Globals::CriticalTemperature})
      .value_or(0.0);
}

// Results stand only from a successful "calculate" to the next change.
void VolumeWindow::EmptyResults() {
  // Volume and density are always emptied together, so neither is ever shown without the other
  // from the same calculate.
  Result()->setText(QString());
  DensityResult()->setText(QString());
}

void VolumeWindow::dataEntryP_TextChange() {
  EmptyResults();
  warning()->setText(QString());
  // PresMPa follows every keystroke, including text that cannot be read as a number.
  Globals::PresMPa = Gui::TextNumber(dataEntryP()->text());
}

void VolumeWindow::dataEntryT_TextChange() {
  EmptyResults();
  warning()->setText(QString());
  // TempKelvin is read under the unit selected now. A later unit change does not re-read it; that
  // happens only on the next edit or calculate.
  Globals::TempKelvin = ReadTemperature();
}

// Only the manual start changed, so no shared value is touched, but a new start can find a
// different root.
void VolumeWindow::dataEntryV_TextChange() {
  EmptyResults();
  warning()->setText(QString());
}

// The unit buttons convert nothing: TempKelvin keeps what was stored under the
// old unit until the temperature is edited or "calculate" is pressed.
void VolumeWindow::Kelvin_Action() {
  // Only the label beside the temperature entry follows the button; the entry's text stays as
  // typed.
  StaticText8()->setText(Gui::TemperatureUnitWord(false));
  EmptyResults();
  warning()->setText(QString());
}

void VolumeWindow::Celsius_Action() {
  StaticText8()->setText(Gui::TemperatureUnitWord(true));
  EmptyResults();
  warning()->setText(QString());
}

void VolumeWindow::Choice0_Action() {
  // The automatic approach ignores dataEntryV, so the typed start is emptied.
  dataEntryV()->setText(QString());
  EmptyResults();
}

// Switching to manual keeps the typed start but drops results found with the other approach.
void VolumeWindow::Choice1_Action() { EmptyResults(); }

// Keeps the unit; the approach has to be chosen again.
void VolumeWindow::Clear_Action() {
  // Emptying the fields here does not reset PresMPa or TempKelvin directly.
  dataEntryT()->setText(QString());
  dataEntryP()->setText(QString());
  dataEntryV()->setText(QString());
  EmptyResults();
  // With both approaches deselected, a calculate before a new choice searches from a start of 0.
  Gui::Deselect(Choice0());
  Gui::Deselect(Choice1());
  warning()->setText(QString());
}

// The analysis of the volume equation lives in its own window, MathAnal.
void VolumeWindow::Analysis_Action() { Gui::ShowWindow(Windows::MathAnal()); }

namespace {

// The automatic approach starts this far outside the saturated volume of the
// phase the state belongs to (cm3/mol).
constexpr double kSaturationStartOffset = 1;

}  // namespace

void VolumeWindow::calculate_Action() {
  // The temperature is read afresh and stored even when invalid, so TempKelvin always matches what
  // this press saw.
  const double t = ReadTemperature();
  Globals::TempKelvin = t;
  const double p = Gui::TextNumber(dataEntryP()->text());
  Globals::PresMPa = p;
  // Zero, negative or unreadable entries end the calculation with a warning, and earlier results
  // are left in place.
  if (p <= 0 || t <= 0) {
    warning()->setText(Gui::PutNumberWarning("temperature and pressure"));
    return;
  }
  // An earlier warning is cleared once the input passes.
  warning()->setText(QString());

  // First approach: the start decides which root of the equation is found.
  double start = 0;
  if (Choice0()->isChecked()) {
    // VolumeSearchStart derives the start from t and p, using the 1 cm3/mol offset and the
    // IdealGas choice of SupercriticalStart.
    start = Globals::VolumeSearchStart(t, p, kSaturationStartOffset,
                                       Globals::SupercriticalStart::IdealGas);
  } else if (Choice1()->isChecked()) {
    // The manual start is taken in cm3/mol as typed. If neither approach is selected, start stays
    // 0.
    start = Gui::TextNumber(dataEntryV()->text());
  }

  // The found volume is shown but not written back to Globals::MolarVol.
  const double vm = Globals::Span_Volume(t, p, start);
  if (vm > 0) {
    Result()->setText(Gui::NumberText(vm));
    // The density is asked for in g/cm3 to match the unit label StaticText5.
    DensityResult()->setText(Gui::NumberText(Gui::Density(vm, Gui::DensityUnit::GPerCm3)));
  } else {
    // A non-positive volume counts as a failed search. Both results are emptied, and the user is
    // pointed to the start value.
    warning()->setText(QStringLiteral("Change first approach"));
    EmptyResults();
  }
}

// On each activation the three volume and density unit labels (StaticText1, StaticText3 and
// StaticText5) are passed to Gui::RefreshUnitLabels.
void VolumeWindow::Event_Activate() { Gui::RefreshUnitLabels({StaticText1(), StaticText3(), StaticText5()}); }
