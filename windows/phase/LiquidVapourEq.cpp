/*
 * Computes, for a fluid of given molar volume, its homogenization temperature, and then, at a
 * lower temperature the user picks, the coexisting liquid and vapour: saturation pressure, both
 * molar volumes, both densities and the volume fraction of each phase. The user enters a molar
 * volume and presses calTh, which writes Th into nummerTh in ˚C. calculate reads that text back
 * rather than keeping a number, so any handler that empties nummerTh forces calTh to be pressed
 * again. calculate takes its solver from kMethods by the checked radio button, checks the inputs
 * and fills every result label; each input handler empties them again through ClearResult. Shared
 * state lives in Globals: DataEntryV edits write Globals::MolarVol, and the fugacity method reads
 * the phase volumes from Globals::MolarVolumes.
 */
#include "windows/phase/LiquidVapourEq.h"

#include <optional>

#include "app/Entries.h"
#include "app/UiText.h"
#include "eos/FugacityEqualitySearch.h"
#include "eos/Globals.h"
#include "windows/phase/Saturations.h"

namespace {

// Texts for the warning and result labels; kError also marks a failed calTh, which calculate then
// treats as having no temperature.
const QString kSelectMethod = QStringLiteral("warning: select a method");
const QString kError = QStringLiteral("error");
const QString kNoSolution = QStringLiteral("no solution");

// The saturation pressure and the molar volumes of the two coexisting phases
// at one temperature.
struct Coexistence {
  double pressure;      // MPa
  double liquidVolume;  // cm3/mol
  double vapourVolume;  // cm3/mol
};

// The auxiliary saturation correlations; they give a result at every
// temperature the window lets through.
std::optional<Coexistence> CorrelationCoexistence(double temperature) {
  // Liquid comes from SaturationV with first argument 1 and vapour with 0, in the field order
  // pressure, liquid, vapour. The result is never empty, so "no solution" can follow only the
  // fugacity method.
  return Coexistence{Globals::SaturationP(temperature), Globals::SaturationV(1, temperature),
                     Globals::SaturationV(0, temperature)};
}

// The pressure of equal liquid and vapour fugacities, with the phases of the
// last evaluation of the fugacity difference.
std::optional<Coexistence> FugacityEqualityCoexistence(double temperature) {
  // Searches over pressure, starting from PressureSearchStart(T), for the point where the
  // liquid–vapour function at fixed T has equal fugacities. The volumes must be read straight
  // after the search, because each evaluation of that function overwrites Globals::MolarVolumes.
  const Globals::EqualitySearchResult r = Globals::HalfStepEqualitySearch(
      Globals::FunctionLVOfPressure(temperature), Globals::PressureSearchStart(temperature));
  // A failed search gives no value; calculate shows that as "no solution" in red.
  if (!r.found) return std::nullopt;
  // Index 0 is taken as the liquid volume and index 1 as the vapour volume.
  return Coexistence{r.x, Globals::MolarVolumes[0], Globals::MolarVolumes[1]};
}

// The two methods of the window, in the order "calculate" tests them.
struct SaturationMethod {
  // Pointer to the window's accessor for the method's radio button; calculate calls it on this
  // window and tests isChecked.
  Gui::RadioButton* (LiquidVapourEq::*button)() const;
  const char* densityFallback;  // shown for a molar volume that is not positive
  // Takes the temperature in K, as accepted by calculate.
  std::optional<Coexistence> (*solve)(double temperature);
};

// The simple correlation shows "-" for a non-positive molar volume and fugacity equality shows
// "0". If both buttons were checked, the later entry (equality) would win, because calculate's
// loop overwrites its choice.
const SaturationMethod kMethods[] = {
    {&LiquidVapourEq::Simple, "-", CorrelationCoexistence},
    {&LiquidVapourEq::equality, "0", FugacityEqualityCoexistence},
};

QString DensityText(double molarVolume, const char* fallback) {
  // A zero or negative volume never reaches Gui::Density; the method's fallback text is shown
  // instead.
  return molarVolume > 0 ? Gui::NumberText(Gui::Density(molarVolume, Gui::DensityUnit::GPerCm3))
                         : QString::fromLatin1(fallback);
}

}  // namespace

