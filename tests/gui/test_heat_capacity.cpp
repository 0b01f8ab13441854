// Heat-capacity window: the two heat capacities of a completed state, the
// molar and specific unit switch, what empties the results, and the window's
// own layout.
#include <QtTest>
#include <tuple>
#include <cmath>

#include "app/BuiltWindow.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "support/PropertyWindowTestKit.h"
#include "support/RenderPng.h"
#include "support/WindowTestKit.h"
#include "windows/properties/Thermo2.h"

namespace {

using Gui::Test::CompleteState;
using Gui::Test::ExactText;
using Gui::Test::FocusOrder;
using Gui::Test::kStateMissing;
using Gui::Test::Near;
using Gui::Test::Pair;
using Gui::Test::RunActivation;
using Gui::Test::TypeInto;
using Gui::Test::UserSelect;

}  // namespace

class HeatCapacityTest : public Gui::Test::WindowTestCase {
  Q_OBJECT

  Thermo2* w = nullptr;

  void prepareCase() override {
    w = Windows::Thermo2();
    QVERIFY(Gui::Test::ShowActive(w));
  }

 private slots:
  void startsAsLaidOut() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Heat Capacity CO2"));
    QCOMPARE(w->ContentArea()->size(), QSize(490, 720));
    QCOMPARE(Windows::Thermo2(), w);
    QCOMPARE(w->Definition()->text(), QStringLiteral("Definition Heat Capacity:\n"));
    for (Gui::Canvas* c : {w->CanvasCv(), w->CanvasCp1(), w->CanvasCp2()}) QVERIFY(c->Backdrop());
    QVERIFY(w->Jmol()->isChecked());
    QVERIFY(!w->kJkg()->isChecked());
    QCOMPARE(w->StaticText11()->text(), QStringLiteral("J/mol K"));
    QCOMPARE(w->Label01()->text(), QStringLiteral("J/mol K"));
    QCOMPARE(w->Celsius()->text(), QStringLiteral(" \u02DACelsius"));
    QVERIFY(w->calculate()->isDefault());
    QVERIFY(!w->PushButton1()->isDefault());
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
  }

  void focusOrder() {
    QCOMPARE(FocusOrder(w->Clear()),
             (QStringList{"Clear", "dataEntryT", "dataEntryPV", "PushButton1", "RadioButtonTP", "RadioButtonTV",
                    "Kelvin", "Celsius", "calculate", "Jmol", "kJkg"}));
  }

  // The dilute gas at 300 K and 24800 cm3/mol, with either pair.
  void diluteGas_data() {
    QTest::addColumn<bool>("pressure");
    QTest::addColumn<QString>("second");
    QTest::newRow("temperature and molar volume") << false << "24800";
    QTest::newRow("temperature and pressure")
        << true << ExactText(Globals::Span_Pressure(300, 24800));
  }

  void diluteGas() {
    QFETCH(bool, pressure);
    QFETCH(QString, second);
    CompleteState(w, pressure ? Pair::TP : Pair::TV, "300", second);
    w->calculate()->click();
    QVERIFY2(Near(w->Result()->text(), 29.02, 2e-4), qPrintable(w->Result()->text()));
    QVERIFY2(Near(w->Result1()->text(), 37.52, 2e-4), qPrintable(w->Result1()->text()));
    QVERIFY(w->warning()->text().isEmpty());
  }

  // A compressed liquid and a supercritical fluid, completed from temperature
  // and pressure, against the equation at a molar volume found apart from the
  // window; in J/mol K and in kJ/kg K.
  void statesAgainstTheEquation_data() {
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("start");  // of the test's own search
    QTest::addColumn<bool>("specific");
    QTest::newRow("liquid 250 K, 10 MPa") << 250.0 << 10.0 << 35.0 << false;
    QTest::newRow("liquid, kJ/kg K") << 250.0 << 10.0 << 35.0 << true;
    QTest::newRow("supercritical 350 K, 20 MPa") << 350.0 << 20.0 << 60.0 << false;
    QTest::newRow("supercritical, kJ/kg K") << 350.0 << 20.0 << 60.0 << true;
  }

  void statesAgainstTheEquation() {
    QFETCH(double, T);
    QFETCH(double, p);
    QFETCH(double, start);
    QFETCH(bool, specific);
    const double v = Globals::Span_Volume(T, p, start);
    QVERIFY(v > 0);
    if (specific) UserSelect(w->kJkg());
    CompleteState(w, Pair::TP, ExactText(T), ExactText(p));
    w->calculate()->click();
    const double per = specific ? Globals::MolarMass : 1.0;
    QVERIFY2(Near(w->Result()->text(), Globals::Span_Cv(T, v) / per, 1e-6), qPrintable(w->Result()->text()));
    QVERIFY2(Near(w->Result1()->text(), Globals::Span_Cp(T, v) / per, 1e-6), qPrintable(w->Result1()->text()));
    const QString unit = specific ? QStringLiteral("kJ/kg K") : QStringLiteral("J/mol K");
    QCOMPARE(w->StaticText11()->text(), unit);
    QCOMPARE(w->Label01()->text(), unit);
  }

  // The unit switch rescales the texts shown, each line by its own text.
  void unitSwitchWorksOnTheShownTexts() {
    CompleteState(w, Pair::TV, "300", "24800");
    w->calculate()->click();
    const QString cv = w->Result()->text(), cp = w->Result1()->text();
    UserSelect(w->kJkg());
    QCOMPARE(w->Result()->text(), Gui::NumberText(Gui::TextNumber(cv) / Globals::MolarMass));
    QCOMPARE(w->Result1()->text(), Gui::NumberText(Gui::TextNumber(cp) / Globals::MolarMass));
    QCOMPARE(w->StaticText11()->text(), QStringLiteral("kJ/kg K"));
    QCOMPARE(w->Label01()->text(), QStringLiteral("kJ/kg K"));
    const QString specific = w->Result()->text();
    UserSelect(w->Jmol());
    QCOMPARE(w->Result()->text(), Gui::NumberText(Gui::TextNumber(specific) * Globals::MolarMass));
    QCOMPARE(w->StaticText11()->text(), QStringLiteral("J/mol K"));

    // Each line by its own text: an empty or zero line stays empty.
    w->Result()->setText(QString());
    w->Result1()->setText(QStringLiteral("44.00979018"));
    UserSelect(w->kJkg());
    QVERIFY(w->Result()->text().isEmpty());
    QCOMPARE(w->Result1()->text(), QStringLiteral("1"));
    w->Result()->setText(QStringLiteral("0"));
    UserSelect(w->Jmol());
    QVERIFY(w->Result()->text().isEmpty());
    QCOMPARE(w->Result1()->text(), QStringLiteral("44.00979"));
  }

  // A second click on the unit already chosen changes nothing.
  void secondClickOnTheChosenUnitKeepsTheNumbers() {
    CompleteState(w, Pair::TV, "300", "24800");
    UserSelect(w->kJkg());
    w->calculate()->click();
    const QString cv = w->Result()->text(), cp = w->Result1()->text();
    UserSelect(w->kJkg());
    QTest::keyClick(w->kJkg(), Qt::Key_Space);
    QCOMPARE(w->Result()->text(), cv);
    QCOMPARE(w->Result1()->text(), cp);
    UserSelect(w->Jmol());
    const QString molar = w->Result()->text();
    UserSelect(w->Jmol());
    QCOMPARE(w->Result()->text(), molar);
  }

  // A refused "calculate" empties both results, not only the first.
  void refusedCalculationEmptiesBothResults() {
    CompleteState(w, Pair::TV, "300", "24800");
    w->calculate()->click();
    QVERIFY(!w->Result1()->text().isEmpty());
    Globals::TempKelvin = 0;  // as "clear" in another property window leaves it
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kStateMissing);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
  }

  void refusedBeforeAnyCompletion() {
    Globals::TempKelvin = 300;  // a state another window left
    Globals::PresMPa = 0.1;
    Globals::MolarVol = 24800;
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kStateMissing);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
  }

  // At the critical point the isochoric heat capacity diverges: both show NaN,
  // and a unit change empties them (NaN reads as no number).
  void criticalPoint() {
    CompleteState(w, Pair::TV, ExactText(Globals::CriticalTemperature), ExactText(Globals::CriticalMolarVolume));
    QVERIFY(std::abs(Gui::TextNumber(w->ResultPV()->text()) - Globals::CriticalPressure) < 1e-5);
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), QStringLiteral("NaN"));
    QCOMPARE(w->Result1()->text(), QStringLiteral("NaN"));
    QVERIFY(w->warning()->text().isEmpty());
    UserSelect(w->kJkg());
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
  }

  // The results are those of the state the window shows, whichever window
  // wrote the shared state last.
  void calculatesOnItsOwnState() {
    CompleteState(w, Pair::TV, "300", "24800");
    Globals::TempKelvin = 350;
    Globals::MolarVol = 100;
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::Span_Cv(300, 24800)));
    QCOMPARE(w->Result1()->text(), Gui::NumberText(Globals::Span_Cp(300, 24800)));
    QCOMPARE(Globals::TempKelvin, 300.0);
    QCOMPARE(Globals::MolarVol, 24800.0);
  }

  void activationEmptiesTheResults() {
    CompleteState(w, Pair::TV, "300", "24800");
    w->calculate()->click();
    const QString completed = w->ResultPV()->text();
    w->warning()->setText(QStringLiteral("kept"));
    RunActivation(w);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
    QCOMPARE(w->ResultPV()->text(), completed);
    QCOMPARE(w->warning()->text(), QStringLiteral("kept"));
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::Span_Cv(300, 24800)));
  }

  void returnKeyCalculates() {
    CompleteState(w, Pair::TV, "300", "24800");
    QTest::keyClick(w->dataEntryPV(), Qt::Key_Return);
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::Span_Cv(300, 24800)));
  }

  void closedWindowComesBackFresh() {
    UserSelect(w->kJkg());
    CompleteState(w, Pair::TV, "300", "24800");
    Gui::Test::CloseAndDelete(w);
    Thermo2* fresh = Windows::Thermo2();
    QVERIFY(fresh->Jmol()->isChecked());
    QCOMPARE(fresh->StaticText11()->text(), QStringLiteral("J/mol K"));
    QVERIFY(fresh->ResultPV()->text().isEmpty());
    QCOMPARE(Globals::MolarVol, 24800.0);  // the shared state outlives the window
  }

  // Each result stands apart from its caption and its unit: at least 8 px
  // between the caption's text and the widest number, and between that
  // number and the unit word.
  void resultsStandApart() {
    const int gap = 8;
    for (auto [caption, result, unit] : {std::tuple{w->Textfunc(), w->Result(), w->StaticText11()},
                                         std::tuple{w->Textfunc1(), w->Result1(), w->Label01()}}) {
      result->setText(Gui::Test::kWidestNumber);
      const int captionEnd = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
      const int numberEnd = result->x() + result->fontMetrics().horizontalAdvance(result->text());
      QVERIFY2(result->x() - captionEnd >= gap, qPrintable(caption->text()));
      QVERIFY2(unit->x() - numberEnd >= gap, qPrintable(result->objectName()));
      QVERIFY(numberEnd <= result->x() + result->width());
    }
  }

  void render() { Gui::Test::RenderStates(w, "thermo2"); }
};

QTEST_MAIN(HeatCapacityTest)
#include "test_heat_capacity.moc"
