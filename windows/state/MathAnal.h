// Zero-function table of the molar-volume search: the pressure of the equation
// of state at the stored temperature minus the stored pressure, on a molar
// volume grid. The rows where the second column changes sign bracket the roots.
#pragma once

#include "app/BuiltWindow.h"

class MathAnal : public Gui::BuiltWindow {
 public:
  MathAnal();
  static const Gui::WindowDef& Definition();

  CO2_CONTROL(Gui::ListBox, ListBox1)
  CO2_CONTROL(Gui::PushButton, calculate)
  CO2_CONTROL(Gui::Label, StaticText1)

  void calculate_Action();
  void Event_Activate() override;
};

namespace Windows {
::MathAnal* MathAnal();
}

// What the two zero-function windows share: their layout (they differ in size,
// label text and heading only) and the filling of their table.
namespace ZeroFunctionTable {

Gui::WindowDef Definition(int height, int minimumWidth, const char* labelText,
                          int tableHeight, Gui::Handler calculate);

// Empties the table and sets its headings.
void Reset(Gui::ListBox* table, const char* heading0);

// Appends `rows` rows below what the table holds: the grid value, stepped
// from `start` before each row, and the zero function there. Yields once per
// row.
void Append(Gui::ListBox* table, double start, int rows, double (*step)(double),
            double (*zero)(double));

}  // namespace ZeroFunctionTable