// Builds every control from the single static definition.
LiquidVapourEq::LiquidVapourEq() : BuiltWindow(Definition()) {}

::LiquidVapourEq* Windows::LiquidVapourEq() {
  // Hands out the window through Gui::SharedWindowInstance, as empiricals_Action does for the
  // Saturations window.
  return Gui::SharedWindowInstance<::LiquidVapourEq>();
}

const Gui::WindowDef& LiquidVapourEq::Definition() {
  using Gui::Kind;
  using Gui::On;
  // Built once, on the first call, as a function-local static. Each entry gives a control kind,
  // its properties by name and, for input controls, the handler bound with On. Kelvin starts
  // checked and neither method button does, so calculate warns until a method is picked. The names
  // here are the accessors the handlers use, such as nummerTh, DataEntryV and DataEntryT.
  static const Gui::WindowDef def{
      Layout::WindowList({"Liquid Vapour Equilibrium", 625, 580, 625, 580, 625, 580, 2}),
      {
          {Kind::Label,
           {{"Name", "Temperature"}, {"Left", 30}, {"Top", 310}, {"Width", 130}, {"Height", 25},
            {"Text", "Temperature"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 8}}},
          {Kind::Label,
           {{"Name", "StaticText12"}, {"Left", 290}, {"Top", 310}, {"Width", 80}, {"Height", 25},
            {"Text", "Kelvin"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 9}}},
          {Kind::GroupBox,
           {{"Name", "GroupBox1"}, {"Left", 410}, {"Top", 310}, {"Width", 80}, {"Height", 65},
            {"Caption", "unit"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true},
            {"TabIndex", 0}}},
          {Kind::RadioButton,
           {{"Name", "Kelvin"}, {"InitialParent", "GroupBox1"}, {"Left", 417}, {"Top", 332},
            {"Width", 70}, {"Height", 20}, {"Caption", " Kelvin"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", true}, {"TabIndex", 0}},
           On(&LiquidVapourEq::Kelvin_Action)},
          {Kind::RadioButton,
           {{"Name", "Celsius"}, {"InitialParent", "GroupBox1"}, {"Left", 417}, {"Top", 353},
            {"Width", 70}, {"Height", 20}, {"Caption", "˚Celsius"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", false}, {"TabIndex", 1}},
           On(&LiquidVapourEq::Celsius_Action)},
          {Kind::Label,
           {{"Name", "MolarVolume"}, {"Left", 40}, {"Top", 505}, {"Width", 120}, {"Height", 25},
            {"Text", "Molar Volume"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 10}}},
          {Kind::Label,
           {{"Name", "PhaseX1"}, {"Left", 200}, {"Top", 445}, {"Width", 103}, {"Height", 20},
            {"Text", "liquid phase"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 11}}},
          {Kind::Label,
           {{"Name", "PhaseY1"}, {"Left", 332}, {"Top", 445}, {"Width", 100}, {"Height", 20},
            {"Text", "vapour phase"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 12}}},
          {Kind::Label,
           {{"Name", "VolFrac"}, {"Left", 40}, {"Top", 475}, {"Width", 134}, {"Height", 25},
            {"Text", "Volume Fraction"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 13}}},
          {Kind::Label,
           {{"Name", "denstext"}, {"Left", 40}, {"Top", 535}, {"Width", 120}, {"Height", 25},
            {"Text", "Density"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 14}}},
          {Kind::Label,
           {{"Name", "MolarV1"}, {"Left", 200}, {"Top", 505}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 15}}},
          {Kind::Label,
           {{"Name", "MolarV2"}, {"Left", 330}, {"Top", 505}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 16}}},
          {Kind::Label,
           {{"Name", "Dens1"}, {"Left", 200}, {"Top", 535}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 17}}},
          {Kind::Label,
           {{"Name", "Dens2"}, {"Left", 330}, {"Top", 535}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 18}}},
          {Kind::Label,
           {{"Name", "frac1"}, {"Left", 200}, {"Top", 475}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 19}}},
          {Kind::Label,
           {{"Name", "frac2"}, {"Left", 330}, {"Top", 475}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 20}}},
          {Kind::Label,
           {{"Name", "StaticText5"}, {"Left", 461}, {"Top", 505}, {"Width", 75}, {"Height", 25},
            {"Text", "cm3/mol"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 21}}},
          {Kind::Label,
           {{"Name", "StaticText7"}, {"Left", 461}, {"Top", 535}, {"Width", 55}, {"Height", 25},
            {"Text", "g/cm3"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 22}}},
          {Kind::PushButton,
           {{"Name", "Clear"}, {"Left", 555}, {"Top", 20}, {"Width", 50}, {"Height", 25},
            {"Caption", "clear"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true},
            {"Default", false}, {"Cancel", false}, {"TabIndex", 1}},
           On(&LiquidVapourEq::Clear_Action)},
          {Kind::PushButton,
           {{"Name", "calculate"}, {"Left", 30}, {"Top", 355}, {"Width", 100}, {"Height", 30},
            {"Caption", "calculate"}, {"FontName", "Arial"}, {"FontSize", 18},
            {"Default", true}, {"Cancel", false}, {"TabIndex", 2}},
           On(&LiquidVapourEq::calculate_Action)},
          {Kind::Label,
           {{"Name", "Homogen2"}, {"Left", 40}, {"Top", 410}, {"Width", 70}, {"Height", 25},
            {"Text", "Pressure"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 23}}},
          {Kind::Label,
           {{"Name", "Answer"}, {"Left", 115}, {"Top", 410}, {"Width", 100}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 24}}},
          {Kind::Label,
           {{"Name", "Dimension2"}, {"Left", 230}, {"Top", 410}, {"Width", 60}, {"Height", 25},
            {"Text", "MPa"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 25}}},
          {Kind::Label,
           {{"Name", "Text1"}, {"Left", 20}, {"Top", 20}, {"Width", 250}, {"Height", 25},
            {"Text", "Limits of liquid-vapour curve"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", true}, {"TabIndex", 26}}},
          {Kind::Label,
           {{"Name", "MolarVolume1"}, {"Left", 20}, {"Top", 165}, {"Width", 130}, {"Height", 25},
            {"Text", "Molar Volume"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 27}}},
          {Kind::Label,
           {{"Name", "StaticText1"}, {"Left", 285}, {"Top", 165}, {"Width", 80}, {"Height", 25},
            {"Text", "cm3/mol"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 28}}},
          {Kind::Label,
           {{"Name", "CorTh"}, {"Left", 20}, {"Top", 225}, {"Width", 313}, {"Height", 20},
            {"Text", "Corresponding homogenization temperature:"}, {"FontName", "Arial"},
            {"FontSize", 14}, {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 29}}},
          {Kind::Label,
           {{"Name", "nummerTh"}, {"Left", 415}, {"Top", 225}, {"Width", 100}, {"Height", 20},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 14},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 30}}},
          {Kind::Label,
           {{"Name", "KelvinTh"}, {"Left", 520}, {"Top", 225}, {"Width", 70}, {"Height", 20},
            {"Text", "˚Celsius"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 31}}},
          {Kind::PushButton,
           {{"Name", "calTh"}, {"Left", 320}, {"Top", 225}, {"Width", 80}, {"Height", 20},
            {"Caption", "calculate"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Default", false}, {"Cancel", false}, {"TabIndex", 3}},
           On(&LiquidVapourEq::calTh_Action)},
          {Kind::TextField,
           {{"Name", "DataEntryV"}, {"Left", 155}, {"Top", 165}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"HasBorder", true}, {"BackgroundColor", 0xFFFFFF}, {"TabIndex", 4}},
           On(&LiquidVapourEq::DataEntryV_TextChange)},
          {Kind::Label,
           {{"Name", "Density"}, {"Left", 155}, {"Top", 190}, {"Width", 300}, {"Height", 20},
            {"Text", "corresponding density"}, {"FontName", "Arial"}, {"FontSize", 12},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 32}}},
          {Kind::Line,
           {{"Name", "Line1"}, {"X1", 20.0}, {"Y1", 260.0}, {"X2", 600.0}, {"Y2", 260.0},
            {"LineColor", 0x000000}, {"Thickness", 1.0}, {"TabIndex", 33}}},
          {Kind::Label,
           {{"Name", "Text13"}, {"Left", 20}, {"Top", 275}, {"Width", 443}, {"Height", 25},
            {"Text", "Select temperature below homogenization temperature:"},
            {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", true}, {"TabIndex", 34}}},
          {Kind::TextField,
           {{"Name", "DataEntryT"}, {"Left", 160}, {"Top", 310}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"HasBorder", true}, {"BackgroundColor", 0xFFFFFF}, {"TabIndex", 5}},
           On(&LiquidVapourEq::DataEntryT_TextChange)},
          {Kind::Line,
           {{"Name", "Line2"}, {"X1", 20.0}, {"Y1", 400.0}, {"X2", 600.0}, {"Y2", 400.0},
            {"LineColor", 0x000000}, {"Thickness", 1.0}, {"TabIndex", 35}}},
          {Kind::Line,
           {{"Name", "Line3"}, {"X1", 40.0}, {"Y1", 470.0}, {"X2", 530.0}, {"Y2", 470.0},
            {"LineColor", 0x000000}, {"Thickness", 1.0}, {"TabIndex", 36}}},
          {Kind::Label,
           {{"Name", "warning"}, {"Left", 153}, {"Top", 355}, {"Width", 230}, {"Height", 35},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0xFF0000},
            {"Multiline", true}, {"TabIndex", 37}}},
          {Kind::Label,
           {{"Name", "Text12"}, {"Left", 263}, {"Top", 20}, {"Width", 273}, {"Height", 75},
            {"Text",
             "critical p. temperature 304.1282 K (30.9782 ˚C)\r"
             "critical p. pressure 7.3773 MPa (73.773 bar)\r"
             "triple p. temperature 216.592 K (-56.558 ˚C)\r"
             "triple p. pressure 0.51795 MPa (5.1795 bar)\r"},
            {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0x000000},
            {"Multiline", true}, {"TabIndex", 38}}},
          {Kind::GroupBox,
           {{"Name", "GroupBox2"}, {"Left", 20}, {"Top", 85}, {"Width", 400}, {"Height", 60},
            {"Caption", "Select Method "}, {"FontName", "Arial"}, {"FontSize", 16},
            {"Italic", true}, {"TabIndex", 6}}},
          {Kind::RadioButton,
           {{"Name", "Simple"}, {"InitialParent", "GroupBox2"}, {"Left", 35}, {"Top", 111},
            {"Width", 175}, {"Height", 25}, {"Caption", " simple correlation*"},
            {"FontName", "Arial"}, {"FontSize", 16}, {"Value", false}, {"TabIndex", 0}},
           On(&LiquidVapourEq::Simple_Action)},
          {Kind::RadioButton,
           {{"Name", "equality"}, {"InitialParent", "GroupBox2"}, {"Left", 245}, {"Top", 110},
            {"Width", 160}, {"Height", 25}, {"Caption", " fugacity equality"},
            {"FontName", "Arial"}, {"FontSize", 16}, {"Value", false}, {"TabIndex", 1}},
           On(&LiquidVapourEq::equality_Action)},
          {Kind::PushButton,
           {{"Name", "empiricals"}, {"Left", 475}, {"Top", 105}, {"Width", 130}, {"Height", 25},
            {"Caption", "* empirical formula"}, {"FontName", "Arial"}, {"FontSize", 12},
            {"Italic", true}, {"Default", false}, {"Cancel", false}, {"TabIndex", 7}},
           On(&LiquidVapourEq::empiricals_Action)},
      }};
  return def;
}

