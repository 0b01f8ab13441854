/*
 * Gives the property windows their common behaviour: a shared table of frame controls, and the
 * handlers for choosing the parameter pair and the temperature unit, for clearing, for the two
 * entries and for completing the state. Each window merges table rows with its own frame record
 * through FrameControl, and the constructor checks that record. The user picks a pair and types a
 * temperature and a pressure or molar volume, then the completion button fills in the other value.
 * The handlers and CompleteState write the shared Globals TempKelvin, PresMPa and MolarVol, which
 * other windows also write. calculate completes the state again from this window's entries before
 * it calls the window's ComputeResults.
 */
#include "windows/properties/PropertyWindow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "app/Controls.h"
#include "app/Entries.h"
#include "app/UiText.h"
#include "eos/Globals.h"

namespace {

// Built once at start-up; the first two texts name the entries each pair needs for a completion,
// and the third names the whole state for a refused calculation.
const QString kPressureMissing = Gui::PutNumberWarning("temperature and pressure");
const QString kMolarVolumeMissing = Gui::PutNumberWarning("temperature and molar volume");
const QString kStateMissing = Gui::PutNumberWarning("temperature, molar volume, and pressure");

}  // namespace

// BuiltWindow builds the controls from def first, so the record and its labels are checked against
// built controls; a bad record ends construction with logic_error from CheckFrameRecord.
PropertyWindow::PropertyWindow(const Gui::WindowDef& def, const PropertyFrame& frame) : BuiltWindow(def) {
  // The frame's own accessors are checked as the window is built; the record
  // and the two result labels it names are checked here.
  CheckFrameRecord(frame);
  Control<Gui::Label>(frame.firstResult);
  Control<Gui::Label>(frame.secondResult);
}

// ---- The frame table -------------------------------------------------------------

