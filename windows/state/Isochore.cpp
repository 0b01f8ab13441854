/*
 * Runs the isochore window: a table of pressure against temperature at the shared molar volume
 * Globals::MolarVol, and an export of the same data to a file. Event_Activate rereads the molar
 * volume and its density each time the window is activated, and empties the table and the file
 * labels. calculate_Action reads the minimum, maximum and step in degrees Celsius and checks all
 * of them. It writes "put number" into each field it refuses, then fills the table from an
 * IsochoreExport::PointRun in kelvin. Export_Action passes the same entries to
 * IsochoreExport::Write and shows either the file name or the reason it failed. Any edit of the
 * three entries empties the table, so rows never stay next to entries that did not produce them.
 */
#include "windows/state/Isochore.h"

#include "app/Entries.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "windows/state/IsochoreExport.h"

namespace {

// Written into an entry field in place of the user's text, to mark the field whose value was
// refused.
const QString kPutNumber = QStringLiteral("put number");

}  // namespace

// The controls are built from the one static layout that Definition returns.
Isochore::Isochore() : BuiltWindow(Definition()) {}

::Isochore* Windows::Isochore() { return Gui::SharedWindowInstance<::Isochore>(); }

// Each entry gives the control kind, its properties and, for buttons and text fields, the member
// handler that On binds. Controls whose InitialParent is "Rectangle1" belong to the export frame.
const Gui::WindowDef& Isochore::Definition() {
  using Gui::Kind;
  using Gui::On;
  // Built on the first call only; every window instance after that shares this table.
  static const Gui::WindowDef def{
      Layout::WindowList({"Isochore CO2", 305, 470, 305, 470, 305, 470}),
      {
          {Kind::ListBox, {{"Name", "ListBox1"}, {"Left", 30}, {"Top", 228}, {"Width", 240}, {"Height", 150},
                           {"TabIndex", 0}, {"ColumnCount", 2}, {"ColumnWidths", "50%, 50%"},
                           {"HasHeader", true}, {"HasVerticalScrollbar", true},
                           {"HasHorizontalScrollbar", false}, {"GridLinesVerticalStyle", 3},
                           {"GridLinesHorizontalStyle", 0}, {"HasBorder", true}, {"RowSelectionType", 0},
                           {"RequiresSelection", false}, {"DefaultRowHeight", -1}, {"HeadingIndex", -1},
                           {"InitialValue", ""}, {"FontName", "Arial"}, {"FontSize", 12}}},
          {Kind::Label, {{"Name", "StaticText1"}, {"Left", 20}, {"Top", 90}, {"Width", 110}, {"Height", 20},
                         {"TabIndex", 1}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0x000000}, {"Multiline", true}, {"Text", "min. temperature"}}},
          {Kind::Label, {{"Name", "StaticText2"}, {"Left", 235}, {"Top", 140}, {"Width", 45}, {"Height", 20},
                         {"TabIndex", 2}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0x000000}, {"Multiline", true}, {"Text", "degree"}}},
          {Kind::Label, {{"Name", "MolarVolume"}, {"Left", 20}, {"Top", 20}, {"Width", 100}, {"Height", 20},
                         {"TabIndex", 3}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Molar Volume"}}},
          {Kind::Label, {{"Name", "StaticText3"}, {"Left", 245}, {"Top", 20}, {"Width", 60}, {"Height", 20},
                         {"TabIndex", 4}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "cm3/mol"}}},
          {Kind::Label, {{"Name", "ResultV"}, {"Left", 135}, {"Top", 20}, {"Width", 110}, {"Height", 20},
                         {"TabIndex", 6}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", ""}}},
          {Kind::Label, {{"Name", "StaticText5"}, {"Left", 20}, {"Top", 115}, {"Width", 110}, {"Height", 20},
                         {"TabIndex", 7}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0x000000}, {"Multiline", true}, {"Text", "max. temperature"}}},
          {Kind::Label, {{"Name", "StaticText6"}, {"Left", 20}, {"Top", 140}, {"Width", 110}, {"Height", 20},
                         {"TabIndex", 8}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0x000000}, {"Multiline", true}, {"Text", "step temperature"}}},
          {Kind::PushButton, {{"Name", "calculate"}, {"Left", 100}, {"Top", 178}, {"Width", 100}, {"Height", 30},
                              {"TabIndex", 9}, {"Caption", "calculate"}, {"Default", true}, {"Cancel", false},
                              {"FontName", "Arial"}, {"FontSize", 16}},
           On(&Isochore::calculate_Action)},
          {Kind::TextField, {{"Name", "minimum"}, {"Left", 145}, {"Top", 90}, {"Width", 80}, {"Height", 20},
                             {"TabIndex", 10}, {"FontName", "Arial"}, {"FontSize", 12},
                             {"TextColor", 0x000000}, {"BackgroundColor", 0xFFFFFF}, {"HasBorder", true},
                             {"Text", ""}},
           On(&Isochore::minimum_TextChange)},
          {Kind::TextField, {{"Name", "maximum"}, {"Left", 145}, {"Top", 115}, {"Width", 80}, {"Height", 20},
                             {"TabIndex", 11}, {"FontName", "Arial"}, {"FontSize", 12},
                             {"TextColor", 0x000000}, {"BackgroundColor", 0xFFFFFF}, {"HasBorder", true},
                             {"Text", ""}},
           On(&Isochore::maximum_TextChange)},
          {Kind::TextField, {{"Name", "interval"}, {"Left", 145}, {"Top", 140}, {"Width", 80}, {"Height", 20},
                             {"TabIndex", 12}, {"FontName", "Arial"}, {"FontSize", 12},
                             {"TextColor", 0x000000}, {"BackgroundColor", 0xFFFFFF}, {"HasBorder", true},
                             {"Text", ""}},
           On(&Isochore::interval_TextChange)},
          {Kind::Label, {{"Name", "StaticText7"}, {"Left", 235}, {"Top", 90}, {"Width", 25}, {"Height", 20},
                         {"TabIndex", 13}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0x000000}, {"Multiline", true}, {"Text", "˚C"}}},
          {Kind::Label, {{"Name", "StaticText8"}, {"Left", 235}, {"Top", 115}, {"Width", 25}, {"Height", 20},
                         {"TabIndex", 14}, {"FontName", "Arial"}, {"FontSize", 12},
                         {"TextColor", 0x000000}, {"Multiline", true}, {"Text", "˚C"}}},
          {Kind::Label, {{"Name", "MolarVolume1"}, {"Left", 20}, {"Top", 50}, {"Width", 100}, {"Height", 20},
                         {"TabIndex", 15}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Density"}}},
          {Kind::Label, {{"Name", "StaticText9"}, {"Left", 245}, {"Top", 50}, {"Width", 60}, {"Height", 20},
                         {"TabIndex", 16}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "g/cm3"}}},
          {Kind::Label, {{"Name", "ResultV1"}, {"Left", 135}, {"Top", 50}, {"Width", 110}, {"Height", 20},
                         {"TabIndex", 18}, {"FontName", "Arial"}, {"FontSize", 16},
                         {"TextColor", 0x000000}, {"Multiline", false}, {"Text", ""}}},
          {Kind::Rectangle, {{"Name", "Rectangle1"}, {"Left", 20}, {"Top", 399}, {"Width", 260}, {"Height", 50},
                             {"TabIndex", 19}, {"BorderThickness", 1.0}, {"TopLeftColor", 0x000000},
                             {"BottomRightColor", 0x000000}, {"FillColor", 0xFFFFFF}}},
          {Kind::PushButton, {{"Name", "Export"}, {"Left", 45}, {"Top", 412}, {"Width", 60}, {"Height", 20},
                              {"InitialParent", "Rectangle1"}, {"TabIndex", 0}, {"Caption", "export"},
                              {"Default", false}, {"Cancel", false}, {"FontName", "Arial"}, {"FontSize", 14}},
           On(&Isochore::Export_Action)},
          {Kind::Label, {{"Name", "filename1"}, {"Left", 130}, {"Top", 426}, {"Width", 120}, {"Height", 20},
                         {"InitialParent", "Rectangle1"}, {"TabIndex", 1}, {"FontName", "Arial"},
                         {"FontSize", 12}, {"TextColor", 0x000000}, {"Multiline", true}, {"Text", ""}}},
          {Kind::Label, {{"Name", "filename0"}, {"Left", 130}, {"Top", 406}, {"Width", 120}, {"Height", 20},
                         {"InitialParent", "Rectangle1"}, {"TabIndex", 2}, {"FontName", "Arial"},
                         {"FontSize", 12}, {"TextColor", 0x000000}, {"Multiline", true}, {"Text", ""}}},
      }};
  // A reference to the function-local static, so it stays valid after the call.
  return def;
}

