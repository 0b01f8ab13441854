/*
 * Implements the molar-volume zero-function window and the ZeroFunctionTable helpers that
 * MathAnalT shares. Definition builds a three-control layout from a height, a minimum width, a
 * label text and a table height. Reset empties the table and sets its headings when the window is
 * activated. Append adds one row per grid value and evaluates the zero function from the shared
 * globals on each row. Only Reset empties the table, so pressing calculate again adds 501 more
 * rows below the earlier ones.
 */
#include "windows/state/MathAnal.h"

#include "app/Entries.h"
#include "app/UiText.h"
#include "eos/Globals.h"

MathAnal::MathAnal() : BuiltWindow(Definition()) {}

::MathAnal* Windows::MathAnal() { return Gui::SharedWindowInstance<::MathAnal>(); }

const Gui::WindowDef& MathAnal::Definition() {
  // Built once from the shared layout; the handler is bound to this class's calculate_Action.
  static const Gui::WindowDef def = ZeroFunctionTable::Definition(
      380, 260, "Zero function = p(v,T,x) - Pressure\rvariable molar volume", 250,
      Gui::On(&MathAnal::calculate_Action));
  return def;
}

// Runs on each activation, so the table is empty whenever the window is activated.
void MathAnal::Event_Activate() { ZeroFunctionTable::Reset(ListBox1(), "Molar Volume"); }

// 501 molar volumes from 1.01 x 16 cm3/mol, each 1.01 times the one before.
void MathAnal::calculate_Action() {
  // The start value 16 is multiplied before the first row, so the rows run from 16.16 up to 16 ×
  // 1.01^501, which is about 2340 cm3/mol. Both lambdas capture nothing and therefore convert to
  // the plain function pointers that Append takes.
  ZeroFunctionTable::Append(
      ListBox1(), 16, 501, [](double v) { return v * 1.01; },
      [](double v) { return Globals::Span_Pressure(Globals::TempKelvin, v) - Globals::PresMPa; });
}

namespace ZeroFunctionTable {

// Returned by value; each window keeps its own copy in a function-local static.
Gui::WindowDef Definition(int height, int minimumWidth, const char* labelText,
                          int tableHeight, Gui::Handler calculate) {
  using Gui::Kind;
  return Gui::WindowDef{
      Layout::WindowList(
          {"Mathematical Analysis", 260, height, minimumWidth, height, minimumWidth, height}),
      {
          {Kind::ListBox,
           {{"Name", "ListBox1"}, {"Left", 20}, {"Top", 105}, {"Width", 220},
            {"Height", tableHeight}, {"FontName", "Arial"}, {"FontSize", 12},
            {"ColumnCount", 2}, {"ColumnWidths", "50%, 50%"}, {"HasHeader", true},
            {"HasBorder", true}, {"HasVerticalScrollbar", true}, {"HasHorizontalScrollbar", false},
            {"AllowAutoHideScrollbars", true}, {"GridLinesVerticalStyle", 3},
            {"GridLinesHorizontalStyle", 0}, {"HeadingIndex", -1}, {"RowSelectionType", 0},
            {"RequiresSelection", false}, {"AllowResizableColumns", false}, {"AllowRowDragging", false},
            {"AllowRowReordering", false}, {"AllowExpandableRows", false}, {"DefaultRowHeight", -1},
            {"InitialValue", ""}, {"TabIndex", 0}}},
          {Kind::PushButton,
           {{"Name", "calculate"}, {"Left", 80}, {"Top", 65}, {"Width", 100}, {"Height", 30},
            {"Caption", "calculate"}, {"FontName", "Arial"}, {"FontSize", 16}, {"Default", true},
            {"Cancel", false}, {"TabIndex", 1}},
           std::move(calculate)},
          {Kind::Label,
           {{"Name", "StaticText1"}, {"Left", 20}, {"Top", 20}, {"Width", 215}, {"Height", 40},
            {"Text", labelText}, {"FontName", "Arial"}, {"FontSize", 14},
            {"TextColor", 0x000000}, {"Multiline", true}, {"TextAlignment", 0}, {"TabIndex", 2}}},
      }};
}

void Reset(Gui::ListBox* table, const char* heading0) {
  table->DeleteAllRows();
  // The heading is read as Latin-1 text.
  table->SetHeading(0, QString::fromLatin1(heading0));
  table->SetHeading(1, QStringLiteral("Zero-function"));
}

void Append(Gui::ListBox* table, double start, int rows, double (*step)(double),
            double (*zero)(double)) {
  // step is applied before every row, so `start` itself never appears in the table.
  double x = start;
  for (int pass = 0; pass < rows; ++pass) {
    x = step(x);
    const double z = zero(x);  // reads the shared state afresh for every row
    table->AddRow(QStringLiteral(" "));
    table->SetCell(table->LastIndex(), 0, Gui::NumberText(x));
    table->SetCell(table->LastIndex(), 1, Gui::ComputedText(z));
    Globals::Yield();
  }
}

}  // namespace ZeroFunctionTable