const std::vector<PropertyWindow::FrameRow>& PropertyWindow::FrameTable() {
  using Gui::Kind;
  using Gui::On;
  // Tops (and the line's Y) below the top of GroupBox1; Clear, GroupBox2,
  // Kelvin and Celsius have no place here, each window places them.
  static const std::vector<FrameRow> table{
      {Kind::Label, {{"Name", "Definition"}, {"Left", 20}, {"Top", 20}, {"Width", 200}, {"Height", 25},
                     {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000}, {"Multiline", false}},
       nullptr, false},
      {Kind::PushButton, {{"Name", "Clear"}, {"Width", 50}, {"Height", 25}, {"Caption", "clear"},
                          {"Default", false}, {"Cancel", false}, {"FontName", "Arial"}, {"FontSize", 14},
                          {"Italic", true}},
       On(&PropertyWindow::Clear_Action), true},
      {Kind::GroupBox, {{"Name", "GroupBox1"}, {"Left", 20}, {"Top", 0}, {"Width", 292}, {"Height", 95},
                        {"Caption", "Select Parameters"}, {"FontName", "Arial"}, {"FontSize", 16},
                        {"Italic", true}},
       nullptr, true},
      {Kind::RadioButton, {{"Name", "RadioButtonTP"}, {"Left", 40}, {"Top", 29}, {"Width", 250}, {"Height", 25},
                           {"InitialParent", "GroupBox1"}, {"Caption", " Temperature and Pressure"},
                           {"Value", false}, {"FontName", "Arial"}, {"FontSize", 14}},
       On(&PropertyWindow::RadioButtonTP_Action), true},
      {Kind::RadioButton, {{"Name", "RadioButtonTV"}, {"Left", 40}, {"Top", 59}, {"Width", 250}, {"Height", 25},
                           {"InitialParent", "GroupBox1"}, {"Caption", " Temperature and Molar Volume"},
                           {"Value", false}, {"FontName", "Arial"}, {"FontSize", 14}},
       On(&PropertyWindow::RadioButtonTV_Action), true},
      {Kind::Label, {{"Name", "Temperature"}, {"Left", 20}, {"Top", 110}, {"Width", 119}, {"Height", 25},
                     {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000}, {"Multiline", false},
                     {"Text", "Temperature"}},
       nullptr, true},
      {Kind::TextField, {{"Name", "dataEntryT"}, {"Left", 145}, {"Top", 110}, {"Width", 120}, {"Height", 25},
                         {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
                         {"BackgroundColor", 0xFFFFFF}, {"HasBorder", true}, {"Text", ""}},
       On(&PropertyWindow::dataEntryT_TextChange), true},
      {Kind::Label, {{"Name", "StaticText1"}, {"Left", 275}, {"Top", 110}, {"Width", 80}, {"Height", 25},
                     {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000}, {"Multiline", false},
                     {"Text", "Kelvin"}},
       nullptr, true},
      {Kind::GroupBox, {{"Name", "GroupBox2"}, {"Width", 80}, {"Height", 65}, {"Caption", "unit"},
                        {"FontName", "Arial"}, {"FontSize", 14}, {"Italic", true}},
       nullptr, true},
      {Kind::RadioButton, {{"Name", "Kelvin"}, {"Width", 70}, {"Height", 20}, {"InitialParent", "GroupBox2"},
                           {"Caption", " Kelvin"}, {"Value", true}, {"FontName", "Arial"}, {"FontSize", 12}},
       On(&PropertyWindow::Kelvin_Action), true},
      {Kind::RadioButton, {{"Name", "Celsius"}, {"Width", 72}, {"Height", 20}, {"InitialParent", "GroupBox2"},
                           {"Caption", " ˚Celsius"}, {"Value", false}, {"FontName", "Arial"}, {"FontSize", 12}},
       On(&PropertyWindow::Celsius_Action), true},
      {Kind::Rectangle, {{"Name", "Rectangle1"}, {"Left", 20}, {"Top", 150}, {"Width", 330}, {"Height", 85},
                         {"BorderThickness", 1.0}, {"TopLeftColor", 0x000000}, {"BottomRightColor", 0x000000},
                         {"FillColor", 0xFFFFFF}},
       nullptr, true},
      {Kind::Label, {{"Name", "sat1"}, {"Left", 30}, {"Top", 155}, {"Width", 312}, {"Height", 40},
                     {"InitialParent", "Rectangle1"}, {"FontName", "Arial"}, {"FontSize", 12},
                     {"TextColor", 0x000000}, {"Multiline", true},
                     {"Text", "Saturation properties below critical point (304.1282 K)\rLimits to molar volumes:"}},
       nullptr, true},
      {Kind::Label, {{"Name", "satliq"}, {"Left", 40}, {"Top", 190}, {"Width", 266}, {"Height", 20},
                     {"InitialParent", "Rectangle1"}, {"FontName", "Arial"}, {"FontSize", 12},
                     {"TextColor", 0xFF0000}, {"Multiline", false}, {"Text", "liquid"}},
       nullptr, true},
      {Kind::Label, {{"Name", "satvap"}, {"Left", 40}, {"Top", 210}, {"Width", 266}, {"Height", 20},
                     {"InitialParent", "Rectangle1"}, {"FontName", "Arial"}, {"FontSize", 12},
                     {"TextColor", 0xFF0000}, {"Multiline", false}, {"Text", "vapour"}},
       nullptr, true},
      {Kind::Label, {{"Name", "Parameter"}, {"Left", 20}, {"Top", 250}, {"Width", 130}, {"Height", 25},
                     {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000}, {"Multiline", false},
                     {"Text", "parameter"}},
       nullptr, true},
      {Kind::TextField, {{"Name", "dataEntryPV"}, {"Left", 160}, {"Top", 250}, {"Width", 120}, {"Height", 25},
                         {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000},
                         {"BackgroundColor", 0xFFFFFF}, {"HasBorder", true}, {"Text", ""}},
       On(&PropertyWindow::dataEntryPV_TextChange), true},
      {Kind::Label, {{"Name", "Unit0"}, {"Left", 290}, {"Top", 250}, {"Width", 75}, {"Height", 25},
                     {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000}, {"Multiline", false},
                     {"Text", "unit"}},
       nullptr, true},
      {Kind::Label, {{"Name", "Density1"}, {"Left", 160}, {"Top", 275}, {"Width", 280}, {"Height", 20},
                     {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0x000000}, {"Multiline", false},
                     {"Text", "corresponding density"}},
       nullptr, true},
      {Kind::PushButton, {{"Name", "PushButton1"}, {"Left", 135}, {"Top", 305}, {"Width", 171}, {"Height", 25},
                          {"Caption", "calculation"}, {"Default", false}, {"Cancel", false},
                          {"FontName", "Arial"}, {"FontSize", 14}},
       On(&PropertyWindow::PushButton1_Action), true},
      {Kind::Label, {{"Name", "Parameter1"}, {"Left", 20}, {"Top", 350}, {"Width", 130}, {"Height", 25},
                     {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000}, {"Multiline", false},
                     {"Text", "parameter"}},
       nullptr, true},
      {Kind::Label, {{"Name", "ResultPV"}, {"Left", 160}, {"Top", 350}, {"Width", 120}, {"Height", 25},
                     {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000}, {"Multiline", false},
                     {"Text", ""}},
       nullptr, true},
      {Kind::Label, {{"Name", "Unit1"}, {"Left", 290}, {"Top", 350}, {"Width", 75}, {"Height", 25},
                     {"FontName", "Arial"}, {"FontSize", 16}, {"TextColor", 0x000000}, {"Multiline", false},
                     {"Text", "unit"}},
       nullptr, true},
      {Kind::Label, {{"Name", "Density2"}, {"Left", 160}, {"Top", 375}, {"Width", 280}, {"Height", 20},
                     {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0x000000}, {"Multiline", false},
                     {"Text", "corresponding density"}},
       nullptr, true},
      {Kind::PushButton, {{"Name", "calculate"}, {"Left", 30}, {"Top", 410}, {"Width", 105}, {"Height", 30},
                          {"Caption", "calculate"}, {"Default", true}, {"Cancel", false}, {"FontName", "Arial"},
                          {"FontSize", 18}},
       On(&PropertyWindow::calculate_Action), true},
      {Kind::Label, {{"Name", "warning"}, {"Left", 160}, {"Top", 410}, {"Width", 270}, {"Height", 30},
                     {"FontName", "Arial"}, {"FontSize", 12}, {"TextColor", 0xFF0000}, {"Multiline", true},
                     {"Text", ""}},
       nullptr, true},
      {Kind::Line, {{"Name", "Line1"}, {"X1", 20.0}, {"Y1", 450.0}, {"X2", 440.0}, {"Y2", 450.0},
                    {"Thickness", 1.0}, {"LineColor", 0x000000}},
       nullptr, true},
  };
  // Each row holds the kind, the properties without TabIndex, the handler or nullptr, and whether
  // its Tops count from GroupBox1. Only Definition does not, so its Top of 20 is a window
  // coordinate.
  return table;
}

// A linear search by the Name property, which every row has. The pointer points into the static
// table, so it stays valid for the whole run; the result is nullptr when no row has the name.
const PropertyWindow::FrameRow* PropertyWindow::FindFrameRow(const char* name) {
  const std::vector<FrameRow>& table = FrameTable();
  const auto row = std::find_if(table.begin(), table.end(), [name](const FrameRow& r) {
    return std::strcmp(Layout::FindText(r.props, "Name"), name) == 0;
  });
  return row == table.end() ? nullptr : &*row;
}

Gui::ControlDef PropertyWindow::FrameControl(const PropertyFrame& frame, const char* name, int tabIndex) {
  const FrameRow* row = FindFrameRow(name);
  // An unknown name is a programming error, thrown as logic_error while a window's static layout
  // is built.
  if (!row) throw std::logic_error(std::string("\"") + name + "\" is no control of the frame");

  // A copy, so the shared row stays unchanged for the other windows.
  Layout::PropertyList props = row->props;
  // Every change for this name applies in order: a property it names replaces the row's own, a new
  // one is appended, and a later change of the same property wins.
  for (const FrameChange& change : frame.changes) {
    if (std::strcmp(change.name, name) != 0) continue;
    for (const Layout::Property& entry : change.props) {
      const auto same = std::find_if(props.begin(), props.end(), [&entry](const Layout::Property& p) {
        return std::strcmp(p.name, entry.name) == 0;
      });
      if (same != props.end()) *same = entry;
      else props.push_back(entry);
    }
  }
  // The offset is added after the changes, so a changed Top is relative too. Example:
  // Temperature's Top of 110 with an offset of 125 becomes 235, and a change to -101 becomes 24.
  if (row->belowGroupBox) {
    for (Layout::Property& p : props) {
      if (std::strcmp(p.name, "Top") == 0 || std::strcmp(p.name, "Y1") == 0 || std::strcmp(p.name, "Y2") == 0)
        p.number += frame.groupBoxTop;
    }
  }
  // TabIndex comes last and from the caller, because a row's place in the focus order differs per
  // window and the table itself has none.
  props.push_back({"TabIndex", tabIndex});
  return {row->kind, props, row->handler};
}

// Fails early, while the window is built, for two kinds of bad record: a change naming no row, and
// a row whose place is given neither by the table nor by a change for it.
void PropertyWindow::CheckFrameRecord(const PropertyFrame& frame) {
  for (const FrameChange& change : frame.changes) {
    if (!FindFrameRow(change.name))
      throw std::logic_error(std::string("a change names \"") + change.name + "\", no control of the frame");
  }
  // Every row of the table is checked, also rows a window does not use, so each frame record must
  // place Clear, GroupBox2, Kelvin and Celsius itself.
  for (const FrameRow& row : FrameTable()) {
    const char* name = Layout::FindText(row.props, "Name");
    const auto placed = [&](const char* property) {
      if (Layout::FindNumber(row.props, property)) return true;
      return std::any_of(frame.changes.begin(), frame.changes.end(), [&](const FrameChange& change) {
        return std::strcmp(change.name, name) == 0 && Layout::FindNumber(change.props, property);
      });
    };
    // A line is placed by its two end points, every other control by its top-left corner; Width
    // and Height are not checked.
    const std::vector<const char*> place = row.kind == Gui::Kind::Line
                                               ? std::vector<const char*>{"X1", "Y1", "X2", "Y2"}
                                               : std::vector<const char*>{"Left", "Top"};
    for (const char* property : place)
      if (!placed(property))
        throw std::logic_error(std::string("frame control \"") + name + "\" has no " + property);
  }
}

// ---- Small steps the handlers share ---------------------------------------------

// What an edit throws away: the completed value, the message and the results.
void PropertyWindow::EmptyResults() {
  ResultPV()->setText(QString());
  warning()->setText(QString());
  FirstResult()->setText(QString());
  SecondResult()->setText(QString());
}

// Puts back the plain panel captions that ShowSaturationLimits replaces.
void PropertyWindow::NeutralPanel() {
  satliq()->setText(QStringLiteral("liquid"));
  satvap()->setText(QStringLiteral("vapour"));
}

// The saturated volumes from the triple point to the critical point (both
// included), else the name of the region; a temperature of 0 or less (also a
// temperature entry that is no number) leaves the panel as it is.
void PropertyWindow::ShowSaturationLimits(double kelvin) {
  // Both ends are included, so at exactly the critical temperature the two volumes are shown, not
  // the super-critical text.
  if (kelvin >= Globals::TriplePointTemperature && kelvin <= Globals::CriticalTemperature) {
    // The first argument picks the branch of the curve, 1 for the liquid and 0 for the vapour, as
    // the captions show.
    const double liquid = Globals::SaturationV(1, kelvin);
    const double vapour = Globals::SaturationV(0, kelvin);
    satliq()->setText(QStringLiteral("liquid = ") + Gui::NumberText(liquid) + QStringLiteral(" cm³/mol"));
    satvap()->setText(QStringLiteral("vapour = ") + Gui::NumberText(vapour) + QStringLiteral(" cm³/mol"));
  } else if (kelvin > Globals::CriticalTemperature) {
    satliq()->setText(QStringLiteral("super-critical fluid conditions"));
    satvap()->setText(QString());
  } else if (kelvin > 0) {
    // Each window supplies its own text for temperatures below the triple point through its frame
    // record.
    satliq()->setText(QString::fromUtf8(FrameRecord().subTripleText));
    satvap()->setText(QString());
  }
}

// With temperature and pressure the pressure has no density and the molar
// volume still has to be completed; with temperature and molar volume the
// completed pressure has none. Density1 of a typed molar volume stays.
void PropertyWindow::PairHints() {
  if (RadioButtonTP()->isChecked()) {
    Density1()->setText(QString());
    Density2()->setText(Gui::DensityCaption());
  }
  // Not an else: when neither radio button is checked, neither caption changes.
  if (RadioButtonTV()->isChecked()) Density2()->setText(QString());
}

// ---- Parameter pair ---------------------------------------------------------------

void PropertyWindow::RadioButtonTP_Action() {
  // Choosing the pair throws away both entries and every result, then sets the captions: pressure
  // is typed, the molar volume is completed, and only the molar volume gets a density caption. The
  // Globals are not reset here.
  NeutralPanel();
  dataEntryPV()->setText(QString());
  dataEntryT()->setText(QString());
  EmptyResults();
  Parameter()->setText(QStringLiteral("Pressure"));
  Unit0()->setText(QStringLiteral("MPa"));
  Density1()->setText(QString());
  Parameter1()->setText(QStringLiteral("Molar Volume"));
  Unit1()->setText(QStringLiteral("cm³/mol"));
  Density2()->setText(Gui::DensityCaption());
  PushButton1()->setText(QStringLiteral("volume calculation"));
}

// The mirror of the TP pair: the molar volume is typed and gets the density caption, and the
// pressure is completed.
void PropertyWindow::RadioButtonTV_Action() {
  NeutralPanel();
  dataEntryPV()->setText(QString());
  dataEntryT()->setText(QString());
  EmptyResults();
  Parameter()->setText(QStringLiteral("Molar Volume"));
  Unit0()->setText(QStringLiteral("cm³/mol"));
  Density1()->setText(Gui::DensityCaption());
  Parameter1()->setText(QStringLiteral("Pressure"));
  Unit1()->setText(QStringLiteral("MPa"));
  Density2()->setText(QString());
  PushButton1()->setText(QStringLiteral("pressure calculation"));
}

// ---- Temperature unit ----------------------------------------------------------------

// Nothing is converted: the typed temperature is dropped and TempKelvin is 0
// until a temperature is typed in the new unit.
void PropertyWindow::UnitChosen(bool celsius) {
  StaticText1()->setText(Gui::TemperatureUnitWord(celsius));
  dataEntryT()->setText(QString());
  EmptyResults();
  // Density2 may still show the density of a completed volume, and PairHints turns it back into
  // the caption.
  PairHints();
  Globals::TempKelvin = 0;
  // The limits on the panel belong to the dropped temperature.
  NeutralPanel();
}

void PropertyWindow::Kelvin_Action() { UnitChosen(false); }
void PropertyWindow::Celsius_Action() { UnitChosen(true); }

// ---- "clear" -------------------------------------------------------------------------------

// Keeps the pair, the unit and the captions; the state is 0 for every window.
void PropertyWindow::Clear_Action() {
  dataEntryT()->setText(QString());
  dataEntryPV()->setText(QString());
  ResultPV()->setText(QString());
  NeutralPanel();
  if (RadioButtonTP()->isChecked()) {
    Density1()->setText(QString());
    Density2()->setText(Gui::DensityCaption());
  }
  if (RadioButtonTV()->isChecked()) {
    Density1()->setText(Gui::DensityCaption());
    Density2()->setText(QString());
  }
  FirstResult()->setText(QString());
  SecondResult()->setText(QString());
  warning()->setText(QString());
  // With the state at 0, StateShown fails in every window until a state is completed again.
  Globals::TempKelvin = 0;
  Globals::PresMPa = 0;
  Globals::MolarVol = 0;
}

// ---- Entries -----------------------------------------------------------------------------

// The temperature entry in kelvin, on the frame's limits exactly where a
// Celsius entry meets one.
std::optional<double> PropertyWindow::EnteredTemperature() const {
  // Gives nullopt when the entry is no number; the callers take that as 0 or as a missing
  // temperature.
  return Gui::ReadTemperatureEntry(dataEntryT()->text(), Celsius()->isChecked(),
                                   {Globals::TriplePointTemperature, Globals::CriticalTemperature,
                                    FrameRecord().lowestPressureTemperature});
}

// Stores the temperature in kelvin on every keystroke (0 when the entry is no
// number) and shows the saturation limits at it.
void PropertyWindow::dataEntryT_TextChange() {
  // Results are emptied first, so nothing shown belongs to an earlier temperature.
  EmptyResults();
  Globals::TempKelvin = EnteredTemperature().value_or(0);
  ShowSaturationLimits(Globals::TempKelvin);
  PairHints();
}

void PropertyWindow::dataEntryPV_TextChange() {
  EmptyResults();
  if (RadioButtonTV()->isChecked()) {
    // A text that is no number is passed on as 0.
    const double molarVolume = Gui::TryTextNumber(dataEntryPV()->text()).value_or(0);
    Density1()->setText(Gui::DensityHint(molarVolume, Gui::DensityUnit::GPerCm3));
    Density2()->setText(QString());
  }
  if (RadioButtonTP()->isChecked()) {
    Density1()->setText(QString());
    Density2()->setText(Gui::DensityCaption());
  }
}

// ---- State completion ----------------------------------------------------------------------

// Stores the state of the entries in TempKelvin, PresMPa and MolarVol and
// shows the completed value; with incomplete entries only the pair's warning
// (false).
bool PropertyWindow::CompleteState() {
  const std::optional<double> kelvin = EnteredTemperature();
  std::optional<double> second;
  // The second entry is read only for a positive temperature, so a missing temperature shows the
  // pair's warning too. The test !(x > 0) also turns away NaN. Example: "300" with "-5" returns
  // false and shows the warning.
  if (kelvin && *kelvin > 0) second = Gui::TryTextNumber(dataEntryPV()->text());
  if (!second || !(*second > 0)) {
    if (RadioButtonTP()->isChecked()) warning()->setText(kPressureMissing);
    if (RadioButtonTV()->isChecked()) warning()->setText(kMolarVolumeMissing);
    return false;
  }
  warning()->setText(QString());
  // CompleteState writes the Globals only after both entries have passed, so a refusal leaves them
  // as they were.
  Globals::TempKelvin = *kelvin;
  const double t = Globals::TempKelvin;

  if (RadioButtonTP()->isChecked()) {
    Globals::PresMPa = *second;
    // The start decides which root the search finds: below the critical
    // temperature the liquid one above the saturation pressure, else the vapour.
    const double start = Globals::VolumeSearchStart(
        t, Globals::PresMPa, kSearchStartOffset, Globals::SupercriticalStart::CriticalVolume);
    Globals::MolarVol = Globals::Span_Volume(t, Globals::PresMPa, start);
    Gui::SetTextColor(ResultPV(), Gui::Black);
    ResultPV()->setText(Gui::NumberText(Globals::MolarVol));
    // A density is shown only for a positive volume; a search that gives none leaves Density2
    // empty.
    Density2()->setText(Globals::MolarVol > 0
                            ? Gui::DensityHint(Globals::MolarVol, Gui::DensityUnit::GPerCm3)
                            : QString());
  }

  if (RadioButtonTV()->isChecked()) {
    Globals::MolarVol = *second;
    // Outside the limits of the pressure step no pressure is computed, and
    // none is shown: PresMPa keeps what it was and "calculate" refuses. A
    // pressure that is no finite number (a huge temperature overflows it) is
    // stored but not shown, and "calculate" refuses as well.
    const bool inLimits =
        Globals::MolarVol >= kSmallestMolarVolume && t >= FrameRecord().lowestPressureTemperature;
    if (inLimits) Globals::PresMPa = Globals::Span_Pressure(t, Globals::MolarVol);
    if (inLimits && std::isfinite(Globals::PresMPa)) {
      Gui::SetTextColor(ResultPV(), Gui::Black);
      ResultPV()->setText(Gui::NumberText(Globals::PresMPa));
    } else {
      Gui::SetTextColor(ResultPV(), Gui::Red);
      ResultPV()->setText(Gui::NoResultText());
    }
    Density2()->setText(QString());
  }
  return true;
}

// The result is ignored, because on failure CompleteState has already set the warning.
void PropertyWindow::PushButton1_Action() { CompleteState(); }

// ---- "calculate" -----------------------------------------------------------------------------

// The gate: TempKelvin, PresMPa, MolarVol and the number in ResultPV all
// positive.
bool PropertyWindow::StateShown() const {
  // The Globals alone are not enough, since another window may have made them positive; the
  // positive number in ResultPV shows a completion in this window.
  return Globals::MolarVol > 0 && Globals::TempKelvin > 0 && Globals::PresMPa > 0 &&
         Gui::TextNumber(ResultPV()->text()) > 0;
}

// Other windows write the shared state too: once the gate lets it through,
// the state is completed again from this window's own entries (the same
// search from the same start, so the same values when no other window wrote
// the state meanwhile), and only then computed on.
void PropertyWindow::calculate_Action() {
  // The order matters. The first StateShown refuses before any entry is read. CompleteState
  // rewrites the state from this window's entries, and the second StateShown rejects a completion
  // that shows no result, such as a molar volume outside the limits of the pressure step. Example:
  // after a completion here and then one in another window, calculate stores this window's values
  // again before ComputeResults.
  if (!StateShown() || !CompleteState() || !StateShown()) {
    warning()->setText(kStateMissing);
    // Old results are emptied, so a refusal never leaves the values of an earlier state on screen.
    FirstResult()->setText(QString());
    SecondResult()->setText(QString());
    return;
  }
  ComputeResults();
  warning()->setText(QString());
}

QString PropertyWindow::ResultText(double value, bool divergesAtCriticalPoint) {
  // The exact comparisons match only when the entries give exactly the critical temperature and
  // the critical molar volume; there a NaN from a property that diverges is shown through
  // NumberText rather than ComputedText.
  const bool criticalNaN = divergesAtCriticalPoint && std::isnan(value) &&
                           Globals::TempKelvin == Globals::CriticalTemperature &&
                           Globals::MolarVol == Globals::CriticalMolarVolume;
  return criticalNaN ? Gui::NumberText(value) : Gui::ComputedText(value);
}

void PropertyWindow::Event_Activate() {
  // The frame record decides. When it asks, only the two results are emptied, while the entries,
  // ResultPV and the Globals stay.
  if (!FrameRecord().activationEmptiesResults) return;
  FirstResult()->setText(QString());
  SecondResult()->setText(QString());
}
