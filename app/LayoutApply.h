// Applying layout property lists: a control's list entry by entry onto the
// control, and a window's list into the settings the window building applies
// as a whole (its size needs all of Width, Height and the limits).
#pragma once

#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cstdint>

#include "app/Controls.h"
#include "app/LayoutList.h"

namespace Gui {

// Dynamic properties the applier leaves on a control for the steps after its list.
inline constexpr const char* kDefaultButton = "co2Default";    // bool: Default true
inline constexpr const char* kTabIndex = "co2TabIndex";        // int: TabIndex
inline constexpr const char* kContainer = "co2InitialParent";  // QString: InitialParent

// The window's own list, gathered first and then applied as a whole.
struct WindowSettings {
  int width = 0, height = 0;
  int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
  int defaultLocation = 0;
  bool visible = true;
  bool hasBackground = false;
  std::uint32_t background = 0xFFFFFF;
  bool maximizeButton = false, minimizeButton = false;
  bool menuBarVisible = true;
};

// Applies a window's list, entry by entry, into `s` (the title and Enabled go
// onto the window at once). Every entry is checked against the one table of
// properties: a name it does not know, a value of another type, or a property
// that does not apply to a window throws std::logic_error.
void ApplyWindowList(QWidget* window, WindowSettings& s, const Layout::PropertyList& list);

// Applies the list of control `w` of kind `kind`, entry by entry, checked in
// the same way.
void ApplyControlList(QWidget* w, Kind kind, const Layout::PropertyList& list);

void SetPaletteColor(QWidget* w, QPalette::ColorRole role, std::uint32_t rgb);
void SetLabelMultiline(QLabel* l, bool multiline);
// The list box's ColumnWidths at its present width and column count.
void ApplyColumnWidths(ListBox* box);

}  // namespace Gui
