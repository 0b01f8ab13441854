// Pressure window: the calculation limits, the density and saturation hints,
// the unit buttons, "clear" and the shared state it writes.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "app/UiText.h"
#include "eos/Globals.h"
#include "support/RenderPng.h"
#include "support/WindowTestKit.h"
#include "windows/state/Isochore.h"
#include "windows/state/PressuresWindow.h"

namespace {

using Gui::Test::CloseAndDelete;
using Gui::Test::TypeInto;
using Gui::Test::UserSelect;

// The refusal text that calculate writes when an entry is missing or out of range. The tests
// compare the warning label against it exactly, so it must match the window's wording character
// for character.
const QString kWarning = QStringLiteral("warning: put a number for temperature and molar volume");

// Builds the expected text of one saturation limit line: two leading spaces, the phase in
// brackets, the comparison sign, the volume as Gui::NumberText formats it, then the unit. For
// example, ("vapour", v) gives "  Vm (vapour) > " followed by NumberText(v) and " cm³/mol".
QString LimitLine(const char* phase, double volume) {
  // Only the exact word "liquid" selects "<". "vapour", or any other word, selects ">".
  const bool liquid = QLatin1String(phase) == QLatin1String("liquid");
  return QStringLiteral("  Vm (") + QLatin1String(phase) + (liquid ? QStringLiteral(") < ") : QStringLiteral(") > ")) +
         Gui::NumberText(volume) + QStringLiteral(" cm³/mol");
}

}  // namespace

// Globals values outlive each window and each slot. Slots that care about them plant or record
// values before acting and compare afterwards, instead of relying on a clean start.
class TestPressures : public Gui::Test::WindowTestCase {
  Q_OBJECT

  PressuresWindow* w = nullptr;

  // Opens the window through Windows::PressuresWindow and waits until it is active, so that typed
  // keys and clicks reach it. Slots that delete the window reassign w themselves.
  void prepareCase() override {
    w = Windows::PressuresWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

 private slots:
  // Checks the untouched window: title, Kelvin selected, label texts, and the result label at size
  // 16 in black. The result, warning and limit labels start empty.
  void startsAsLaidOut() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Pressures CO2"));
    QVERIFY(w->Canvas2()->Backdrop() != nullptr);  // the formula picture
    QCOMPARE(w->Density()->text(), QStringLiteral("corresponding density"));
    QVERIFY(w->Kelvin()->isChecked());
    QVERIFY(!w->Celsius()->isChecked());
    QCOMPARE(w->StaticText4()->text(), QStringLiteral("Kelvin"));
    QCOMPARE(w->StaticText2()->text(), QStringLiteral("cm³/mol"));  // rewritten on activation
    QCOMPARE(Gui::TextSize(w->Result()), 16.0);
    QCOMPARE(Gui::TextColor(w->Result()), 0x000000u);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(w->temperaturelimit()->text().isEmpty());
  }

  // The outcome column takes three values. "p" means a pressure is computed at the kelvin column's
  // temperature. "no result" means the state lies outside the limits. "warning" means an entry was
  // refused. The first rows bracket the limits: 15 cm3/mol and 210 K compute, while 14.999 cm3/mol
  // or 209.999 K do not.
  void calculate_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("outcome");  // "p", "no result" or "warning"
    QTest::addColumn<double>("kelvin");    // temperature computed at (for "p")

