#include "windows/properties/Thermo1.h"

#include <cstdint>

#include "app/UiText.h"
#include "eos/Globals.h"
#include "resources/Pictures.h"

// One row per energy function: what the activation shows for it, the function
// of the equation of state, and the shift that moves its scale to the
// tabulated standard value at 25 ˚C and 1 bar.
struct Thermo1::EnergyFunction {
  std::int64_t choice;                     // WindowChoice that selects it
  const char* heading;                     // Definition
  Gui::Canvas* (Thermo1::*canvas)() const; // the one formula picture shown
  const char* name;                        // TextFunc1 and TextFunc2
  const char* scaleReference;              // StaticText13: zero points of the equation
  const char* standardReference;           // StaticText14: the tabulated value
  double (*function)(double temperature, double molarVolume);
  double standardValue;                    // J/mol, the entropy J/(mol K)
  bool subtractsStandardState;             // shift = standard value - F(standard state)
  const char* molarUnit;                   // unit words of the two results
  const char* specificUnit;
};

namespace {

// The standard state: 298.15 K and the molar volume of CO2 at 298.15 K and
// 0.1 MPa.
constexpr double StandardStateTemperature = 298.15;  // K
constexpr double StandardStateVolume = 24666.28;     // cm3/mol

// Tabulated standard values at 25 ˚C and 1 bar: H and S as tabulated, U = H - pV
// with pV = 0.1 MPa x 24666.28 cm3/mol, A = U - TS and G = H - TS.
constexpr double StandardEnergy = -395976.628;       // J/mol
constexpr double StandardEnthalpy = -393510.0;       // J/mol
constexpr double StandardEntropy = 213.785;          // J/(mol K)
constexpr double StandardHelmholtz = -459716.62575;  // J/mol
constexpr double StandardGibbs = -457249.99775;      // J/mol

using F = Thermo1::EnergyFunction;

// The entropy is shifted by its standard value alone: the equation's own
// entropy at the standard state is not taken off.
const F kFunctions[] = {
    {1, "Definition Internal Energy", &Thermo1::CanvasEnergy, "Internal Energy",
     "reference state at 298.15 K and 1 atm: S = 0, H = 0",
     "reference state at 25 ˚C and 1 bar: U = -395976.6 J/mol (Robie et al., 1979)",
     Globals::Span_Energy, StandardEnergy, true, "J/mol", "kJ/kg"},
    {2, "Definition Enthalpy", &Thermo1::CanvasEnthalpy, "Enthalpy",
     "reference state at 298.15 K and 1 atm: H = 0",
     "reference state at 25 ˚C and 1 bar: H = -393510.0 J/mol (Robie et al., 1979)",
     Globals::Span_Enthalpy, StandardEnthalpy, true, "J/mol", "kJ/kg"},
    {3, "Definition Entropy", &Thermo1::CanvasEntropy, "Entropy",
     "reference state at 298.15 K and 1 atm: S = 0",
     "reference state at 25 ˚C and 1 bar: S = 213.785 J/mol K (Robie et al., 1979)",
     Globals::Span_Entropy, StandardEntropy, false, "J/mol K", "kJ/kg K"},
    {4, "Definition Helmholtz Energy", &Thermo1::CanvasHelmholtz, "Helmholtz Energy",
     "reference state at 298.15 K and 1 atm: S = 0, H = 0",
     "reference state at 25 ˚C and 1 bar: A = -459716.6 J/mol (Robie et al., 1979)",
     Globals::Span_Helmholtz, StandardHelmholtz, true, "J/mol", "kJ/kg"},
    {5, "Definition Gibbs Energy", &Thermo1::CanvasGibbs, "Gibbs Energy",
     "reference state at 298.15 K and 1 atm: S = 0, H = 0",
     "reference state at 25 ˚C and 1 bar: G = -457250.0 J/mol (Robie et al., 1979)",
     Globals::Span_Gibbs, StandardGibbs, true, "J/mol", "kJ/kg"},
};

// Unit words while no function is set up.
constexpr const char* kMolarUnit = "J/mol";
constexpr const char* kSpecificUnit = "kJ/kg";

}  // namespace

Thermo1::Thermo1() : PropertyWindow(WindowLayout(), Frame()) {}

::Thermo1* Windows::Thermo1() { return Gui::SharedWindowInstance<::Thermo1>(); }

