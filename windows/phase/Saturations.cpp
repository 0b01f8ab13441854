/*
 * Builds the saturation-formula window from one static layout table: a multiline explanatory label
 * above three canvases, each drawing one formula picture from Pictures. The constructor hands that
 * table to BuiltWindow, and Windows::Saturations returns the one shared instance instead of a new
 * window.
 */
#include "windows/phase/Saturations.h"

#include "resources/Pictures.h"

Saturations::Saturations() : BuiltWindow(Definition()) {}

::Saturations* Windows::Saturations() { return Gui::SharedWindowInstance<::Saturations>(); }

const Gui::WindowDef& Saturations::Definition() {
  using Gui::Kind;
  // Built once on the first call and shared by every caller; the canvases take no focus and have
  // no handler (nullptr), only a picture.
  static const Gui::WindowDef def{
      Layout::WindowList({"Saturation Formula CO2", 340, 275, 340, 275, 340, 275, 0, true}),
      {
          {Kind::Label,
           {{"Name", "StaticText1"}, {"Left", 20}, {"Top", 20}, {"Width", 303}, {"Height", 55},
            {"Text",
             "Purely empirical equations (auxiliary) to calculate the liquid-vapour "
             "equilibrium properties between triple and critical point."},
            {"FontName", "Arial"}, {"FontSize", 14}, {"TextColor", 0x000000},
            {"Multiline", true}, {"TabIndex", 0}}},
          {Kind::Canvas,
           {{"Name", "Canvas1"}, {"Left", 30}, {"Top", 80}, {"Width", 264}, {"Height", 53},
            {"AllowFocus", false}, {"DoubleBuffer", false}, {"TabIndex", 1}},
           nullptr, &Pictures::sat1},
          {Kind::Canvas,
           {{"Name", "Canvas2"}, {"Left", 30}, {"Top", 141}, {"Width", 226}, {"Height", 53},
            {"AllowFocus", false}, {"DoubleBuffer", false}, {"TabIndex", 2}},
           nullptr, &Pictures::sat2},
          {Kind::Canvas,
           {{"Name", "Canvas3"}, {"Left", 30}, {"Top", 200}, {"Width", 232}, {"Height", 56},
            {"AllowFocus", false}, {"DoubleBuffer", false}, {"TabIndex", 3}},
           nullptr, &Pictures::sat3},
      }};
  return def;
}
