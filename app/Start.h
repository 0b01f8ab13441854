// The start window "Start": product, package, the equation of state it rests
// on, its range, the formula pictures, and "next" to the procedure selection.
// It shows the shared menu bar.
#pragma once

#include "app/BuiltWindow.h"

class QAction;
class QMenu;

class Start : public Gui::BuiltWindow {
 public:
  Start();
  static const Gui::WindowDef& Definition();

  CO2_CONTROL(Gui::Label, StaticText3)
  CO2_CONTROL(Gui::Label, StaticText5)
  CO2_CONTROL(Gui::Line, Line1)
  CO2_CONTROL(Gui::PushButton, continue1)
  CO2_CONTROL(Gui::Label, StaticText2)
  CO2_CONTROL(Gui::Label, StaticText8)
  CO2_CONTROL(Gui::Label, StaticText9)
  CO2_CONTROL(Gui::Label, StaticText10)
  CO2_CONTROL(Gui::Label, StaticText11)
  CO2_CONTROL(Gui::Canvas, Canvas1)
  CO2_CONTROL(Gui::Label, StaticText6)
  CO2_CONTROL(Gui::Canvas, Canvas2)
  CO2_CONTROL(Gui::Label, Label1)
  CO2_CONTROL(Gui::Canvas, Canvas3)
  CO2_CONTROL(Gui::Canvas, Canvas4)

  void continue1_Action();

  // The items of the window's menu bar, by name. Fail (std::logic_error)
  // when the window has no menu bar.
  QMenu* EditMenu() const { return Menu("EditMenu"); }
  QAction* EditSelectAll() const { return Item("EditSelectAll"); }
  QAction* UntitledMenu0() const { return Item("UntitledMenu0"); }
  QAction* EditClear() const { return Item("EditClear"); }
  QAction* EditPaste() const { return Item("EditPaste"); }
  QAction* EditCopy() const { return Item("EditCopy"); }
  QAction* EditCut() const { return Item("EditCut"); }
  QAction* UntitledMenu1() const { return Item("UntitledMenu1"); }
  QAction* EditUndo() const { return Item("EditUndo"); }
  QMenu* FileMenu() const { return Menu("FileMenu"); }
  QAction* FileQuit() const { return Item("FileQuit"); }

 private:
  QMenu* Menu(const char* name) const;
  QAction* Item(const char* name) const;
};

namespace Windows {
::Start* Start();
}