// ---- Calculations ----------------------------------------------------------------

void LiquidVapourEq::calTh_Action() {
  // Reads the molar volume typed in DataEntryV. The result goes into nummerTh in ˚C, matching its
  // KelvinTh label, whatever unit the temperature entry uses.
  const double vm = Gui::TextNumber(DataEntryV()->text());
  const double th = Globals::SaturationTV(vm);
  // A non-positive temperature from SaturationTV counts as failure and is shown as red kError,
  // which calculate cannot parse and so refuses.
  if (th > 0) {
    Gui::SetTextColor(nummerTh(), Gui::Black);
    // Converted from K by subtracting CelsiusOffset; calculate adds it back before comparing.
    nummerTh()->setText(Gui::NumberText(th - Globals::CelsiusOffset));
  } else {
    Gui::SetTextColor(nummerTh(), Gui::Red);
    nummerTh()->setText(kError);
  }
}

// The homogenization temperature comes from the text shown in nummerTh, in
// degrees Celsius; an empty one or "error" is no temperature.
void LiquidVapourEq::calculate_Action() {
  const double vm = Gui::TextNumber(DataEntryV()->text());
  const std::optional<double> thCelsius = Gui::TryTextNumber(nummerTh()->text());
  // Read in the unit chosen by the Celsius button, with the triple- and critical-point
  // temperatures passed as bounds. Below, the value is used in K: it is compared with the triple
  // point and with Th plus CelsiusOffset.
  const std::optional<double> t =
      Gui::ReadTemperatureEntry(DataEntryT()->text(), Celsius()->isChecked(),
                                {Globals::TriplePointTemperature, Globals::CriticalTemperature});

  // The method test comes before the input checks, so with no method picked the only warning is
  // kSelectMethod, whatever the entries hold.
  const SaturationMethod* method = nullptr;
  for (const SaturationMethod& m : kMethods)
    if ((this->*m.button)()->isChecked()) method = &m;
  if (!method) {
    RefuseCalculation(kSelectMethod);
    return;
  }
  // Requires Th strictly above the entered temperature, that temperature strictly above the triple
  // point, and a positive molar volume. Example: with Th shown as 25 ˚C, an entry of 20 ˚C passes,
  // while 30 ˚C is refused, as is any temperature at or below the triple point.
  const bool accepted = thCelsius && t && *thCelsius + Globals::CelsiusOffset > *t &&
                        *t > Globals::TriplePointTemperature && vm > 0;
  if (!accepted) {
    // Refusing also empties every result label, while the entries and nummerTh stay.
    RefuseCalculation(Gui::PutNumberWarning("molar volume and temperature (below Th)"));
    return;
  }
  // An earlier warning is cleared only once the inputs are accepted.
  warning()->setText(QString());

  const std::optional<Coexistence> c = method->solve(*t);
  // Only the fugacity method reaches this branch; the volume, density and fraction labels are left
  // untouched.
  if (!c) {
    Gui::SetTextColor(Answer(), Gui::Red);
    Answer()->setText(kNoSolution);
    return;
  }
  // Black is set again because an earlier failure left Answer red, and ClearResult does not reset
  // colours.
  Gui::SetTextColor(Answer(), Gui::Black);
  Answer()->setText(Gui::NumberText(c->pressure));
  MolarV1()->setText(Gui::NumberText(c->liquidVolume));
  MolarV2()->setText(Gui::NumberText(c->vapourVolume));
  Dens1()->setText(DensityText(c->liquidVolume, method->densityFallback));
  Dens2()->setText(DensityText(c->vapourVolume, method->densityFallback));
  // Equal phase volumes would make the lever-rule denominator zero, so frac1 shows kError instead
  // and frac2 is not written. Example: liquid 50, vapour 500 and vm 100 give x =
  // 50·(100−500)/(100·(50−500)) = 0.444, so frac1 shows 0.444 and frac2 shows 0.556.
  if (c->liquidVolume != c->vapourVolume) {
    // Volume fraction of the liquid from the lever rule on molar volumes; shown
    // as computed, also where it leaves 0 to 1.
    const double x = c->liquidVolume * (vm - c->vapourVolume) /
                     (vm * (c->liquidVolume - c->vapourVolume));
    Gui::SetTextColor(frac1(), Gui::Black);
    frac1()->setText(Gui::NumberText(x));
    frac2()->setText(Gui::NumberText(1 - x));
  } else {
    Gui::SetTextColor(frac1(), Gui::Red);
    frac1()->setText(kError);
  }
}