// Globals::MolarVol is read again on every activation, because PressuresWindow writes it while
// this window is closed. A molar volume of 0 or less shows a density of 0, because of
// IsochoreExport::Density.
void Isochore::Event_Activate() {
  const double vm = Globals::MolarVol;
  ResultV()->setText(Gui::NumberText(vm));
  ResultV1()->setText(Gui::ComputedText(IsochoreExport::Density(vm)));
  // These replace the plain "cm3/mol" and "g/cm3" of the layout with superscript forms.
  StaticText3()->setText(QStringLiteral("cm³/mol"));
  StaticText9()->setText(QStringLiteral("g/cm³"));
  filename0()->setText(QString());
  filename1()->setText(QString());
  // Rows and file names from an earlier molar volume would not match the one shown above them.
  ListBox1()->DeleteAllRows();
  ListBox1()->SetHeading(0, QStringLiteral("Temperature (˚C)"));
  ListBox1()->SetHeading(1, QStringLiteral("Pressure (MPa)"));
}

// Every check runs before the decision at the end, so one click marks each faulty field and not
// just the first. The table is emptied first, so a refused run leaves it empty.
void Isochore::calculate_Action() {
  ListBox1()->DeleteAllRows();
  const double tmin = Gui::TextNumber(minimum()->text());
  const double tmax = Gui::TextNumber(maximum()->text());
  const double step = Gui::TextNumber(interval()->text());

  bool refused = false;
  // A negative Celsius minimum is refused; 0 °C is accepted.
  if (tmin < 0) {
    minimum()->setText(kPutNumber);
    refused = true;
  }
  // A range of one temperature or a reversed range is refused, and the maximum field is the one
  // marked.
  if (tmin >= tmax) {
    maximum()->setText(kPutNumber);
    refused = true;
  }
  // The rows are counted ahead: a step that is not positive, that stops
  // moving the temperature or that asks for too many rows is refused before
  // any row is computed.
  const int rows = IsochoreExport::PointCount(tmin, tmax, step, Globals::CelsiusOffset);
  if (rows < 0) {
    interval()->setText(kPutNumber);
    refused = true;
  }

  // The molar volume comes from the shared state, not from the ResultV label.
  const double vm = Globals::MolarVol;
  // A molar volume without a finite density has no isochore: its density
  // reads "no result".
  if (!IsochoreExport::HasIsochore(vm)) {
    ResultV1()->setText(Gui::ComputedText(IsochoreExport::Density(vm)));
    refused = true;
  }

  // A refusal of any kind adds no rows at all.
  if (!refused) {
    IsochoreExport::PointRun run(tmin, tmax, step, Globals::CelsiusOffset);
    Gui::ListBox* table = ListBox1();
    // rows was counted by an identical run, so both conditions end together. The count also keeps
    // the loop to at most MaxPoints rows.
    for (int row = 0; row < rows && run.Next(); ++row) {
      const double t = run.T();
      // Span_Pressure takes the temperature in kelvin, as the run produces it.
      const double p = Globals::Span_Pressure(t, vm);
      // The row is added with a placeholder first; its two cells are then filled through
      // LastIndex.
      table->AddRow(QStringLiteral(" "));
      // The kelvin value is shown in Celsius again, so the column matches the entries.
      table->SetCell(table->LastIndex(), 0, Gui::NumberText(t - Globals::CelsiusOffset));
      table->SetCell(table->LastIndex(), 1, Gui::ComputedText(p));
      // Called once per row, as in the zero-function tables.
      Globals::Yield();
    }
  }
  // Any earlier export message describes a file that no longer matches the table.
  filename1()->setText(QString());
  filename0()->setText(QString());
}

