#include "windows/properties/Thermo2.h"

#include "app/UiText.h"
#include "eos/Globals.h"
#include "resources/Pictures.h"

namespace {

// The unit words of the two results: per mole, or per kilogram (the molar
// value divided by the molar mass in g/mol).
const QString kMolarUnit = QStringLiteral("J/mol K");
const QString kSpecificUnit = QStringLiteral("kJ/kg K");

double PerMole(double specific) { return Globals::MolarMass * specific; }
double PerKilogram(double molar) { return molar / Globals::MolarMass; }

}  // namespace

Thermo2::Thermo2() : PropertyWindow(WindowLayout(), Frame()) {}

::Thermo2* Windows::Thermo2() { return Gui::SharedWindowInstance<::Thermo2>(); }

const PropertyFrame& Thermo2::Frame() {
  static const PropertyFrame frame{"Result", "Result1", "sub-triple fluid conditions (solid CO2)", 210};
  return frame;
}

// Both heat capacities depend on temperature and molar volume alone.
void Thermo2::ComputeResults() {
  const bool specific = kJkg()->isChecked();
  const double cv = Globals::Span_Cv(Globals::TempKelvin, Globals::MolarVol);
  const double cp = Globals::Span_Cp(Globals::TempKelvin, Globals::MolarVol);
  Result()->setText(Gui::NumberText(specific ? PerKilogram(cv) : cv));
  Result1()->setText(Gui::NumberText(specific ? PerKilogram(cp) : cp));
}

// The unit buttons work on the numbers shown, at the precision they are shown
// with; nothing is computed again. Each line is decided by its own text.
void Thermo2::ShowInUnit(const QString& unit, double (*convert)(double)) {
  StaticText11()->setText(unit);
  Label01()->setText(unit);
  for (Gui::Label* result : {Result(), Result1()}) {
    const double shown = Gui::TextNumber(result->text());
    result->setText(shown != 0 ? Gui::NumberText(convert(shown)) : QString());
  }
}

void Thermo2::Jmol_Action() { ShowInUnit(kMolarUnit, PerMole); }
void Thermo2::kJkg_Action() { ShowInUnit(kSpecificUnit, PerKilogram); }

void Thermo2::Event_Activate() {
  Result()->setText(QString());
  Result1()->setText(QString());
}

