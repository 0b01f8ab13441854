// Fugacity window: its layout, the opening from the selection window, and the
// fugacity and its coefficient against states completed independently.
#include <QtTest>
#include <cmath>

#include "app/Selection.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "tests/support/PropertyWindowTestKit.h"
#include "tests/support/RenderPng.h"
#include "tests/support/WindowTestKit.h"
#include "windows/properties/FugacityWindow.h"
#include "windows/properties/Thermo2.h"
#include "windows/properties/Thermo3.h"

namespace {

using Gui::Test::ExactText;
using Gui::Test::kStateMissing;
using Gui::Test::Near;
using Gui::Test::NextInTabOrder;
using Gui::Test::Pair;
using Gui::Test::TypeInto;
using Gui::Test::UserSelect;

// Completes a state as the user does and presses "calculate".
void CalculateAt(FugacityWindow* w, bool pressurePair, const QString& t, const QString& pv) {
  Gui::Test::CompleteState(w, pressurePair ? Pair::TP : Pair::TV, t, pv);
  QTest::mouseClick(w->calculate(), Qt::LeftButton);
}

}  // namespace

class FugacityWindowTest : public Gui::Test::WindowTestCase {
  Q_OBJECT

  FugacityWindow* w = nullptr;

  void prepareCase() override {
    w = Windows::FugacityWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

 private slots:
  void buildsWithItsLayout() {
    QVERIFY(w->isVisible());
    QCOMPARE(Windows::FugacityWindow(), w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Fugacities CO2"));
    QCOMPARE(w->ContentArea()->size(), QSize(465, 660));
    QCOMPARE(w->Definition()->text(), QStringLiteral("Definition Fugacity Coefficient:"));
    QCOMPARE(w->Fugacity()->text(), QStringLiteral("Fugacity"));
    QCOMPARE(w->Coefficient()->text(), QStringLiteral("Fugacity coefficient"));
    QCOMPARE(w->StaticText10()->text(), QStringLiteral("MPa"));
    QCOMPARE(w->FirstResult(), w->FugacityResult());
    QCOMPARE(w->SecondResult(), w->CoefficientResult());
    QVERIFY(w->Canvas1()->Backdrop() != nullptr);
    QCOMPARE(w->GroupBox1()->geometry().top(), 125);
  }

  // Clear, the second entry, its completion, the pair, the temperature, its
  // unit, calculate.
  void tabOrder() {
    QCOMPARE(NextInTabOrder(w->Clear()), static_cast<QWidget*>(w->dataEntryPV()));
    QCOMPARE(NextInTabOrder(w->dataEntryPV()), static_cast<QWidget*>(w->PushButton1()));
    QWidget* pair = NextInTabOrder(w->PushButton1());
    QVERIFY(pair == w->RadioButtonTP() || pair == w->RadioButtonTV());
    QWidget* temperature = NextInTabOrder(pair);
    if (temperature != w->dataEntryT()) temperature = NextInTabOrder(temperature);
    QCOMPARE(temperature, static_cast<QWidget*>(w->dataEntryT()));
    QWidget* unit = NextInTabOrder(w->dataEntryT());
    QVERIFY(unit == w->Kelvin() || unit == w->Celsius());
    QWidget* last = NextInTabOrder(unit);
    if (last != w->calculate()) last = NextInTabOrder(last);
    QCOMPARE(last, static_cast<QWidget*>(w->calculate()));
  }

  void selectionOpensIt() {
    Selection* s = Windows::Selection();
    UserSelect(s->Fugacities());
    TypeInto(w->dataEntryT(), "250");
    s->PushButton1()->click();
    QCOMPARE(Windows::FugacityWindow(), w);  // the open one, as it was
    QCOMPARE(w->dataEntryT()->text(), QStringLiteral("250"));
    QVERIFY(w->isVisible());
  }

  // States completed by the window against the same states completed here
  // with starts of this test's own, and the fugacity function at them.
  void againstIndependentStates_data() {
    QTest::addColumn<bool>("pressurePair");
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<double>("second");  // pressure (MPa) or molar volume (cm3/mol)
    QTest::addColumn<double>("start");   // this test's start of the volume search
    QTest::newRow("vapour-like, 280 K and 2 MPa") << true << 280.0 << 2.0 << 8.31451 * 280 / 2;
    QTest::newRow("liquid-like, 280 K and 10 MPa") << true << 280.0 << 10.0 << 45.0;
    QTest::newRow("supercritical, 350 K and 10 MPa") << true << 350.0 << 10.0 << 8.31451 * 350 / 10;
    QTest::newRow("liquid-like, 250 K and 50 cm3/mol") << false << 250.0 << 50.0 << 0.0;
    QTest::newRow("supercritical, 400 K and 200 cm3/mol") << false << 400.0 << 200.0 << 0.0;
  }
  void againstIndependentStates() {
    QFETCH(bool, pressurePair);
    QFETCH(double, kelvin);
    QFETCH(double, second);
    QFETCH(double, start);
    const double p = pressurePair ? second : Globals::Span_Pressure(kelvin, second);
    const double vm = pressurePair ? Globals::Span_Volume(kelvin, second, start) : second;
    QVERIFY(vm > 0);
    const double f = Globals::Span_Fugacity(kelvin, p, vm);

    CalculateAt(w, pressurePair, ExactText(kelvin), ExactText(second));
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(Near(Gui::TextNumber(w->FugacityResult()->text()), f, 1e-6));
    QVERIFY(Near(Gui::TextNumber(w->CoefficientResult()->text()), f / p, 1e-6));
    // Exactly the number texts of the function at the shared state.
    const double shared = Globals::Span_Fugacity(Globals::TempKelvin, Globals::PresMPa, Globals::MolarVol);
    QCOMPARE(w->FugacityResult()->text(), Gui::NumberText(shared));
    QCOMPARE(w->CoefficientResult()->text(), Gui::NumberText(shared / Globals::PresMPa));
  }

  // At 300 K and 24800 cm3/mol (about 0.1 MPa) CO2 is nearly ideal.
  void diluteGasCoefficientNearOne() {
    CalculateAt(w, false, "300", "24800");
    const double phi = Gui::TextNumber(w->CoefficientResult()->text());
    QVERIFY2(phi < 1 && phi > 0.99, qPrintable(w->CoefficientResult()->text()));
    QVERIFY(std::abs(Gui::TextNumber(w->ResultPV()->text()) - 0.1001) < 1e-4);
  }

  void criticalPoint() {
    CalculateAt(w, false, "304.1282", "94.11845633019675");
    QVERIFY2(std::abs(Gui::TextNumber(w->ResultPV()->text()) - 7.3773) < 1e-4, qPrintable(w->ResultPV()->text()));
    const double f = Gui::TextNumber(w->FugacityResult()->text());
    QVERIFY2(std::abs(f - 4.871) < 1e-3, qPrintable(w->FugacityResult()->text()));
    QVERIFY(std::abs(Gui::TextNumber(w->CoefficientResult()->text()) - 4.871 / 7.3773) < 1e-3);
  }

  // -10 ˚C and 5 MPa: compressed liquid of about 44.154 cm3/mol.
  void celsiusBelowZero() {
    UserSelect(w->Celsius());
    CalculateAt(w, true, "-10", "5");
    QVERIFY2(std::abs(Globals::MolarVol - 44.154) < 1e-3, qPrintable(w->ResultPV()->text()));
    QCOMPARE(Globals::TempKelvin, 263.15);
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(Near(Gui::TextNumber(w->FugacityResult()->text()), Globals::Span_Fugacity(263.15, 5, Globals::MolarVol), 1e-6));
  }

  // Where the logarithm of the coefficient is out of range the function gives
  // 0, and the window shows it as it is.
  void fugacityOutOfRangeShowsZero() {
    CalculateAt(w, false, "210", "15");
    QVERIFY(Gui::TextNumber(w->ResultPV()->text()) > 1000);
    QCOMPARE(w->FugacityResult()->text(), QStringLiteral("0"));
    QCOMPARE(w->CoefficientResult()->text(), QStringLiteral("0"));
    QVERIFY(w->warning()->text().isEmpty());
  }

  // "calculate" works on the state the window shows, whatever other windows
  // wrote into the shared state since its completion: a temperature typed in
  // the Joule-Thomson window, a completion without a pressure in the
  // heat-capacity window.
  void calculateUsesItsOwnState() {
    CalculateAt(w, false, "350", "200");
    QCOMPARE(w->ResultPV()->text(), QStringLiteral("9.754603"));
    const QString fugacity = w->FugacityResult()->text();
    const QString coefficient = w->CoefficientResult()->text();
    QCOMPARE(fugacity, QStringLiteral("7.190304"));
    QCOMPARE(coefficient, QStringLiteral("0.7371191"));

    // Back in this window, "calculate" shows the same results again.
    const auto calculateAgain = [&] {
      QVERIFY(Gui::Test::ShowActive(w));
      QTest::mouseClick(w->calculate(), Qt::LeftButton);
      QCOMPARE(w->FugacityResult()->text(), fugacity);
      QCOMPARE(w->CoefficientResult()->text(), coefficient);
      QCOMPARE(w->ResultPV()->text(), QStringLiteral("9.754603"));
      QVERIFY(w->warning()->text().isEmpty());
      QCOMPARE(Globals::TempKelvin, 350.0);
      QCOMPARE(Globals::MolarVol, 200.0);
    };

    Thermo3* joule = Windows::Thermo3();
    QVERIFY(Gui::Test::ShowActive(joule));
    TypeInto(joule->dataEntryT(), "250");
    QCOMPARE(Globals::TempKelvin, 250.0);
    calculateAgain();

    Thermo2* heat = Windows::Thermo2();
    QVERIFY(Gui::Test::ShowActive(heat));
    Gui::Test::CompleteState(heat, Pair::TV, "350", "14");
    QCOMPARE(heat->ResultPV()->text(), QStringLiteral("no result"));
    QCOMPARE(Globals::MolarVol, 14.0);
    calculateAgain();
  }

  // No activation step: showing the window again changes nothing in it.
  void showingAgainChangesNothing() {
    CalculateAt(w, true, "350", "10");
    const QString fugacity = w->FugacityResult()->text();
    QVERIFY(Gui::Test::ShowActive(Windows::Selection()));
    QVERIFY(Gui::Test::ShowActive(w));
    Gui::Test::RunActivation(w);
    QCOMPARE(w->FugacityResult()->text(), fugacity);
    QVERIFY(w->RadioButtonTP()->isChecked());
    QCOMPARE(w->ResultPV()->text(), Gui::NumberText(Globals::MolarVol));
  }

  void reopenedWindowStartsFresh() {
    CalculateAt(w, true, "350", "10");
    const double vm = Globals::MolarVol;
    Gui::Test::CloseAndDelete(w);
    w = Windows::FugacityWindow();
    QVERIFY(!w->RadioButtonTP()->isChecked());
    QVERIFY(w->FugacityResult()->text().isEmpty());
    QVERIFY(w->dataEntryT()->text().isEmpty());
    QCOMPARE(Globals::MolarVol, vm);  // the shared state outlives the window
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QCOMPARE(w->warning()->text(), kStateMissing);
  }

  void render() {
    QVERIFY(!Gui::Test::RenderToPng(w, "fugacity_window").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    CalculateAt(w, false, "304.1282", "94.11845633019675");
    QVERIFY(!Gui::Test::RenderToPng(w, "fugacity_window_critical").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    w->FugacityResult()->setText(Gui::Test::kWidestNumber);
    w->CoefficientResult()->setText(QStringLiteral("-1.234568e-07"));
    QVERIFY(!Gui::Test::RenderToPng(w, "fugacity_window_widest").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }
};

QTEST_MAIN(FugacityWindowTest)
#include "test_fugacity.moc"
