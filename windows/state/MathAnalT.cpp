/*
 * Implements the temperature twin of MathAnal, using the ZeroFunctionTable layout and fill with
 * Globals::MolarVol held fixed.
 */
#include "windows/state/MathAnalT.h"

#include "eos/Globals.h"
#include "windows/state/MathAnal.h"

MathAnalT::MathAnalT() : BuiltWindow(Definition()) {}

::MathAnalT* Windows::MathAnalT() { return Gui::SharedWindowInstance<::MathAnalT>(); }

const Gui::WindowDef& MathAnalT::Definition() {
  static const Gui::WindowDef def = ZeroFunctionTable::Definition(
      330, 280, "Zero function = p(v,T,x) - Pressure\rvariable temperature", 200,
      Gui::On(&MathAnalT::calculate_Action));
  return def;
}

void MathAnalT::Event_Activate() { ZeroFunctionTable::Reset(ListBox1(), "Temperature"); }

// 1001 temperatures from 273.16 K in steps of 1 K.
void MathAnalT::calculate_Action() {
  // 272.16 gets 1 added before the first row, so the rows run from 273.16 K to 1273.16 K.
  ZeroFunctionTable::Append(
      ListBox1(), 272.16, 1001, [](double t) { return t + 1; },
      [](double t) { return Globals::Span_Pressure(t, Globals::MolarVol) - Globals::PresMPa; });
}