// Focus order: clear, the two entries, the completion, the pair, the
// temperature unit, calculate, the result unit.
const Gui::WindowDef& Thermo2::WindowLayout() {
  using Gui::Kind;
  using Gui::on;
  static const Gui::WindowDef def{
      Layout::WindowList({"Heat Capacity CO2", 490, 720, 490, 720, 490, 720, 2}),
      {
          {Kind::PushButton,
           {{"Name", "Clear"}, {"Left", 419}, {"Top", 190}, {"Width", 50}, {"Height", 25},
            {"Caption", "clear"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true},
            {"Default", false}, {"Cancel", false}, {"TabIndex", 0}},
           on(&PropertyWindow::Clear_Action)},
          // The heading ends with a line break, and a one-line label centres
          // both lines: 44 high, its first line stands where the text of a
          // 25-high label would, instead of being cut at the top.
          {Kind::Label,
           {{"Name", "Definition"}, {"Left", 20}, {"Top", 20}, {"Width", 200}, {"Height", 44},
            {"Text", "Definition Heat Capacity:\r"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 8}}},
          {Kind::Label,
           {{"Name", "Parameter"}, {"Left", 20}, {"Top", 435}, {"Width", 130}, {"Height", 25},
            {"Text", "parameter"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 9}}},
          {Kind::TextField,
           {{"Name", "dataEntryT"}, {"Left", 145}, {"Top", 295}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"HasBorder", true}, {"BackgroundColor", 0xFFFFFF}, {"TabIndex", 1}},
           on(&PropertyWindow::dataEntryT_TextChange)},
          {Kind::TextField,
           {{"Name", "dataEntryPV"}, {"Left", 160}, {"Top", 435}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"HasBorder", true}, {"BackgroundColor", 0xFFFFFF}, {"TabIndex", 2}},
           on(&PropertyWindow::dataEntryPV_TextChange)},
          {Kind::Label,
           {{"Name", "Parameter1"}, {"Left", 20}, {"Top", 535}, {"Width", 130}, {"Height", 25},
            {"Text", "parameter"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 10}}},
          {Kind::Label,
           {{"Name", "Unit1"}, {"Left", 290}, {"Top", 535}, {"Width", 75}, {"Height", 25},
            {"Text", "unit"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 11}}},
          {Kind::PushButton,
           {{"Name", "PushButton1"}, {"Left", 135}, {"Top", 490}, {"Width", 171}, {"Height", 25},
            {"Caption", "calculation"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Default", false}, {"Cancel", false}, {"TabIndex", 3}},
           on(&PropertyWindow::PushButton1_Action)},
          {Kind::Line,
           {{"Name", "Line1"}, {"X1", 20.0}, {"Y1", 635.0}, {"X2", 460.0}, {"Y2", 635.0},
            {"LineColor", 0x000000}, {"Thickness", 1.0}, {"TabIndex", 12}}},
          {Kind::Label,
           {{"Name", "Unit0"}, {"Left", 290}, {"Top", 435}, {"Width", 75}, {"Height", 25},
            {"Text", "unit"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 13}}},
          {Kind::Label,
           {{"Name", "ResultPV"}, {"Left", 160}, {"Top", 535}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 14}}},
          {Kind::Rectangle,
           {{"Name", "Rectangle1"}, {"Left", 20}, {"Top", 335}, {"Width", 330}, {"Height", 85},
            {"BorderThickness", 1.0}, {"TopLeftColor", 0x000000}, {"BottomRightColor", 0x000000},
            {"FillColor", 0xFFFFFF}, {"TabIndex", 15}}},
          {Kind::Label,
           {{"Name", "sat1"}, {"InitialParent", "Rectangle1"}, {"Left", 30}, {"Top", 340},
            {"Width", 312}, {"Height", 40},
            {"Text", "Saturation properties below critical point (304.1282 K)\rLimits to molar volumes:"},
            {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0x000000}, {"Multiline", true},
            {"TabIndex", 0}}},
          {Kind::Label,
           {{"Name", "satliq"}, {"InitialParent", "Rectangle1"}, {"Left", 40}, {"Top", 375},
            {"Width", 266}, {"Height", 20}, {"Text", "liquid"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"TextColor", 0xFF0000}, {"Multiline", false}, {"TabIndex", 1}}},
          {Kind::Label,
           {{"Name", "satvap"}, {"InitialParent", "Rectangle1"}, {"Left", 40}, {"Top", 395},
            {"Width", 266}, {"Height", 20}, {"Text", "vapour"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"TextColor", 0xFF0000}, {"Multiline", false}, {"TabIndex", 2}}},
          {Kind::Label,
           {{"Name", "Temperature"}, {"Left", 20}, {"Top", 295}, {"Width", 119}, {"Height", 25},
            {"Text", "Temperature"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 16}}},
          {Kind::Label,
           {{"Name", "StaticText1"}, {"Left", 275}, {"Top", 295}, {"Width", 80}, {"Height", 25},
            {"Text", "Kelvin"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 17}}},
          {Kind::GroupBox,
           {{"Name", "GroupBox2"}, {"Left", 375}, {"Top", 270}, {"Width", 80}, {"Height", 65},
            {"Caption", "unit"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true},
            {"TabIndex", 5}}},
          {Kind::RadioButton,
           {{"Name", "Kelvin"}, {"InitialParent", "GroupBox2"}, {"Left", 382}, {"Top", 290},
            {"Width", 70}, {"Height", 20}, {"Caption", " Kelvin"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", true}, {"TabIndex", 0}},
           on(&PropertyWindow::Kelvin_Action)},
          {Kind::RadioButton,
           {{"Name", "Celsius"}, {"InitialParent", "GroupBox2"}, {"Left", 382}, {"Top", 310},
            {"Width", 72}, {"Height", 20}, {"Caption", " ˚Celsius"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", false}, {"TabIndex", 1}},
           on(&PropertyWindow::Celsius_Action)},
          {Kind::Label,
           {{"Name", "Density1"}, {"Left", 160}, {"Top", 460}, {"Width", 280}, {"Height", 20},
            {"Text", "corresponding density"}, {"FontName", "Arial"}, {"FontSize", 12},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 18}}},
          {Kind::Label,
           {{"Name", "Density2"}, {"Left", 160}, {"Top", 560}, {"Width", 280}, {"Height", 20},
            {"Text", "corresponding density"}, {"FontName", "Arial"}, {"FontSize", 12},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 19}}},
          {Kind::Label,
           {{"Name", "warning"}, {"Left", 160}, {"Top", 595}, {"Width", 270}, {"Height", 30},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0xFF0000},
            {"Multiline", true}, {"TabIndex", 20}}},
          {Kind::PushButton,
           {{"Name", "calculate"}, {"Left", 30}, {"Top", 595}, {"Width", 105}, {"Height", 30},
            {"Caption", "calculate"}, {"FontName", "Arial"}, {"FontSize", 18},
            {"Default", true}, {"Cancel", false}, {"TabIndex", 6}},
           on(&PropertyWindow::calculate_Action)},
          {Kind::Label,
           {{"Name", "Result"}, {"Left", 160}, {"Top", 650}, {"Width", 110}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 21}}},
          {Kind::Label,
           {{"Name", "StaticText11"}, {"Left", 270}, {"Top", 650}, {"Width", 65}, {"Height", 25},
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
           on(&Thermo2::Jmol_Action)},
          {Kind::RadioButton,
           {{"Name", "kJkg"}, {"InitialParent", "GroupBox3"}, {"Left", 367}, {"Top", 680},
            {"Width", 80}, {"Height", 20}, {"Caption", " kJ/kg K"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", false}, {"TabIndex", 1}},
           on(&Thermo2::kJkg_Action)},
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
          {Kind::GroupBox,
           {{"Name", "GroupBox1"}, {"Left", 20}, {"Top", 185}, {"Width", 292}, {"Height", 95},
            {"Caption", "Select Parameters"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"Italic", true}, {"TabIndex", 4}}},
          {Kind::RadioButton,
           {{"Name", "RadioButtonTP"}, {"InitialParent", "GroupBox1"}, {"Left", 40}, {"Top", 214},
            {"Width", 250}, {"Height", 25}, {"Caption", " Temperature and Pressure"},
            {"FontName", "Arial"}, {"FontSize", 14}, {"Value", false}, {"TabIndex", 0}},
           on(&PropertyWindow::RadioButtonTP_Action)},
          {Kind::RadioButton,
           {{"Name", "RadioButtonTV"}, {"InitialParent", "GroupBox1"}, {"Left", 40}, {"Top", 244},
            {"Width", 250}, {"Height", 25}, {"Caption", " Temperature and Molar Volume"},
            {"FontName", "Arial"}, {"FontSize", 14}, {"Value", false}, {"TabIndex", 1}},
           on(&PropertyWindow::RadioButtonTV_Action)},
          {Kind::Label,
           {{"Name", "Result1"}, {"Left", 160}, {"Top", 680}, {"Width", 110}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 27}}},
          {Kind::Label,
           {{"Name", "Label01"}, {"Left", 270}, {"Top", 680}, {"Width", 65}, {"Height", 25},
            {"Text", "J/mol K"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 28}}},
          {Kind::Label,
           {{"Name", "Textfunc1"}, {"Left", 20}, {"Top", 680}, {"Width", 135}, {"Height", 25},
            {"Text", "Heat Capacity (Cp)"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 29}}},
      }};
  return def;
}
