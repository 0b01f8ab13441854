// Temperature window: entries, hints, approach choice, the temperature search
// with its first approach, unit buttons, clear, and round trips through the
// pressure of the equation of state.
#include <QRadioButton>
#include <QtTest>
#include <cmath>

#include "tests/support/RenderPng.h"
#include "tests/support/WindowTestKit.h"
#include "app/BuiltWindow.h"
#include "app/Selection.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "windows/state/MathAnalT.h"
#include "windows/state/TemperatureWindow.h"

namespace {

using Gui::Test::ExactText;
using Gui::Test::RunActivation;
using Gui::Test::TypeInto;

// None leaves both approach buttons unclicked, Automatic clicks Choice0, and Manual clicks Choice1
// and then types a start temperature.
enum Approach { None, Automatic, Manual };

}  // namespace

class TemperatureWindowTest : public Gui::Test::WindowTestCase {
  Q_OBJECT

  TemperatureWindow* open() {
    // Windows::TemperatureWindow returns one shared instance, as requestAloneLeavesItHidden
    // checks, so open and calculate act on the same window that a test already holds.
    TemperatureWindow* w = Windows::TemperatureWindow();
    Gui::ShowWindow(w);
    return w;
  }

  // Types molar volume and pressure, chooses the approach and presses
  // "calculate".
  TemperatureWindow* calculate(const QString& volume, const QString& pressure,
                               Approach approach, const QString& manualStart = QString()) {
    // Volume and pressure are typed before the approach is chosen, because typing in either entry
    // unchecks both approach buttons, as molarVolumeEdit and pressureHint check; the reverse order
    // would leave no approach selected.
    TemperatureWindow* w = open();
    TypeInto(w->dataEntry(), volume);
    TypeInto(w->dataEntry1(), pressure);
    if (approach == Automatic) w->Choice0()->click();
    if (approach == Manual) {
      w->Choice1()->click();
      // The manual start is typed after Choice1 is clicked; typing it also empties any shown
      // result and warning, as manualStartEditEmptiesResult checks.
      TypeInto(w->dataEntryT(), manualStart);
    }
    w->calculate()->click();
    return w;
  }

  // The yield hook is reset to null after every case, so no case leaves a hook in place for the
  // next one.
  void finishCase() override { Globals::SetYieldHook(nullptr); }

 private slots:
  void requestAloneLeavesItHidden() {
    // Requesting the window does not show it, and a second request returns the same instance with
    // its fixed title and a content size of 470 by 600.
    TemperatureWindow* w = Windows::TemperatureWindow();
    QVERIFY(!w->isVisible());
    QCOMPARE(Windows::TemperatureWindow(), w);
    QCOMPARE(w->windowTitle(), QString("Temperatures CO2"));
    QCOMPARE(w->ContentArea()->size(), QSize(470, 600));
    Gui::ShowWindow(w);
    QVERIFY(w->isVisible());
  }

  void selectionNextShowsIt() {
    Selection* s = Windows::Selection();
    // Choosing Temperatures and then PushButton1 in the Selection window shows this window.
    s->Temperatures()->click();
    s->PushButton1()->click();
    TemperatureWindow* w = Windows::TemperatureWindow();
    QVERIFY(w->isVisible());
  }

  void initialStateAndActivation() {
    TemperatureWindow* w = Windows::TemperatureWindow();
    QCOMPARE(w->StaticText1()->text(), QString("cm3/mol"));
    QCOMPARE(w->Density()->text(), QString("corresponding density"));
    QCOMPARE(w->StaticText4()->text(), QString("Kelvin"));
    // A fresh window starts in kelvin, with no approach chosen and with every entry and message
    // label empty.
    QVERIFY(w->Kelvin()->isChecked());
    QVERIFY(!w->Celsius()->isChecked());
    QVERIFY(!w->Choice0()->isChecked());
    QVERIFY(!w->Choice1()->isChecked());
    for (QLineEdit* e : {w->dataEntry(), w->dataEntry1(), w->dataEntryT()})
      QVERIFY(e->text().isEmpty());
    for (QLabel* l : {w->Result(), w->warning(), w->pressurelimit(), w->liquidlimit(),
                      w->vapourlimit()})
      QVERIFY(l->text().isEmpty());
    // Activation replaces the plain unit text with cm³/mol and sets StaticText7 to Kelvin.
    RunActivation(w);
    QCOMPARE(w->StaticText1()->text(), QString("cm³/mol"));
    QCOMPARE(w->StaticText7()->text(), QString("Kelvin"));
  }