// The completion computes pressures down to 20 K here.
const PropertyFrame& Thermo1::Frame() {
  static const PropertyFrame frame{"Result",
                                   "Result1",
                                   "sub-triple fluid conditions (solid CO2)",
                                   20,
                                   true,
                                   110,
                                   {{"Definition", {{"Text", "Definition Energy"}}},
                                    {"Clear", {{"Left", 390}, {"Top", -5}}},
                                    {"GroupBox2", {{"Left", 360}, {"Top", 70}}},
                                    {"Kelvin", {{"Left", 367}, {"Top", 90}}},
                                    {"Celsius", {{"Left", 367}, {"Top", 110}}},
                                    {"warning", {{"Left", 162}, {"Top", 405}, {"Height", 35}}}}};
  return frame;
}

const Gui::WindowDef& Thermo1::WindowLayout() {
  using Gui::Kind;
  using Gui::On;
  const auto frame = [](const char* name, int tabIndex) { return FrameControl(Frame(), name, tabIndex); };
  static const Gui::WindowDef def{
      Layout::WindowList({"Thermodynamics CO2", 460, 700, 460, 700, 460, 700, 2}),
      {
          frame("Clear", 0),
          frame("Definition", 1),
          frame("Parameter", 2),
          frame("dataEntryT", 3),
          frame("dataEntryPV", 4),
          frame("Parameter1", 5),
          frame("Unit1", 6),
          frame("PushButton1", 7),
          frame("Line1", 8),
          frame("GroupBox1", 9),
          frame("RadioButtonTP", 0),
          frame("RadioButtonTV", 1),
          frame("Unit0", 12),
          frame("ResultPV", 13),
          frame("Rectangle1", 14),
          frame("sat1", 0),
          frame("satliq", 1),
          frame("satvap", 2),
          frame("Temperature", 18),
          frame("StaticText1", 19),
          frame("GroupBox2", 20),
          frame("Kelvin", 0),
          frame("Celsius", 1),
          frame("Density1", 23),
          frame("Density2", 24),
          frame("warning", 25),
          frame("calculate", 26),
          {Kind::Label,
           {{"Name", "TextFunc2"}, {"Left", 20}, {"Top", 625}, {"Width", 145}, {"Height", 25},
            {"Text", "Internal Energy"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 27}}},
          {Kind::Label,
           {{"Name", "Result"}, {"Left", 170}, {"Top", 570}, {"Width", 110}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 28}}},
          {Kind::Label,
           {{"Name", "StaticText11"}, {"Left", 290}, {"Top", 570}, {"Width", 59}, {"Height", 25},
            {"Text", "J/mol"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 29}}},
          {Kind::Label,
           {{"Name", "TextFunc1"}, {"Left", 20}, {"Top", 570}, {"Width", 145}, {"Height", 25},
            {"Text", "Internal Energy"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 30}}},
          {Kind::Label,
           {{"Name", "Result1"}, {"Left", 170}, {"Top", 625}, {"Width", 110}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 31}}},
          {Kind::Label,
           {{"Name", "StaticText12"}, {"Left", 289}, {"Top", 625}, {"Width", 59}, {"Height", 25},
            {"Text", "J/mol"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 32}}},
          {Kind::GroupBox,
           {{"Name", "GroupBox3"}, {"Left", 355}, {"Top", 575}, {"Width", 80}, {"Height", 65},
            {"Caption", "unit"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true},
            {"TabIndex", 33}}},
          {Kind::RadioButton,
           {{"Name", "Jmol"}, {"InitialParent", "GroupBox3"}, {"Left", 362}, {"Top", 595},
            {"Width", 770}, {"Height", 20}, {"Caption", " J/mol"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", true}, {"TabIndex", 0}},
           On(&Thermo1::Jmol_Action)},
          {Kind::RadioButton,
           {{"Name", "kJkg"}, {"InitialParent", "GroupBox3"}, {"Left", 362}, {"Top", 615},
            {"Width", 70}, {"Height", 20}, {"Caption", " kJ/kg"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", false}, {"TabIndex", 1}},
           On(&Thermo1::kJkg_Action)},
          {Kind::Label,
           {{"Name", "StaticText13"}, {"Left", 40}, {"Top", 595}, {"Width", 287}, {"Height", 20},
            {"Text", "reference state at triple point: U(liq) = 0"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"TextColor", 0x000000}, {"Multiline", true}, {"TabIndex", 36}}},
          {Kind::Label,
           {{"Name", "StaticText14"}, {"Left", 40}, {"Top", 650}, {"Width", 330}, {"Height", 35},
            {"Text", "reference state at 25 ˚C and 0.1 MPa: U = -285831.8  J/mol\r"
                     "Robie et al. (1979)"},
            {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0x000000},
            {"Multiline", true}, {"TabIndex", 37}}},
          {Kind::Canvas,
           {{"Name", "CanvasEnergy"}, {"Left", 30}, {"Top", 55}, {"Width", 220}, {"Height", 49},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false}, {"TabIndex", 38}},
           nullptr, &Pictures::energy1},
          {Kind::Canvas,
           {{"Name", "CanvasEnthalpy"}, {"Left", 31}, {"Top", 55}, {"Width", 336}, {"Height", 49},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false}, {"TabIndex", 39}},
           nullptr, &Pictures::enthalpy1},
          {Kind::Canvas,
           {{"Name", "CanvasEntropy"}, {"Left", 32}, {"Top", 55}, {"Width", 296}, {"Height", 47},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false}, {"TabIndex", 40}},
           nullptr, &Pictures::entropy1},
          {Kind::Canvas,
           {{"Name", "CanvasHelmholtz"}, {"Left", 34}, {"Top", 55}, {"Width", 198}, {"Height", 41},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false}, {"TabIndex", 41}},
           nullptr, &Pictures::helmholtz1},
          {Kind::Canvas,
           {{"Name", "CanvasGibbs"}, {"Left", 35}, {"Top", 55}, {"Width", 83}, {"Height", 41},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false}, {"TabIndex", 42}},
           nullptr, &Pictures::gibbs1},
      }};
  return def;
}

