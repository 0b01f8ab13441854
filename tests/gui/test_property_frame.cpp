// The frame of the property windows, once for every window built on it: the
// parameter pair, the temperature entry with its unit and the saturation
// panel, the density hints, "clear", the state completion with its limits,
// the gate of "calculate", and the results that are no finite number. A
// window joins by one row of kWindows.
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "app/Controls.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "tests/support/PropertyWindowTestKit.h"
#include "tests/support/RenderPng.h"
#include "tests/support/WindowTestKit.h"
#include "windows/properties/FugacityWindow.h"
#include "windows/properties/Thermo1.h"
#include "windows/properties/Thermo2.h"
#include "windows/properties/Thermo3.h"

namespace {

using Gui::Test::ChoosePair;
using Gui::Test::kStateMissing;
using Gui::Test::Near;
using Gui::Test::Pair;
using Gui::Test::TypeInto;
using Gui::Test::UserSelect;

// Passes the window to Gui::Test::ShowActive and hands the same pointer back, so that each open
// lambda in kWindows can build, show and return its window in one expression.
PropertyWindow* Open(PropertyWindow* w) {
  Gui::Test::ShowActive(w);
  return w;
}

// One window on the frame and what the frame must do differently in it.
struct FrameWindow {
  // Used as the row name in WindowRows and CaseRows, to match rows of kPlacements, kLineEnds and
  // kTexts, and in the names of the rendered PNG files.
  const char* name;
  PropertyWindow* (*open)();          // any set-up its "calculate" needs, then the window
  const char* subTripleText;          // panel line above 0 and below the triple point
  // completion compares this with a case's belowLowestAt, and adds a case's t to it to form the
  // temperature it types when nearLowest is set.
  double lowestPressureTemperature;   // K, lowest temperature of the pressure step
  int groupBoxTop;                    // top of GroupBox1: the frame's block stands below it
};

// The index of a row here is what NonFiniteCase::window refers to (0 fugacity, 1 energy, 2
// thermo2, 3 thermo3). A new row joins every test built on WindowRows or CaseRows, but
// kNonFiniteCases, kPlacements, kLineEnds and kTexts only know the windows they name. The energy
// row sets Globals::WindowChoice to 2 before building its window.
const FrameWindow kWindows[] = {
    {"fugacity", [] { return Open(Windows::FugacityWindow()); }, "sub-triple fluid conditions (ice)", 210, 125},
    {"energy", [] { Globals::WindowChoice = 2; return Open(Windows::Thermo1()); },
     "sub-triple fluid conditions (solid CO2)", 20, 110},
    {"thermo2", [] { return Open(Windows::Thermo2()); }, "sub-triple fluid conditions (solid CO2)", 210, 185},
    {"thermo3", [] { return Open(Windows::Thermo3()); }, "sub-triple fluid conditions (solid CO2)", 210, 145},
};

// The bare caption that both density labels show while no number stands beside it; several cases
// expect a label to fall back to it.
const QString kCorrespondingDensity = QStringLiteral("corresponding density");
// A colour no handler writes, left in ResultPV before a completion.
constexpr std::uint32_t kBeforeColour = 0x00FF00;
// The message the completion button writes when the TP pair has a missing or unusable entry;
// widestTextsFit also writes the molar-volume variant to check that it fits.
const QString kPressureMissing = QStringLiteral("warning: put a number for temperature and pressure");
const QString kMolarVolumeMissing = QStringLiteral("warning: put a number for temperature and molar volume");

// Pair, unit, both entries, then the completion button.
void Complete(PropertyWindow* w, Pair pair, bool celsius, const QString& t, const QString& pv) {
  // Maps the bool to Gui::Test::Unit and forwards the arguments in CompleteState's order (window,
  // pair, temperature, second entry, unit).
  Gui::Test::CompleteState(w, pair, t, pv, celsius ? Gui::Test::Unit::Celsius : Gui::Test::Unit::Kelvin);
}

// A complete state from temperature and pressure, with results shown.
void Calculated(PropertyWindow* w) {
  // Completing at 300 K and 5 MPa in Kelvin gives a state that the gate lets through, so later
  // steps can rely on non-empty FirstResult and SecondResult texts.
  Complete(w, Pair::TP, false, "300", "5");
  QTest::mouseClick(w->calculate(), Qt::LeftButton);
}

// Puts all but the last character of `text` into `field` from code (no
// handler runs) and types the last one (or deletes one character to leave
// it empty), so that only `text` itself reaches the handler.
void LastKeystroke(QLineEdit* field, const QString& text) {
  // For "216.592" the field first gets "216.59" without a handler running, and then "2" is typed;
  // typing all of it would pass the handler through "216", a sub-triple value. For an empty text
  // the field gets "0", so that the Backspace below has one character to remove.
  field->setText(text.isEmpty() ? QStringLiteral("0") : text.chopped(1));
  // Puts the cursor after the last character without selecting, so the typed character is appended
  // and Backspace removes the final character.
  field->end(false);
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Backspace);
  else
    QTest::keyClicks(field, text.right(1));
  // Fails if a validator or a handler changed what was typed, so the case really tests the text it
  // names.
  QCOMPARE(field->text(), text);
}

// Builds the text the panel shows for a saturation limit, e.g. "liquid = " followed by
// Gui::NumberText(volume) and " cm³/mol", so that tests compare against the same number formatting
// the handler uses.
QString LimitText(const char* phase, double volume) {
  return QLatin1String(phase) + QStringLiteral(" = ") + Gui::NumberText(volume) + QStringLiteral(" cm³/mol");
}

// The hint divides 44.00979018 by the molar volume: 25 cm3/mol gives "corresponding density =
// 1.760392 g/cm³", as densityHints expects, and 44.00979018 gives 1.
QString GPerCm3Hint(double molarVolume) {
  return QStringLiteral("corresponding density = ") + Gui::NumberText(44.00979018 / molarVolume) +
         QStringLiteral(" g/cm³");
}

// ---- Case tables of the tests below ------------------------------------------------------------------------------

enum class PanelShows { Limits, Critical, SuperCritical, SubTriple, Kept };
// One text reaching the temperature handler, the unit it is typed in, and what the saturation
// panel must show afterwards.
struct PanelCase {
  const char* name;
  bool celsius;
  const char* text;
  double kelvin;  // TempKelvin afterwards
  // Kept means the panel keeps the limits shown for the earlier temperature (300 K or 20 °C).
  PanelShows display;
};
// The boundaries are inclusive: 216.592 K still shows limits while 216 K is sub-triple, and
// 304.1282 K shows both limits equal while 305 K is super-critical. An empty or unparsable text
// stores 0. A typed 0 or negative value is stored as typed, so -300 °C stores -26.85 K, but the
// panel keeps its earlier display. Celsius adds 273.15, so -60 °C gives 213.15 K, which is below
// the triple point. "1e400" does not fit a double and counts as junk.
constexpr PanelCase kPanelCases[] = {
    {"triple point", false, "216.592", 216.592, PanelShows::Limits},
    {"critical point", false, "304.1282", 304.1282, PanelShows::Critical},
    {"250 K", false, "250", 250, PanelShows::Limits},
    {"305 K", false, "305", 305, PanelShows::SuperCritical},
    {"216 K", false, "216", 216, PanelShows::SubTriple},
    {"0.001 K", false, "0.001", 0.001, PanelShows::SubTriple},
    {"0 K", false, "0", 0, PanelShows::Kept},
    {"-5 K", false, "-5", -5, PanelShows::Kept},
    {"empty in K", false, "", 0, PanelShows::Kept},
    {"junk in K", false, "abc", 0, PanelShows::Kept},
    {"0 C", true, "0", 273.15, PanelShows::Limits},
    {"-10 C", true, "-10", 263.15, PanelShows::Limits},
    {"-60 C", true, "-60", 213.15, PanelShows::SubTriple},
    {"40 C", true, "40", 313.15, PanelShows::SuperCritical},
    {"-300 C", true, "-300", -300 + 273.15, PanelShows::Kept},
    {"empty in C", true, "", 0, PanelShows::Kept},
    {"junk in C", true, "1e400", 0, PanelShows::Kept},
};

// density1 is the expected text under dataEntryPV, and density2 the expected text under ResultPV
// after one edit of the second entry.
struct HintCase {
  const char* name;
  Pair pair;
  const char* text;
  const char* density1;
  const char* density2;
};
// In TV, any entry that is not a positive number returns Density1 to the bare caption, and the
// edit empties Density2. In TP the edit leaves Density1 empty and overwrites the test's "before"
// in Density2 with the caption. With no pair, Density1 shows the caption and Density2 keeps
// "before", so that handler does not write Density2.
constexpr HintCase kHintCases[] = {
    {"TV 44.00979018", Pair::TV, "44.00979018", "corresponding density = 1 g/cm³", ""},
    {"TV 0", Pair::TV, "0", "corresponding density", ""},
    {"TV negative", Pair::TV, "-25", "corresponding density", ""},
    {"TV junk", Pair::TV, "25x", "corresponding density", ""},
    {"TV empty", Pair::TV, "", "corresponding density", ""},
    {"TP", Pair::TP, "25", "", "corresponding density"},
    {"no pair", Pair::None, "25", "corresponding density", "before"},
};

