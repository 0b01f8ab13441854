/*
 * Builds the heat-capacity window on the property-window frame. Its record sets the lowest
 * temperature for a pressure from temperature and molar volume (210 K), a block top of 185 and the
 * placements that differ. Its layout lists the frame's controls with this window's tab indices,
 * then its own result lines, unit buttons and three formula pictures. Once the frame has completed
 * the state, ComputeResults writes Cv and Cp in the selected unit. The unit buttons then rescale
 * the numbers already shown.
 */
#include "windows/properties/Thermo2.h"

#include "app/UiText.h"
#include "eos/Globals.h"
#include "resources/Pictures.h"

namespace {

// The unit words of the two results: per mole, or per kilogram (the molar
// value divided by the molar mass in g/mol).
const QString kMolarUnit = QStringLiteral("J/mol K");
// No factor of 1000 is needed: J/(mol K) divided by g/mol is J/(g K), the same number as kJ/(kg
// K).
const QString kSpecificUnit = QStringLiteral("kJ/kg K");

double PerMole(double specific) { return Globals::MolarMass * specific; }
double PerKilogram(double molar) { return molar / Globals::MolarMass; }

}  // namespace

// Both arguments are statics built on first use. The base constructor checks the record whole, so
// a bad change throws std::logic_error here.
Thermo2::Thermo2() : PropertyWindow(WindowLayout(), Frame()) {}

::Thermo2* Windows::Thermo2() { return Gui::SharedWindowInstance<::Thermo2>(); }

// The block starts 185 below the window's top, under the three formula pictures: CanvasCp2 ends at
// 120 + 50 = 170. Line1 moves only its right end, X2.
const PropertyFrame& Thermo2::Frame() {
  // The heading ends with a line break, and a one-line label centres both
  // lines: 44 high, its first line stands where the text of a 25-high label
  // would, instead of being cut at the top.
  static const PropertyFrame frame{"Result",
                                   "Result1",
                                   "sub-triple fluid conditions (solid CO2)",
                                   210,
                                   true,
                                   185,
                                   {{"Definition", {{"Height", 44}, {"Text", "Definition Heat Capacity:\r"}}},
                                    {"Clear", {{"Left", 419}, {"Top", 5}}},
                                    {"GroupBox2", {{"Left", 375}, {"Top", 85}}},
                                    {"Kelvin", {{"Left", 382}, {"Top", 105}}},
                                    {"Celsius", {{"Left", 382}, {"Top", 125}}},
                                    {"Line1", {{"X2", 460.0}}}}};
  // Built once; the constructor, FrameRecord and every frame entry of the layout read this one
  // record.
  return frame;
}

// Both heat capacities depend on temperature and molar volume alone.
void Thermo2::ComputeResults() {
  // The unit is read at calculation, so the results are computed straight in that unit at full
  // precision instead of being converted from text.
  const bool specific = kJkg()->isChecked();
  const double cv = Globals::Span_Cv(Globals::TempKelvin, Globals::MolarVol);
  const double cp = Globals::Span_Cp(Globals::TempKelvin, Globals::MolarVol);
  // The flag makes a line read NaN at exactly the critical temperature and molar volume; elsewhere
  // a non-finite value reads no result.
  Result()->setText(ResultText(specific ? PerKilogram(cv) : cv, true));
  Result1()->setText(ResultText(specific ? PerKilogram(cp) : cp, true));
}

// The unit buttons work on the numbers shown, at the precision they are shown
// with; nothing is computed again. Each line is decided by its own text.
void Thermo2::ShowInUnit(const QString& unit, double (*convert)(double)) {
  // StaticText11 stands beside Result and Label01 beside Result1.
  StaticText11()->setText(unit);
  Label01()->setText(unit);
  for (Gui::Label* result : {Result(), Result1()}) {
    const double shown = Gui::TextNumber(result->text());
    // A 0 in Result empties only Result, and Result1 is still converted.
    result->setText(shown != 0 ? ResultText(convert(shown)) : QString());
  }
}

// Neither button computes anything again, so only a new calculate fills a line that was emptied.
void Thermo2::Jmol_Action() { ShowInUnit(kMolarUnit, PerMole); }
void Thermo2::kJkg_Action() { ShowInUnit(kSpecificUnit, PerKilogram); }

