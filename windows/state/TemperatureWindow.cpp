/*
 * Finds the CO2 temperature for a typed molar volume and pressure by calling
 * Globals::Span_Temperature from a start temperature picked by one of two approaches: automatic
 * (derived from the pressure and, at or below the critical pressure, from the saturation curve) or
 * manual (typed into dataEntryT). The entry handlers write the volume and pressure into the shared
 * Globals MolarVol and PresMPa as the user types. They also empty the result and warning and
 * deselect both approach buttons. calculate_Action stores its result in Globals::TempKelvin and
 * shows it in the selected unit, and ShowInUnit converts a result already on screen when the unit
 * buttons change.
 */
#include "windows/state/TemperatureWindow.h"

#include "app/Entries.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "resources/Pictures.h"
#include "windows/state/MathAnalT.h"

namespace {

// The unit words written into StaticText4. ShowInUnit compares that label with kKelvin to learn
// which unit the shown result was written in.
const QString kKelvin = Gui::TemperatureUnitWord(false);
const QString kCelsius = Gui::TemperatureUnitWord(true);

}  // namespace

// Definition() builds its description once and hands the same object to every construction.
TemperatureWindow::TemperatureWindow() : BuiltWindow(Definition()) {}

::TemperatureWindow* Windows::TemperatureWindow() {
  // Callers reach the window through this accessor rather than constructing it themselves.
  return Gui::SharedWindowInstance<::TemperatureWindow>();
}

