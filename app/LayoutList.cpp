#include "app/LayoutList.h"

#include <algorithm>

namespace Layout {

namespace {

using V = ValueType;

const std::vector<std::pair<std::string_view, ValueType>> kProperties = {
    // Boolean
    {"AllowAutoDeactivate", V::Boolean}, {"AllowAutoHideScrollbars", V::Boolean},
    {"AllowExpandableRows", V::Boolean}, {"AllowFocus", V::Boolean},
    {"AllowFocusRing", V::Boolean}, {"AllowResizableColumns", V::Boolean},
    {"AllowRowDragging", V::Boolean}, {"AllowRowReordering", V::Boolean},
    {"AllowSpellChecking", V::Boolean}, {"AllowTabs", V::Boolean},
    {"Bold", V::Boolean}, {"Cancel", V::Boolean}, {"Composite", V::Boolean},
    {"Default", V::Boolean}, {"DoubleBuffer", V::Boolean},
    {"DropIndicatorVisible", V::Boolean}, {"Enabled", V::Boolean},
    {"FontUnit", V::Boolean}, {"FullScreen", V::Boolean},
    {"HasBackgroundColor", V::Boolean}, {"HasBorder", V::Boolean},
    {"HasCloseButton", V::Boolean}, {"HasFullScreenButton", V::Boolean},
    {"HasHeader", V::Boolean}, {"HasHorizontalScrollbar", V::Boolean},
    {"HasMaximizeButton", V::Boolean}, {"HasMinimizeButton", V::Boolean},
    {"HasVerticalScrollbar", V::Boolean}, {"Italic", V::Boolean},
    {"LockBottom", V::Boolean}, {"LockLeft", V::Boolean}, {"LockRight", V::Boolean},
    {"LockTop", V::Boolean}, {"MenuBarVisible", V::Boolean}, {"Multiline", V::Boolean},
    {"Password", V::Boolean}, {"ReadOnly", V::Boolean},
    {"RequiresSelection", V::Boolean}, {"Resizeable", V::Boolean},
    {"Selectable", V::Boolean}, {"TabStop", V::Boolean}, {"Transparent", V::Boolean},
    {"Underline", V::Boolean}, {"Value", V::Boolean}, {"Visible", V::Boolean},
    // Integer
    {"ColumnCount", V::Integer}, {"DefaultLocation", V::Integer},
    {"DefaultRowHeight", V::Integer}, {"GridLinesHorizontalStyle", V::Integer},
    {"GridLinesVerticalStyle", V::Integer}, {"HeadingIndex", V::Integer},
    {"Height", V::Integer}, {"Index", V::Integer}, {"Left", V::Integer},
    {"MacButtonStyle", V::Integer}, {"MacProcID", V::Integer},
    {"MaximumCharactersAllowed", V::Integer}, {"MaximumHeight", V::Integer},
    {"MaximumWidth", V::Integer}, {"MinimumHeight", V::Integer},
    {"MinimumWidth", V::Integer}, {"RowSelectionType", V::Integer},
    {"TabIndex", V::Integer}, {"TabPanelIndex", V::Integer},
    {"TextAlignment", V::Integer}, {"Top", V::Integer}, {"Type", V::Integer},
    {"Width", V::Integer}, {"_ScrollOffset", V::Integer}, {"_ScrollWidth", V::Integer},
    // Double
    {"BorderThickness", V::Double}, {"Thickness", V::Double}, {"X1", V::Double},
    {"X2", V::Double}, {"Y1", V::Double}, {"Y2", V::Double},
    // Single
    {"FontSize", V::Single},
    // Colour
    {"BackgroundColor", V::Colour}, {"BottomRightColor", V::Colour},
    {"FillColor", V::Colour}, {"LineColor", V::Colour}, {"TextColor", V::Colour},
    {"TopLeftColor", V::Colour},
    // String
    {"Caption", V::String}, {"ColumnWidths", V::String}, {"DataField", V::String},
    {"DataSource", V::String}, {"FontName", V::String}, {"Format", V::String},
    {"Hint", V::String}, {"InitialParent", V::String}, {"InitialValue", V::String},
    {"Name", V::String}, {"Text", V::String}, {"Title", V::String},
    {"Tooltip", V::String}, {"ValidationMask", V::String},
};

}  // namespace

std::optional<ValueType> PropertyType(std::string_view name) {
  for (const auto& p : kProperties)
    if (p.first == name) return p.second;
  return std::nullopt;
}

const std::vector<std::pair<std::string_view, ValueType>>& KnownProperties() {
  return kProperties;
}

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

std::optional<double> FindNumber(const PropertyList& list, std::string_view name) {
  std::optional<double> found;
  for (const auto& p : list)
    if (name == p.name && !p.isText()) found = p.number;
  return found;
}

const char* FindText(const PropertyList& list, std::string_view name) {
  const char* found = nullptr;
  for (const auto& p : list)
    if (name == p.name && p.isText()) found = p.text;
  return found;
}

}  // namespace Layout
