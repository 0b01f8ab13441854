#include "PropertyWindowTestKit.h"

#include <QTest>
#include <cmath>

#include "WindowTestKit.h"
#include "app/UiText.h"
#include "windows/properties/PropertyWindow.h"

namespace Gui::Test {

const QString kStateMissing =
    QStringLiteral("warning: put a number for temperature, molar volume, and pressure");

void ChoosePair(PropertyWindow* w, Pair pair) {
  if (pair == Pair::TP) UserSelect(w->RadioButtonTP());
  if (pair == Pair::TV) UserSelect(w->RadioButtonTV());
}

void CompleteState(PropertyWindow* w, Pair pair, const QString& temperature, const QString& second, Unit unit) {
  ChoosePair(w, pair);
  if (unit != Unit::AsItStands) {
    const bool celsius = unit == Unit::Celsius;
    if (celsius != w->Celsius()->isChecked()) UserSelect(celsius ? w->Celsius() : w->Kelvin());
  }
  TypeInto(w->dataEntryT(), temperature);
  TypeInto(w->dataEntryPV(), second);
  QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
}

bool Near(double value, double expected, double relative) {
  return std::abs(value - expected) <= relative * std::abs(expected);
}

bool Near(const QString& shown, double expected, double relative) {
  return Near(Gui::TextNumber(shown), expected, relative);
}

}  // namespace Gui::Test
