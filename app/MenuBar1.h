// The menu bar of the calculator: File (Quit) and Edit (Undo, Cut, Copy,
// Paste, Delete, Select All). One shared instance for the whole run; the
// start window shows it.
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

class MenuBar1 : public QMenuBar {
  Q_OBJECT
 public:
  MenuBar1();

  // The menu or item of that name (FileMenu, FileQuit, EditMenu, EditUndo,
  // UntitledMenu1, ...), nullptr when there is none.
  QMenu* Menu(const char* name) const;
  QAction* Item(const char* name) const;

  // Enables each Edit item by what it can do on the focused text field now.
  void UpdateEditItems();

 private:
  void Untitled0();  // File menu
  void Untitled1();  // Edit menu
};

namespace Windows {
// The shared menu bar, built at the first request.
::MenuBar1* MenuBar1();
// The same, typed as the window definitions want it.
QMenuBar* SharedMenuBar();
// Deletes the shared menu bar, if there is one (at the end of the run).
void DeleteMenuBar();
}  // namespace Windows