const Gui::WindowDef& TemperatureWindow::Definition() {
  using Gui::Kind;
  using Gui::On;
  // Each entry gives a control kind, its properties and, where given, the handler bound with On;
  // the canvas entry instead has a null handler and a picture. Each Name matches an accessor
  // declared in the header. Kelvin starts with Value true, while both approach buttons start
  // unselected.
  static const Gui::WindowDef def{
      Layout::WindowList({"Temperatures CO2", 470, 600, 470, 600, 470, 600, 2, false}),
      {
          {Kind::Label,
           {{"Name", "MolarVolume"}, {"Left", 20}, {"Top", 80}, {"Width", 130}, {"Height", 25},
            {"Text", "Molar Volume"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 0}}},
          {Kind::TextField,
           {{"Name", "dataEntry"}, {"Left", 155}, {"Top", 80}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"HasBorder", true}, {"BackgroundColor", 0xFFFFFF}, {"TabIndex", 1}},
           On(&TemperatureWindow::dataEntry_TextChange)},
          {Kind::Label,
           {{"Name", "StaticText1"}, {"Left", 285}, {"Top", 80}, {"Width", 80}, {"Height", 25},
            {"Text", "cm3/mol"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 3}}},
          {Kind::TextField,
           {{"Name", "dataEntry1"}, {"Left", 155}, {"Top", 135}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"HasBorder", true}, {"BackgroundColor", 0xFFFFFF}, {"TabIndex", 5}},
           On(&TemperatureWindow::dataEntry1_TextChange)},
          {Kind::Label,
           {{"Name", "StaticText3"}, {"Left", 285}, {"Top", 135}, {"Width", 80}, {"Height", 25},
            {"Text", "MPa"}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 6}}},
          {Kind::Label,
           {{"Name", "Temperature"}, {"Left", 30}, {"Top", 520}, {"Width", 115}, {"Height", 25},
            {"Text", "Temperature"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 7}}},
          {Kind::Label,
           {{"Name", "Result"}, {"Left", 155}, {"Top", 520}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 8}}},
          {Kind::Label,
           {{"Name", "StaticText4"}, {"Left", 285}, {"Top", 520}, {"Width", 80}, {"Height", 25},
            {"Text", "Kelvin"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 9}}},
          {Kind::GroupBox,
           {{"Name", "GroupBox1"}, {"Left", 365}, {"Top", 520}, {"Width", 80}, {"Height", 65},
            {"Caption", "unit"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true},
            {"TabIndex", 12}}},
          {Kind::RadioButton,
           {{"Name", "Kelvin"}, {"InitialParent", "GroupBox1"}, {"Left", 372}, {"Top", 542},
            {"Width", 70}, {"Height", 20}, {"Caption", " Kelvin"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", true}, {"TabIndex", 0}},
           On(&TemperatureWindow::Kelvin_Action)},
          {Kind::RadioButton,
           {{"Name", "Celsius"}, {"InitialParent", "GroupBox1"}, {"Left", 372}, {"Top", 563},
            {"Width", 72}, {"Height", 20}, {"Caption", " ˚Celsius"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", false}, {"TabIndex", 1}},
           On(&TemperatureWindow::Celsius_Action)},
          {Kind::PushButton,
           {{"Name", "Clear"}, {"Left", 395}, {"Top", 190}, {"Width", 50}, {"Height", 25},
            {"Caption", "clear"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true},
            {"Default", false}, {"Cancel", false}, {"TabIndex", 13}},
           On(&TemperatureWindow::Clear_Action)},
          {Kind::Label,
           {{"Name", "DefTemp"}, {"Left", 20}, {"Top", 20}, {"Width", 200}, {"Height", 25},
            {"Text", "Definition Temperature:"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 14}}},
          {Kind::Label,
           {{"Name", "StaticText5"}, {"Left", 30}, {"Top", 45}, {"Width", 253}, {"Height", 17},
            {"Text", "numerically extracted from pressure definition"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"TextColor", 0x000000}, {"Multiline", true}, {"TabIndex", 15}}},
          {Kind::Label,
           {{"Name", "Density"}, {"Left", 155}, {"Top", 105}, {"Width", 290}, {"Height", 20},
            {"Text", "corresponding density"}, {"FontName", "Arial"}, {"FontSize", 12},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 17}}},
          {Kind::GroupBox,
           {{"Name", "GroupBox2"}, {"Left", 40}, {"Top", 240}, {"Width", 380}, {"Height", 193},
            {"Caption", "Select a first approach"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"Italic", true}, {"TabIndex", 18}}},
          {Kind::Label,
           {{"Name", "StaticText6"}, {"InitialParent", "GroupBox2"}, {"Left", 60}, {"Top", 265},
            {"Width", 340}, {"Height", 40},
            {"Text",
             "The complexity of the equation of state can result in a variety of solutions "
             "for the temperature"},
            {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0x000000}, {"Multiline", true},
            {"TabIndex", 0}}},
          {Kind::RadioButton,
           {{"Name", "Choice0"}, {"InitialParent", "GroupBox2"}, {"Left", 60}, {"Top", 312},
            {"Width", 118}, {"Height", 20}, {"Caption", " automatic"}, {"FontName", "Arial"},
            {"FontSize", 14}, {"Italic", true}, {"Value", false}, {"TabIndex", 1}},
           On(&TemperatureWindow::Choice0_Action)},
          {Kind::RadioButton,
           {{"Name", "Choice1"}, {"InitialParent", "GroupBox2"}, {"Left", 60}, {"Top", 335},
            {"Width", 85}, {"Height", 20}, {"Caption", " manual"}, {"FontName", "Arial"},
            {"FontSize", 14}, {"Italic", true}, {"Value", false}, {"TabIndex", 3}},
           On(&TemperatureWindow::Choice1_Action)},
          {Kind::Label,
           {{"Name", "MolarVolume1"}, {"InitialParent", "GroupBox2"}, {"Left", 100}, {"Top", 365},
            {"Width", 100}, {"Height", 20}, {"Text", "Temperature"}, {"FontName", "Arial"},
            {"FontSize", 14}, {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 5}}},
          {Kind::TextField,
           {{"Name", "dataEntryT"}, {"InitialParent", "GroupBox2"}, {"Left", 210}, {"Top", 365},
            {"Width", 100}, {"Height", 20}, {"Text", ""}, {"FontName", "Arial"},
            {"FontSize", 14}, {"TextColor", 0x000000}, {"HasBorder", true},
            {"BackgroundColor", 0xFFFFFF}, {"TabIndex", 6}},
           On(&TemperatureWindow::dataEntryT_TextChange)},
          {Kind::Label,
           {{"Name", "StaticText7"}, {"InitialParent", "GroupBox2"}, {"Left", 320}, {"Top", 365},
            {"Width", 75}, {"Height", 20}, {"Text", "Kelvin"}, {"FontName", "Arial"},
            {"FontSize", 14}, {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 7}}},
          {Kind::PushButton,
           {{"Name", "Analysis"}, {"InitialParent", "GroupBox2"}, {"Left", 260}, {"Top", 395},
            {"Width", 140}, {"Height", 20}, {"Caption", "Mathematical Analysis"},
            {"FontName", "Arial"}, {"FontSize", 12}, {"Italic", true}, {"Default", false},
            {"Cancel", false}, {"TabIndex", 8}},
           On(&TemperatureWindow::Analysis_Action)},
          {Kind::PushButton,
           {{"Name", "calculate"}, {"Left", 30}, {"Top", 460}, {"Width", 105}, {"Height", 30},
            {"Caption", "calculate"}, {"FontName", "Arial"}, {"FontSize", 18}, {"Default", true},
            {"Cancel", false}, {"TabIndex", 19}},
           On(&TemperatureWindow::calculate_Action)},
          {Kind::Label,
           {{"Name", "warning"}, {"Left", 155}, {"Top", 455}, {"Width", 270}, {"Height", 40},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0xFF0000},
            {"Multiline", true}, {"TabIndex", 20}}},
          {Kind::Line,
           {{"Name", "Line1"}, {"X1", 20.0}, {"Y1", 505.0}, {"X2", 450.0}, {"Y2", 505.0},
            {"LineColor", 0x000000}, {"Thickness", 1.0}, {"TabIndex", 16}}},
          {Kind::Label,
           {{"Name", "pressurelimit"}, {"Left", 40}, {"Top", 170}, {"Width", 310}, {"Height", 20},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0xFF2600},
            {"Multiline", true}, {"TabIndex", 22}}},
          {Kind::Label,
           {{"Name", "liquidlimit"}, {"Left", 40}, {"Top", 190}, {"Width", 310}, {"Height", 20},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0xFF2600},
            {"Multiline", true}, {"TabIndex", 23}}},
          {Kind::Label,
           {{"Name", "vapourlimit"}, {"Left", 40}, {"Top", 210}, {"Width", 310}, {"Height", 20},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0xFF2600},
            {"Multiline", true}, {"TabIndex", 24}}},
          {Kind::Canvas,
           {{"Name", "Canvas1"}, {"Left", 285}, {"Top", 20}, {"Width", 165}, {"Height", 49},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false}, {"TabIndex", 25}},
           nullptr, &Pictures::pressure1},
          {Kind::Label,
           {{"Name", "MolarVolume2"}, {"Left", 20}, {"Top", 135}, {"Width", 130}, {"Height", 25},
            {"Text", "Pressure"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 26}}},
      }};
  // The definition is a function-local static, so it is built on the first call and shared by
  // later ones.
  return def;
}

