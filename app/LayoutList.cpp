/*
 * Builds the standard window list from a WindowFrame and looks up the last number or text of a
 * name in any list.
 */
#include "app/LayoutList.h"

#include <algorithm>

namespace Layout {

// Bools, ints and the title go through the matching Property constructors, so each entry has the
// value form that Apply checks; the int 0xFFFFFF gives a plain number, which the Color row of
// BackgroundColor accepts.
PropertyList WindowList(const WindowFrame& f) {
  return {{"Width", f.width},
          {"Height", f.height},
          {"MinimumWidth", f.minimumWidth},
          {"MinimumHeight", f.minimumHeight},
          {"MaximumWidth", f.maximumWidth},
          {"MaximumHeight", f.maximumHeight},
          {"Type", 0},
          {"Title", f.title},
          {"HasCloseButton", true},
          {"HasMaximizeButton", false},
          {"HasMinimizeButton", false},
          {"HasFullScreenButton", false},
          {"Resizeable", false},
          {"Composite", false},
          {"MacProcID", 0},
          {"FullScreen", false},
          {"DefaultLocation", f.defaultLocation},
          {"Visible", f.visible},
          {"HasBackgroundColor", true},
          {"BackgroundColor", 0xFFFFFF},
          {"MenuBarVisible", true}};
}

// Keeps overwriting, so the last matching entry wins; boolean entries count as numbers and give 1
// or 0.
std::optional<double> FindNumber(const PropertyList& list, std::string_view name) {
  std::optional<double> found;
  for (const auto& p : list)
    if (name == p.name && !p.IsText()) found = p.number;
  return found;
}

// The last text entry of the name wins; any number entries of it are skipped.
const char* FindText(const PropertyList& list, std::string_view name) {
  const char* found = nullptr;
  for (const auto& p : list)
    if (name == p.name && p.IsText()) found = p.text;
  return found;
}

}  // namespace Layout
