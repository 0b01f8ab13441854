/*
 * Computes a homogenization point on the liquid-vapour saturation curve from a typed temperature
 * or pressure. The user picks a method (saturation correlations or a fugacity-equality search),
 * which quantity is given, the phase the fluid homogenizes into, and a temperature unit.
 * calculate_Action checks those choices and hands off to SimpleMethod or EqualityMethod. Both read
 * the entry through EnteredCondition, write the shared Globals arrays MolarVolumes and Fugacity,
 * show both phases' volume, density and fugacity, and frame the chosen phase red. The selection
 * handlers clear whatever output the change would make stale, so shown results always match the
 * current choices.
 */
#include "windows/phase/BubbleDewPoint.h"

#include "app/Entries.h"
#include "app/UiText.h"
#include "eos/FugacityEqualitySearch.h"
#include "eos/Globals.h"
#include "resources/Pictures.h"
#include "windows/phase/Saturations.h"

namespace {

// EqualityMethod appends this sentence after its iteration count. SimpleMethod writes the same
// sentence inline with a capital first letter, so changing one does not change the other.
const QString kPhasesNote = QStringLiteral(
    "phase within red rectangle illustrate homogenization conditions, whereas the other phase "
    "is coexistent and disappears at the moment of homogenization");

}  // namespace

// The window is built from the static description returned by Definition; the named controls
// reached by accessors such as MolarV1() come from the "Name" entries there.
BubbleDewPoint::BubbleDewPoint() : BuiltWindow(Definition()) {}

::BubbleDewPoint* Windows::BubbleDewPoint() {
  // Callers get the window through Gui::SharedWindowInstance rather than constructing one here.
  return Gui::SharedWindowInstance<::BubbleDewPoint>();
}