void TemperatureWindow::dataEntry_TextChange() {
  // A changed volume also deselects both approaches and empties the manual start. Without this, a
  // start chosen for the old volume could silently be reused.
  Gui::Deselect(Choice0());
  Gui::Deselect(Choice1());
  dataEntryT()->setText(QString());
  // MolarVol follows every keystroke, so the density hint below the field always matches the
  // current text.
  Globals::MolarVol = Gui::TextNumber(dataEntry()->text());
  // The hint is given in kg/m3, taken from the value just stored.
  Density()->setText(Gui::DensityHint(Globals::MolarVol, Gui::DensityUnit::KgPerM3));
  // Any temperature shown belongs to the old volume, so it and its warning are emptied.
  Result()->setText(QString());
  warning()->setText(QString());
}

// Below the critical pressure the saturated volumes at that pressure bound the
// molar volume of each phase.
void TemperatureWindow::dataEntry1_TextChange() {
  // A pressure change invalidates the chosen approach in the same way as a volume change.
  Gui::Deselect(Choice0());
  Gui::Deselect(Choice1());
  Result()->setText(QString());
  warning()->setText(QString());
  // PresMPa is stored before the test below so that the comparison and the later calculate see the
  // same value.
  Globals::PresMPa = Gui::TextNumber(dataEntry1()->text());
  // The test is strict, so at exactly the critical pressure no limits are shown.
  if (Globals::PresMPa < Globals::CriticalPressure) {
    // The limits are shown, so they come from the temperature on the curve:
    // just below the critical pressure SaturationT lands on the correlation's
    // continuation above the critical temperature, where no volume exists.
    const double ts = Globals::SaturationTOnCurve(Globals::PresMPa);
    // Index 0 gives the saturated vapour volume and index 1 gives the saturated liquid volume,
    // both at the curve temperature ts.
    const double vVapour = Globals::SaturationV(0, ts);
    const double vLiquid = Globals::SaturationV(1, ts);
    pressurelimit()->setText(QStringLiteral("At pressures below critical point:"));
    liquidlimit()->setText(Gui::LiquidLimitLine(vLiquid));
    vapourlimit()->setText(Gui::VapourLimitLine(vVapour));
  } else {
    // At or above the critical pressure, the limits of an earlier pressure would otherwise stay on
    // screen.
    pressurelimit()->setText(QString());
    liquidlimit()->setText(QString());
    vapourlimit()->setText(QString());
  }
}

