// Joule-Thomson and speed-of-sound window: the two properties of a completed
// state, what the window does differently from the other property windows,
// what empties the results, and its layout.
#include <QtTest>
#include <cmath>

#include "app/BuiltWindow.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "support/PropertyWindowTestKit.h"
#include "support/RenderPng.h"
#include "support/WindowTestKit.h"
#include "windows/properties/Thermo3.h"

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

// Each slot works on w, the Thermo3 window that prepareCase fetches and shows, and no slot fetches
// it again except to check it is the same instance.
class SoundSpeedTest : public Gui::Test::WindowTestCase {
  Q_OBJECT

  Thermo3* w = nullptr;

  // The window comes from Windows::Thermo3, and the case fails here unless ShowActive succeeds, so
  // the slots below can rely on w being set and shown.
  void prepareCase() override {
    w = Windows::Thermo3();
    QVERIFY(Gui::Test::ShowActive(w));
  }

 private slots:
  void startsAsLaidOut() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Joule-Thomson Coefficient and Speed of Sound CO2"));
    // The content area has a fixed size of 460 by 689, and three controls are checked to lie
    // wholly inside it, each failure naming the control by its object name.
    QCOMPARE(w->ContentArea()->size(), QSize(460, 689));
    for (QWidget* c : {static_cast<QWidget*>(w->Textfunc1()), static_cast<QWidget*>(w->Result1()),
                       static_cast<QWidget*>(w->Label01())})
      QVERIFY2(w->ContentArea()->rect().contains(c->geometry()), qPrintable(c->objectName()));
    // A second request returns the same instance, so the window is shared and not rebuilt.
    QCOMPARE(Windows::Thermo3(), w);
    QVERIFY(w->CanvasSound()->Backdrop());
    QVERIFY(w->CanvasJoule()->Backdrop());
    QCOMPARE(w->Celsius()->text(), QStringLiteral("\u02DACelsius"));
    QCOMPARE(w->Kelvin()->text(), QStringLiteral(" Kelvin"));
    // Both saturation labels use one colour and the warning label another, compared as plain
    // numbers from TextColor.
    QCOMPARE(Gui::TextColor(w->satliq()), 0xFF2600u);
    QCOMPARE(Gui::TextColor(w->satvap()), 0xFF2600u);
    QCOMPARE(Gui::TextColor(w->warning()), 0xFF0000u);
    QCOMPARE(w->StaticText11()->text(), QStringLiteral("m/s"));
    QCOMPARE(w->Label01()->text(), QStringLiteral("K/MPa"));
    // Only calculate is the default button; PushButton1 is not.
    QVERIFY(w->calculate()->isDefault());
    QVERIFY(!w->PushButton1()->isDefault());
  }

  void focusOrder() {
    // The tab chain starts at Clear and must list every control in order, so adding or moving a
    // control means updating this list.
    QCOMPARE(FocusOrder(w->Clear()),
             (QStringList{"Clear", "dataEntryT", "dataEntryPV", "PushButton1", "RadioButtonTP", "RadioButtonTV",
                    "Kelvin", "Celsius", "calculate"}));
  }

  void diluteGas_data() {
    QTest::addColumn<bool>("pressure");
    QTest::addColumn<QString>("second");
    // The molar-volume row types 24800 directly, and the pressure row types the pressure that the
    // equation gives at 300 K and 24800, so both rows describe one state and must give the same
    // two results.
    QTest::newRow("temperature and molar volume") << false << "24800";
    QTest::newRow("temperature and pressure")
        << true << ExactText(Globals::Span_Pressure(300, 24800));
  }

  void diluteGas() {
    QFETCH(bool, pressure);
    QFETCH(QString, second);
    CompleteState(w, pressure ? Pair::TP : Pair::TV, "300", second);
    w->calculate()->click();
    // Both pairs must give a speed near 269.4 and a coefficient near 10.76 within Near's
    // tolerances, and the failure message shows the text that was actually displayed.
    QVERIFY2(Near(w->Result()->text(), 269.4, 2e-4), qPrintable(w->Result()->text()));
    QVERIFY2(Near(w->Result1()->text(), 10.76, 5e-4), qPrintable(w->Result1()->text()));
    QVERIFY(w->warning()->text().isEmpty());
  }

  void statesAgainstTheEquation_data() {
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("start");  // of the test's own search
    QTest::newRow("liquid 250 K, 10 MPa") << 250.0 << 10.0 << 35.0;
    QTest::newRow("supercritical 350 K, 20 MPa") << 350.0 << 20.0 << 60.0;
  }

  void statesAgainstTheEquation() {
    QFETCH(double, T);
    QFETCH(double, p);
    QFETCH(double, start);
    // The test searches the volume itself from start, and v > 0 ensures that search found a root
    // before the window is compared against the equation at that volume.
    const double v = Globals::Span_Volume(T, p, start);
    QVERIFY(v > 0);
    CompleteState(w, Pair::TP, ExactText(T), ExactText(p));
    w->calculate()->click();
    // The window's results are compared with Span_Sound and Span_JouleThomson evaluated at the
    // same T and v, so the window must reach the same volume from T and p.
    QVERIFY2(Near(w->Result()->text(), Globals::Span_Sound(T, v), 1e-6), qPrintable(w->Result()->text()));
    QVERIFY2(Near(w->Result1()->text(), Globals::Span_JouleThomson(T, v), 1e-6),
             qPrintable(w->Result1()->text()));
  }

  // Inside the two-phase region the square of the speed is not positive: 0
  // is shown, while the pressure there is positive and the Joule-Thomson
  // coefficient is a number.
  void noSpeedOfSoundShowsZero() {
    CompleteState(w, Pair::TV, "280", "60");
    // The pressure is checked before the press, showing that the state itself is valid even though
    // the speed comes out as 0.
    QVERIFY(Gui::TextNumber(w->ResultPV()->text()) > 0);
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), QStringLiteral("0"));
    // The coefficient must equal the equation's value exactly as NumberText formats it, not just
    // approximately.
    QCOMPARE(w->Result1()->text(), Gui::NumberText(Globals::Span_JouleThomson(280, 60)));
    QVERIFY(w->warning()->text().isEmpty());
  }

  // The "NaN" of the critical point is the exact critical state's only.
  void nearCriticalPoint() {
    // These values lie a little off the exact critical state, so the coefficient must be a number.
    CompleteState(w, Pair::TV, "304.1282", "94.11846");
    w->calculate()->click();
    QVERIFY(w->Result1()->text() != QStringLiteral("NaN"));
  }

  void criticalPoint() {
    // ExactText passes the constants in full, so the window receives exactly the critical state
    // and shows 0 and NaN.
    CompleteState(w, Pair::TV, ExactText(Globals::CriticalTemperature), ExactText(Globals::CriticalMolarVolume));
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), QStringLiteral("0"));
    QCOMPARE(w->Result1()->text(), QStringLiteral("NaN"));
    QVERIFY(w->warning()->text().isEmpty());
  }

  void refusedCalculationEmptiesBothResults() {
    CompleteState(w, Pair::TV, "300", "24800");
    w->calculate()->click();
    // Setting MolarVol to 0 from code leaves the stored state incomplete, so the second press is
    // refused with kStateMissing and both results from the first press are emptied rather than
    // kept.
    Globals::MolarVol = 0;
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kStateMissing);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
  }

  void activationEmptiesTheResults() {
    CompleteState(w, Pair::TV, "300", "24800");
    w->calculate()->click();
    // Activation empties the two results but keeps ResultPV, and the next press recomputes from
    // the kept state to the same value as Span_Sound(300, 24800).
    RunActivation(w);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
    QVERIFY(!w->ResultPV()->text().isEmpty());
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::Span_Sound(300, 24800)));
  }

  void render() { Gui::Test::RenderStates(w, "thermo3"); }
};

QTEST_MAIN(SoundSpeedTest)
#include "test_sound_speed.moc"