// The control names, captions, initial values and handler bindings below are what every other
// method relies on. Renaming a control or unbinding a handler here changes behaviour elsewhere in
// this file.
const Gui::WindowDef& BubbleDewPoint::Definition() {
  using Gui::Kind;
  using Gui::On;
  // The function-local static is built once, on the first call, and returned by reference to every
  // later caller. Only the Kelvin radio starts checked, so method, parameter and mode all begin
  // unselected. calculate_Action reports each of those cases. The two canvases carry the phase
  // pictures and start hidden until ModeChosen shows one.
  static const Gui::WindowDef def{
      Layout::WindowList({"Bubble-Dew point", 635, 620, 635, 620, 635, 620, 2, true}),
      {
          {Kind::Rectangle,
           {{"Name", "Rectangle1"}, {"Left", 174}, {"Top", 421}, {"Width", 130}, {"Height", 140},
            {"BorderThickness", 1.0}, {"TopLeftColor", 0xFFFFFF}, {"BottomRightColor", 0xFFFFFF},
            {"FillColor", 0xFFFFFF}}},
          {Kind::Label,
           {{"Name", "PhaseX1"}, {"Left", 180}, {"Top", 425}, {"Width", 103}, {"Height", 20},
            {"Text", "liquid phase"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 21}}},
          {Kind::Label,
           {{"Name", "MolarV1"}, {"Left", 180}, {"Top", 455}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 22}}},
          {Kind::Label,
           {{"Name", "Dens1"}, {"Left", 179}, {"Top", 490}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 23}}},
          {Kind::Label,
           {{"Name", "Fuga1"}, {"Left", 179}, {"Top", 525}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 24}}},
          {Kind::Rectangle,
           {{"Name", "Rectangle2"}, {"Left", 309}, {"Top", 421}, {"Width", 130}, {"Height", 140},
            {"BorderThickness", 1.0}, {"TopLeftColor", 0xFFFFFF}, {"BottomRightColor", 0xFFFFFF},
            {"FillColor", 0xFFFFFF}}},
          {Kind::Label,
           {{"Name", "MolarV2"}, {"Left", 315}, {"Top", 455}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 26}}},
          {Kind::Label,
           {{"Name", "Dens2"}, {"Left", 315}, {"Top", 490}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 27}}},
          {Kind::Label,
           {{"Name", "Fuga2"}, {"Left", 315}, {"Top", 525}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 28}}},
          {Kind::GroupBox,
           {{"Name", "GroupBox6"}, {"Left", 20}, {"Top", 155}, {"Width", 290}, {"Height", 95},
            {"Caption", "Select Parameter"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"Italic", true}, {"TabIndex", 2}}},
          {Kind::RadioButton,
           {{"Name", "RadioButtonTh"}, {"InitialParent", "GroupBox6"}, {"Left", 35}, {"Top", 185},
            {"Width", 260}, {"Height", 25}, {"Caption", " Homogenization Temperature"},
            {"FontName", "Arial"}, {"FontSize", 16}, {"Value", false}, {"TabIndex", 0}},
           On(&BubbleDewPoint::RadioButtonTh_Action)},
          {Kind::RadioButton,
           {{"Name", "RadioButtonPh"}, {"InitialParent", "GroupBox6"}, {"Left", 35}, {"Top", 215},
            {"Width", 260}, {"Height", 25}, {"Caption", " Homogenization Pressure"},
            {"FontName", "Arial"}, {"FontSize", 16}, {"Value", false}, {"TabIndex", 1}},
           On(&BubbleDewPoint::RadioButtonPh_Action)},
          {Kind::TextField,
           {{"Name", "dataEntry"}, {"Left", 180}, {"Top", 270}, {"Width", 100}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"HasBorder", true}, {"BackgroundColor", 0xFFFFFF}, {"AllowFocusRing", true},
            {"AllowSpellChecking", false}, {"AllowTabs", false}, {"Password", false},
            {"ReadOnly", false}, {"TabIndex", 4}},
           On(&BubbleDewPoint::dataEntry_TextChange)},
          {Kind::Label,
           {{"Name", "unit1"}, {"Left", 290}, {"Top", 270}, {"Width", 70}, {"Height", 25},
            {"Text", "unit"}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 9}}},
          {Kind::PushButton,
           {{"Name", "Clear"}, {"Left", 560}, {"Top", 20}, {"Width", 50}, {"Height", 25},
            {"Caption", "clear"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true},
            {"Default", false}, {"Cancel", false}, {"TabIndex", 7}},
           On(&BubbleDewPoint::Clear_Action)},
          {Kind::PushButton,
           {{"Name", "calculate"}, {"Left", 30}, {"Top", 330}, {"Width", 100}, {"Height", 30},
            {"Caption", "calculate"}, {"FontName", "Arial"}, {"FontSize", 18},
            {"Default", true}, {"Cancel", false}, {"TabIndex", 6}},
           On(&BubbleDewPoint::calculate_Action)},
          {Kind::Label,
           {{"Name", "MolarVolume"}, {"Left", 40}, {"Top", 455}, {"Width", 120}, {"Height", 25},
            {"Text", "Molar Volume"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 10}}},
          {Kind::Label,
           {{"Name", "PhaseY1"}, {"Left", 315}, {"Top", 425}, {"Width", 100}, {"Height", 20},
            {"Text", "vapour phase"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 11}}},
          {Kind::Label,
           {{"Name", "Parameter2"}, {"Left", 20}, {"Top", 380}, {"Width", 240}, {"Height", 25},
            {"Text", "parameter"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 12}}},
          {Kind::Label,
           {{"Name", "Answer"}, {"Left", 270}, {"Top", 380}, {"Width", 120}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 13}}},
          {Kind::Label,
           {{"Name", "Unit2"}, {"Left", 400}, {"Top", 380}, {"Width", 70}, {"Height", 25},
            {"Text", "unit"}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 14}}},
          {Kind::Label,
           {{"Name", "Fugacity"}, {"Left", 40}, {"Top", 525}, {"Width", 125}, {"Height", 25},
            {"Text", "Fugacity"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 15}}},
          {Kind::Label,
           {{"Name", "ResultText"}, {"Left", 40}, {"Top", 570}, {"Width", 540}, {"Height", 40},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0xFF2600},
            {"Multiline", true}, {"TabIndex", 16}}},
          {Kind::GroupBox,
           {{"Name", "GroupBox1"}, {"Left", 525}, {"Top", 260}, {"Width", 80}, {"Height", 65},
            {"Caption", "unit"}, {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", false},
            {"TabIndex", 5}}},
          {Kind::RadioButton,
           {{"Name", "Kelvin"}, {"InitialParent", "GroupBox1"}, {"Left", 533}, {"Top", 280},
            {"Width", 70}, {"Height", 20}, {"Caption", " Kelvin"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", true}, {"TabIndex", 0}},
           On(&BubbleDewPoint::Kelvin_Action)},
          {Kind::RadioButton,
           {{"Name", "Celsius"}, {"InitialParent", "GroupBox1"}, {"Left", 533}, {"Top", 300},
            {"Width", 72}, {"Height", 20}, {"Caption", " ˚Celsius"}, {"FontName", "Arial"},
            {"FontSize", 12}, {"Value", false}, {"TabIndex", 1}},
           On(&BubbleDewPoint::Celsius_Action)},
          {Kind::GroupBox,
           {{"Name", "GroupBox4"}, {"Left", 325}, {"Top", 165}, {"Width", 270}, {"Height", 85},
            {"Caption", "Select Mode"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"Italic", true}, {"TabIndex", 3}}},
          {Kind::RadioButton,
           {{"Name", "Vapour"}, {"InitialParent", "GroupBox4"}, {"Left", 335}, {"Top", 190},
            {"Width", 110}, {"Height", 25}, {"Caption", " Vapour"}, {"FontName", "Arial"},
            {"FontSize", 16}, {"Value", false}, {"TabIndex", 0}},
           On(&BubbleDewPoint::Vapour_Action)},
          {Kind::RadioButton,
           {{"Name", "Liquid"}, {"InitialParent", "GroupBox4"}, {"Left", 335}, {"Top", 215},
            {"Width", 110}, {"Height", 25}, {"Caption", " Liquid"}, {"FontName", "Arial"},
            {"FontSize", 16}, {"Value", false}, {"TabIndex", 1}},
           On(&BubbleDewPoint::Liquid_Action)},
          {Kind::Label,
           {{"Name", "Density"}, {"Left", 40}, {"Top", 490}, {"Width", 120}, {"Height", 25},
            {"Text", "Density"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 17}}},
          {Kind::Label,
           {{"Name", "StaticText5"}, {"Left", 450}, {"Top", 455}, {"Width", 75}, {"Height", 25},
            {"Text", "cm3/mol"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 18}}},
          {Kind::Label,
           {{"Name", "StaticText7"}, {"Left", 450}, {"Top", 490}, {"Width", 55}, {"Height", 25},
            {"Text", "g/cm3"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 19}}},
          {Kind::Label,
           {{"Name", "StaticText9"}, {"Left", 450}, {"Top", 525}, {"Width", 40}, {"Height", 25},
            {"Text", "MPa"}, {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
            {"Multiline", false}, {"TabIndex", 29}}},
          {Kind::Label,
           {{"Name", "Text1"}, {"Left", 20}, {"Top", 18}, {"Width", 250}, {"Height", 25},
            {"Text", "Limits of liquid-vapour curve"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", true}, {"TabIndex", 30}}},
          {Kind::Label,
           {{"Name", "Text12"}, {"Left", 259}, {"Top", 20}, {"Width", 280}, {"Height", 75},
            {"Text",
             "critical p. temperature 304.1282 K (30.9782 ˚C)\r"
             "critical p. pressure 7.3773 MPa (73.773 bar)\r"
             "triple p. temperature 216.592 K (-56.558 ˚C)\r"
             "triple p. pressure 0.51795 MPa (5.1795 bar)\r"},
            {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0x000000},
            {"Multiline", true}, {"TabIndex", 31}}},
          {Kind::Label,
           {{"Name", "parameter1"}, {"Left", 20}, {"Top", 270}, {"Width", 150}, {"Height", 25},
            {"Text", "parameter"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 32}}},
          {Kind::Line,
           {{"Name", "Line1"}, {"X1", 20.0}, {"Y1", 370.0}, {"X2", 600.0}, {"Y2", 370.0},
            {"LineColor", 0x000000}, {"Thickness", 1.0}, {"TabIndex", 33}}},
          {Kind::Label,
           {{"Name", "warning"}, {"Left", 160}, {"Top", 330}, {"Width", 435}, {"Height", 30},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0xFF0000},
            {"Multiline", true}, {"TabIndex", 34}}},
          {Kind::Line,
           {{"Name", "Line2"}, {"X1", 40.0}, {"Y1", 450.0}, {"X2", 520.0}, {"Y2", 450.0},
            {"LineColor", 0x000000}, {"Thickness", 1.0}, {"TabIndex", 35}}},
          {Kind::Line,
           {{"Name", "Line3"}, {"X1", 40.0}, {"Y1", 555.0}, {"X2", 520.0}, {"Y2", 555.0},
            {"LineColor", 0x000000}, {"Thickness", 1.0}, {"TabIndex", 36}}},
          {Kind::GroupBox,
           {{"Name", "GroupBox7"}, {"Left", 20}, {"Top", 85}, {"Width", 400}, {"Height", 60},
            {"Caption", "Select Method "}, {"FontName", "Arial"}, {"FontSize", 16},
            {"Italic", true}, {"TabIndex", 0}}},
          {Kind::RadioButton,
           {{"Name", "Simple"}, {"InitialParent", "GroupBox7"}, {"Left", 35}, {"Top", 110},
            {"Width", 175}, {"Height", 25}, {"Caption", " simple correlation*"},
            {"FontName", "Arial"}, {"FontSize", 16}, {"Value", false}, {"TabIndex", 0}},
           On(&BubbleDewPoint::Simple_Action)},
          {Kind::RadioButton,
           {{"Name", "equality"}, {"InitialParent", "GroupBox7"}, {"Left", 245}, {"Top", 110},
            {"Width", 160}, {"Height", 25}, {"Caption", " fugacity equality"},
            {"FontName", "Arial"}, {"FontSize", 16}, {"Value", false}, {"TabIndex", 1}},
           On(&BubbleDewPoint::equality_Action)},
          {Kind::PushButton,
           {{"Name", "empiricals"}, {"Left", 485}, {"Top", 105}, {"Width", 130}, {"Height", 25},
            {"Caption", "* empirical formula"}, {"FontName", "Arial"}, {"FontSize", 12},
            {"Italic", true}, {"Default", false}, {"Cancel", false}, {"TabIndex", 1}},
           On(&BubbleDewPoint::empiricals_Action)},
          {Kind::Canvas,
           {{"Name", "CanvasVapour"}, {"Left", 461}, {"Top", 195}, {"Width", 118}, {"Height", 43},
            {"Visible", false}, {"AllowFocus", false}, {"DoubleBuffer", false},
            {"TabIndex", 37}},
           nullptr, &Pictures::Vapour2},
          {Kind::Canvas,
           {{"Name", "CanvasLiquid"}, {"Left", 460}, {"Top", 195}, {"Width", 118}, {"Height", 43},
            {"Visible", false}, {"AllowFocus", false}, {"DoubleBuffer", false},
            {"TabIndex", 38}},
           nullptr, &Pictures::Liquid2},
      }};
  // A reference to the static is returned, so it outlives every window built from it.
  return def;
}

// ---- Input and selection handlers -----------------------------------------------------

void BubbleDewPoint::ClearColumns() {
  // Empties only the six per-phase value labels under the two rectangles; their captions, the
  // Answer and the notes are left to the callers.
  for (Gui::Label* l : {MolarV1(), MolarV2(), Dens1(), Dens2(), Fuga1(), Fuga2()})
    l->setText(QString());
}

// Resets both frames to PlainColor, undoing any red frame set by Highlight.
void BubbleDewPoint::WhiteFrames() {
  Rectangle1()->SetTopLeftColor(PlainColor);
  Rectangle1()->SetBottomRightColor(PlainColor);
  Rectangle2()->SetTopLeftColor(PlainColor);
  Rectangle2()->SetBottomRightColor(PlainColor);
}

// Removes everything a calculation writes while keeping the typed entry and all radio selections.
void BubbleDewPoint::ClearResult() {
  Answer()->setText(QString());
  ClearColumns();
  ResultText()->setText(QString());
  warning()->setText(QString());
  WhiteFrames();
}

// The entry now means the other quantity: what it held and everything
// computed from it go, as with an edit of the entry.
void BubbleDewPoint::RadioButtonTh_Action() {
  // The handler acts only while this button is checked, so a notification for it being unchecked
  // changes nothing.
  if (!RadioButtonTh()->isChecked()) return;
  // The typed value now means the other quantity, so it is dropped together with the result.
  dataEntry()->setText(QString());
  ClearResult();
  parameter1()->setText(QStringLiteral("Temperature"));
  // The entry's unit caption follows the current Kelvin/Celsius choice at the moment the parameter
  // is picked.
  unit1()->setText(Gui::TemperatureUnitWord(Celsius()->isChecked()));
  Parameter2()->setText(QStringLiteral("Homogenization Pressure"));
  Unit2()->setText(QStringLiteral("MPa"));
}

// This mirrors RadioButtonTh_Action, with pressure as the entry and temperature as the answer,
// whose unit caption follows the Celsius choice.
void BubbleDewPoint::RadioButtonPh_Action() {
  if (!RadioButtonPh()->isChecked()) return;
  dataEntry()->setText(QString());
  ClearResult();
  parameter1()->setText(QStringLiteral("Pressure"));
  unit1()->setText(QStringLiteral("MPa"));
  Parameter2()->setText(QStringLiteral("Homogenization Temperature"));
  Unit2()->setText(Gui::TemperatureUnitWord(Celsius()->isChecked()));
}

// Any edit of the entry, including the clearing done by other handlers, removes the previous
// result.
void BubbleDewPoint::dataEntry_TextChange() { ClearResult(); }

// A change of method makes the shown result belong to the other method, so it is removed.
void BubbleDewPoint::Simple_Action() { ClearResult(); }

// This clears the result for the same reason as Simple_Action.
void BubbleDewPoint::equality_Action() { ClearResult(); }

// The answer stays: the mode decides only which phase is framed.
void BubbleDewPoint::ModeChosen(Gui::RadioButton* own, Gui::Canvas* ownPicture,
                                Gui::Canvas* otherPicture) {
  // When this handler is called for the unchecked button, only its own picture is hidden. The
  // newly checked button's handler shows the other picture.
  if (own->isChecked()) {
    ownPicture->show();
    otherPicture->hide();
  } else {
    ownPicture->hide();
  }
  // The per-phase columns, notes and frames go because the frame choice depended on the mode. The
  // Answer label is not touched.
  ClearColumns();
  ResultText()->setText(QString());
  warning()->setText(QString());
  WhiteFrames();
}

// The vapour button and its picture come first, with the liquid picture as the one to hide.
void BubbleDewPoint::Vapour_Action() { ModeChosen(Vapour(), CanvasVapour(), CanvasLiquid()); }

// This is the same call with the liquid and vapour roles swapped.
void BubbleDewPoint::Liquid_Action() { ModeChosen(Liquid(), CanvasLiquid(), CanvasVapour()); }

// With the temperature parameter the typed temperature is in the old unit:
// it goes with everything computed from it. With the pressure parameter only
// the shown temperature is stale; it asks for a new calculation.
void BubbleDewPoint::UnitChosen(bool celsius) {
  // When neither parameter button is checked, no branch runs, and no caption or result changes
  // with the unit.
  if (RadioButtonTh()->isChecked()) {
    unit1()->setText(Gui::TemperatureUnitWord(celsius));
    dataEntry()->setText(QString());
    ClearResult();
  }
  if (RadioButtonPh()->isChecked()) {
    Unit2()->setText(Gui::TemperatureUnitWord(celsius));
    // The per-phase columns and frames are left showing; only the answer is replaced by the prompt
    // to recalculate.
    Answer()->setText(QStringLiteral("repeat"));
  }
}

// Kelvin is passed as celsius = false.
void BubbleDewPoint::Kelvin_Action() { UnitChosen(false); }

// Celsius is passed as celsius = true.
void BubbleDewPoint::Celsius_Action() { UnitChosen(true); }

// Keeps the parameter, method and unit with their captions.
void BubbleDewPoint::Clear_Action() {
  // Because both mode buttons are deselected here, the next calculate_Action ends with the "select
  // a homogenization mode" note until a mode is chosen again.
  Answer()->setText(QString());
  dataEntry()->setText(QString());
  ResultText()->setText(QString());
  warning()->setText(QString());
  Gui::Deselect(Liquid());
  Gui::Deselect(Vapour());
  CanvasLiquid()->hide();
  CanvasVapour()->hide();
  ClearColumns();
  WhiteFrames();
}

// Opens the Saturations window behind the "* empirical formula" button; nothing in this window
// changes.
void BubbleDewPoint::empiricals_Action() { Gui::ShowWindow(Windows::Saturations()); }

// On each activation the molar volume and density unit captions are handed to
// Gui::RefreshUnitLabels. The MPa caption is not among them.
void BubbleDewPoint::Event_Activate() { Gui::RefreshUnitLabels({StaticText5(), StaticText7()}); }

// ---- Calculation ---------------------------------------------------------------------------

std::optional<double> BubbleDewPoint::EnteredCondition() const {
  // A temperature is read with the Celsius flag and the triple-to-critical temperature range. Both
  // methods then use the result as kelvin. A pressure is only parsed as a number.
  const std::optional<double> value =
      RadioButtonTh()->isChecked()
          ? Gui::ReadTemperatureEntry(dataEntry()->text(), Celsius()->isChecked(),
                                      {Globals::TriplePointTemperature, Globals::CriticalTemperature})
          : Gui::TryTextNumber(dataEntry()->text());
  // Unparsable text and values of zero or below both give nullopt. For example, "-5" or "0" as a
  // pressure makes both methods report "no solution" with the note to enter a number.
  if (!value || *value <= 0) return std::nullopt;
  return value;
}

QString BubbleDewPoint::TemperatureText(double kelvin) const {
  // Temperatures are computed in kelvin. With Celsius checked, CelsiusOffset is subtracted only
  // for display.
  return Gui::NumberText(Celsius()->isChecked() ? kelvin - Globals::CelsiusOffset : kelvin);
}

// The frames are left as they are. Callers that need them plain must reset them themselves.
void BubbleDewPoint::ShowNoSolution(const QString& note) {
  Answer()->setText(QStringLiteral("no solution"));
  warning()->setText(QString());
  ClearColumns();
  ResultText()->setText(note);
}

void BubbleDewPoint::ShowPhases(double liquidVolume, double liquidFugacity, double vapourVolume,
                                double vapourFugacity) {
  // A molar volume of zero or below leaves the density label blank instead of calling
  // Gui::Density.
  const auto density = [](double volume) {
    return volume > 0 ? Gui::NumberText(Gui::Density(volume, Gui::DensityUnit::GPerCm3))
                      : QString();
  };
  // The first column sits under the "liquid phase" caption and the second under "vapour phase".
  // Callers must pass liquid values first whatever order they use in the shared arrays.
  MolarV1()->setText(Gui::NumberText(liquidVolume));
  MolarV2()->setText(Gui::NumberText(vapourVolume));
  Dens1()->setText(density(liquidVolume));
  Dens2()->setText(density(vapourVolume));
  Fuga1()->setText(Gui::NumberText(liquidFugacity));
  Fuga2()->setText(Gui::NumberText(vapourFugacity));
}

// Both phases at the critical molar volume; the shared volumes stay as they are.
void BubbleDewPoint::ShowCriticalPoint(double T, double p) {
  // The fugacity is evaluated once at the critical molar volume and copied, so both shared
  // fugacity elements are overwritten with the same value.
  Globals::Fugacity[0] = Globals::Span_Fugacity(T, p, Globals::CriticalMolarVolume);
  Globals::Fugacity[1] = Globals::Fugacity[0];
  ShowPhases(Globals::CriticalMolarVolume, Globals::Fugacity[0], Globals::CriticalMolarVolume,
             Globals::Fugacity[1]);
  // No Highlight call follows, so no phase is framed for the critical point.
  ResultText()->setText(QStringLiteral("Note: Critical Point"));
}

// The phase into which the fluid homogenizes is framed red.
void BubbleDewPoint::Highlight(Mode mode) {
  // Mode::None gives both frames PlainColor; otherwise exactly one frame is red.
  const std::uint32_t liquid = mode == Mode::Liquid ? HighlightColor : PlainColor;
  const std::uint32_t vapour = mode == Mode::Vapour ? HighlightColor : PlainColor;
  Rectangle1()->SetTopLeftColor(liquid);
  Rectangle1()->SetBottomRightColor(liquid);
  Rectangle2()->SetTopLeftColor(vapour);
  Rectangle2()->SetBottomRightColor(vapour);
}

// The saturation correlations. The shared arrays get the vapour in element 0
// and the liquid in element 1.
void BubbleDewPoint::SimpleMethod(Mode mode) {
  // On a missing or non-positive entry, only the answer and note change. The columns and frames
  // keep whatever they showed before.
  const std::optional<double> entered = EnteredCondition();
  if (!entered) {
    Answer()->setText(QStringLiteral("no solution"));
    ResultText()->setText(QStringLiteral("Note: put number for the homogenization conditon"));
    return;
  }
  double T = 0, p = 0;
  // With a temperature given, the pressure comes from the SaturationP correlation and is shown in
  // MPa.
  if (RadioButtonTh()->isChecked()) {
    T = *entered;
    p = Globals::SaturationP(T);
    Answer()->setText(Gui::NumberText(p));
  } else {
    p = *entered;
    // Only a root on the curve: 0 (no solution) where there is none, the
    // critical temperature itself at the critical pressure.
    T = Globals::SaturationTOnCurve(p);
    // The answer is shown even when it is 0 for "no solution". The range test below then reports
    // the note.
    Answer()->setText(TemperatureText(T));
  }
  // The note is cleared before the range test, so only the branch taken below sets it.
  ResultText()->setText(QString());

  // Strict bounds: a temperature exactly at the triple point falls to the no-solution branch. One
  // exactly at the critical value takes the critical-point branch below.
  if (T > Globals::TriplePointTemperature && T < Globals::CriticalTemperature) {
    Globals::MolarVolumes[0] = Globals::SaturationV(0, T);
    Globals::Fugacity[0] = Globals::Span_Fugacity(T, p, Globals::MolarVolumes[0]);
    Globals::MolarVolumes[1] = Globals::SaturationV(1, T);
    Globals::Fugacity[1] = Globals::Span_Fugacity(T, p, Globals::MolarVolumes[1]);
    // Element 1 holds the liquid here, so it is passed first to put the liquid values under the
    // liquid caption.
    ShowPhases(Globals::MolarVolumes[1], Globals::Fugacity[1], Globals::MolarVolumes[0],
               Globals::Fugacity[0]);
    ResultText()->setText(QStringLiteral("Phase within red rectangle illustrate homogenization "
                                         "conditions, whereas the other phase is coexistent and "
                                         "disappears at the moment of homogenization"));
    Highlight(mode);
  } else if (T == Globals::CriticalTemperature) {
    ShowCriticalPoint(T, p);
  } else {
    // This covers a root of 0 from SaturationTOnCurve and any temperature outside the curve's open
    // interval.
    ShowNoSolution(QStringLiteral("Note: Conditions exceed limits of liquid-vapour curve"));
  }
}

// The fugacity-equality search on Function_LV, full steps; Function_LV leaves
// the liquid in element 0 and the vapour in element 1 of the shared arrays.
void BubbleDewPoint::EqualityMethod(Mode mode) {
  // This input guard is the same as in SimpleMethod, with the same note.
  const std::optional<double> entered = EnteredCondition();
  if (!entered) {
    Answer()->setText(QStringLiteral("no solution"));
    ResultText()->setText(QStringLiteral("Note: put number for the homogenization conditon"));
    return;
  }
  const bool temperatureGiven = RadioButtonTh()->isChecked();
  const double value = *entered;
  // The search start is derived from the raw entry before the range test below. It is only used
  // once that test has passed.
  const Globals::EqualitySearchStart start = temperatureGiven
                                                 ? Globals::PressureSearchStart(value)
                                                 : Globals::TemperatureSearchStart(value);
  // The answer and note are cleared first, so each early return below sets its own text.
  Answer()->setText(QString());
  ResultText()->setText(QString());

  // The limits are chosen to match the entered quantity: triple and critical temperature when a
  // temperature is given, triple and critical pressure otherwise.
  const double lower = temperatureGiven ? Globals::TriplePointTemperature
                                        : Globals::TriplePointPressure;
  const double critical = temperatureGiven ? Globals::CriticalTemperature
                                           : Globals::CriticalPressure;
  // The lower limit is excluded and the critical value is included. An entry equal to the critical
  // value goes on to the branch below instead of being rejected.
  if (value <= lower || value > critical) {
    ShowNoSolution(QStringLiteral("Note: Conditions exceed critical point "));
    return;
  }
  // At exactly the critical value, no search is run. The answer is the other quantity's critical
  // value, in MPa or in the chosen temperature unit.
  if (value == critical) {
    Answer()->setText(temperatureGiven ? Gui::NumberText(Globals::CriticalPressure)
                                       : TemperatureText(Globals::CriticalTemperature));
    ShowCriticalPoint(Globals::CriticalTemperature, Globals::CriticalPressure);
    return;
  }

  // The known value is bound into FunctionLV. The search solves for the other quantity from start,
  // with that quantity's critical value passed as its upper argument.
  const Globals::EqualitySearchResult result =
      temperatureGiven
          ? Globals::FullStepEqualitySearch(Globals::FunctionLVOfPressure(value), start,
                                            Globals::CriticalPressure)
          : Globals::FullStepEqualitySearch(Globals::FunctionLVOfTemperature(value), start,
                                            Globals::CriticalTemperature);
  // A failed search still leaves the answer cleared and the columns emptied by ShowNoSolution.
  if (!result.found) {
    ShowNoSolution(QStringLiteral("Note: no solution for the sectant method"));
    return;
  }
  // result.x is the unknown quantity. It is a pressure in MPa when a temperature was entered, and
  // otherwise a kelvin temperature converted for display.
  Answer()->setText(temperatureGiven ? Gui::NumberText(result.x) : TemperatureText(result.x));
  // Here element 0 already holds the liquid, so the arrays are passed in order. This is the
  // reverse of SimpleMethod.
  ShowPhases(Globals::MolarVolumes[0], Globals::Fugacity[0], Globals::MolarVolumes[1],
             Globals::Fugacity[1]);
  // result.pass is reported as the iteration count ahead of the shared phases note.
  ResultText()->setText(QStringLiteral("Solution after ") + Gui::IntegerText(result.pass) +
                        QStringLiteral(" iterations, ") + kPhasesNote);
  Highlight(mode);
}

// The tests are independent: a later note replaces an earlier one (mode over
// method over parameter).
void BubbleDewPoint::calculate_Action() {
  // Liquid is tested last, so it decides the mode if both buttons report checked.
  Mode mode = Mode::None;
  if (Vapour()->isChecked()) mode = Mode::Vapour;
  if (Liquid()->isChecked()) mode = Mode::Liquid;
  const bool parameter = RadioButtonTh()->isChecked() || RadioButtonPh()->isChecked();

  // This note can still be replaced by the method and mode checks below. Both method calls also
  // require a parameter, so neither runs here.
  if (!parameter) {
    Answer()->setText(QStringLiteral("no solution"));
    ResultText()->setText(QStringLiteral("Note: select a homogenization parameter"));
  }
  // A method runs only with a mode and a parameter chosen. Otherwise the checks below write the
  // note.
  if (Simple()->isChecked() && mode != Mode::None && parameter) SimpleMethod(mode);
  if (equality()->isChecked() && mode != Mode::None && parameter) EqualityMethod(mode);
  // With no method chosen, this overwrites any earlier parameter note and clears the per-phase
  // columns.
  if (!equality()->isChecked() && !Simple()->isChecked())
    ShowNoSolution(QStringLiteral("Note: select a calculation method"));
  // Checked last, so its note wins. With nothing selected, the answer reads "no solution" and the
  // note asks for a homogenization mode, although the parameter and method are missing too.
  if (mode == Mode::None) ShowNoSolution(QStringLiteral("Note: select a homogenization mode"));
}