// Common refusal path: the message goes to warning and the results are emptied; nummerTh and both
// entries are kept.
void LiquidVapourEq::RefuseCalculation(const QString& message) {
  warning()->setText(message);
  ClearResult();
}

// ---- Input handlers ------------------------------------------------------------------

// Results stand only from a calculation to the next change; their colours stay.
void LiquidVapourEq::ClearResult() {
  for (QLabel* l : {Answer(), MolarV1(), MolarV2(), Dens1(), Dens2(), frac1(), frac2()})
    l->setText(QString());
}

// The typed temperature is dropped, not converted; nummerTh is always in ˚C.
void LiquidVapourEq::SelectUnit(bool celsius) {
  // The unit word beside DataEntryT follows the selected button.
  StaticText12()->setText(Gui::TemperatureUnitWord(celsius));
  DataEntryT()->setText(QString());
  ClearResult();
}

void LiquidVapourEq::Kelvin_Action() { SelectUnit(false); }
void LiquidVapourEq::Celsius_Action() { SelectUnit(true); }

// Keeps the unit and the method; the density hint and MolarVol stay as well.
void LiquidVapourEq::Clear_Action() {
  warning()->setText(QString());
  DataEntryV()->setText(QString());
  DataEntryT()->setText(QString());
  nummerTh()->setText(QString());
  ClearResult();
}

