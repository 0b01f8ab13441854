/*
 * Builds the "Start" window from a static definition of labels, a line, four picture canvases and
 * a "next" button, and gives it the shared menu bar. Pressing "next" shows the shared Selection
 * window. The menu lookups look for a MenuBar1 among this window's direct children and pass the
 * name on to it. When no such child exists, they throw std::logic_error instead of returning
 * anything.
 */
#include "app/Start.h"

#include <QAction>
#include <QMenu>
#include <stdexcept>

#include "app/MenuBar1.h"
#include "app/Selection.h"
#include "resources/Pictures.h"

Start::Start() : BuiltWindow(Definition()) {}

::Start* Windows::Start() { return Gui::SharedWindowInstance<::Start>(); }

// Selection is a shared instance, so each press shows the same window again rather than adding
// another.
void Start::continue1_Action() { Gui::ShowWindow(Windows::Selection()); }

namespace {
// Throws rather than returning nullptr, so a missing bar stays distinct from a name the bar does
// not know, which Menu and Item report as nullptr.
const ::MenuBar1& WindowMenuBar(const QWidget* window) {
  // Only direct children count; a MenuBar1 placed deeper in the widget tree is not found.
  const auto* bar = window->findChild<::MenuBar1*>(QString(), Qt::FindDirectChildrenOnly);
  if (!bar) throw std::logic_error("the start window has no menu bar");
  return *bar;
}
}  // namespace

// Both run WindowMenuBar on every call, so each lookup repeats the child search and can throw.
QMenu* Start::Menu(const char* name) const { return WindowMenuBar(this).Menu(name); }
QAction* Start::Item(const char* name) const { return WindowMenuBar(this).Item(name); }

// Built once on the first call and shared by every Start; each canvas takes no handler (nullptr)
// and names its image from Pictures instead.
const Gui::WindowDef& Start::Definition() {
  using Gui::Kind;
  // The last member is a function, not a bar: Windows::SharedMenuBar returns the single shared
  // MenuBar1, built at its first request, so every window given it gets the same bar.
  static const Gui::WindowDef def{
      Layout::WindowList({"Start", 530, 460, 530, 460, 530, 460}),
      {
          {Kind::Label,
           {{"Name", "StaticText3"}, {"Left", 210}, {"Top", 105}, {"Width", 130}, {"Height", 30},
            {"Text", "Tarvik Velt"}, {"FontName", "Arial"}, {"FontSize", 24},
            {"Multiline", true}, {"TextColor", 0x000000}, {"TabIndex", 0}}},
          {Kind::Label,
           {{"Name", "StaticText5"}, {"Left", 370}, {"Top", 50}, {"Width", 150}, {"Height", 20},
            {"Text", "www.example.org"}, {"FontName", "Arial"}, {"FontSize", 12},
            {"Multiline", false}, {"TextColor", 0x000000}, {"TabIndex", 1}}},
          {Kind::Line,
           {{"Name", "Line1"}, {"X1", 0.0}, {"Y1", 73.0}, {"X2", 530.0}, {"Y2", 73.0},
            {"Thickness", 2.0}, {"LineColor", 0x000000}}},
          {Kind::PushButton,
           {{"Name", "continue1"}, {"Left", 435}, {"Top", 410}, {"Width", 75}, {"Height", 30},
            {"Caption", "next"}, {"FontName", "Arial"}, {"FontSize", 14},
            {"Default", true}, {"Cancel", false}, {"TabIndex", 4}},
           Gui::On(&Start::continue1_Action)},
          {Kind::Label,
           {{"Name", "StaticText2"}, {"Left", 177}, {"Top", 145}, {"Width", 215}, {"Height", 25},
            {"Text", "Software Package Morvane"}, {"FontName", "Arial"}, {"FontSize", 18},
            {"Multiline", false}, {"TextColor", 0x000000}, {"TabIndex", 5}}},
          {Kind::Label,
           {{"Name", "StaticText8"}, {"Left", 20}, {"Top", 190}, {"Width", 490}, {"Height", 55},
            {"Text",
             "R. Span, W. Wagner (1996) A new equation of state for carbon dioxide covering the "
             "fluid region from the triple point temperature to 1100 K at pressures up to 800 "
             "MPa. Journal of Physical and Chemical Reference Data, vol. 25, 1509-1596."},
            {"FontName", "Arial"}, {"FontSize", 12},
            {"Multiline", true}, {"TextColor", 0x000000}, {"TabIndex", 6}}},
          {Kind::Label,
           {{"Name", "StaticText9"}, {"Left", 180}, {"Top", 255}, {"Width", 180}, {"Height", 20},
            {"Text", "Fluid system: pure CO2"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"Multiline", false}, {"TextColor", 0x000000}, {"TabIndex", 7}}},
          {Kind::Label,
           {{"Name", "StaticText10"}, {"Left", 145}, {"Top", 290}, {"Width", 300}, {"Height", 20},
            {"Text", "Unified Helmholtz Energy Function:"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"Multiline", false}, {"TextColor", 0x000000}, {"TabIndex", 8}}},
          {Kind::Label,
           {{"Name", "StaticText11"}, {"Left", 20}, {"Top", 410}, {"Width", 353}, {"Height", 40},
            {"Text", "Limits:\r-56.558 to +826.85 \u02DAC (216.592 to 1100 K), maximum 800 MPa\r"},
            {"FontName", "Arial"}, {"FontSize", 12},
            {"Multiline", true}, {"TextColor", 0x000000}, {"TabIndex", 9}}},
          {Kind::Canvas,
           {{"Name", "Canvas1"}, {"Left", 175}, {"Top", 320}, {"Width", 198}, {"Height", 39},
            {"TabIndex", 10}},
           nullptr, &Pictures::helmholtz1},
          {Kind::Label,
           {{"Name", "StaticText6"}, {"Left", 385}, {"Top", 5}, {"Width", 125}, {"Height", 20},
            {"Text", "by the Tarvik Velt team"}, {"FontName", "Arial"}, {"FontSize", 12},
            {"Multiline", true}, {"TextColor", 0x000000}, {"TabIndex", 11}}},
          {Kind::Canvas,
           {{"Name", "Canvas2"}, {"Left", 0}, {"Top", 0}, {"Width", 354}, {"Height", 74},
            {"LockLeft", true}, {"LockTop", true}, {"TabIndex", 12}},
           nullptr, &Pictures::Logo10},
          {Kind::Label,
           {{"Name", "Label1"}, {"Left", 385}, {"Top", 28}, {"Width", 125}, {"Height", 20},
            {"Text", "modification 05/2025"}, {"FontName", "Arial"}, {"FontSize", 12},
            {"Multiline", true}, {"TextColor", 0x000000}, {"TabIndex", 13}}},
          {Kind::Canvas,
           {{"Name", "Canvas3"}, {"Left", 180}, {"Top", 365}, {"Width", 68}, {"Height", 41},
            {"LockLeft", true}, {"LockTop", true}, {"TabIndex", 14}},
           nullptr, &Pictures::delta1},
          {Kind::Canvas,
           {{"Name", "Canvas4"}, {"Left", 295}, {"Top", 365}, {"Width", 64}, {"Height", 38},
            {"LockLeft", true}, {"LockTop", true}, {"TabIndex", 15}},
           nullptr, &Pictures::tau1},
      },
      &Windows::SharedMenuBar};
  return def;
}