// Converts the temperature shown in Result from the unit named beside it into
// the chosen one; an empty Result stays empty. A result that is the display of
// TempKelvin in that unit is the one "calculate" stored: it is converted from
// TempKelvin in full, not from its seven digits. Any other text (TempKelvin may
// since hold a temperature of other entries or of another window) is converted
// as it stands.
void TemperatureWindow::ShowInUnit(bool celsius) {
  // The label, which this method sets last, records the unit of the shown result. The radio
  // buttons cannot tell this, because they already show the new choice when this runs.
  const bool shownInCelsius = StaticText4()->text() != kKelvin;
  const QString shown = Result()->text();
  // Nothing is converted when Result is empty or when the chosen unit equals the one shown, for
  // example when Kelvin is clicked again while Kelvin is shown.
  if (!shown.isEmpty() && shownInCelsius != celsius) {
    // Adding this offset turns a shown Celsius value back into kelvin; a shown Kelvin value needs
    // none.
    const double offset = shownInCelsius ? Globals::CelsiusOffset : 0;
    const double stored = Globals::TempKelvin;
    // Suppose calculate stored TempKelvin and wrote NumberText(TempKelvin) while Kelvin was shown.
    // Switching to Celsius finds shown equal to NumberText(TempKelvin - 0), so kelvin takes
    // TempKelvin in full. Result then becomes NumberText(TempKelvin - CelsiusOffset), with no
    // rounding passed on from the old text.
    const double kelvin =
        shown == Gui::NumberText(stored - offset) ? stored : Gui::TextNumber(shown) + offset;
    Result()->setText(Gui::NumberText(celsius ? kelvin - Globals::CelsiusOffset : kelvin));
  }
  // The label is updated even when Result is empty, so it names the selected unit for the next
  // conversion.
  StaticText4()->setText(celsius ? kCelsius : kKelvin);
}

void TemperatureWindow::Kelvin_Action() { ShowInUnit(false); }

void TemperatureWindow::Celsius_Action() { ShowInUnit(true); }

// Keeps the start temperature in dataEntryT and the shared state.
void TemperatureWindow::Clear_Action() {
  Gui::Deselect(Choice0());
  Gui::Deselect(Choice1());
  // Celsius is deselected before Kelvin is checked, so the pair ends in the window's starting
  // state.
  Gui::Deselect(Celsius());
  Kelvin()->setChecked(true);
  StaticText4()->setText(kKelvin);  // the unit now selected, also for the next result
  dataEntry()->setText(QString());
  dataEntry1()->setText(QString());
  Result()->setText(QString());
  warning()->setText(QString());
  // The density line returns to its caption instead of a hint for an empty volume.
  Density()->setText(Gui::DensityCaption());
  // The saturation limits belong to the cleared pressure, so they are emptied too.
  pressurelimit()->setText(QString());
  liquidlimit()->setText(QString());
  vapourlimit()->setText(QString());
}

void TemperatureWindow::Choice0_Action() {
  // The automatic approach ignores dataEntryT, so any typed start is emptied to avoid suggesting
  // it is used.
  dataEntryT()->setText(QString());
  Result()->setText(QString());
}