// A pair and unit to complete and calculate in before "clear", and the density captions expected
// afterwards.
struct ClearCase {
  const char* name;
  Pair pair;
  bool celsius;
  const char* density1;
  const char* density2;
};
// After "clear", the density captions follow the pair alone: TP leaves Density1 empty, TV leaves
// Density2 empty, no pair shows both captions, and Celsius changes nothing.
constexpr ClearCase kClearCases[] = {
    {"no pair", Pair::None, false, "corresponding density", "corresponding density"},
    {"TP", Pair::TP, false, "", "corresponding density"},
    {"TV", Pair::TV, false, "corresponding density", ""},
    {"TV in Celsius", Pair::TV, true, "corresponding density", ""},
};

// Missing: the completion button refuses. StoresTemperature: no pair, so only the temperature is
// stored. Liquid, Vapour and Fluid: a molar volume is found from T and P. NoRoot: that search
// fails. Pressure: a pressure is computed from T and V. NoResult: no pressure is given.
// BelowLowest resolves per window to NoResult or Pressure. Overflow: an infinite pressure.
enum class Outcome { Missing, StoresTemperature, Liquid, Vapour, Fluid, NoRoot, Pressure, NoResult, BelowLowest, Overflow };
struct CompletionCase {
  const char* name;
  Pair pair;
  bool celsius;
  const char* text;    // the temperature typed (unless nearLowest)
  const char* pv;
  Outcome outcome;
  double expected = 0;          // molar volume to 1e-3 cm3/mol, when known
  bool nearLowest = false;      // temperature typed: the window's lowest + t
  // The offset added to the window's lowest temperature; in the fugacity window -0.001 types a
  // temperature 0.001 K below 210.
  double t = 0;
  // With belowLowestAt 100, typing 100 K gives "no result" in the fugacity, thermo2 and thermo3
  // windows (lowest 210) and a pressure in the energy window (lowest 20).
  double belowLowestAt = 0;     // BelowLowest: "no result" where the lowest is above this
};
// "-273.15" in Celsius is 0 K and is refused like a typed 0 K. "5 MPa" does not parse. 15 cm3/mol
// at a window's lowest temperature still gives a pressure, while 14.999 cm3/mol gives "no result".
// Where expected is 0, only the outcome's relations are checked.
constexpr CompletionCase kCompletionCases[] = {
    {"TP liquid side 280 K", Pair::TP, false, "280", "10", Outcome::Liquid},
    {"TP vapour side 280 K", Pair::TP, false, "280", "2", Outcome::Vapour},
    {"TP above the critical temperature", Pair::TP, false, "350", "10", Outcome::Fluid},
    {"TP at the critical temperature", Pair::TP, false, "304.1282", "5", Outcome::Fluid},
    {"TP -10 C, 5 MPa", Pair::TP, true, "-10", "5", Outcome::Liquid, 44.154},
    {"TP 200 K: no root", Pair::TP, false, "200", "1", Outcome::NoRoot},
    {"TP temperature empty", Pair::TP, false, "", "5", Outcome::Missing},
    {"TP temperature 0 K", Pair::TP, false, "0", "5", Outcome::Missing},
    {"TP temperature -5 K", Pair::TP, false, "-5", "5", Outcome::Missing},
    {"TP temperature junk in C", Pair::TP, true, "x", "5", Outcome::Missing},
    {"TP -273.15 C", Pair::TP, true, "-273.15", "5", Outcome::Missing},
    {"TP pressure 0", Pair::TP, false, "300", "0", Outcome::Missing},
    {"TP pressure junk", Pair::TP, false, "300", "5 MPa", Outcome::Missing},
    {"TV temperature empty", Pair::TV, false, "", "100", Outcome::Missing},
    {"TV molar volume negative", Pair::TV, false, "300", "-100", Outcome::Missing},
    {"no pair, entries missing", Pair::None, false, "", "5", Outcome::Missing},
    {"no pair, entries complete", Pair::None, true, "25", "5", Outcome::StoresTemperature},
    {"TV 300 K, 100 cm3/mol", Pair::TV, false, "300", "100", Outcome::Pressure},
    {"TV dilute gas", Pair::TV, false, "300", "24800", Outcome::Pressure},
    {"TV -10 C, 50 cm3/mol", Pair::TV, true, "-10", "50", Outcome::Pressure},
    {"TV 15 cm3/mol at the lowest temperature", Pair::TV, false, "", "15", Outcome::Pressure, 0, true, 0},
    {"TV 14.999 cm3/mol", Pair::TV, false, "300", "14.999", Outcome::NoResult},
    {"TV just below the lowest temperature", Pair::TV, false, "", "100", Outcome::NoResult, 0, true, -0.001},
    {"TV 100 K, 50 cm3/mol", Pair::TV, false, "100", "50", Outcome::BelowLowest, 0, false, 0, 100},
    // Huge temperatures: the pressure overflows from about 7.594e306 K at
    // 15 cm3/mol and 1.3076e307 K at 60 cm3/mol.
    {"TV 7.5e306 K, 15 cm3/mol", Pair::TV, false, "7.5e306", "15", Outcome::Pressure},
    {"TV 1e307 K, 15 cm3/mol", Pair::TV, false, "1e307", "15", Outcome::Overflow},
    {"TV 1.3e307 K, 60 cm3/mol", Pair::TV, false, "1.3e307", "60", Outcome::Pressure},
    {"TV 1.31e307 K, 60 cm3/mol", Pair::TV, false, "1.31e307", "60", Outcome::Overflow},
};

// Where a window places a frame control other than the frame table does, in
// window coordinates: the heading, "clear" and the unit group, which each
// window places, and the few sizes that differ between the windows.
struct Placement {
  // Matched against FrameWindow::name.
  const char* window;
  // Matched against the control's Name in the frame table.
  const char* control;
  // Replaces the whole rectangle derived from the table, so a window that changes only one
  // coordinate still lists all four.
  QRect rect;
};
const Placement kPlacements[] = {
    {"fugacity", "Definition", {20, 20, 243, 25}},  {"fugacity", "Clear", {390, 24, 50, 25}},
    {"fugacity", "GroupBox2", {365, 195, 80, 65}},  {"fugacity", "Kelvin", {372, 217, 70, 19}},
    {"fugacity", "Celsius", {372, 236, 72, 20}},    {"fugacity", "ResultPV", {159, 475, 121, 25}},
    {"fugacity", "Unit1", {289, 475, 76, 25}},
    {"energy", "Definition", {20, 20, 200, 25}},    {"energy", "Clear", {390, 105, 50, 25}},
    {"energy", "GroupBox2", {360, 180, 80, 65}},    {"energy", "Kelvin", {367, 200, 70, 20}},
    {"energy", "Celsius", {367, 220, 72, 20}},      {"energy", "warning", {162, 515, 270, 35}},
    {"thermo2", "Definition", {20, 20, 200, 44}},   {"thermo2", "Clear", {419, 190, 50, 25}},
    {"thermo2", "GroupBox2", {375, 270, 80, 65}},   {"thermo2", "Kelvin", {382, 290, 70, 20}},
    {"thermo2", "Celsius", {382, 310, 72, 20}},
    {"thermo3", "Definition", {20, 20, 141, 25}},   {"thermo3", "Clear", {385, 145, 50, 25}},
    {"thermo3", "GroupBox2", {360, 220, 80, 65}},   {"thermo3", "Kelvin", {367, 240, 70, 20}},
    {"thermo3", "Celsius", {367, 260, 70, 20}},     {"thermo3", "warning", {162, 555, 270, 30}},
};

// The heat-capacity window's 27 frame controls as they stand, written out in
// window coordinates (its GroupBox1 at 185): a control moved in the frame
// table moves here, where frameAsTheTable, which reads its places from the
// table, cannot see it. The window's own places are those of Definition,
// Clear, GroupBox2, Kelvin and Celsius and the line's right end; every other
// place is the table's.
constexpr struct {
  // Object name, looked up among the direct children of ContentArea.
  const char* name;
  // Window coordinates, compared exactly with the widget's geometry.
  int left, top, width, height;
} kHeatCapacityFrame[] = {
    {"Definition", 20, 20, 200, 44},    {"Clear", 419, 190, 50, 25},        {"GroupBox1", 20, 185, 292, 95},
    {"RadioButtonTP", 40, 214, 250, 25}, {"RadioButtonTV", 40, 244, 250, 25}, {"Temperature", 20, 295, 119, 25},
    {"dataEntryT", 145, 295, 120, 25},  {"StaticText1", 275, 295, 80, 25},  {"GroupBox2", 375, 270, 80, 65},
    {"Kelvin", 382, 290, 70, 20},       {"Celsius", 382, 310, 72, 20},      {"Rectangle1", 20, 335, 330, 85},
    {"sat1", 30, 340, 312, 40},         {"satliq", 40, 375, 266, 20},       {"satvap", 40, 395, 266, 20},
    {"Parameter", 20, 435, 130, 25},    {"dataEntryPV", 160, 435, 120, 25}, {"Unit0", 290, 435, 75, 25},
    {"Density1", 160, 460, 280, 20},    {"PushButton1", 135, 490, 171, 25}, {"Parameter1", 20, 535, 130, 25},
    {"ResultPV", 160, 535, 120, 25},    {"Unit1", 290, 535, 75, 25},        {"Density2", 160, 560, 280, 20},
    {"calculate", 30, 595, 105, 30},    {"warning", 160, 595, 270, 30},
};
// Its Line1, from (20, 635) to (460, 635).
constexpr double kHeatCapacityLine[] = {20, 635, 460, 635};

