// What the tests of the property windows share: completing a state in a
// window as a user does, the warning of a refused "calculate", and comparing
// a shown number with the expected one.
#pragma once

#include <QString>

class PropertyWindow;

namespace Gui::Test {

// The parameter pair the user chooses (None: no pair button clicked).
enum class Pair { None, TP, TV };

// The temperature unit the user leaves chosen before typing the temperature.
enum class Unit { AsItStands, Kelvin, Celsius };

// The warning of a "calculate" refused for want of a completed state.
extern const QString kStateMissing;

// Clicks the button of `pair` as the user does (none for Pair::None).
void ChoosePair(PropertyWindow* w, Pair pair);

// Completes the state in `w` as the user does: chooses the pair, clicks the
// unit button (when `unit` names the one not chosen), types the temperature
// and the second entry, then clicks the completion button.
void CompleteState(PropertyWindow* w, Pair pair, const QString& temperature, const QString& second,
                   Unit unit = Unit::AsItStands);

// Renders `w` to PNG in four states and checks after each that every text
// fits: as it starts ("<name>_start"), with the results of a liquid state
// completed from 250 K and 10 MPa ("<name>_liquid"), with the widest number in
// both results and the completed pressure or volume ("<name>_widest"), and
// after a refused "calculate" ("<name>_refused").
void RenderStates(PropertyWindow* w, const QString& name);

// True when `value` is within `relative` of `expected` (relative to |expected|).
bool Near(double value, double expected, double relative);

// The same for the number a label shows (Gui::TextNumber of its text).
bool Near(const QString& shown, double expected, double relative);

}  // namespace Gui::Test
