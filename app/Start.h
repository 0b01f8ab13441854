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
  QMenu* EditMenu() const { return menu("EditMenu"); }
  QAction* EditSelectAll() const { return item("EditSelectAll"); }
  QAction* UntitledMenu0() const { return item("UntitledMenu0"); }
  QAction* EditClear() const { return item("EditClear"); }
  QAction* EditPaste() const { return item("EditPaste"); }
  QAction* EditCopy() const { return item("EditCopy"); }
  QAction* EditCut() const { return item("EditCut"); }
  QAction* UntitledMenu1() const { return item("UntitledMenu1"); }
  QAction* EditUndo() const { return item("EditUndo"); }
  QMenu* FileMenu() const { return menu("FileMenu"); }
  QAction* FileQuit() const { return item("FileQuit"); }

 private:
  QMenu* menu(const char* name) const;
  QAction* item(const char* name) const;
};

namespace Windows {
::Start* Start();
}