// A different approach can find a different root, so the old result no longer applies.
void TemperatureWindow::Choice1_Action() { Result()->setText(QString()); }

void TemperatureWindow::dataEntryT_TextChange() {
  // A new manual start can lead the search to another solution, so the stale result and warning
  // are removed.
  Result()->setText(QString());
  warning()->setText(QString());
}

// The analysis of the temperature equation lives in its own window, MathAnalT.
void TemperatureWindow::Analysis_Action() { Gui::ShowWindow(Windows::MathAnalT()); }

// Ts itself between the saturated volumes at Ts, a kelvin below it for a
// compressed liquid, a kelvin above it for a superheated vapour. Outside the
// saturation range (and for a failed Ts of 0) both volumes are 0, so a positive
// molar volume starts at Ts + 1.
double TemperatureWindow::SaturationStart(double ts, double molarVolume) {
  // Worked case with ts 280, saturated liquid volume 50 and saturated vapour volume 200. A volume
  // of 40 fails only the vapour test and gives 279, a volume of 100 keeps 280, and a volume of 250
  // gives 281. If both tests held, the later vapour test would win.
  double start = ts;
  const double vVapour = Globals::SaturationV(0, ts);
  const double vLiquid = Globals::SaturationV(1, ts);
  if (vLiquid > molarVolume) start = ts - 1;  // compressed liquid
  if (molarVolume > vVapour) start = ts + 1;  // superheated vapour
  return start;
}

void TemperatureWindow::calculate_Action() {
  // Both entries are read again rather than trusting the Globals, so the search always uses the
  // text on screen.
  Globals::MolarVol = Gui::TextNumber(dataEntry()->text());
  Globals::PresMPa = Gui::TextNumber(dataEntry1()->text());
  const double vm = Globals::MolarVol;
  const double p = Globals::PresMPa;
  // Zero, negative or unreadable entries stop here with a warning, and the result is left as it
  // stands.
  if (vm <= 0 || p <= 0) {
    warning()->setText(Gui::PutNumberWarning("temperature and pressure"));
    return;
  }
  // An earlier warning is cleared once the input passes.
  warning()->setText(QString());

  // First approach: the start decides which root of the equation is found.
  double start = 0;
  if (Choice0()->isChecked()) {
    // Above the critical pressure the search always starts at 800 K. Exactly at the critical
    // pressure the saturation branch is taken.
    if (p > Globals::CriticalPressure) {
      start = 800;
    } else {
      // SaturationT as it stands, whose value decides the last bits of the
      // result; where its search fails (0, at isolated pressures just below
      // the critical one) the temperature on the curve instead of 0.
      double ts = Globals::SaturationT(p);
      if (ts == 0) ts = Globals::SaturationTOnCurve(p);
      start = SaturationStart(ts, vm);
    }
  }
  // If neither approach is selected, start stays 0 and is still handed to the search.
  if (Choice1()->isChecked()) start = Gui::TextNumber(dataEntryT()->text());  // always K

  // TempKelvin is overwritten before the test, so a failed search also leaves its non-positive
  // value in the shared state.
  Globals::TempKelvin = Globals::Span_Temperature(p, vm, start);
  if (Globals::TempKelvin > 0) {
    // A Celsius result is written as NumberText(TempKelvin - CelsiusOffset), which is exactly the
    // form ShowInUnit recognises in order to convert from the stored value.
    if (Celsius()->isChecked())
      Result()->setText(Gui::NumberText(Globals::TempKelvin - Globals::CelsiusOffset));
    if (Kelvin()->isChecked()) Result()->setText(Gui::NumberText(Globals::TempKelvin));
  } else {
    // A non-positive temperature counts as a failed search. The user is asked to pick another
    // start, and the old result is removed.
    warning()->setText(QStringLiteral("Change first approach"));
    Result()->setText(QString());
  }
}

// On each activation the molar-volume unit label StaticText1 is passed to Gui::RefreshUnitLabels.
void TemperatureWindow::Event_Activate() { Gui::RefreshUnitLabels({StaticText1()}); }