  void molarVolumeEdit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("density");
    // The density line shows the constant 44009.79018 divided by the typed molar volume, formatted
    // with NumberText; an empty, negative or non-numeric entry shows only the bare label, while
    // MolarVol still stores the parsed value, for example -3 for "-3" and 0 for "abc".
    QTest::newRow("two") << "2" << 2.0
                         << "corresponding density = " + Gui::NumberText(44009.79018 / 2) +
                                " kg/m³";
    QTest::newRow("critical") << "94.11845633019675" << 94.11845633019675
                              << "corresponding density = 467.6 kg/m³";
    QTest::newRow("empty") << "" << 0.0 << "corresponding density";
    QTest::newRow("negative") << "-3" << -3.0 << "corresponding density";
    QTest::newRow("not a number") << "abc" << 0.0 << "corresponding density";
  }
  void molarVolumeEdit() {
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, density);
    // A completed manual calculation comes first, so the edit can be seen to empty the approach,
    // the manual start, the result and the warning.
    TemperatureWindow* w = calculate("300", "3", Manual, "250");
    QVERIFY(!w->Result()->text().isEmpty());
    w->warning()->setText("old");
    TypeInto(w->dataEntry(), typed);
    QCOMPARE(Globals::MolarVol, stored);
    QCOMPARE(w->Density()->text(), density);
    QVERIFY(!w->Choice0()->isChecked());
    QVERIFY(!w->Choice1()->isChecked());
    QVERIFY(w->dataEntryT()->text().isEmpty());
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
  }

  void pressureHint_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<QString>("liquid");  // the limits shown, where known
    QTest::addColumn<QString>("vapour");
    // At the critical pressure and above no hint is shown; just below it the hint shows the limits
    // on the saturation curve.
    QTest::newRow("critical pressure") << "7.3773" << false << "" << "";
    // Just below the critical pressure the limits are those on the curve,
    // not 0 from a temperature above the critical one.
    QTest::newRow("just below") << "7.3772" << true << "92.15815" << "96.07651";
    QTest::newRow("near critical") << "7.377" << true << "91.30568" << "97.00906";
    // Rows with empty limit strings are checked only against SaturationV at SaturationTOnCurve(p),
    // not against literal text.
    QTest::newRow("three") << "3" << true << "" << "";
    QTest::newRow("above") << "10" << false << "" << "";
    // Empty, negative and below-triple-point pressures still show the hint, with both limits at 0.
    QTest::newRow("empty") << "" << true << "0" << "0";
    QTest::newRow("negative") << "-1" << true << "0" << "0";
    QTest::newRow("below triple point") << "0.5" << true << "0" << "0";
  }
  void pressureHint() {
    QFETCH(QString, typed);
    QFETCH(bool, hint);
    QFETCH(QString, liquid);
    QFETCH(QString, vapour);
    TemperatureWindow* w = open();
    // The manual start and Choice1 are set before the pressure, and 5 is typed before the row's
    // value, so typing the value is always an edit; the check is that it keeps the start text but
    // unchecks both approaches.
    TypeInto(w->dataEntryT(), "260");
    w->Choice1()->click();
    TypeInto(w->dataEntry1(), "5");
    TypeInto(w->dataEntry1(), typed);
    const double p = Gui::TextNumber(typed);
    QCOMPARE(Globals::PresMPa, p);
    QCOMPARE(w->dataEntryT()->text(), QString("260"));
    QVERIFY(!w->Choice0()->isChecked());
    QVERIFY(!w->Choice1()->isChecked());
    if (!hint) {
      QVERIFY(w->pressurelimit()->text().isEmpty());
      QVERIFY(w->liquidlimit()->text().isEmpty());
      QVERIFY(w->vapourlimit()->text().isEmpty());
      return;
    }
    // The expected limits use the liquid saturated volume (index 1) for the upper bound on liquid
    // and the vapour saturated volume (index 0) for the lower bound on vapour, both at
    // SaturationTOnCurve(p).
    const double ts = Globals::SaturationTOnCurve(p);
    QCOMPARE(w->pressurelimit()->text(), QString("At pressures below critical point:"));
    QCOMPARE(w->liquidlimit()->text(),
             "  Vm (liquid) < " + Gui::NumberText(Globals::SaturationV(1, ts)) + " cm³/mol");
    QCOMPARE(w->vapourlimit()->text(),
             "  Vm (vapour) > " + Gui::NumberText(Globals::SaturationV(0, ts)) + " cm³/mol");
    // Rows with literal limits also fix the exact NumberText output near the critical pressure.
    if (!liquid.isEmpty()) {
      QCOMPARE(w->liquidlimit()->text(), "  Vm (liquid) < " + liquid + " cm³/mol");
      QCOMPARE(w->vapourlimit()->text(), "  Vm (vapour) > " + vapour + " cm³/mol");
    }
  }

  void approachChoice() {
    // An automatic result comes first, so both approach switches are tested against a shown
    // result; the warning is set by hand to show that neither switch clears it.
    TemperatureWindow* w = calculate("300", "3", Automatic);
    QVERIFY(!w->Result()->text().isEmpty());
    w->dataEntryT()->setText("250");
    w->warning()->setText("kept");
    w->Choice1()->click();  // manual: only the result goes
    QVERIFY(w->Result()->text().isEmpty());
    QCOMPARE(w->dataEntryT()->text(), QString("250"));
    QCOMPARE(w->warning()->text(), QString("kept"));
    w->calculate()->click();
    QVERIFY(!w->Result()->text().isEmpty());
    w->warning()->setText("kept");
    w->Choice0()->click();  // automatic: the manual start and the result go
    QVERIFY(w->dataEntryT()->text().isEmpty());
    QVERIFY(w->Result()->text().isEmpty());
    QCOMPARE(w->warning()->text(), QString("kept"));
  }

  void manualStartEditEmptiesResult() {
    // Editing only the manual start after a manual result empties both the result and the warning.
    TemperatureWindow* w = calculate("300", "3", Manual, "250");
    QVERIFY(!w->Result()->text().isEmpty());
    w->warning()->setText("x");
    TypeInto(w->dataEntryT(), "251");
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
  }

  // The start of the search decides the last bits of the temperature found, so
  // TempKelvin, stored in full, shows which start was taken.
  void firstApproach_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<int>("approach");
    QTest::addColumn<QString>("manual");
    QTest::addColumn<double>("start");

    // The saturated volumes at 3 MPa are computed here, so the rows land exactly on the liquid
    // volume, on the vapour volume, halfway between them, 1 below the liquid volume and 1 above
    // the vapour volume, each of which chooses a different start.
    const double ts3 = Globals::SaturationT(3);
    const double vl = Globals::SaturationV(1, ts3);
    const double vv = Globals::SaturationV(0, ts3);
    // Above the critical pressure the automatic start is 800 K; 7.3774 MPa with a large volume is
    // just above it and also starts at 800 K.
    QTest::newRow("above critical pressure: 800 K")
        << "60" << "20" << int(Automatic) << "" << 800.0;
    QTest::newRow("high pressure, large volume: 800 K")
        << "500" << "7.3774" << int(Automatic) << "" << 800.0;
    // SaturationT(7.3773) lies above the critical temperature, so both saturated
    // volumes are 0 and the start is Ts + 1.
    QTest::newRow("critical pressure takes the saturation branch")
        << "100" << "7.3773" << int(Automatic) << ""
        << Globals::SaturationT(7.3773) + 1;
    QTest::newRow("saturated liquid volume: Ts")
        << ExactText(vl) << "3" << int(Automatic) << "" << ts3;
    QTest::newRow("saturated vapour volume: Ts")
        << ExactText(vv) << "3" << int(Automatic) << "" << ts3;
    QTest::newRow("between the saturated volumes: Ts")
        << ExactText((vl + vv) / 2) << "3" << int(Automatic) << "" << ts3;
    QTest::newRow("compressed liquid: Ts - 1")
        << ExactText(vl - 1) << "3" << int(Automatic) << "" << ts3 - 1;
    QTest::newRow("superheated vapour: Ts + 1")
        << ExactText(vv + 1) << "3" << int(Automatic) << "" << ts3 + 1;
    // At 0.3 MPa the volume of 100 lies above the vapour side, so the start is Ts + 1 even though
    // Ts is below the triple point.
    QTest::newRow("Ts below the triple point: Ts + 1")
        << "100" << "0.3" << int(Automatic) << "" << Globals::SaturationT(0.3) + 1;
    QTest::newRow("manual") << "300" << "3" << int(Manual) << "270" << 270.0;
    // A manual start is taken as typed, even when negative, while an empty manual start and a
    // press with no approach both start at 0 K.
    QTest::newRow("manual negative") << "300" << "3" << int(Manual) << "-5" << -5.0;
    QTest::newRow("manual empty: 0 K") << "300" << "3" << int(Manual) << "" << 0.0;
    QTest::newRow("no approach: 0 K") << "300" << "3" << int(None) << "" << 0.0;
  }
  void firstApproach() {
    QFETCH(QString, volume);
    QFETCH(QString, pressure);
    QFETCH(int, approach);
    QFETCH(QString, manual);
    QFETCH(double, start);
    // TempKelvin is set to 123 beforehand, so a press that did not store a temperature fails the
    // exact comparison below.
    Globals::TempKelvin = 123;
    TemperatureWindow* w = calculate(volume, pressure, Approach(approach), manual);
    const double v = Gui::TextNumber(volume);
    const double p = Gui::TextNumber(pressure);
    QCOMPARE(Globals::MolarVol, v);
    QCOMPARE(Globals::PresMPa, p);
    // The expected temperature comes from the same search and the same start as the window's, so
    // equality is bit for bit and shows which start was taken.
    const double expected = Globals::Span_Temperature(p, v, start);
    QCOMPARE(Globals::TempKelvin, expected);  // exact: the same search from the same start
    if (expected > 0) {
      QCOMPARE(w->Result()->text(), Gui::NumberText(expected));
      QVERIFY(w->warning()->text().isEmpty());
      // The other automatic starts end elsewhere in the last bits.
      const double ts = Globals::SaturationT(p);
      // Every other automatic start must end at different bits; if one coincided, the table could
      // not tell which start the window used.
      for (double other : {800.0, ts - 1, ts, ts + 1})
        if (other != start) QVERIFY(Globals::Span_Temperature(p, v, other) != expected);
    } else {
      // A search that ends at 0 or below leaves the result empty and shows "Change first
      // approach".
      QVERIFY(w->Result()->text().isEmpty());
      QCOMPARE(w->warning()->text(), QString("Change first approach"));
    }
  }

  // The manual start 270 is read in kelvin even with Celsius selected, and only the result is
  // shown as t - 273.15.
  void manualStartIsKelvinWithCelsiusSelected() {
    TemperatureWindow* w = open();
    w->Celsius()->click();
    // calculate reopens the same window, so the Celsius selection made above stays in effect.
    calculate("300", "3", Manual, "270");
    const double t = Globals::Span_Temperature(3, 300, 270);
    QCOMPARE(Globals::TempKelvin, t);
    QCOMPARE(w->Result()->text(), Gui::NumberText(t - 273.15));
    QCOMPARE(w->StaticText4()->text(), QString("˚Celsius"));
  }

  void refusedInputs_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("pressure");
    QTest::newRow("empty volume") << "" << "3";
    QTest::newRow("zero volume") << "0" << "3";
    QTest::newRow("negative volume") << "-100" << "3";
    QTest::newRow("empty pressure") << "300" << "";
    QTest::newRow("negative pressure") << "300" << "-3";
    QTest::newRow("both empty") << "" << "";
  }
  void refusedInputs() {
    QFETCH(QString, volume);
    QFETCH(QString, pressure);
    // A successful automatic result comes first, so the refused press can be shown to keep it.
    TemperatureWindow* w = calculate("300", "3", Automatic);
    const QString shown = w->Result()->text();
    QVERIFY(!shown.isEmpty());
    const double before = Globals::TempKelvin;
    // Inputs changed from code keep the shown result, as after a refused press.
    w->dataEntry()->setText(volume);
    w->dataEntry1()->setText(pressure);
    // The refused press shows the warning and keeps the shown text and TempKelvin, yet MolarVol
    // and PresMPa already hold the parsed entries.
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), QString("warning: put a number for temperature and pressure"));
    QCOMPARE(w->Result()->text(), shown);
    QCOMPARE(Globals::TempKelvin, before);
    QCOMPARE(Globals::MolarVol, Gui::TextNumber(volume));
    QCOMPARE(Globals::PresMPa, Gui::TextNumber(pressure));
  }

  void acceptedPressRemovesOldWarning() {
    // A press refused for an empty volume leaves a warning, and the next accepted press removes it
    // and shows a result.
    TemperatureWindow* w = calculate("", "3", Automatic);
    QVERIFY(!w->warning()->text().isEmpty());
    calculate("300", "3", Automatic);
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(!w->Result()->text().isEmpty());
  }

  void failedSearchAfterSuccess() {
    TemperatureWindow* w = calculate("300", "3", Automatic);
    QVERIFY(Globals::TempKelvin > 0);
    TypeInto(w->dataEntry(), "301");  // deselects the approach: the search starts at 0 K
    w->calculate()->click();
    // The failed search stores 0 in TempKelvin, empties the result and asks for a new first
    // approach.
    QCOMPARE(Globals::TempKelvin, 0.0);
    QVERIFY(w->Result()->text().isEmpty());
    QCOMPARE(w->warning()->text(), QString("Change first approach"));
  }

  // Along a steep isochore the window shows the root the search brackets
  // (each bracketed row read "Change first approach" while the pressure bound
  // alone decided, and its temperature misses that bound); below the triple
  // point these are brackets accepted early, at the same temperature whatever
  // the rounding. The dome, found from a start near its root by the pressure
  // bound alone (its temperature meets that bound, which the text shown,
  // 240.9277, would not tell), and the former false roots, which still find
  // nothing, complete the table.
  void steepIsochoreFromAManualStart_data() {
    // The bracketed flag marks rows whose temperature comes from a bracket, so it is expected to
    // miss the pressure bound; false means the pressure bound alone decided.
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("manual");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("bracketed");
    QTest::newRow("below the triple point, 1 MPa") << "74" << "1" << "150" << "148.3511" << true;
    QTest::newRow("below the triple point, 0.8 MPa")
        << "74.5" << "0.8" << "216.592" << "150.6085" << true;
    QTest::newRow("below the triple point, 10 MPa")
        << "71" << "10" << "216.592" << "134.2204" << true;
    QTest::newRow("two-phase dome") << "89.454586" << "0.1" << "245" << "240.9277" << false;
    // The false-root rows must show no result and the first-approach warning.
    QTest::newRow("false root at 160.64 K") << "60" << "1" << "220" << "" << false;
    QTest::newRow("false root at 115.06 K") << "1000" << "1" << "250" << "" << false;
  }
  void steepIsochoreFromAManualStart() {
    QFETCH(QString, volume);
    QFETCH(QString, pressure);
    QFETCH(QString, manual);
    QFETCH(QString, shown);
    QFETCH(bool, bracketed);
    TemperatureWindow* w = calculate(volume, pressure, Manual, manual);
    QCOMPARE(w->Result()->text(), shown);
    // The warning is empty exactly when a temperature is shown.
    QCOMPARE(w->warning()->text(), shown.isEmpty() ? QString("Change first approach") : QString());
    if (!shown.isEmpty()) {
      const double p = Gui::TextNumber(pressure), vm = Gui::TextNumber(volume);
      const double T = Globals::TempKelvin;
      // The pressure bound is met when the window's temperature reproduces p to within 1e-9 times
      // p plus GasConstant·T/vm, a scale that keeps the test meaningful at both low and high
      // pressure.
      const bool meetsPressure = std::fabs(p - Globals::Span_Pressure(T, vm)) <=
                                 1e-9 * (std::fabs(p) + Globals::GasConstant * T / vm);
      QCOMPARE(meetsPressure, !bracketed);
    }
  }

  void resultInCelsius() {
    TemperatureWindow* w = open();
    w->Celsius()->click();
    // A volume of 50 at the pressure of 280 K found with Celsius selected shows 280 - 273.15, that
    // is 6.85.
    calculate(ExactText(50), ExactText(Globals::Span_Pressure(280, 50)), Automatic);
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::TempKelvin - 273.15));
    QCOMPARE(w->Result()->text(), QString("6.85"));
  }

  // The unit buttons convert the temperature shown, from the unit named beside
  // it; they never bring back a temperature that nobody computed for these
  // entries.
  void unitButtons_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("celsius");
    QTest::addColumn<QString>("kelvinAgain");
    // Celsius is the shown number minus 273.15, for example 304.1282 becomes 30.9782, and going
    // back to kelvin restores the shown text.
    QTest::newRow("round number") << "280" << "6.85" << "280";
    QTest::newRow("seven digits") << "304.1282" << "30.9782" << "304.1282";
    QTest::newRow("below 0 C") << "250" << "-23.15" << "250";
    QTest::newRow("empty stays empty") << "" << "" << "";
  }
  void unitButtons() {
    QFETCH(QString, shown);
    QFETCH(QString, celsius);
    QFETCH(QString, kelvinAgain);
    TemperatureWindow* w = open();
    w->Result()->setText(shown);
    // These globals are set as if by another window, to prove the unit buttons neither read them
    // nor change them.
    Globals::TempKelvin = 500;  // stored by another window
    Globals::MolarVol = 7;
    Globals::PresMPa = 8;
    w->dataEntryT()->setText("260");
    w->warning()->setText("kept");
    w->Celsius()->click();
    QCOMPARE(w->Result()->text(), celsius);
    QCOMPARE(w->StaticText4()->text(), QString("˚Celsius"));
    w->Celsius()->click();  // the unit shown already: no second conversion
    QCOMPARE(w->Result()->text(), celsius);
    w->Kelvin()->click();
    QCOMPARE(w->Result()->text(), kelvinAgain);
    QCOMPARE(w->StaticText4()->text(), QString("Kelvin"));
    // The warning, the manual start and all three globals stay as they were.
    QCOMPARE(w->warning()->text(), QString("kept"));
    QCOMPARE(w->dataEntryT()->text(), QString("260"));
    QCOMPARE(Globals::TempKelvin, 500.0);
    QCOMPARE(Globals::MolarVol, 7.0);
    QCOMPARE(Globals::PresMPa, 8.0);
  }

  // The result of "calculate" changes unit from TempKelvin in full, not from
  // its seven digits: from the text, 273.1535 K would give 0.0035 C.
  void unitButtonsConvertCalculatedResultInFull_data() {
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("volume");
    QTest::addColumn<bool>("inCelsius");  // the unit selected for "calculate"
    QTest::addColumn<QString>("kelvin");
    QTest::addColumn<QString>("celsius");
    // 273.1534567 K shows as 273.1535, yet its Celsius text must be 0.0034567, taken from the full
    // value, whether the calculation was made in kelvin or in celsius.
    QTest::newRow("273.1534567 K, calculated in kelvin")
        << 273.1534567 << 2000.0 << false << "273.1535" << "0.0034567";
    QTest::newRow("273.1534567 K, calculated in celsius")
        << 273.1534567 << 2000.0 << true << "273.1535" << "0.0034567";
    QTest::newRow("300.00012345 K, calculated in kelvin")
        << 300.00012345 << 2000.0 << false << "300.0001" << "26.85012";
    QTest::newRow("300.00012345 K, calculated in celsius")
        << 300.00012345 << 2000.0 << true << "300.0001" << "26.85012";
    QTest::newRow("250 K, calculated in celsius: below 0 C")
        << 250.0 << 2500.0 << true << "250" << "-23.15";
  }
  void unitButtonsConvertCalculatedResultInFull() {
    QFETCH(double, temperature);
    QFETCH(double, volume);
    QFETCH(bool, inCelsius);
    QFETCH(QString, kelvin);
    QFETCH(QString, celsius);
    TemperatureWindow* w = open();
    if (inCelsius) w->Celsius()->click();
    // The pressure comes from the equation at the target temperature and volume, so the automatic
    // search must recover that temperature within 1e-9 relative.
    calculate(ExactText(volume), ExactText(Globals::Span_Pressure(temperature, volume)),
              Automatic);
    const double found = Globals::TempKelvin;
    QVERIFY2(std::abs(found - temperature) < 1e-9 * temperature, qPrintable(ExactText(found)));
    QCOMPARE(w->Result()->text(), inCelsius ? celsius : kelvin);
    QVERIFY(w->warning()->text().isEmpty());
    QRadioButton* other = inCelsius ? w->Kelvin() : w->Celsius();
    QRadioButton* same = inCelsius ? w->Celsius() : w->Kelvin();
    // The test switches to the other unit, clicks it again, and then returns to the first,
    // checking the text after each step.
    other->click();
    QCOMPARE(w->Result()->text(), inCelsius ? kelvin : celsius);
    other->click();  // the unit shown already: nothing changes
    QCOMPARE(w->Result()->text(), inCelsius ? kelvin : celsius);
    same->click();
    QCOMPARE(w->Result()->text(), inCelsius ? celsius : kelvin);
    QCOMPARE(w->StaticText4()->text(), inCelsius ? QString("˚Celsius") : QString("Kelvin"));
    // Switching units never changes the stored TempKelvin.
    QCOMPARE(Globals::TempKelvin, found);
  }

  // A temperature that another window stores after "calculate" is not the
  // shown one: the unit buttons convert the text shown and never show it.
  void unitButtonsIgnoreTemperatureStoredLater() {
    TemperatureWindow* w =
        calculate(ExactText(2000.0), ExactText(Globals::Span_Pressure(273.1534567, 2000)),
                  Automatic);
    // The result at 273.1534567 K is shown as 273.1535.
    QCOMPARE(w->Result()->text(), QString("273.1535"));
    Globals::TempKelvin = 400;  // stored by another window
    w->Celsius()->click();
    // Once TempKelvin is changed elsewhere, the conversion uses the shown text: 273.1535 - 273.15
    // gives 0.0035, not the 0.0034567 of the full value.
    QCOMPARE(w->Result()->text(), QString("0.0035"));
    w->Kelvin()->click();
    // Going back to kelvin restores the earlier text rather than the 400 that another window
    // stored.
    QCOMPARE(w->Result()->text(), QString("273.1535"));
    QCOMPARE(Globals::TempKelvin, 400.0);
  }

  void unitButtonAfterEditShowsNothing() {
    TemperatureWindow* w = calculate("300", "3", Automatic);
    QVERIFY(Globals::TempKelvin > 0);
    TypeInto(w->dataEntry(), "40");  // new entries: the old temperature is not theirs
    w->Celsius()->click();
    // After the edit, neither unit button brings back a result.
    QVERIFY(w->Result()->text().isEmpty());
    w->Kelvin()->click();
    QVERIFY(w->Result()->text().isEmpty());
  }

  void clear() {
    TemperatureWindow* w = open();
    // Celsius is chosen first, so Clear can be seen to return the window to kelvin.
    w->Celsius()->click();
    calculate("300", "3", Manual, "250");
    QVERIFY(!w->Result()->text().isEmpty());
    w->warning()->setText("x");
    const double t = Globals::TempKelvin;
    // Clear resets the entries, units, approach, result, warning, density line and limits, but
    // keeps the manual start and the stored globals.
    w->Clear()->click();
    QVERIFY(w->Kelvin()->isChecked());
    QVERIFY(!w->Celsius()->isChecked());
    QVERIFY(!w->Choice0()->isChecked());
    QVERIFY(!w->Choice1()->isChecked());
    QVERIFY(w->dataEntry()->text().isEmpty());
    QVERIFY(w->dataEntry1()->text().isEmpty());
    QCOMPARE(w->dataEntryT()->text(), QString("250"));
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
    QCOMPARE(w->Density()->text(), QString("corresponding density"));
    QVERIFY(w->pressurelimit()->text().isEmpty());
    QVERIFY(w->liquidlimit()->text().isEmpty());
    QVERIFY(w->vapourlimit()->text().isEmpty());
    QCOMPARE(Globals::TempKelvin, t);
    QCOMPARE(Globals::MolarVol, 300.0);
    QCOMPARE(Globals::PresMPa, 3.0);
    // The next result is in kelvin and says so.
    QCOMPARE(w->StaticText4()->text(), QString("Kelvin"));
    // The same manual press after Clear shows TempKelvin formatted as kelvin.
    calculate("300", "3", Manual, "250");
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::TempKelvin));
  }

  void roundTrip_data() {
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("volume");
    // The rows cover liquid and vapour on both sides of the dome below the critical temperature,
    // and two states above it, one of them dense.
    QTest::newRow("liquid below Tc") << 280.0 << 47.0;
    QTest::newRow("vapour below Tc") << 280.0 << 2000.0;
    QTest::newRow("cold liquid") << 230.0 << 38.5;
    QTest::newRow("cold vapour") << 230.0 << 2500.0;
    QTest::newRow("above Tc") << 350.0 << 150.0;
    QTest::newRow("dense, above Tc") << 400.0 << 45.0;
  }
  void roundTrip() {
    QFETCH(double, temperature);
    QFETCH(double, volume);
    // The pressure comes from the equation at the chosen state, and the automatic start must find
    // that temperature within 1e-6 relative and show it as NumberText formats it.
    const double p = Globals::Span_Pressure(temperature, volume);
    TemperatureWindow* w = calculate(ExactText(volume), ExactText(p), Automatic);
    QVERIFY2(std::abs(Globals::TempKelvin - temperature) < 1e-6 * temperature,
             qPrintable(ExactText(Globals::TempKelvin)));
    QCOMPARE(w->Result()->text(), Gui::NumberText(temperature));
  }

  void returnKeyCalculates() {
    TemperatureWindow* w = open();
    TypeInto(w->dataEntry(), "300");
    TypeInto(w->dataEntry1(), "3");
    w->Choice0()->click();
    // Return in the pressure entry runs the calculation without clicking calculate.
    QTest::keyClick(w->dataEntry1(), Qt::Key_Return);
    QVERIFY(Globals::TempKelvin > 0);
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::TempKelvin));
  }

  void analysisOpensTable() {
    TemperatureWindow* w = calculate("300", "3", Automatic);
    // Analysis opens the MathAnalT table and keeps this window open with its result unchanged.
    w->Analysis()->click();
    MathAnalT* table = Windows::MathAnalT();
    QVERIFY(table->isVisible());
    QVERIFY(w->isVisible());
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::TempKelvin));
  }

  void reopenedThroughSelectionIsFresh() {
    TemperatureWindow* w = open();
    w->Celsius()->click();
    calculate("300", "3", Manual, "250");
    QVERIFY(w->Choice1()->isChecked());
    QVERIFY(!w->Result()->text().isEmpty());
    // The window is deleted, and opening it again through Selection must give fresh defaults:
    // kelvin, no approach, empty entries and messages.
    Gui::Test::CloseAndDelete(w);
    Selection* s = Windows::Selection();
    s->Temperatures()->click();
    s->PushButton1()->click();
    TemperatureWindow* again = Windows::TemperatureWindow();
    QVERIFY(again->isVisible());
    QVERIFY(!again->Choice0()->isChecked());
    QVERIFY(!again->Choice1()->isChecked());
    QVERIFY(again->Kelvin()->isChecked());
    QVERIFY(!again->Celsius()->isChecked());
    QCOMPARE(again->StaticText4()->text(), QString("Kelvin"));
    for (QLineEdit* e : {again->dataEntry(), again->dataEntry1(), again->dataEntryT()})
      QVERIFY(e->text().isEmpty());
    QVERIFY(again->Result()->text().isEmpty());
    QVERIFY(again->warning()->text().isEmpty());
  }

  // Where SaturationT fails the window takes the temperature on the curve
  // instead (automaticStartWhereSaturationTFails); that is 0 too only where the
  // curve has no root, so the start for a saturation temperature of 0 is
  // checked on its own: both saturated volumes are 0 there, and every positive
  // molar volume starts at 1 K.
  void failedSaturationTemperatureStartsAt1K() {
    // With a saturation temperature of 0, every positive molar volume, from 1e-3 to 1e7, starts at
    // 1 K.
    for (double v : {1e-3, 30.0, 94.11845633019675, 2000.0, 1e7})
      QCOMPARE(TemperatureWindow::SaturationStart(0, v), 1.0);
    const double ts = Globals::SaturationT(3);
    // With a real Ts at 3 MPa, a very large volume starts at ts + 1, a very small one at ts - 1,
    // and the saturated liquid volume at ts itself.
    QCOMPARE(TemperatureWindow::SaturationStart(ts, 1e7), ts + 1);
    QCOMPARE(TemperatureWindow::SaturationStart(ts, 1e-3), ts - 1);
    QCOMPARE(TemperatureWindow::SaturationStart(ts, Globals::SaturationV(1, ts)), ts);
  }

  // SaturationT's search fails at isolated pressures just below the critical
  // one, 7.3755743456 MPa among them. The automatic start then comes from the
  // temperature on the curve, 304.1181 K: a compressed liquid of 50 cm3/mol
  // starts a kelvin below it and reaches 285.5409 K, where a start of 1 K
  // found nothing ("Change first approach").
  void automaticStartWhereSaturationTFails() {
    // The compressed liquid at this pressure must reach 285.5409 K with no warning.
    TemperatureWindow* w = calculate("50", "7.3755743456", Automatic);
    QCOMPARE(w->Result()->text(), QString("285.5409"));
    QVERIFY(w->warning()->text().isEmpty());
    // The same form of pressure-bound tolerance as in steepIsochoreFromAManualStart, with 8.31451
    // written out and vm fixed at 50.
    QVERIFY(std::fabs(Globals::Span_Pressure(Globals::TempKelvin, 50) - 7.3755743456) <
            1e-9 * (7.3755743456 + 8.31451 * Globals::TempKelvin / 50));
    QVERIFY(!Gui::Test::RenderToPng(w, "temperature_window_near_critical_pressure").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }

  void closedWindowComesBackFresh() {
    // After CloseAndDelete, a plain request gives a hidden window with default entries, while the
    // stored globals survive.
    TemperatureWindow* w = calculate("300", "3", Automatic);
    w->Celsius()->click();
    const double t = Globals::TempKelvin;
    Gui::Test::CloseAndDelete(w);
    TemperatureWindow* again = Windows::TemperatureWindow();
    QVERIFY(!again->isVisible());
    QVERIFY(again->dataEntry()->text().isEmpty());
    QVERIFY(again->dataEntry1()->text().isEmpty());
    QVERIFY(again->Kelvin()->isChecked());
    QVERIFY(!again->Choice0()->isChecked());
    QVERIFY(again->Result()->text().isEmpty());
    QCOMPARE(Globals::TempKelvin, t);
    QCOMPARE(Globals::MolarVol, 300.0);
    QCOMPARE(Globals::PresMPa, 3.0);
  }

  void render() {
    // Four states are rendered in turn: the result in kelvin after activation, the same result in
    // celsius, the widest number, and a warning.
    TemperatureWindow* w = calculate("300", "3", Automatic);
    RunActivation(w);
    QVERIFY(!w->Result()->text().isEmpty());
    QVERIFY(!w->liquidlimit()->text().isEmpty());
    QVERIFY(!Gui::Test::RenderToPng(w, "temperature_window").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    w->Celsius()->click();
    QVERIFY(!Gui::Test::RenderToPng(w, "temperature_window_celsius").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    w->Result()->setText(Gui::Test::kWidestNumber);
    QVERIFY(!Gui::Test::RenderToPng(w, "temperature_window_widest_result").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    // Emptying the volume and pressing again produces the warning state for the last render.
    TypeInto(w->dataEntry(), "");
    w->calculate()->click();
    QVERIFY(!Gui::Test::RenderToPng(w, "temperature_window_warning").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }
};

QTEST_MAIN(TemperatureWindowTest)
#include "test_temperature.moc"