// A record for the made-up windows of the record check: the fugacity
// window's result labels, and places for the four frame controls that the
// table does not place.
PropertyFrame MadeUpRecord(std::vector<FrameChange> changes) {
  // The two names become the window's result labels; framePinned… aside,
  // frameControlsCheckedAtBuild shows FirstResult taking "FugacityResult". The sub-triple text,
  // 210 and 125 match the fugacity row of kWindows.
  return {"FugacityResult", "CoefficientResult", "sub-triple fluid conditions (ice)", 210, false, 125,
          std::move(changes)};
}
// Each entry gives only Left and Top. The variants of frameRecordChecked edit copies of this list
// to add, rename, strip or drop entries.
const std::vector<FrameChange> kFourPlaced = {{"Clear", {{"Left", 390}, {"Top", 5}}},
                                              {"GroupBox2", {{"Left", 365}, {"Top", 70}}},
                                              {"Kelvin", {{"Left", 372}, {"Top", 92}}},
                                              {"Celsius", {{"Left", 372}, {"Top", 111}}}};

// A state far out of range, or the critical point itself (typed to the last
// bit), completed from temperature and molar volume and calculated: what the
// two results show ("no result" for a number that is not finite, the "NaN"
// of the quantities that diverge at the critical point, or the number; the
// fugacity stays finite in every state the gate lets through). Where the
// window has a specific unit (kJkg), selecting it empties results that are
// no number, and "calculate" shows them again.
struct NonFiniteCase {
  int window;          // index in kWindows
  const char* name;
  const char* temperature;
  const char* volume;
  const char* first;   // FirstResult's text
  const char* second;  // SecondResult's text
  std::int64_t choice = 0;  // energy window: the function chosen (0: as opened, 3: entropy)
};
// The critical point is typed with enough digits to parse to the exact doubles. Where a first text
// parses as a number (the fugacity rows and thermo3's "0"), noFiniteResult stops before the unit
// step. Only the energy window's entropy row sets a choice.
const NonFiniteCase kNonFiniteCases[] = {
    {0, "1e300 K", "1e300", "100", "1.801251e+299", "1.55005"},
    {0, "critical point", "304.12819999999999", "94.118456330196749", "4.871289", "0.6603078"},
    {1, "entropy at 1e100 K", "1e100", "100", "no result", "no result", 3},
    {1, "1e300 K", "1e300", "100", "no result", "no result"},
    {1, "critical point", "304.12819999999999", "94.118456330196749", "-7681.219", "-401150.5"},
    {2, "1e300 K", "1e300", "100", "no result", "no result"},
    {2, "critical point", "304.12819999999999", "94.118456330196749", "NaN", "NaN"},
    {3, "1e300 K", "1e300", "100", "0", "no result"},
    {3, "critical point", "304.12819999999999", "94.118456330196749", "0", "NaN"},
};

// The line's right end where it is not the frame table's.
constexpr struct {
  // Matched against FrameWindow::name.
  const char* window;
  // Replaces the table's X2; Y coordinates still come from the table plus the GroupBox1 offset.
  double x2;
} kLineEnds[] = {{"thermo2", 460}};

// Texts at creation that are not the frame table's (the headings are the
// windows' own).
constexpr struct {
  // Matched against FrameWindow::name.
  const char* window;
  const char* control;
  // Compared as given; "\n" is part of thermo2's heading.
  const char* text;
} kTexts[] = {
    {"fugacity", "Definition", "Definition Fugacity Coefficient:"},
    {"energy", "Definition", "Definition Enthalpy"},  // rewritten on activation
    {"thermo2", "Definition", "Definition Heat Capacity:\n"},
    {"thermo3", "Definition", "Speed of Sound:"},
    {"thermo3", "Celsius", "˚Celsius"},
};

// The text a control shows at creation: a label's text, a button's caption,
// a group box's title, a text field's text; none for the others.
QString ShownText(const QWidget* c) {
  // Tried first, so a QLabel's text is taken before any other kind is considered.
  if (auto* l = qobject_cast<const QLabel*>(c)) return l->text();
  // Covers radio buttons and push buttons alike, since both derive from QAbstractButton.
  if (auto* b = qobject_cast<const QAbstractButton*>(c)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(c)) return g->title();
  if (auto* e = qobject_cast<const QLineEdit*>(c)) return e->text();
  // Lines, rectangles and any other kind give an empty string, which frameAsTheTable matches with
  // a missing table text.
  return QString();
}

// A disturbance applied after a completed calculation, and whether "calculate" should still
// produce results afterwards.
struct GateCase {
  const char* name;
  void (*before)(PropertyWindow*);
  bool computes;
};
// Any edit in the window itself (an entry, the unit, "clear", the pair) and any failed completion
// closes the gate. Among the shared values, a zeroed molar volume or pressure closes it, while a
// changed temperature or changed nonzero P and V leave it open; in those cases gate() expects the
// window's own state back. The 10 cm3/mol completion is a TV pressure below the 15 cm3/mol limit
// seen in kCompletionCases.
constexpr GateCase kGateCases[] = {
    {"completed", [](PropertyWindow*) {}, true},
    {"temperature edited", [](PropertyWindow* w) { TypeInto(w->dataEntryT(), "301"); }, false},
    {"second entry edited", [](PropertyWindow* w) { TypeInto(w->dataEntryPV(), "6"); }, false},
    {"unit changed", [](PropertyWindow* w) { UserSelect(w->Celsius()); }, false},
    {"cleared", [](PropertyWindow* w) { QTest::mouseClick(w->Clear(), Qt::LeftButton); }, false},
    {"pair changed", [](PropertyWindow* w) { UserSelect(w->RadioButtonTV()); }, false},
    {"failed search", [](PropertyWindow* w) { Complete(w, Pair::TP, false, "200", "1"); }, false},
    {"no pressure below 15 cm3/mol after an earlier pressure",
     [](PropertyWindow* w) { Complete(w, Pair::TV, false, "300", "10"); }, false},
    {"another window zeroed the molar volume", [](PropertyWindow*) { Globals::MolarVol = 0; }, false},
    {"another window zeroed the pressure", [](PropertyWindow*) { Globals::PresMPa = 0; }, false},
    {"another window changed the temperature", [](PropertyWindow*) { Globals::TempKelvin = 320; }, true},
    {"another window changed the pressure and the molar volume",
     [](PropertyWindow*) {
       // Nonzero values, so the gate stays open and "calculate" must overwrite them with the
       // window's own pressure and molar volume.
       Globals::PresMPa = 1e3;
       Globals::MolarVol = 14;
     },
     true},
};

}  // namespace

// Data-driven QtTest cases: each *_data slot builds rows from the tables above, and Row() and
// Item() read the fetched columns inside the matching test slot.
class PropertyFrameTest : public Gui::Test::WindowTestCase {
  Q_OBJECT

  // One row per window.
  static void WindowRows() {
    // The single int column is the index into kWindows; the row is named after the window.
    QTest::addColumn<int>("window");
    // Runs once for each row of kWindows, in table order.
    for (int i = 0; i < int(std::size(kWindows)); ++i) QTest::newRow(kWindows[i].name) << i;
  }

  // One row per window and case, "<window>: <case>".
  template <class Case, std::size_t N>
  static void CaseRows(const Case (&cases)[N]) {
    // The same column names as WindowRows, so Row() works in both kinds of test.
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("item");
    // Rows are window-major: every case of the first window, then every case of the next; N is
    // deduced from the array passed in.
    for (int i = 0; i < int(std::size(kWindows)); ++i)
      for (int c = 0; c < int(N); ++c)
        QTest::addRow("%s: %s", kWindows[i].name, cases[c].name) << i << c;
  }

  // QFETCH only works inside the running test slot, so this must be called from there, not from a
  // *_data slot; the returned reference points into the static kWindows array.
  static const FrameWindow& Row() {
    QFETCH(int, window);
    return kWindows[window];
  }

  // Reads the case index written by CaseRows or by noFiniteResult_data.
  static int Item() {
    QFETCH(int, item);
    return item;
  }

