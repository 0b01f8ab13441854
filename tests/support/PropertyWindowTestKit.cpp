/*
 * Acts on a property window the way a user does and checks how it renders. ChoosePair and
 * CompleteState click and type through the window-kit helpers. RenderStates takes one window
 * through four pictures (start, a completed liquid state, the widest numbers, a refused
 * calculation) and checks after each one that every text fits. Near compares relative to the
 * expected value, so an expected 0 matches only an exact 0.
 */
#include "PropertyWindowTestKit.h"

#include <QTest>
#include <cmath>

#include "RenderPng.h"
#include "WindowTestKit.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "windows/properties/PropertyWindow.h"

namespace Gui::Test {

const QString kStateMissing =
    QStringLiteral("warning: put a number for temperature, molar volume, and pressure");

void ChoosePair(PropertyWindow* w, Pair pair) {
  // Pair::None matches neither test, so no button is clicked.
  if (pair == Pair::TP) UserSelect(w->RadioButtonTP());
  if (pair == Pair::TV) UserSelect(w->RadioButtonTV());
}

void CompleteState(PropertyWindow* w, Pair pair, const QString& temperature, const QString& second, Unit unit) {
  ChoosePair(w, pair);
  if (unit != Unit::AsItStands) {
    const bool celsius = unit == Unit::Celsius;
    // The Celsius button's check state tells which unit is chosen, and a button is clicked only
    // when that differs from the wanted unit: Unit::Kelvin with Celsius checked clicks Kelvin, and
    // with Kelvin already chosen it clicks nothing.
    if (celsius != w->Celsius()->isChecked()) UserSelect(celsius ? w->Celsius() : w->Kelvin());
  }
  TypeInto(w->dataEntryT(), temperature);
  TypeInto(w->dataEntryPV(), second);
  QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
}

void RenderStates(PropertyWindow* w, const QString& name) {
  QVERIFY(!RenderToPng(w, name + QStringLiteral("_start")).isEmpty());
  CO2_VERIFY_TEXTS_FIT(w);
  CompleteState(w, Pair::TP, "250", "10");
  w->calculate()->click();
  QVERIFY(!RenderToPng(w, name + QStringLiteral("_liquid")).isEmpty());
  CO2_VERIFY_TEXTS_FIT(w);
  // The result fields get the widest text directly, with no calculation behind it, so the picture
  // shows the worst-case width.
  w->FirstResult()->setText(kWidestNumber);
  w->SecondResult()->setText(kWidestNumber);
  w->ResultPV()->setText(kWidestNumber);
  QVERIFY(!RenderToPng(w, name + QStringLiteral("_widest")).isEmpty());
  CO2_VERIFY_TEXTS_FIT(w);
  // Clearing the shared temperature leaves no completed state, so the click below is the refused
  // one.
  Globals::TempKelvin = 0;
  w->calculate()->click();
  QVERIFY(!RenderToPng(w, name + QStringLiteral("_refused")).isEmpty());
  CO2_VERIFY_TEXTS_FIT(w);
}

bool Near(double value, double expected, double relative) {
  // For example, 10.05 against 10 with 0.01: 0.05 <= 0.1, so the values are near.
  return std::abs(value - expected) <= relative * std::abs(expected);
}

bool Near(const QString& shown, double expected, double relative) {
  return Near(Gui::TextNumber(shown), expected, relative);
}

}  // namespace Gui::Test