void Isochore::minimum_TextChange() { ListBox1()->DeleteAllRows(); }
void Isochore::maximum_TextChange() { ListBox1()->DeleteAllRows(); }
void Isochore::interval_TextChange() { ListBox1()->DeleteAllRows(); }

// Only the step is checked here; a negative minimum or a reversed range goes on to Write. A range
// that ends below its start writes a file with just the eight header lines.
void Isochore::Export_Action() {
  const double tmin = Gui::TextNumber(minimum()->text());
  const double tmax = Gui::TextNumber(maximum()->text());
  const double step = Gui::TextNumber(interval()->text());
  // Offset 0 is the one Write itself uses, so a step refused here would also be refused there.
  // Marking the field here tells the user which entry is at fault.
  if (IsochoreExport::PointCount(tmin, tmax, step, 0) < 0) {
    interval()->setText(kPutNumber);
    filename1()->setText(QString());
    filename0()->setText(QString());
    return;
  }
  // Write reads the molar volume from the shared state too. It refuses a molar volume without an
  // isochore with the "no result" text.
  const IsochoreExport::Outcome outcome = IsochoreExport::Write(tmin, tmax, step, Globals::MolarVol);
  // The name is bare, so the file lies in the working directory.
  if (outcome.written) {
    filename0()->setText(QStringLiteral("data is available in:"));
    filename1()->setText(outcome.fileName);
  } else {
    filename0()->setText(QStringLiteral("export failed"));
    // The reason in one line of the label, cut short where it is too long.
    Gui::Label* reason = filename1();
    reason->setText(reason->fontMetrics().elidedText(outcome.error, Qt::ElideRight, reason->width()));
  }
}