 private slots:
  // ---- Start and the parameter pair ---------------------------------------------------

  void startsWithoutPair_data() { WindowRows(); }
  // Shared values left by an earlier window must not leak into the new window's entries, captions
  // or panel, and a refused "calculate" must leave them as they are.
  void startsWithoutPair() {
    // A state left by another window changes nothing in a new window.
    Globals::TempKelvin = 300;
    Globals::PresMPa = 5;
    Globals::MolarVol = 100;
    PropertyWindow* w = Row().open();
    // Neither pair is chosen, and Kelvin is the unit at creation.
    QVERIFY(!w->RadioButtonTP()->isChecked());
    QVERIFY(!w->RadioButtonTV()->isChecked());
    QVERIFY(w->Kelvin()->isChecked());
    QCOMPARE(w->StaticText1()->text(), QStringLiteral("Kelvin"));
    QCOMPARE(w->Parameter()->text(), QStringLiteral("parameter"));
    QCOMPARE(w->Unit0()->text(), QStringLiteral("unit"));
    QCOMPARE(w->Parameter1()->text(), QStringLiteral("parameter"));
    QCOMPARE(w->Unit1()->text(), QStringLiteral("unit"));
    QCOMPARE(w->Density1()->text(), kCorrespondingDensity);
    QCOMPARE(w->Density2()->text(), kCorrespondingDensity);
    QCOMPARE(w->PushButton1()->text(), QStringLiteral("calculation"));
    QCOMPARE(w->satliq()->text(), QStringLiteral("liquid"));
    QCOMPARE(w->satvap()->text(), QStringLiteral("vapour"));
    QCOMPARE(w->sat1()->text(),
             QStringLiteral("Saturation properties below critical point (304.1282 K)\nLimits to molar volumes:"));
    QCOMPARE(Gui::TextColor(w->satliq()), Gui::TextColor(w->satvap()));
    // The panel lines carry a colour other than black, and the warning label is pure red.
    QVERIFY(Gui::TextColor(w->satliq()) != 0x000000u);  // red or red-orange
    QCOMPARE(Gui::TextColor(w->warning()), 0xFF0000u);
    // Being the default button is what lets Return in an entry trigger "calculate", as
    // returnPressesCalculate checks.
    QVERIFY(w->calculate()->isDefault());

    // With no pair the gate refuses, shows kStateMissing and leaves both results empty.
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QCOMPARE(w->warning()->text(), kStateMissing);
    QVERIFY(w->FirstResult()->text().isEmpty());
    QVERIFY(w->SecondResult()->text().isEmpty());
    QCOMPARE(Globals::TempKelvin, 300.0);
  }

  void pairsSwapRows_data() { WindowRows(); }
  // Switching the pair swaps the captions of the entry row and the result row, empties entries and
  // results, and writes no shared variable.
  void pairsSwapRows() {
    PropertyWindow* w = Row().open();
    Calculated(w);
    QVERIFY(!w->FirstResult()->text().isEmpty());
    // Snapshot of what Calculated stored, compared after the switch.
    const double t = Globals::TempKelvin, p = Globals::PresMPa, v = Globals::MolarVol;

    // UserSelect acts like a user click, so the pair's handler runs.
    UserSelect(w->RadioButtonTV());
    QVERIFY(w->dataEntryT()->text().isEmpty());
    QVERIFY(w->dataEntryPV()->text().isEmpty());
    QCOMPARE(w->Parameter()->text(), QStringLiteral("Molar Volume"));
    QCOMPARE(w->Unit0()->text(), QStringLiteral("cm³/mol"));
    QCOMPARE(w->Density1()->text(), kCorrespondingDensity);
    QCOMPARE(w->Parameter1()->text(), QStringLiteral("Pressure"));
    QCOMPARE(w->Unit1()->text(), QStringLiteral("MPa"));
    QVERIFY(w->Density2()->text().isEmpty());
    QCOMPARE(w->PushButton1()->text(), QStringLiteral("pressure calculation"));
    QCOMPARE(w->satliq()->text(), QStringLiteral("liquid"));
    QCOMPARE(w->satvap()->text(), QStringLiteral("vapour"));
    // The molar volume of the earlier pair is not left under "Pressure", nor
    // its results beside the empty entries.
    QVERIFY(w->ResultPV()->text().isEmpty());
    QVERIFY(w->FirstResult()->text().isEmpty());
    QVERIFY(w->SecondResult()->text().isEmpty());
    // The pair writes no shared variable.
    QCOMPARE(Globals::TempKelvin, t);
    QCOMPARE(Globals::PresMPa, p);
    QCOMPARE(Globals::MolarVol, v);
    // With both entries empty the gate refuses.
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QCOMPARE(w->warning()->text(), kStateMissing);

    // Switching back to TP also checks that the earlier refusal's message is removed.
    UserSelect(w->RadioButtonTP());
    QVERIFY(w->warning()->text().isEmpty());  // the pair empties the message too
    QCOMPARE(w->Parameter()->text(), QStringLiteral("Pressure"));
    QCOMPARE(w->Unit0()->text(), QStringLiteral("MPa"));
    QVERIFY(w->Density1()->text().isEmpty());
    QCOMPARE(w->Parameter1()->text(), QStringLiteral("Molar Volume"));
    QCOMPARE(w->Unit1()->text(), QStringLiteral("cm³/mol"));
    QCOMPARE(w->Density2()->text(), kCorrespondingDensity);
    QCOMPARE(w->PushButton1()->text(), QStringLiteral("volume calculation"));
    // The unit stays as Calculated left it (Kelvin); the pair does not touch it.
    QVERIFY(w->Kelvin()->isChecked());
    QCOMPARE(w->StaticText1()->text(), QStringLiteral("Kelvin"));
  }

  // ---- Temperature entry and the saturation panel ---------------------------------------