// A new molar volume also drops the homogenization temperature of the old one.
void LiquidVapourEq::DataEntryV_TextChange() {
  // Writes the parsed molar volume to the shared Globals::MolarVol on every text change, before
  // anything is calculated.
  Globals::MolarVol = Gui::TextNumber(DataEntryV()->text());
  // The hint under the entry is given in kg/m3, while the result densities are in g/cm3.
  Density()->setText(Gui::DensityHint(Globals::MolarVol, Gui::DensityUnit::KgPerM3));
  warning()->setText(QString());
  nummerTh()->setText(QString());
  ClearResult();
}

// Th is kept here, since calTh derives it from the molar volume alone.
void LiquidVapourEq::DataEntryT_TextChange() {
  warning()->setText(QString());
  ClearResult();
}

// Either method empties nummerTh: calTh has to be pressed again.
void LiquidVapourEq::MethodChosen() {
  warning()->setText(QString());
  nummerTh()->setText(QString());
  ClearResult();
}

void LiquidVapourEq::Simple_Action() { MethodChosen(); }
void LiquidVapourEq::equality_Action() { MethodChosen(); }

// Opens the shared Saturations window; nothing in this window is changed.
void LiquidVapourEq::empiricals_Action() { Gui::ShowWindow(Windows::Saturations()); }

void LiquidVapourEq::Event_Activate() {
  // Runs on every activation, so the cm3/mol and g/cm3 unit labels are refreshed each time the
  // window is activated.
  Gui::RefreshUnitLabels({StaticText1(), StaticText5(), StaticText7()});
}