// The function whose heading the window shows: its last set-up. None before
// the first set-up.
const Thermo1::EnergyFunction* Thermo1::ShownFunction() const {
  const QString heading = Definition()->text();
  for (const EnergyFunction& f : kFunctions)
    if (heading == QString::fromUtf8(f.heading)) return &f;
  return nullptr;
}

// Both unit labels name the unit of the selected button for the function
// shown (the entropy per kelvin).
void Thermo1::ShowUnitWords(const EnergyFunction* shown) {
  const char* molar = shown ? shown->molarUnit : kMolarUnit;
  const char* specific = shown ? shown->specificUnit : kSpecificUnit;
  const char* word = kJkg()->isChecked() ? specific : molar;
  StaticText11()->setText(QString::fromUtf8(word));
  StaticText12()->setText(QString::fromUtf8(word));
  // The unit buttons name the same units, after a blank.
  Jmol()->setText(QLatin1Char(' ') + QString::fromUtf8(molar));
  kJkg()->setText(QLatin1Char(' ') + QString::fromUtf8(specific));
}

void Thermo1::Event_Activate() {
  PropertyWindow::Event_Activate();
  for (const EnergyFunction& f : kFunctions) {
    if (Globals::WindowChoice != f.choice) continue;
    Definition()->setText(QString::fromUtf8(f.heading));
    for (const EnergyFunction& other : kFunctions)
      (this->*other.canvas)()->setVisible(&other == &f);
    TextFunc1()->setText(QString::fromUtf8(f.name));
    StaticText13()->setText(QString::fromUtf8(f.scaleReference));
    TextFunc2()->setText(QString::fromUtf8(f.name));
    StaticText14()->setText(QString::fromUtf8(f.standardReference));
    ShowUnitWords(&f);
  }
}

// Results of the function shown, at the completed state, in the selected
// unit: on the equation's own scale, and shifted to the standard value (the
// shift added per mole, before the division by the molar mass). Before the
// first set-up no function is shown and nothing is computed.
void Thermo1::ComputeResults() {
  const EnergyFunction* f = ShownFunction();
  if (!f) return;
  double shift = f->standardValue;
  if (f->subtractsStandardState)
    shift -= f->function(StandardStateTemperature, StandardStateVolume);
  const double x = f->function(Globals::TempKelvin, Globals::MolarVol);
  if (Jmol()->isChecked()) {
    Result()->setText(ResultText(x));
    Result1()->setText(ResultText(shift + x));
  }
  if (kJkg()->isChecked()) {
    Result()->setText(ResultText(x / Globals::MolarMass));
    Result1()->setText(ResultText((shift + x) / Globals::MolarMass));
  }
}

// Rewrites the unit labels and rescales the shown numbers from their text;
// both lines go by the first: a first line of 0 (or none) empties both.
void Thermo1::ShowInUnit(bool specific) {
  ShowUnitWords(ShownFunction());
  const auto rescaled = [specific](double r) {
    return specific ? r / Globals::MolarMass : Globals::MolarMass * r;
  };
  const double r = Gui::TextNumber(Result()->text());
  if (r != 0) {
    Result()->setText(ResultText(rescaled(r)));
    Result1()->setText(ResultText(rescaled(Gui::TextNumber(Result1()->text()))));
  } else {
    Result()->setText(QString());
    Result1()->setText(QString());
  }
}

void Thermo1::Jmol_Action() {
  if (Jmol()->isChecked()) ShowInUnit(false);
}

void Thermo1::kJkg_Action() {
  if (kJkg()->isChecked()) ShowInUnit(true);
}