  void panel_data() { CaseRows(kPanelCases); }
  // Each case starts from a display worth keeping, sets sentinels in the shared values and in the
  // result texts, then lets exactly one keystroke deliver the case's text to the temperature
  // handler.
  void panel() {
    const FrameWindow& row = Row();
    const PanelCase& c = kPanelCases[Item()];
    PropertyWindow* w = row.open();
    if (c.celsius) UserSelect(w->Celsius());
    // 300 K and 20 °C (293.15 K) lie between the triple and the critical point, so the panel shows
    // "liquid = …", which the Kept cases must still show after their keystroke.
    TypeInto(w->dataEntryT(), c.celsius ? "20" : "300");  // a display to keep
    const QString liquidBefore = w->satliq()->text(), vapourBefore = w->satvap()->text();
    QVERIFY(liquidBefore.startsWith(QStringLiteral("liquid = ")));
    // The temperature handler may only write TempKelvin; these values are checked unchanged at the
    // end.
    Globals::PresMPa = 1.5;
    Globals::MolarVol = 2.5;
    // Any temperature edit, even an unusable one, must empty these four texts.
    w->ResultPV()->setText(QStringLiteral("8"));
    w->FirstResult()->setText(QStringLiteral("9"));
    w->SecondResult()->setText(QStringLiteral("10"));
    w->warning()->setText(QStringLiteral("w"));

    LastKeystroke(w->dataEntryT(), QString::fromUtf8(c.text));
    // QCOMPARE on doubles is fuzzy, so e.g. 263.15 for -10 °C matches the handler's sum.
    QCOMPARE(Globals::TempKelvin, c.kelvin);
    switch (c.display) {
      case PanelShows::Limits:
        // Index 1 selects the liquid limit and index 0 the vapour limit, matching the labels that
        // LimitText writes.
        QCOMPARE(w->satliq()->text(), LimitText("liquid", Globals::SaturationV(1, c.kelvin)));
        QCOMPARE(w->satvap()->text(), LimitText("vapour", Globals::SaturationV(0, c.kelvin)));
        break;
      case PanelShows::Critical:
        // At the critical point both limits show the same volume, the one typed in the critical
        // rows of kNonFiniteCases.
        QCOMPARE(w->satliq()->text(), LimitText("liquid", 94.11845633019675));
        QCOMPARE(w->satvap()->text(), LimitText("vapour", 94.11845633019675));
        break;
      case PanelShows::SuperCritical:
        QCOMPARE(w->satliq()->text(), QStringLiteral("super-critical fluid conditions"));
        QVERIFY(w->satvap()->text().isEmpty());
        break;
      case PanelShows::SubTriple:
        // The sub-triple wording is per window (ice or solid CO2), hence taken from the row.
        QCOMPARE(w->satliq()->text(), QString::fromUtf8(row.subTripleText));
        QVERIFY(w->satvap()->text().isEmpty());
        break;
      case PanelShows::Kept:
        QCOMPARE(w->satliq()->text(), liquidBefore);
        QCOMPARE(w->satvap()->text(), vapourBefore);
        break;
    }
    // These checks run for every case, including the Kept ones where the panel did not change.
    QVERIFY(w->ResultPV()->text().isEmpty());
    QVERIFY(w->FirstResult()->text().isEmpty());
    QVERIFY(w->SecondResult()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
    QCOMPARE(Globals::PresMPa, 1.5);
    QCOMPARE(Globals::MolarVol, 2.5);
  }

  // ---- Density hints ----------------------------------------------------------------------

  void densityHints_data() { CaseRows(kHintCases); }
  // One edit of the second entry, checked for both density labels, with no shared value written.
  void densityHints() {
    PropertyWindow* w = Row().open();
    const HintCase& c = kHintCases[Item()];
    ChoosePair(w, c.pair);
    // In TV a number is typed first, so that the cases show the hint 1.760392 (44.00979018 / 25)
    // being replaced.
    if (c.pair == Pair::TV) {
      TypeInto(w->dataEntryPV(), "25");
      QCOMPARE(w->Density1()->text(), QStringLiteral("corresponding density = 1.760392 g/cm³"));
    }
    // Marks Density2, so the test can see whether the handler writes it at all.
    w->Density2()->setText(QStringLiteral("before"));
    // Snapshot after the pair and the first entry, compared after the case's edit.
    const double t = Globals::TempKelvin, p = Globals::PresMPa, v = Globals::MolarVol;
    TypeInto(w->dataEntryPV(), c.text);
    QCOMPARE(w->Density1()->text(), QString::fromUtf8(c.density1));
    QCOMPARE(w->Density2()->text(), QString::fromUtf8(c.density2));
    QCOMPARE(Globals::TempKelvin, t);
    QCOMPARE(Globals::PresMPa, p);
    QCOMPARE(Globals::MolarVol, v);
  }

  // ---- Unit buttons -------------------------------------------------------------------------

  void unitButtons_data() { WindowRows(); }
  // Changing the unit discards the temperature and everything derived from it, but keeps the
  // second entry, the pair and the shared P and V.
  void unitButtons() {
    PropertyWindow* w = Row().open();
    Calculated(w);
    // Values left by Calculated (TP at 300 K, 5 MPa).
    const double p = Globals::PresMPa, v = Globals::MolarVol;
    UserSelect(w->Celsius());
    QCOMPARE(w->StaticText1()->text(), QStringLiteral("˚Celsius"));
    QVERIFY(w->dataEntryT()->text().isEmpty());
    QCOMPARE(w->dataEntryPV()->text(), QStringLiteral("5"));
    // The temperature is cleared, not converted.
    QCOMPARE(Globals::TempKelvin, 0.0);
    QCOMPARE(Globals::PresMPa, p);
    QCOMPARE(Globals::MolarVol, v);
    QCOMPARE(w->satliq()->text(), QStringLiteral("liquid"));
    QCOMPARE(w->satvap()->text(), QStringLiteral("vapour"));
    QVERIFY(w->ResultPV()->text().isEmpty());
    QVERIFY(w->FirstResult()->text().isEmpty());
    QVERIFY(w->SecondResult()->text().isEmpty());
    QVERIFY(w->Density1()->text().isEmpty());
    QCOMPARE(w->Density2()->text(), kCorrespondingDensity);
    QVERIFY(w->RadioButtonTP()->isChecked());
    // The empty temperature makes the gate refuse.
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QCOMPARE(w->warning()->text(), kStateMissing);

    // With temperature and molar volume: the completed pressure's hint goes.
    Complete(w, Pair::TV, true, "30", "100");
    QCOMPARE(Globals::TempKelvin, 303.15);
    // Switching back empties the completed pressure; Density1 keeps the hint for the 100 cm3/mol
    // still in the entry, 44.00979018 / 100.
    UserSelect(w->Kelvin());
    QCOMPARE(w->StaticText1()->text(), QStringLiteral("Kelvin"));
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(w->ResultPV()->text().isEmpty());
    QCOMPARE(w->Density1()->text(), GPerCm3Hint(100));
    QVERIFY(w->Density2()->text().isEmpty());
  }

  // ---- "clear" -------------------------------------------------------------------------------

  void clear_data() { CaseRows(kClearCases); }
  // "clear" empties entries, results, warning and panel, and zeroes all three shared values, but
  // keeps the pair, the unit and the captions.
  void clear() {
    PropertyWindow* w = Row().open();
    const ClearCase& c = kClearCases[Item()];
    // 280 K and 2 are completed in every pair; with no pair only the temperature is stored.
    Complete(w, c.pair, c.celsius, "280", "2");
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    // Captions before "clear", compared afterwards.
    const QString parameter = w->Parameter()->text(), unit0 = w->Unit0()->text();
    const QString parameter1 = w->Parameter1()->text(), unit1 = w->Unit1()->text();
    const QString caption = w->PushButton1()->text();
    // Sentinels in the results and the shared values, so the checks below prove that "clear" wrote
    // them.
    w->FirstResult()->setText(QStringLiteral("1"));
    w->SecondResult()->setText(QStringLiteral("2"));
    Globals::TempKelvin = 280;
    Globals::PresMPa = 2;
    Globals::MolarVol = 3;

    QTest::mouseClick(w->Clear(), Qt::LeftButton);
    QVERIFY(w->dataEntryT()->text().isEmpty());
    QVERIFY(w->dataEntryPV()->text().isEmpty());
    QVERIFY(w->ResultPV()->text().isEmpty());
    QVERIFY(w->FirstResult()->text().isEmpty());
    QVERIFY(w->SecondResult()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
    QCOMPARE(w->satliq()->text(), QStringLiteral("liquid"));
    QCOMPARE(w->satvap()->text(), QStringLiteral("vapour"));
    QCOMPARE(w->Density1()->text(), QString::fromUtf8(c.density1));
    QCOMPARE(w->Density2()->text(), QString::fromUtf8(c.density2));
    // All three shared values are zeroed, not just the window's entries.
    QCOMPARE(Globals::TempKelvin, 0.0);
    QCOMPARE(Globals::PresMPa, 0.0);
    QCOMPARE(Globals::MolarVol, 0.0);
    // Pair, unit and captions stay.
    QCOMPARE(w->RadioButtonTP()->isChecked(), c.pair == Pair::TP);
    QCOMPARE(w->RadioButtonTV()->isChecked(), c.pair == Pair::TV);
    QCOMPARE(w->Celsius()->isChecked(), c.celsius);
    QCOMPARE(w->StaticText1()->text(), c.celsius ? QStringLiteral("˚Celsius") : QStringLiteral("Kelvin"));
    QCOMPARE(w->Parameter()->text(), parameter);
    QCOMPARE(w->Unit0()->text(), unit0);
    QCOMPARE(w->Parameter1()->text(), parameter1);
    QCOMPARE(w->Unit1()->text(), unit1);
    QCOMPARE(w->PushButton1()->text(), caption);
    // After "clear" the gate refuses.
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QCOMPARE(w->warning()->text(), kStateMissing);
  }

  // ---- State completion ----------------------------------------------------------------------

  void completion_data() { CaseRows(kCompletionCases); }
  // Types both entries, plants sentinels in the shared values and in the texts under the
  // completion, presses the completion button, checks the outcome, and then checks that the gate
  // opens exactly when a positive value came out.
  void completion() {
    const FrameWindow& row = Row();
    const CompletionCase& c = kCompletionCases[Item()];
    PropertyWindow* w = row.open();
    ChoosePair(w, c.pair);
    if (c.celsius) UserSelect(w->Celsius());
    // Taken from the row, since the lowest temperature with a pressure differs between windows.
    const double lowest = row.lowestPressureTemperature;
    // NumberText gives the same formatting a user would see, so the typed text parses back to
    // lowest + t.
    const QString t = c.nearLowest ? Gui::NumberText(lowest + c.t) : QString::fromUtf8(c.text);
    TypeInto(w->dataEntryT(), t);
    TypeInto(w->dataEntryPV(), QString::fromUtf8(c.pv));
    // The expected stored temperature is derived the way the window derives it; "-10" in Celsius
    // gives 263.15.
    const double kelvin = Gui::TextNumber(t) + (c.celsius ? 273.15 : 0);
    const double pv = Gui::TextNumber(QString::fromUtf8(c.pv));
    // What other windows left.
    Globals::PresMPa = 1.25;
    Globals::MolarVol = 3.5;
    if (c.outcome == Outcome::Missing) Globals::TempKelvin = 7.5;
    w->ResultPV()->setText(QStringLiteral("before"));
    // A colour no handler writes, so the colour checks below prove that the result label was
    // recoloured.
    Gui::SetTextColor(w->ResultPV(), kBeforeColour);
    w->Density2()->setText(QStringLiteral("before"));
    w->warning()->setText(QStringLiteral("before"));

    // PushButton1 is the completion button ("volume calculation" or "pressure calculation").
    QTest::mouseClick(w->PushButton1(), Qt::LeftButton);

    Outcome outcome = c.outcome;
    // With belowLowestAt 100, a lowest of 210 is above it and gives NoResult, while 20 is not and
    // gives Pressure.
    if (outcome == Outcome::BelowLowest) outcome = lowest > c.belowLowestAt ? Outcome::NoResult : Outcome::Pressure;
    switch (outcome) {
      case Outcome::Missing:
        // With no pair, a refusal writes no message, so "before" stays.
        QCOMPARE(w->warning()->text(), c.pair == Pair::TP   ? kPressureMissing
                                       : c.pair == Pair::TV ? kMolarVolumeMissing
                                                            : QStringLiteral("before"));
        QCOMPARE(w->ResultPV()->text(), QStringLiteral("before"));
        QCOMPARE(w->Density2()->text(), QStringLiteral("before"));
        QCOMPARE(Globals::TempKelvin, 7.5);
        QCOMPARE(Globals::PresMPa, 1.25);
        QCOMPARE(Globals::MolarVol, 3.5);
        return;
      case Outcome::StoresTemperature:  // no pair: the temperature only
        QVERIFY(w->warning()->text().isEmpty());
        QCOMPARE(Globals::TempKelvin, kelvin);
        QCOMPARE(w->ResultPV()->text(), QStringLiteral("before"));
        QCOMPARE(w->Density2()->text(), QStringLiteral("before"));
        QCOMPARE(Globals::PresMPa, 1.25);
        QCOMPARE(Globals::MolarVol, 3.5);
        return;
      case Outcome::Liquid:
      case Outcome::Vapour:
      case Outcome::Fluid: {
        const double vm = Globals::MolarVol;
        // The typed pressure is stored as it is, and the found molar volume must reproduce it
        // through Span_Pressure within 1e-6.
        QCOMPARE(Globals::PresMPa, pv);
        QVERIFY2(Near(Globals::Span_Pressure(kelvin, vm), pv, 1e-6), qPrintable(Gui::NumberText(vm)));
        // A liquid root lies below the saturated liquid volume; a vapour root lies above the
        // saturated vapour volume.
        if (outcome == Outcome::Liquid) QVERIFY(vm < Globals::SaturationV(1, kelvin));
        if (outcome == Outcome::Vapour) QVERIFY(vm > Globals::SaturationV(0, kelvin));
        // Only -10 °C at 5 MPa has a known volume: 44.154 cm3/mol, to within 1e-3.
        if (c.expected > 0) QVERIFY2(std::abs(vm - c.expected) < 1e-3, qPrintable(Gui::NumberText(vm)));
        QCOMPARE(w->ResultPV()->text(), Gui::NumberText(vm));
        QCOMPARE(Gui::TextColor(w->ResultPV()), Gui::Black);
        QCOMPARE(w->Density2()->text(), GPerCm3Hint(vm));
        break;
      }
      case Outcome::NoRoot:
        // A failed search stores 0 and shows "0" in black, with no density hint.
        QCOMPARE(Globals::MolarVol, 0.0);
        QCOMPARE(w->ResultPV()->text(), QStringLiteral("0"));
        QCOMPARE(Gui::TextColor(w->ResultPV()), Gui::Black);
        QVERIFY(w->Density2()->text().isEmpty());
        break;
      case Outcome::Pressure:
        QCOMPARE(Globals::MolarVol, pv);
        // The pressure is computed from the stored temperature and the typed molar volume.
        QCOMPARE(Globals::PresMPa, Globals::Span_Pressure(kelvin, pv));
        QCOMPARE(w->ResultPV()->text(), Gui::NumberText(Globals::PresMPa));
        QCOMPARE(Gui::TextColor(w->ResultPV()), Gui::Black);
        QVERIFY(w->Density2()->text().isEmpty());
        break;
      case Outcome::NoResult:
      case Outcome::BelowLowest:
        QCOMPARE(Globals::MolarVol, pv);
        // The sentinel 1.25 stays: no pressure is stored for a state that has none.
        QCOMPARE(Globals::PresMPa, 1.25);  // an earlier pressure is not this state's
        QCOMPARE(w->ResultPV()->text(), QStringLiteral("no result"));
        QCOMPARE(Gui::TextColor(w->ResultPV()), Gui::Red);  // as the pressure window's
        QVERIFY(w->Density2()->text().isEmpty());
        break;
      case Outcome::Overflow:  // computed and stored as it is, but not shown
        QCOMPARE(Globals::MolarVol, pv);
        // The infinite value is stored, but the label shows "no result" in red; the render and fit
        // check make sure this state's texts fit the window.
        QVERIFY(std::isinf(Globals::PresMPa));
        QCOMPARE(w->ResultPV()->text(), QStringLiteral("no result"));
        QCOMPARE(Gui::TextColor(w->ResultPV()), Gui::Red);
        QVERIFY(w->Density2()->text().isEmpty());
        QVERIFY(!Gui::Test::RenderToPng(w, QStringLiteral("%1_overflow_%2").arg(row.name, c.pv)).isEmpty());
        CO2_VERIFY_TEXTS_FIT(w);
        break;
    }
    // Reached by every outcome that does not return above: the warning is emptied and the typed
    // temperature stays stored.
    QVERIFY(w->warning()->text().isEmpty());
    QCOMPARE(Globals::TempKelvin, kelvin);

    // The gate lets through exactly the completions that gave a positive value.
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    // NoRoot stores 0, NoResult and Overflow show no number, and a computed pressure that is not
    // positive also closes the gate.
    const bool computes = outcome != Outcome::NoRoot && outcome != Outcome::NoResult &&
                          outcome != Outcome::Overflow && !(outcome == Outcome::Pressure && Globals::PresMPa <= 0);
    QCOMPARE(w->warning()->text(), computes ? QString() : kStateMissing);
    // FirstResult is filled exactly when the gate lets "calculate" through.
    QCOMPARE(w->FirstResult()->text().isEmpty(), !computes);
  }

  // A completed molar volume of 44.00979018 cm3/mol is 1 g/cm3.
  void unitDensity_data() { WindowRows(); }
  // The Density1 hint follows the typed molar volume: 44.00979018 / 44.00979018 = 1.
  void unitDensity() {
    PropertyWindow* w = Row().open();
    Complete(w, Pair::TV, false, "300", "44.00979018");
    QCOMPARE(w->Density1()->text(), QStringLiteral("corresponding density = 1 g/cm³"));
  }

  // ---- The gate of "calculate" ---------------------------------------------------------------

  void gate_data() { CaseRows(kGateCases); }
  // After a completed calculation, one disturbance from kGateCases is applied and "calculate" is
  // pressed twice: it either reproduces the window's own results and state, or refuses without
  // writing anything.
  void gate() {
    const FrameWindow& row = Row();
    const GateCase& c = kGateCases[Item()];
    PropertyWindow* w = row.open();
    Calculated(w);
    // The window's own results and shared values, which a computing "calculate" must restore.
    const QString ownFirst = w->FirstResult()->text(), ownSecond = w->SecondResult()->text();
    QVERIFY(!ownFirst.isEmpty());
    const double ownT = Globals::TempKelvin, ownP = Globals::PresMPa, ownV = Globals::MolarVol;
    // The disturbance may edit the window or only the shared values.
    c.before(w);
    // Sentinels in the results and the warning, so both paths are seen to overwrite or empty them.
    w->FirstResult()->setText(QStringLiteral("first"));
    w->SecondResult()->setText(QStringLiteral("second"));
    w->warning()->setText(QStringLiteral("before"));
    // Snapshot after the disturbance: a refusal must leave exactly these values.
    const double t = Globals::TempKelvin, p = Globals::PresMPa, v = Globals::MolarVol;
    const QString resultPV = w->ResultPV()->text();

    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    if (c.computes) {
      // The window's own state again, whatever another window left.
      QVERIFY(w->warning()->text().isEmpty());
      // The results match the window's own even when another window changed the shared values, and
      // the own values are written back.
      QCOMPARE(w->FirstResult()->text(), ownFirst);
      QCOMPARE(w->SecondResult()->text(), ownSecond);
      QCOMPARE(Globals::TempKelvin, ownT);
      QCOMPARE(Globals::PresMPa, ownP);
      QCOMPARE(Globals::MolarVol, ownV);
    } else {
      // A refusal writes no shared variable.
      QCOMPARE(w->warning()->text(), kStateMissing);
      QVERIFY(w->FirstResult()->text().isEmpty());
      QVERIFY(w->SecondResult()->text().isEmpty());
      QCOMPARE(Globals::TempKelvin, t);
      QCOMPARE(Globals::PresMPa, p);
      QCOMPARE(Globals::MolarVol, v);
    }
    // Neither path touches ResultPV.
    QCOMPARE(w->ResultPV()->text(), resultPV);

    // The same press again gives the same texts.
    const QString first = w->FirstResult()->text(), second = w->SecondResult()->text();
    const QString warning = w->warning()->text();
    // A second press must give the same texts, whether the first press computed or refused.
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QCOMPARE(w->FirstResult()->text(), first);
    QCOMPARE(w->SecondResult()->text(), second);
    QCOMPARE(w->warning()->text(), warning);
  }

  // A refusal's message goes with the next successful "calculate".
  void successEmptiesWarning_data() { WindowRows(); }
  void successEmptiesWarning() {
    PropertyWindow* w = Row().open();
    // The window is fresh, so the gate refuses.
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QCOMPARE(w->warning()->text(), kStateMissing);
    // The completion empties the earlier refusal's message.
    Complete(w, Pair::TV, false, "300", "500");
    QVERIFY(w->warning()->text().isEmpty());
    QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
    // Retyping the same text still counts as an edit and empties the completed pressure, so the
    // gate refuses again.
    TypeInto(w->dataEntryPV(), "500");
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QCOMPARE(w->warning()->text(), kStateMissing);  // the edit emptied ResultPV
    // A fresh completion reopens the gate, and the successful "calculate" removes the message.
    QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(!w->FirstResult()->text().isEmpty());
  }

  void returnPressesCalculate_data() { WindowRows(); }
  // Return in an entry acts on "calculate", the default button, and does not re-run the
  // completion.
  void returnPressesCalculate() {
    PropertyWindow* w = Row().open();
    QTest::keyClick(w->dataEntryT(), Qt::Key_Return);
    QCOMPARE(w->warning()->text(), kStateMissing);
    // A super-critical state at 350 K and 10 MPa that the gate lets through.
    Complete(w, Pair::TP, false, "350", "10");
    QTest::keyClick(w->dataEntryPV(), Qt::Key_Return);
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(!w->FirstResult()->text().isEmpty());
    // ResultPV still shows the molar volume stored by the completion.
    QCOMPARE(w->ResultPV()->text(), Gui::NumberText(Globals::MolarVol));  // Return did not complete
  }

  // A window whose table lacks a control of the frame, or has it as another
  // kind, fails when it is built.
  void frameControlsCheckedAtBuild_data() {
    // The name of the control in the fugacity layout to remove or to change.
    QTest::addColumn<QString>("name");
    // true: the control is turned into a text field at its own place instead of being removed.
    QTest::addColumn<bool>("asOtherKind");
    QTest::newRow("Density2 missing") << "Density2" << false;
    QTest::newRow("result label missing") << "CoefficientResult" << false;
    QTest::newRow("ResultPV as a text field") << "ResultPV" << true;
  }
  // Builds a fugacity layout with one control removed or of the wrong kind, and expects the
  // window's construction to throw std::logic_error; the untouched layout must still build.
  void frameControlsCheckedAtBuild() {
    QFETCH(QString, name);
    QFETCH(bool, asOtherKind);
    struct Partial : PropertyWindow {
      // Uses the fugacity window's frame record, so only the layout differs between the cases.
      explicit Partial(const Gui::WindowDef& def) : PropertyWindow(def, FugacityWindow::Frame()) {}
      const PropertyFrame& FrameRecord() const override { return FugacityWindow::Frame(); }
      // Empty, since only construction is exercised.
      void ComputeResults() override {}
    };
    // A copy, so removing a control does not affect the layout of the real fugacity window.
    Gui::WindowDef def = FugacityWindow::WindowLayout();
    auto& controls = def.controls;
    // Controls are found by their "Name" property.
    const auto it = std::find_if(controls.begin(), controls.end(), [&](const Gui::ControlDef& c) {
      return name == QLatin1String(Layout::FindText(c.props, "Name"));
    });
    // Guards against a case that would pass only because its control was never in the layout.
    QVERIFY(it != controls.end());
    if (asOtherKind) {
      // Same name and the same place as the fugacity window's ResultPV (159, 475, 121, 25), so
      // only the kind is wrong.
      it->kind = Gui::Kind::TextField;
      it->props = {{"Name", "ResultPV"}, {"Left", 159}, {"Top", 475}, {"Width", 121}, {"Height", 25}};
    } else {
      controls.erase(it);
    }
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Partial{def});
    // The full layout builds, and FirstResult is bound to the record's first label name.
    Partial whole(FugacityWindow::WindowLayout());  // the full table builds
    QCOMPARE(whole.FirstResult()->objectName(), QStringLiteral("FugacityResult"));
  }

  // ---- Look --------------------------------------------------------------------------------------

  // Every window shows each frame control where the frame table puts it below
  // its GroupBox1, at its size and with its text, but for the places and
  // texts listed above: a control moved in one window fails here.
  void frameAsTheTable_data() { WindowRows(); }
  // For each of the 27 rows of the frame table, finds the control among ContentArea's direct
  // children and compares its geometry and its text with the table, after applying the window's
  // own entries in kPlacements, kLineEnds and kTexts.
  void frameAsTheTable() {
    const FrameWindow& row = Row();
    PropertyWindow* w = row.open();
    // GroupBox1's top is the offset for rows placed below it; a moved group box fails here before
    // the controls do.
    QCOMPARE(w->GroupBox1()->y(), row.groupBoxTop);
    const auto& table = PropertyWindow::FrameTable();
    QCOMPARE(int(table.size()), 27);
    for (const PropertyWindow::FrameRow& frameRow : table) {
      const char* name = Layout::FindText(frameRow.props, "Name");
      auto* c = w->ContentArea()->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
      QVERIFY2(c, name);
      // A property missing from the table gives -1, which shows up as a mismatch instead of a
      // silent zero.
      const auto number = [&](const char* property) {
        return Layout::FindNumber(frameRow.props, property).value_or(-1);
      };
      // Rows marked belowGroupBox store their Top relative to GroupBox1; the other rows are in
      // window coordinates.
      const int below = frameRow.belowGroupBox ? row.groupBoxTop : 0;
      // A line has end points, not a rectangle, and shows no text, so it is checked and then
      // skipped.
      if (frameRow.kind == Gui::Kind::Line) {
        auto* line = static_cast<Gui::Line*>(c);
        double x2 = number("X2");
        for (const auto& end : kLineEnds)
          if (QLatin1String(end.window) == QLatin1String(row.name)) x2 = end.x2;
        QCOMPARE(line->X1(), number("X1"));
        QCOMPARE(line->Y1(), number("Y1") + below);
        QCOMPARE(line->X2(), x2);
        QCOMPARE(line->Y2(), number("Y2") + below);
        continue;
      }
      // The table's rectangle, which a kPlacements entry for this window replaces as a whole.
      QRect expected(int(number("Left")), int(number("Top")) + below, int(number("Width")),
                     int(number("Height")));
      for (const Placement& p : kPlacements)
        if (QLatin1String(p.window) == QLatin1String(row.name) && QLatin1String(p.control) == QLatin1String(name))
          expected = p.rect;
      // On failure the message gives the actual position and size.
      QVERIFY2(c->geometry() == expected,
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(QLatin1String(name)).arg(c->x()).arg(c->y())
                              .arg(c->width()).arg(c->height())));

      // Labels and text fields carry their text in "Text"; the other kinds carry it in "Caption".
      const char* tableText = Layout::FindText(frameRow.props, frameRow.kind == Gui::Kind::Label ||
                                                                       frameRow.kind == Gui::Kind::TextField
                                                                   ? "Text"
                                                                   : "Caption");
      // A '\r' in the table's text is compared as '\n'; a missing text is compared as empty.
      QString text = QString::fromUtf8(tableText ? tableText : "").replace(QLatin1Char('\r'), QLatin1Char('\n'));
      for (const auto& t : kTexts)
        if (QLatin1String(t.window) == QLatin1String(row.name) && QLatin1String(t.control) == QLatin1String(name))
          text = QString::fromUtf8(t.text);
      // ShownText returns an empty string for kinds without text, which matches a missing table
      // text.
      QCOMPARE(ShownText(c), text);
    }
  }