// Focus order: clear, the two entries, the completion, the pair, the
// temperature unit, calculate, the result unit.
const Gui::WindowDef& Thermo2::WindowLayout() {
  using Gui::Kind;
  using Gui::On;
  // Each entry is the frame table's row with this record's changes, moved down to 185. A name the
  // frame table lacks throws std::logic_error.
  const auto frame = [](const char* name, int tabIndex) { return FrameControl(Frame(), name, tabIndex); };
  // Tab indices 0 to 7 go to Clear, dataEntryT, dataEntryPV, PushButton1, GroupBox1, GroupBox2,
  // calculate and GroupBox3. Jmol and kJkg count 0 and 1 inside GroupBox3, their InitialParent.
  static const Gui::WindowDef def{
      Layout::WindowList({"Heat Capacity CO2", 490, 720, 490, 720, 490, 720, 2}),
      {
          frame("Clear", 0),
          frame("Definition", 8),
          frame("Parameter", 9),
          frame("dataEntryT", 1),
          frame("dataEntryPV", 2),
          frame("Parameter1", 10),
          frame("Unit1", 11),
          frame("PushButton1", 3),
          frame("Line1", 12),
          frame("Unit0", 13),
          frame("ResultPV", 14),
          frame("Rectangle1", 15),
          frame("sat1", 0),
          frame("satliq", 1),
          frame("satvap", 2),
          frame("Temperature", 16),
          frame("StaticText1", 17),
          frame("GroupBox2", 5),
          frame("Kelvin", 0),
          frame("Celsius", 1),
          frame("Density1", 18),
          frame("Density2", 19),
          frame("warning", 20),
          frame("calculate", 6),
          {Kind::Label,
           {{"Name", "Result"}, {"Left", 164}, {"Top", 650}, {"Width", 110}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 21}}},
          {Kind::Label,
           {{"Name", "StaticText11"}, {"Left", 280}, {"Top", 650}, {"Width", 65}, {"Height", 25},
            {"Text", "J/mol K"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 22}}},
          {Kind::Label,
           {{"Name", "Textfunc"}, {"Left", 20}, {"Top", 650}, {"Width", 135}, {"Height", 25},
            {"Text", "Heat Capacity (Cv)"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 23}}},
          {Kind::GroupBox,
           {{"Name", "GroupBox3"}, {"Left", 360}, {"Top", 641}, {"Width", 90}, {"Height", 65},
            {"Caption", "unit"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true},
            {"TabIndex", 7}}},
          {Kind::RadioButton,
           {{"Name", "Jmol"}, {"InitialParent", "GroupBox3"}, {"Left", 367}, {"Top", 660},
            {"Width", 80}, {"Height", 20}, {"Caption", " J/mol K"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", true}, {"TabIndex", 0}},
           On(&Thermo2::Jmol_Action)},
          {Kind::RadioButton,
           {{"Name", "kJkg"}, {"InitialParent", "GroupBox3"}, {"Left", 367}, {"Top", 680},
            {"Width", 80}, {"Height", 20}, {"Caption", " kJ/kg K"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", false}, {"TabIndex", 1}},
           On(&Thermo2::kJkg_Action)},
          {Kind::Canvas,
           {{"Name", "CanvasCv"}, {"Left", 205}, {"Top", 20}, {"Width", 258}, {"Height", 46},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false},
            {"TabIndex", 24}},
           nullptr, &Pictures::cv1},
          {Kind::Canvas,
           {{"Name", "CanvasCp1"}, {"Left", 120}, {"Top", 70}, {"Width", 271}, {"Height", 47},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false},
            {"TabIndex", 25}},
           nullptr, &Pictures::cp1},
          {Kind::Canvas,
           {{"Name", "CanvasCp2"}, {"Left", 20}, {"Top", 120}, {"Width", 447}, {"Height", 50},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false},
            {"TabIndex", 26}},
           nullptr, &Pictures::cp2},
          frame("GroupBox1", 4),
          frame("RadioButtonTP", 0),
          frame("RadioButtonTV", 1),
          {Kind::Label,
           {{"Name", "Result1"}, {"Left", 164}, {"Top", 680}, {"Width", 110}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 27}}},
          {Kind::Label,
           {{"Name", "Label01"}, {"Left", 280}, {"Top", 680}, {"Width", 65}, {"Height", 25},
            {"Text", "J/mol K"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 28}}},
          {Kind::Label,
           {{"Name", "Textfunc1"}, {"Left", 20}, {"Top", 680}, {"Width", 135}, {"Height", 25},
            {"Text", "Heat Capacity (Cp)"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 29}}},
      }};
  return def;
}
