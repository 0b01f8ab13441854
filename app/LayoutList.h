// Layout property lists: the static appearance of every window and control as
// data. A list is a sequence of (name, value) entries applied in list order;
// a name may stand twice and is then set twice. The value type of an entry
// follows from its name alone (see PropertyType).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Layout {

enum class ValueType { Boolean, Integer, Double, Single, Color, String };

// One entry. Numbers (booleans, integers, doubles, the single FontSize and
// colours written 0x00RRGGBB) are held as a number, texts as UTF-8 text; the
// property's name decides how the number is read. Texts use "\r" as the line
// separator, as the lists always have.
struct Property {
  const char* name;
  double number = 0;
  const char* text = nullptr;
  bool boolean = false;  // written as true or false, as every boolean property must be

  constexpr Property(const char* n, bool v) : name(n), number(v ? 1 : 0), boolean(true) {}
  constexpr Property(const char* n, int v) : name(n), number(v) {}
  constexpr Property(const char* n, long v) : name(n), number(static_cast<double>(v)) {}
  constexpr Property(const char* n, long long v) : name(n), number(static_cast<double>(v)) {}
  constexpr Property(const char* n, unsigned v) : name(n), number(v) {}
  constexpr Property(const char* n, double v) : name(n), number(v) {}
  constexpr Property(const char* n, const char* t) : name(n), text(t) {}

  bool IsText() const { return text != nullptr; }
  bool IsBoolean() const { return boolean; }
};

using PropertyList = std::vector<Property>;

// The value type of every property name the system's lists use (97 names);
// nothing for a name that is not one of them. Both come from the one table of
// properties, which also says what each applies to (app/LayoutApply.cpp).
std::optional<ValueType> PropertyType(std::string_view name);

// All known names with their types, in no particular order.
const std::vector<std::pair<std::string_view, ValueType>>& KnownProperties();

// The window list that every window of the calculator has, entry for entry
// in the order the window building applies it: size and limits, an ordinary
// titled window with a close box only, not resizeable, its placement code and
// visibility, a white background, the menu bar shown.
struct WindowFrame {
  const char* title;
  int width, height;
  int minimumWidth, minimumHeight, maximumWidth, maximumHeight;
  int defaultLocation = 0;
  bool visible = true;
};
PropertyList WindowList(const WindowFrame& frame);

// The value of the last entry of `name` in `list` (texts: nullptr when absent).
std::optional<double> FindNumber(const PropertyList& list, std::string_view name);
const char* FindText(const PropertyList& list, std::string_view name);

}  // namespace Layout