  // Compares the heat-capacity window against positions written out by hand, so that moving a
  // control in the frame table is caught even though frameAsTheTable would follow the table.
  void framePinnedInHeatCapacityWindow() {
    // Built without Open; only the geometry is read.
    PropertyWindow* w = Windows::Thermo2();
    // The pinned controls and Line1 are the frame table's, all of them.
    const auto& table = PropertyWindow::FrameTable();
    // 26 pinned controls plus Line1 make up the table; a control added to the table fails here.
    QCOMPARE(std::size(kHeatCapacityFrame) + 1, table.size());
    // With the size check above, a control that is renamed in the table fails here as well.
    for (const PropertyWindow::FrameRow& frameRow : table) {
      const char* name = Layout::FindText(frameRow.props, "Name");
      if (QLatin1String(name) == QLatin1String("Line1")) continue;
      QVERIFY2(std::any_of(std::begin(kHeatCapacityFrame), std::end(kHeatCapacityFrame),
                           [name](const auto& control) { return QLatin1String(control.name) == QLatin1String(name); }),
               name);
    }
    // Every pinned control must exist at exactly its written rectangle.
    for (const auto& control : kHeatCapacityFrame) {
      auto* c = w->ContentArea()->findChild<QWidget*>(QLatin1String(control.name), Qt::FindDirectChildrenOnly);
      QVERIFY2(c, control.name);
      QVERIFY2(c->geometry() == QRect(control.left, control.top, control.width, control.height),
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(QLatin1String(control.name)).arg(c->x())
                              .arg(c->y()).arg(c->width()).arg(c->height())));
    }
    // Line1's ends are compared with the pinned (20, 635) to (460, 635).
    Gui::Line* line = w->Line1();
    QCOMPARE(line->X1(), kHeatCapacityLine[0]);
    QCOMPARE(line->Y1(), kHeatCapacityLine[1]);
    QCOMPARE(line->X2(), kHeatCapacityLine[2]);
    QCOMPARE(line->Y2(), kHeatCapacityLine[3]);
  }

  // A record is checked whole as its window is built: a change that names no
  // control of the frame (a misspelt name would be dropped without a word)
  // and a control without a place (it would stand at 0,0) throw, naming it.
  void frameRecordChecked_data() {
    // Selects the edit to kFourPlaced in frameRecordChecked.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("named");  // in the message; empty: no throw
    // A valid record: the four controls the table does not place have a Left and a Top.
    QTest::newRow("the four placed") << 0 << "";
    QTest::newRow("the line's end moved as well") << 1 << "";
    QTest::newRow("a change of a misspelt control") << 2 << "Celcius";
    QTest::newRow("Celsius placed under a misspelt name") << 3 << "Celcius";
    QTest::newRow("Kelvin without Top") << 4 << "Kelvin";
    QTest::newRow("GroupBox2 without a change") << 5 << "GroupBox2";
  }
  // Builds a record from kFourPlaced with one edit, and expects either no throw or a
  // std::logic_error whose message names the offending control in double quotes.
  void frameRecordChecked() {
    QFETCH(int, variant);
    QFETCH(QString, named);
    // A copy of kFourPlaced; variant 0 leaves it as it is.
    std::vector<FrameChange> changes = kFourPlaced;
    switch (variant) {
      // A valid extra change of a control that is in the frame.
      case 1: changes.push_back({"Line1", {{"X2", 460.0}}}); break;
      // A change naming no frame control, while the four places stay complete.
      case 2: changes.push_back({"Celcius", {{"Left", 372}, {"Top", 111}}}); break;
      // Renaming the Celsius entry both leaves Celsius without a place and names an unknown
      // control; the message must name "Celcius".
      case 3: changes[3].name = "Celcius"; break;
      // Kelvin keeps a Left but loses its Top.
      case 4: changes[2].props = {{"Left", 372}}; break;
      // Removes the second entry, GroupBox2's, so that control has no place.
      case 5: changes.erase(changes.begin() + 1); break;
      default: break;
    }
    const PropertyFrame record = MadeUpRecord(changes);
    // Holds a reference to the record, which outlives the window because both live in this scope.
    struct MadeUp : PropertyWindow {
      // The base constructor receives the record as well as the fugacity layout.
      explicit MadeUp(const PropertyFrame& r) : PropertyWindow(FugacityWindow::WindowLayout(), r), record(r) {}
      const PropertyFrame& FrameRecord() const override { return record; }
      void ComputeResults() override {}
      const PropertyFrame& record;
    };
    QString message;
    try {
      // The static check runs first; if it throws, the window below is not built.
      PropertyWindow::CheckFrameRecord(record);
      // Reached only when the static check passes, so a valid record is checked a second time by
      // the constructor.
      MadeUp window(record);  // the constructor checks it too
    } catch (const std::logic_error& e) {
      message = QString::fromUtf8(e.what());
    }
    if (named.isEmpty()) {
      QVERIFY2(message.isEmpty(), qPrintable(message));
    } else {
      // The name must appear in double quotes, which is how the message names the control.
      QVERIFY2(message.contains(QLatin1Char('"') + named + QLatin1Char('"')), qPrintable(message));
      // The constructor on its own must reject the same record, not only CheckFrameRecord.
      QVERIFY_THROWS_EXCEPTION(std::logic_error, MadeUp{record});
    }
  }

  // The results of states where the quantities are no finite number, in every
  // window on the frame.
  void noFiniteResult_data() {
    // One row per case rather than per window and case, since each case belongs to one window.
    QTest::addColumn<int>("item");
    for (int c = 0; c < int(std::size(kNonFiniteCases)); ++c)
      QTest::addRow("%s: %s", kWindows[kNonFiniteCases[c].window].name, kNonFiniteCases[c].name) << c;
  }
  // Completes a far-out or critical state from temperature and molar volume, calculates, and
  // compares both result texts; windows with a kJkg button also check that switching the unit
  // empties results that are no number and that "calculate" shows them again.
  void noFiniteResult() {
    QFETCH(int, item);
    const NonFiniteCase& c = kNonFiniteCases[item];
    PropertyWindow* w = kWindows[c.window].open();
    // Only the energy window's entropy row sets a choice; activation is run again so the window
    // takes it up.
    if (c.choice != 0) {
      Globals::WindowChoice = c.choice;
      Gui::Test::RunActivation(w);
      // Choice 3 makes the heading read "Definition Entropy".
      QCOMPARE(w->Definition()->text(), QStringLiteral("Definition Entropy"));  // choice 3
    }
    Complete(w, Pair::TV, false, QString::fromUtf8(c.temperature), QString::fromUtf8(c.volume));
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    // The gate let the state through: there is no message.
    QVERIFY(w->warning()->text().isEmpty());
    QCOMPARE(w->FirstResult()->text(), QString::fromUtf8(c.first));
    QCOMPARE(w->SecondResult()->text(), QString::fromUtf8(c.second));

    auto* specific = w->ContentArea()->findChild<QRadioButton*>(QStringLiteral("kJkg"));
    // Windows without the kJkg button, and first results that parse as a number (the fugacity
    // rows, thermo3's "0"), stop here.
    if (!specific || Gui::TryTextNumber(QString::fromUtf8(c.first))) return;
    // Selecting the specific unit empties both results.
    UserSelect(specific);
    QVERIFY(w->FirstResult()->text().isEmpty());
    QVERIFY(w->SecondResult()->text().isEmpty());
    // "calculate" shows the same texts again, e.g. "no result" or "NaN".
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QCOMPARE(w->FirstResult()->text(), QString::fromUtf8(c.first));
    QCOMPARE(w->SecondResult()->text(), QString::fromUtf8(c.second));
  }

  void render_data() { WindowRows(); }
  // Renders the frame in four states (as opened, calculated, refused, and a completion with "no
  // result") and checks that the texts fit in each.
  void render() {
    const FrameWindow& row = Row();
    PropertyWindow* w = row.open();
    const QString base = QStringLiteral("frame_") + QLatin1String(row.name);
    QVERIFY(!Gui::Test::RenderToPng(w, base).isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    // A vapour-side state at 280 K and 2 MPa, calculated so that both results are filled.
    Complete(w, Pair::TP, false, "280", "2");
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QVERIFY(!Gui::Test::RenderToPng(w, base + "_completed").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    // 216 K is sub-triple, and the edit empties the completion, so the next "calculate" is
    // refused.
    TypeInto(w->dataEntryT(), "216");
    QTest::mouseClick(w->calculate(), Qt::LeftButton);  // the two-line refusal
    QVERIFY(!Gui::Test::RenderToPng(w, base + "_refused").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    // 14 cm3/mol is below the 15 cm3/mol limit, so ResultPV shows "no result" in red.
    Complete(w, Pair::TV, false, "300", "14");
    QVERIFY(!Gui::Test::RenderToPng(w, base + "_no_result").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }

  // The widest texts the frame's handlers write fit their labels.
  void widestTextsFit_data() { WindowRows(); }
  // Writes the widest texts the handlers produce straight into the labels, renders the window, and
  // checks that they fit.
  void widestTextsFit() {
    PropertyWindow* w = Row().open();
    // The TP pair gives the captions shown with these texts.
    UserSelect(w->RadioButtonTP());
    const QString widest = Gui::Test::kWidestNumber;
    w->ResultPV()->setText(widest);
    // Negative values with seven significant digits give the widest NumberText forms for the panel
    // and for the density hints.
    w->satliq()->setText(LimitText("liquid", -1.234568e+07));
    w->satvap()->setText(LimitText("vapour", -1.234568e+07));
    w->Density1()->setText(GPerCm3Hint(-1.234568e-07));
    w->Density2()->setText(GPerCm3Hint(-1.234568e-07));
    w->warning()->setText(kMolarVolumeMissing);
    // The longer of the two completion captions.
    w->PushButton1()->setText(QStringLiteral("pressure calculation"));
    // The Celsius unit text, with its degree sign.
    w->StaticText1()->setText(QStringLiteral("˚Celsius"));
    QVERIFY(!Gui::Test::RenderToPng(w, QStringLiteral("frame_") + QLatin1String(Row().name) + "_widest").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }

};

// Creates the application and runs every private slot, paired with its *_data slot where there is
// one; the .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PropertyFrameTest)
#include "test_property_frame.moc"