    QTest::newRow("15 cm3/mol at 210 K") << "15" << "210" << false << "p" << 210.0;
    QTest::newRow("14.999 cm3/mol") << "14.999" << "300" << false << "no result" << 0.0;
    QTest::newRow("209.999 K") << "100" << "209.999" << false << "no result" << 0.0;
    QTest::newRow("vapour at 300 K") << "24800" << "300" << false << "p" << 300.0;
    QTest::newRow("molar volume 0") << "0" << "300" << false << "warning" << 0.0;
    QTest::newRow("molar volume junk") << "abc" << "300" << false << "warning" << 0.0;
    QTest::newRow("negative molar volume") << "-100" << "300" << false << "warning" << 0.0;
    QTest::newRow("temperature empty") << "100" << "" << false << "warning" << 0.0;
    QTest::newRow("temperature -5 K") << "100" << "-5" << false << "warning" << 0.0;
    // Celsius is converted by adding 273.15: 0 °C computes at 273.15 K. -273.15 °C lands on 0 K
    // and is refused like -5 K. -100 °C is 173.15 K, a valid temperature below the 210 K limit, so
    // it answers "no result".
    QTest::newRow("0 Celsius is 273.15 K") << "100" << "0" << true << "p" << 273.15;
    QTest::newRow("empty Celsius is missing") << "100" << "" << true << "warning" << 0.0;
    QTest::newRow("blank Celsius is missing") << "100" << "  " << true << "warning" << 0.0;
    QTest::newRow("junk Celsius is missing") << "100" << "abc" << true << "warning" << 0.0;
    QTest::newRow("-273.15 Celsius") << "100" << "-273.15" << true << "warning" << 0.0;
    QTest::newRow("-100 Celsius") << "100" << "-100" << true << "no result" << 0.0;
  }

  // Each case selects Celsius if needed and types both entries. It then plants -123 in PresMPa and
  // "before" in the result, so the checks can tell which of them calculate overwrote.
  void calculate() {
    QFETCH(QString, volume);
    QFETCH(QString, temperature);
    QFETCH(bool, celsius);
    QFETCH(QString, outcome);
    QFETCH(double, kelvin);

    if (celsius) UserSelect(w->Celsius());
    TypeInto(w->dataEntry(), volume);
    TypeInto(w->dataEntry1(), temperature);
    // A computed pressure must replace -123. Both "no result" and the warning must leave it, which
    // proves those paths store no pressure.
    Globals::PresMPa = -123;  // what an earlier window left
    w->Result()->setText(QStringLiteral("before"));
    QTest::mouseClick(w->calculate(), Qt::LeftButton);

    if (outcome == "p") {
      // The expected pressure is recomputed from the row's kelvin value and the parsed volume. It
      // must equal the stored value exactly, and the result text must be its NumberText form.
      const double p = Globals::Span_Pressure(kelvin, Gui::TextNumber(volume));
      QCOMPARE(Globals::PresMPa, p);
      QCOMPARE(w->Result()->text(), Gui::NumberText(p));
      QCOMPARE(Gui::TextColor(w->Result()), 0x000000u);
      QCOMPARE(Gui::TextSize(w->Result()), 16.0);
      QVERIFY(w->warning()->text().isEmpty());
    } else if (outcome == "no result") {
      QCOMPARE(w->Result()->text(), QStringLiteral("no result"));
      QCOMPARE(Gui::TextColor(w->Result()), 0xFF0000u);
      QCOMPARE(Gui::TextSize(w->Result()), 14.0);
      QCOMPARE(Globals::PresMPa, -123.0);
      QVERIFY(w->warning()->text().isEmpty());
    } else {
      QCOMPARE(w->warning()->text(), kWarning);
      QCOMPARE(w->Result()->text(), QStringLiteral("before"));
      QCOMPARE(Globals::PresMPa, -123.0);
    }
    // MolarVol follows the typed volume in every row, refused ones such as "abc" or "-100"
    // included. So it is written from the entry whatever calculate decides.
    QCOMPARE(Globals::MolarVol, Gui::TextNumber(volume));
  }

  // Known points of the equation: the dilute gas and the saturated vapour at 300 K.
  void pressureMatchesKnownValues() {
    TypeInto(w->dataEntry(), "24800");
    TypeInto(w->dataEntry1(), "300");
    w->calculate()->click();
    QVERIFY(std::abs(Globals::PresMPa - 0.1001) < 1e-4);
    // Only the volume is retyped, so the 300 K already in the temperature entry is reused. The
    // entry holds the quotient as NumberText prints it, and the check allows 1e-4 MPa of
    // difference.
    TypeInto(w->dataEntry(), Gui::NumberText(44009.79018 / 268.584));
    w->calculate()->click();
    QVERIFY(std::abs(Globals::PresMPa - 6.71308) < 1e-4);
  }

  // Return pressed in the temperature entry starts the same calculation as the button.
  void returnKeyCalculates() {
    TypeInto(w->dataEntry(), "100");
    TypeInto(w->dataEntry1(), "300");
    QTest::keyClick(w->dataEntry1(), Qt::Key_Return);
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::Span_Pressure(300, 100)));
  }

  // After "no result", an edit empties the result text but keeps red and size 14. Only the next
  // calculate that computes restores black at 16.
  void noResultTurnsBlackAgain() {
    TypeInto(w->dataEntry(), "14.999");
    TypeInto(w->dataEntry1(), "300");
    w->calculate()->click();
    QCOMPARE(Gui::TextColor(w->Result()), 0xFF0000u);
    TypeInto(w->dataEntry(), "15");
    QVERIFY(w->Result()->text().isEmpty());
    QCOMPARE(Gui::TextColor(w->Result()), 0xFF0000u);  // edits leave colour and size
    QCOMPARE(Gui::TextSize(w->Result()), 14.0);
    w->calculate()->click();
    QCOMPARE(Gui::TextColor(w->Result()), 0x000000u);
    QCOMPARE(Gui::TextSize(w->Result()), 16.0);
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::Span_Pressure(300, 15)));
  }

  // Two finite entries can overflow the pressure together: from about
  // 7.594e306 K at 15 cm3/mol, from about 1.3076e307 K at 60 cm3/mol. Such a
  // pressure is stored as computed but reads "no result", as a state outside
  // the limits does; the pressures just below show as numbers.
  void overflowingPressure_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("shown");  // "no result" or the number
    QTest::newRow("7.5e306 K, 15 cm3/mol") << "15" << "7.5e306" << "1.183677e+307";
    QTest::newRow("1e307 K, 15 cm3/mol") << "15" << "1e307" << "no result";
    QTest::newRow("1.3e307 K, 60 cm3/mol") << "60" << "1.3e307" << "2.978659e+306";
    QTest::newRow("1.31e307 K, 60 cm3/mol") << "60" << "1.31e307" << "no result";
  }
  // PresMPa is infinite exactly in the "no result" rows, so an infinite pressure is stored and
  // still drawn red at 14. The finite rows just below the overflow show their number in black at
  // 16.
  void overflowingPressure() {
    QFETCH(QString, volume);
    QFETCH(QString, temperature);
    QFETCH(QString, shown);
    TypeInto(w->dataEntry(), volume);
    TypeInto(w->dataEntry1(), temperature);
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), shown);
    const bool noResult = shown == QLatin1String("no result");
    QCOMPARE(std::isinf(Globals::PresMPa), noResult);
    QCOMPARE(Gui::TextColor(w->Result()), noResult ? 0xFF0000u : 0x000000u);
    QCOMPARE(Gui::TextSize(w->Result()), noResult ? 14.0 : 16.0);
    QVERIFY(w->warning()->text().isEmpty());
    // The PNG name carries the volume, so the 15 and 60 cm3/mol cases render to separate files.
    QVERIFY(!Gui::Test::RenderToPng(w, "pressures_window_overflow_" + volume).isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }

  // A negative pressure counts as a computed result: it is stored, formatted and drawn black, not
  // turned into "no result".
  void negativePressureShownBlack() {
    // Inside the two-phase loop of the equation the pressure turns negative.
    TypeInto(w->dataEntry(), "45");
    TypeInto(w->dataEntry1(), "220");
    w->calculate()->click();
    QVERIFY(Globals::PresMPa < 0);
    QCOMPARE(Globals::PresMPa, Globals::Span_Pressure(220, 45));
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::PresMPa));
    QCOMPARE(Gui::TextColor(w->Result()), 0x000000u);
  }

  // The hint shows a density only for a positive numeric volume; 100 cm3/mol gives 440.0979 kg/m³.
  // Zero, negative and unparsable volumes leave the bare label.
  void densityHint_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("hint");
    QTest::newRow("100") << "100" << "corresponding density = 440.0979 kg/m³";
    QTest::newRow("0") << "0" << "corresponding density";
    QTest::newRow("negative") << "-3" << "corresponding density";
    QTest::newRow("junk") << "x" << "corresponding density";
  }

  // Result and warning are preset so the checks prove that editing the volume empties both.
  void densityHint() {
    QFETCH(QString, volume);
    QFETCH(QString, hint);
    w->Result()->setText("1");
    w->warning()->setText("w");
    TypeInto(w->dataEntry(), volume);
    QCOMPARE(w->Density()->text(), hint);
    QCOMPARE(Globals::MolarVol, Gui::TextNumber(volume));
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
  }

  // Up to 304.1279 K the limits appear; from 304.128 K up they are hidden. The kelvin column is
  // where the limits are taken. Celsius rows shift by 273.15, so 31 °C is 304.15 K and is hidden.
  void saturationHint_data() {
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<double>("kelvin");  // where the limits are taken
    QTest::newRow("304.1279 K") << "304.1279" << false << true << 304.1279;
    QTest::newRow("304.128 K") << "304.128" << false << false << 0.0;
    QTest::newRow("350 K") << "350" << false << false << 0.0;
    QTest::newRow("triple point") << "216.592" << false << true << 216.592;
    QTest::newRow("250 K") << "250" << false << true << 250.0;
    QTest::newRow("200 K") << "200" << false << true << 200.0;
    QTest::newRow("0 K") << "0" << false << true << 0.0;
    QTest::newRow("-5 K") << "-5" << false << true << -5.0;
    QTest::newRow("0 Celsius") << "0" << true << true << 273.15;
    QTest::newRow("31 Celsius") << "31" << true << false << 0.0;
  }

  void saturationHint() {
    QFETCH(QString, temperature);
    QFETCH(bool, celsius);
    QFETCH(bool, shown);
    QFETCH(double, kelvin);
    if (celsius) UserSelect(w->Celsius());
    TypeInto(w->dataEntry1(), temperature);
    // Each temperature edit rewrites TempKelvin, adding 273.15 when Celsius is selected.
    QCOMPARE(Globals::TempKelvin, Gui::TextNumber(temperature) + (celsius ? 273.15 : 0));
    if (!shown) {
      QVERIFY(w->temperaturelimit()->text().isEmpty());
      QVERIFY(w->liquidlimit()->text().isEmpty());
      QVERIFY(w->vapourlimit()->text().isEmpty());
      return;
    }
    const double liquid = Globals::SaturationV(1, kelvin);
    const double vapour = Globals::SaturationV(0, kelvin);
    // Below 216.592 K, including 0 K and negative values, SaturationV returns 0 for both phases,
    // yet the lines still appear with those zeros. At or above it, the liquid volume is positive
    // and below the vapour volume.
    if (kelvin < 216.592) {
      QCOMPARE(liquid, 0.0);
      QCOMPARE(vapour, 0.0);
    } else {
      QVERIFY(liquid > 0 && vapour > liquid);
    }
    QCOMPARE(w->temperaturelimit()->text(), QStringLiteral("At temperatures below critical point:"));
    QCOMPARE(w->liquidlimit()->text(), LimitLine("liquid", liquid));
    QCOMPARE(w->vapourlimit()->text(), LimitLine("vapour", vapour));
  }

  // The warning survives a focus change. It goes away on a typed edit of either entry, a unit
  // change, or clear. Each step first raises it again with calculate.
  void warningStaysUntilEditUnitOrClear() {
    // Both entries are empty at the start, so calculate refuses.
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kWarning);
    w->Result()->setFocus();
    QCOMPARE(w->warning()->text(), kWarning);
    TypeInto(w->dataEntry(), "100");
    QVERIFY(w->warning()->text().isEmpty());

    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kWarning);
    TypeInto(w->dataEntry1(), "300");
    QVERIFY(w->warning()->text().isEmpty());

    // Emptying the volume from code triggers no edit handling. The next calculate refuses, leaving
    // the unit change as the only thing that removes the warning.
    w->dataEntry()->clear();
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kWarning);
    UserSelect(w->Celsius());
    QVERIFY(w->warning()->text().isEmpty());

    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kWarning);
    w->Clear()->click();
    QVERIFY(w->warning()->text().isEmpty());
  }

  // A "calculate" that computes, or that answers "no result", takes a
  // standing warning away. The entries change from code here, which runs no
  // handler, so that nothing but "calculate" touches the warning.
  void warningClearedByCalculate_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("result");
    QTest::newRow("computed") << "100" << Gui::NumberText(Globals::Span_Pressure(300, 100));
    // 14 cm3/mol is below the 15 cm3/mol limit, so this row answers "no result" instead of a
    // number.
    QTest::newRow("no result") << "14" << "no result";
  }

  void warningClearedByCalculate() {
    QFETCH(QString, volume);
    QFETCH(QString, result);
    // With only the temperature typed, calculate refuses for the empty volume and raises the
    // warning.
    TypeInto(w->dataEntry1(), "300");
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kWarning);
    w->dataEntry()->setText(volume);
    QCOMPARE(w->warning()->text(), kWarning);
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), result);
    QVERIFY(w->warning()->text().isEmpty());
  }

  // "calculate" reads both entries again, but the density and saturation
  // hints stay as the last edits wrote them, whatever it answers. The entries
  // change from code after the typing (no handler runs), so that a hint
  // rewritten by "calculate" would show the new values.
  void calculateKeepsHints_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("computed") << "200" << "260" << Gui::NumberText(Globals::Span_Pressure(260, 200));
    QTest::newRow("no result") << "14" << "260" << "no result";
    QTest::newRow("refused volume") << "0" << "260" << kWarning;
    QTest::newRow("refused temperature") << "200" << "-1" << kWarning;
  }

  // Typing 100 and 250 writes the density and saturation hints. The setText calls then change the
  // entries without rewriting them.
  void calculateKeepsHints() {
    QFETCH(QString, volume);
    QFETCH(QString, temperature);
    QFETCH(QString, outcome);
    TypeInto(w->dataEntry(), "100");
    TypeInto(w->dataEntry1(), "250");
    const QString density = QStringLiteral("corresponding density = 440.0979 kg/m³");
    QCOMPARE(w->Density()->text(), density);
    QCOMPARE(w->liquidlimit()->text(), LimitLine("liquid", Globals::SaturationV(1, 250)));

    w->dataEntry()->setText(volume);
    w->dataEntry1()->setText(temperature);
    w->calculate()->click();
    // Refused rows are checked on the warning label, the others on the result label.
    QCOMPARE(outcome == kWarning ? w->warning()->text() : w->Result()->text(), outcome);
    QCOMPARE(w->Density()->text(), density);
    QCOMPARE(w->temperaturelimit()->text(), QStringLiteral("At temperatures below critical point:"));
    QCOMPARE(w->liquidlimit()->text(), LimitLine("liquid", Globals::SaturationV(1, 250)));
    QCOMPARE(w->vapourlimit()->text(), LimitLine("vapour", Globals::SaturationV(0, 250)));
  }

  // After a unit switch, the result is cleared but TempKelvin and the limit lines keep 300 K. The
  // next calculate rereads "300" as Celsius: 300 + 273.15 = 573.15 K.
  void celsiusAfterTypingComputesInNewUnit() {
    TypeInto(w->dataEntry(), "100");
    TypeInto(w->dataEntry1(), "300");
    w->calculate()->click();
    QVERIFY(!w->Result()->text().isEmpty());
    const QString liquidAt300 = w->liquidlimit()->text();

    UserSelect(w->Celsius());
    QCOMPARE(w->StaticText4()->text(), QStringLiteral("˚Celsius"));
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
    QCOMPARE(Globals::TempKelvin, 300.0);
    QCOMPARE(w->liquidlimit()->text(), liquidAt300);
    QCOMPARE(w->liquidlimit()->text(), LimitLine("liquid", Globals::SaturationV(1, 300)));

    w->calculate()->click();
    QCOMPARE(Globals::TempKelvin, 573.15);
    QCOMPARE(Globals::PresMPa, Globals::Span_Pressure(573.15, 100));
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::Span_Pressure(573.15, 100)));

    UserSelect(w->Kelvin());
    QCOMPARE(w->StaticText4()->text(), QStringLiteral("Kelvin"));
    QVERIFY(w->Result()->text().isEmpty());
    QCOMPARE(Globals::TempKelvin, 573.15);  // until the entry is read again
  }

  void clearEmptiesAndSelectsKelvin() {
    UserSelect(w->Celsius());
    TypeInto(w->dataEntry(), "100");
    TypeInto(w->dataEntry1(), "10");
    w->calculate()->click();
    const double molarVol = Globals::MolarVol, kelvin = Globals::TempKelvin, pressure = Globals::PresMPa;
    const QString density = w->Density()->text();
    QVERIFY(!w->temperaturelimit()->text().isEmpty());

    // Celsius is deselected first, Kelvin selected after it.
    bool kelvinWhenCelsiusWent = true;
    // The lambda records Kelvin's state at the moment Celsius turns off. False proves that Celsius
    // was unchecked before Kelvin was checked. The connection is dropped before the captured local
    // goes out of scope.
    const auto watch = connect(w->Celsius(), &QRadioButton::toggled, this, [&](bool on) {
      if (!on) kelvinWhenCelsiusWent = w->Kelvin()->isChecked();
    });
    QTest::mouseClick(w->Clear(), Qt::LeftButton);
    disconnect(watch);
    QVERIFY(!kelvinWhenCelsiusWent);
    QVERIFY(w->dataEntry()->text().isEmpty());
    QVERIFY(w->dataEntry1()->text().isEmpty());
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(w->temperaturelimit()->text().isEmpty());
    QVERIFY(w->liquidlimit()->text().isEmpty());
    QVERIFY(w->vapourlimit()->text().isEmpty());
    QVERIFY(w->Kelvin()->isChecked());
    QVERIFY(!w->Celsius()->isChecked());
    // The unit word follows the selected button.
    QCOMPARE(w->StaticText4()->text(), QStringLiteral("Kelvin"));
    // The density hint and the shared state stay.
    QCOMPARE(w->Density()->text(), density);
    // Clear leaves all three shared values as the last calculate stored them.
    QCOMPARE(Globals::MolarVol, molarVol);
    QCOMPARE(Globals::TempKelvin, kelvin);
    QCOMPARE(Globals::PresMPa, pressure);

    // The next entry is read in kelvin.
    TypeInto(w->dataEntry(), "100");
    TypeInto(w->dataEntry1(), "300");
    w->calculate()->click();
    QCOMPARE(Globals::TempKelvin, 300.0);
  }

  void isochoreButtonOpensOnTypedVolume() {
    TypeInto(w->dataEntry(), "123.5");
    // PushButton1 opens the isochore window, which shows the typed 123.5 in ResultV.
    QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
    Isochore* iso = Windows::Isochore();
    QVERIFY(QTest::qWaitForWindowActive(iso));
    QCOMPARE(iso->ResultV()->text(), QStringLiteral("123.5"));

    // Closed pressure window: the isochore window still reads the stored volume.
    CloseAndDelete(iso);
    CloseAndDelete(w);
    iso = Windows::Isochore();
    QVERIFY(QTest::qWaitForWindowActive(iso));
    QCOMPARE(iso->ResultV()->text(), QStringLiteral("123.5"));
    // w is reassigned because the window it pointed to was deleted above.
    w = Windows::PressuresWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

  // Entries, unit and density hint reset on reopening, while MolarVol keeps the 100 written by the
  // earlier typing.
  void reopenedWindowStartsFresh() {
    TypeInto(w->dataEntry(), "100");
    UserSelect(w->Celsius());
    CloseAndDelete(w);
    w = Windows::PressuresWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(w->dataEntry()->text().isEmpty());
    QVERIFY(w->Kelvin()->isChecked());
    QCOMPARE(w->Density()->text(), QStringLiteral("corresponding density"));
    QCOMPARE(Globals::MolarVol, 100.0);
  }

  void render() {
    TypeInto(w->dataEntry(), "400");
    TypeInto(w->dataEntry1(), "280");
    w->calculate()->click();
    QVERIFY(!Gui::Test::RenderToPng(w, "pressures_window").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    // Three states are rendered. First a computed result. Then "no result": 14 cm3/mol stays below
    // the limit even after Celsius turns 280 into 553.15 K. Then the warning for an emptied
    // volume.
    TypeInto(w->dataEntry(), "14");
    w->calculate()->click();
    UserSelect(w->Celsius());
    w->calculate()->click();
    QVERIFY(!Gui::Test::RenderToPng(w, "pressures_window_no_result").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    w->dataEntry()->clear();
    w->calculate()->click();
    QVERIFY(!Gui::Test::RenderToPng(w, "pressures_window_warning").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);  // the refusal takes two lines
  }

  // The pressures of a very dilute gas and of a very hot, dense one, and the
  // widest text of the seven-digit display, fit the result box beside "MPa".
  // A typed temperature far above the equation's range gives pressures with a
  // three-digit exponent, negative ones too: the widest of them fits as well.
  void widePressuresFit_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("png");
    // The rows give the smallest and largest pressures the equation's range yields, plus an edge
    // of overflow and a negative pressure with a three-digit exponent.
    QTest::newRow("tiny") << "5e6" << "300" << "0.0004988585" << "pressures_window_tiny";
    QTest::newRow("huge") << "15" << "1e7" << "1.608128e+07" << "pressures_window_huge";
    QTest::newRow("1.3e307 K") << "60" << "1.3e307" << "2.978659e+306" << "pressures_window_overflow_edge";
    QTest::newRow("8.36e101 K") << "21.1881" << "8.36e101" << "-1.118822e+100" << "pressures_window_negative_huge";
  }

  void widePressuresFit() {
    QFETCH(QString, volume);
    QFETCH(QString, temperature);
    QFETCH(QString, shown);
    QFETCH(QString, png);
    TypeInto(w->dataEntry(), volume);
    TypeInto(w->dataEntry1(), temperature);
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), shown);
    QVERIFY(!Gui::Test::RenderToPng(w, png).isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    // After the real result, the result label is set directly to each widest text, rendered and
    // checked again, independent of any computed value.
    for (const QString& widest : {Gui::Test::kWidestNumber, QStringLiteral("-8.888888e+300")}) {
      w->Result()->setText(widest);
      QVERIFY(!Gui::Test::RenderToPng(w, png + "_widest").isEmpty());
      CO2_VERIFY_TEXTS_FIT(w);
    }
  }
};

// QTEST_MAIN supplies main and the application object. The moc include compiles the meta-object
// code for this Q_OBJECT class, which is declared inside a .cpp file.
QTEST_MAIN(TestPressures)
#include "test_pressures.moc"
