// Liquid-vapour equilibrium window: layout and initial state, the
// homogenization temperature of a molar volume, both methods of the
// equilibrium against the equation of state, the input checks, the entry,
// unit and method handlers, clear, Return, and the result colours.
#include <QLabel>
#include <QtTest>
#include <cmath>

#include "app/BuiltWindow.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "tests/support/RenderPng.h"
#include "tests/support/WindowTestKit.h"
#include "windows/phase/LiquidVapourEq.h"
#include "windows/phase/Saturations.h"

namespace {

using Gui::Test::ExactText;
using Gui::Test::TypeInto;
using Gui::Test::UserSelect;

enum Method { NoMethod, Correlation, Equality };
enum Unit { Kelvin, Celsius };

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;

const QString kInputWarning =
    QStringLiteral("warning: put a number for molar volume and temperature (below Th)");
const QString kSelectMethod = QStringLiteral("warning: select a method");

// The widest number display: seven digits, a sign, the point and an exponent.

QList<QLabel*> Results(LiquidVapourEq* w) {
  return {w->Answer(), w->MolarV1(), w->MolarV2(), w->Dens1(), w->Dens2(), w->frac1(),
          w->frac2()};
}

bool ResultsEmpty(LiquidVapourEq* w) {
  for (QLabel* l : Results(w))
    if (!l->text().isEmpty()) return false;
  return true;
}

// The homogenization temperature in kelvin as the window shows it.
double ShownTh(LiquidVapourEq* w) {
  return Gui::TextNumber(w->nummerTh()->text()) + Globals::CelsiusOffset;
}

double Relative(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

}  // namespace

class LiquidVapourTest : public Gui::Test::WindowTestCase {
  Q_OBJECT

  LiquidVapourEq* open() {
    LiquidVapourEq* w = Windows::LiquidVapourEq();
    Gui::ShowWindow(w);
    return w;
  }

  // The user's way through the window: method, molar volume, its
  // homogenization temperature, unit, temperature, then "calculate".
  LiquidVapourEq* calculate(Method method, const QString& volume, Unit unit,
                            const QString& temperature) {
    LiquidVapourEq* w = open();
    if (method == Correlation) UserSelect(w->Simple());
    if (method == Equality) UserSelect(w->equality());
    TypeInto(w->DataEntryV(), volume);
    w->calTh()->click();
    UserSelect(unit == Celsius ? w->Celsius() : w->Kelvin());
    TypeInto(w->DataEntryT(), temperature);
    w->calculate()->click();
    return w;
  }

  // Every result against the equation of state itself: both phases at the
  // shown pressure, equal fugacities, and the fractions that hold the typed
  // total molar volume.
  void verifyEquilibrium(LiquidVapourEq* w, double vm, double t, Method method) {
    QCOMPARE(Gui::TextColor(w->Answer()), kBlack);
    QCOMPARE(Gui::TextColor(w->frac1()), kBlack);
    QVERIFY(w->warning()->text().isEmpty());
    // Correlations: their own values. Fugacity equality: the phases of the
    // last evaluation of the fugacity difference.
    const double vl = method == Correlation ? Globals::SaturationV(1, t) : Globals::MolarVolumes[0];
    const double vv = method == Correlation ? Globals::SaturationV(0, t) : Globals::MolarVolumes[1];
    QVERIFY2(vl > 0 && vl < Globals::CriticalMolarVolume, qPrintable(w->MolarV1()->text()));
    QVERIFY2(vv > Globals::CriticalMolarVolume, qPrintable(w->MolarV2()->text()));
    QCOMPARE(w->MolarV1()->text(), Gui::NumberText(vl));
    QCOMPARE(w->MolarV2()->text(), Gui::NumberText(vv));
    QCOMPARE(w->Dens1()->text(), Gui::NumberText(Globals::MolarMass / vl));
    QCOMPARE(w->Dens2()->text(), Gui::NumberText(Globals::MolarMass / vv));
    const double x = Gui::TextNumber(w->frac1()->text());
    QVERIFY(std::fabs(x + Gui::TextNumber(w->frac2()->text()) - 1) < 1e-6);
    // Moles per volume: x / VL + (1 - x) / VV = 1 / Vm.
    QVERIFY2(Relative(x / vl + (1 - x) / vv, 1 / vm) < 1e-6, qPrintable(w->frac1()->text()));
    const double p = Gui::TextNumber(w->Answer()->text());
    if (method == Correlation) {
      QCOMPARE(w->Answer()->text(), Gui::NumberText(Globals::SaturationP(t)));
      return;
    }
    // Each phase a root of the pressure equation at p, with equal fugacities;
    // near the correlation.
    QVERIFY(Relative(Globals::Span_Pressure(t, vl), p) < 1e-6);
    QVERIFY(Relative(Globals::Span_Pressure(t, vv), p) < 1e-6);
    QVERIFY(Relative(Globals::Span_Fugacity(t, p, vl), Globals::Span_Fugacity(t, p, vv)) < 1e-9);
    QVERIFY(Relative(p, Globals::SaturationP(t)) < 2e-3);
  }

 private slots:
  void buildsWithItsLayout() {
    LiquidVapourEq* w = Windows::LiquidVapourEq();
    QVERIFY(w->isVisible());
    QCOMPARE(Windows::LiquidVapourEq(), w);
    QCOMPARE(w->windowTitle(), QString("Liquid Vapour Equilibrium"));
    QCOMPARE(w->ContentArea()->size(), QSize(625, 580));
    QCOMPARE(LiquidVapourEq::Definition().controls.size(), size_t{43});
    QVERIFY(w->Kelvin()->isChecked());
    QVERIFY(!w->Celsius()->isChecked());
    QVERIFY(!w->Simple()->isChecked());
    QVERIFY(!w->equality()->isChecked());
    QCOMPARE(w->Celsius()->text(), QString("˚Celsius"));
    QCOMPARE(w->Kelvin()->text(), QString(" Kelvin"));
    QCOMPARE(w->Simple()->text(), QString(" simple correlation*"));
    QCOMPARE(w->equality()->text(), QString(" fugacity equality"));
    QCOMPARE(w->GroupBox2()->title(), QString("Select Method "));
    QCOMPARE(w->StaticText12()->text(), QString("Kelvin"));
    QCOMPARE(w->KelvinTh()->text(), QString("˚Celsius"));
    QCOMPARE(w->Density()->text(), QString("corresponding density"));
    QCOMPARE(w->Text12()->text(),
             QString("critical p. temperature 304.1282 K (30.9782 ˚C)\n"
                     "critical p. pressure 7.3773 MPa (73.773 bar)\n"
                     "triple p. temperature 216.592 K (-56.558 ˚C)\n"
                     "triple p. pressure 0.51795 MPa (5.1795 bar)\n"));
    QVERIFY(w->calculate()->isDefault());
    QVERIFY(!w->calTh()->isDefault());
    QCOMPARE(w->calTh()->text(), QString("calculate"));
    QVERIFY(w->DataEntryV()->text().isEmpty());
    QVERIFY(w->DataEntryT()->text().isEmpty());
    QVERIFY(w->nummerTh()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(ResultsEmpty(w));
    QCOMPARE(Globals::MolarVol, 0.0);  // building stores nothing
  }

  void tabOrder() {
    LiquidVapourEq* w = Windows::LiquidVapourEq();
    const QList<QWidget*> expected{w->Kelvin(),     w->Celsius(),    w->Clear(),
                                   w->calculate(),  w->calTh(),      w->DataEntryV(),
                                   w->DataEntryT(), w->Simple(),     w->equality(),
                                   w->empiricals()};
    auto next = [](QWidget* from) {
      QWidget* n = from->nextInFocusChain();
      while (n != from && !(n->focusPolicy() & Qt::TabFocus)) n = n->nextInFocusChain();
      return n;
    };
    for (int i = 1; i < expected.size(); ++i) QCOMPARE(next(expected[i - 1]), expected[i]);
  }

  // The layout's unit labels stay until the first activation.
  void activationWritesUnitLabels() {
    LiquidVapourEq* w = Windows::LiquidVapourEq();
    QVERIFY(!w->isActiveWindow());
    QCOMPARE(w->StaticText1()->text(), QString("cm3/mol"));
    QCOMPARE(w->StaticText7()->text(), QString("g/cm3"));
    QVERIFY(Gui::Test::ShowActive(w));
    QCOMPARE(w->StaticText1()->text(), QString("cm³/mol"));
    QCOMPARE(w->StaticText5()->text(), QString("cm³/mol"));
    QCOMPARE(w->StaticText7()->text(), QString("g/cm³"));
  }

  void homogenizationTemperature_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<bool>("found");
    QTest::newRow("liquid near the triple point") << "37.5" << true;
    QTest::newRow("liquid 40") << "40" << true;
    QTest::newRow("liquid 80") << "80" << true;
    QTest::newRow("critical") << "94.11845633019675" << true;
    QTest::newRow("vapour 100") << "100" << true;
    QTest::newRow("vapour 1000") << "1000" << true;
    QTest::newRow("vapour 3000") << "3000" << true;
    QTest::newRow("denser than the triple-point liquid") << "30" << false;
    QTest::newRow("thinner than the triple-point vapour") << "10000" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("negative") << "-5" << false;
    QTest::newRow("not a number") << "abc" << false;
    QTest::newRow("empty") << "" << false;
  }
  // Shown in degrees Celsius; the saturated volume of the phase on the side of
  // the critical volume equals the typed one there.
  void homogenizationTemperature() {
    QFETCH(QString, volume);
    QFETCH(bool, found);
    LiquidVapourEq* w = open();
    TypeInto(w->DataEntryV(), volume);
    w->calTh()->click();
    if (!found) {
      QCOMPARE(w->nummerTh()->text(), QString("error"));
      QCOMPARE(Gui::TextColor(w->nummerTh()), kRed);
      TypeInto(w->DataEntryV(), "50");
      w->calTh()->click();
      QCOMPARE(Gui::TextColor(w->nummerTh()), kBlack);  // black again
      return;
    }
    QCOMPARE(Gui::TextColor(w->nummerTh()), kBlack);
    const double vm = Gui::TextNumber(volume);
    const double th = ShownTh(w);
    QVERIFY(th > Globals::TriplePointTemperature - 1e-4);
    QVERIFY(th < Globals::CriticalTemperature + 1e-4);
    const int phase = vm > Globals::CriticalMolarVolume ? 0 : 1;
    QVERIFY2(Relative(Globals::SaturationV(phase, std::min(th, Globals::CriticalTemperature)),
                      vm) < 1e-3,
             qPrintable(w->nummerTh()->text()));
    QCOMPARE(w->nummerTh()->text(),
             Gui::NumberText(Globals::SaturationTV(vm) - Globals::CelsiusOffset));
    // calTh changes nothing else.
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(ResultsEmpty(w));
  }

  void equilibrium_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<double>("kelvin");
    for (int m : {int(Correlation), int(Equality)}) {
      const char* name = m == Correlation ? "correlation" : "equality";
      QTest::addRow("%s: 100 cm3/mol at 280 K", name) << m << "100" << int(Kelvin) << "280" << 280.0;
      QTest::addRow("%s: 50 cm3/mol at 250 K", name) << m << "50" << int(Kelvin) << "250" << 250.0;
      QTest::addRow("%s: 1000 cm3/mol at 220 K", name) << m << "1000" << int(Kelvin) << "220" << 220.0;
      QTest::addRow("%s: 200 cm3/mol at 5 C", name) << m << "200" << int(Celsius) << "5" << 278.15;
      QTest::addRow("%s: 0 C is 273.15 K", name) << m << "60" << int(Celsius) << "0" << 273.15;
      QTest::addRow("%s: -50 C", name) << m << "60" << int(Celsius) << "-50" << 223.15;
    }
  }
  void equilibrium() {
    QFETCH(int, method);
    QFETCH(QString, volume);
    QFETCH(int, unit);
    QFETCH(QString, temperature);
    QFETCH(double, kelvin);
    Globals::TempKelvin = 11;
    Globals::PresMPa = 12;
    LiquidVapourEq* w = calculate(Method(method), volume, Unit(unit), temperature);
    verifyEquilibrium(w, Gui::TextNumber(volume), kelvin, Method(method));
    QCOMPARE(Globals::TempKelvin, 11.0);  // the calculation stores no state
    QCOMPARE(Globals::PresMPa, 12.0);
    QCOMPARE(Globals::MolarVol, Gui::TextNumber(volume));
  }

  // Just below the shown homogenization temperature of a vapour-like volume
  // (and above the true one) the liquid fraction is a tiny negative number:
  // it is shown as computed, not clipped.
  void fractionsShownUnclipped() {
    LiquidVapourEq* w = calculate(Correlation, "1000", Kelvin, "0");
    const double th = ShownTh(w);
    QVERIFY(th > Globals::SaturationTV(1000));
    const double t = (th + Globals::SaturationTV(1000)) / 2;
    TypeInto(w->DataEntryT(), ExactText(t));
    w->calculate()->click();
    const double x = Gui::TextNumber(w->frac1()->text());
    QVERIFY2(x < 0 && x > -1e-5, qPrintable(w->frac1()->text()));
    QCOMPARE(Gui::TextColor(w->frac1()), kBlack);
  }

  void inputWarning_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("thShown");
    // 50 cm3/mol homogenizes at 280.4873 K (7.337317 C).
    for (int m : {int(Correlation), int(Equality)}) {
      const char* name = m == Correlation ? "correlation" : "equality";
      QTest::addRow("%s: above Th", name) << m << "50" << int(Kelvin) << "290" << true;
      QTest::addRow("%s: triple point", name) << m << "50" << int(Kelvin) << "216.592" << true;
      QTest::addRow("%s: below the triple point", name) << m << "50" << int(Kelvin) << "200" << true;
      QTest::addRow("%s: -56.558 C", name) << m << "50" << int(Celsius) << "-56.558" << true;
      QTest::addRow("%s: empty kelvin", name) << m << "50" << int(Kelvin) << "" << true;
      QTest::addRow("%s: empty celsius", name) << m << "50" << int(Celsius) << "" << true;
      QTest::addRow("%s: junk celsius", name) << m << "50" << int(Celsius) << "5x" << true;
      QTest::addRow("%s: Th error", name) << m << "10000" << int(Kelvin) << "250" << false;
    }
  }
  void inputWarning() {
    QFETCH(int, method);
    QFETCH(QString, volume);
    QFETCH(int, unit);
    QFETCH(QString, temperature);
    QFETCH(bool, thShown);
    LiquidVapourEq* w = calculate(Method(method), "50", Kelvin, "250");
    verifyEquilibrium(w, 50, 250, Method(method));
    calculate(Method(method), volume, Unit(unit), temperature);
    QCOMPARE(w->nummerTh()->text() != "error", thShown);
    QCOMPARE(w->warning()->text(), kInputWarning);
    QVERIFY(ResultsEmpty(w));
  }

  // Th is compared as shown: a temperature equal to it is refused, one a
  // little below it is computed.
  void temperatureAtShownTh() {
    LiquidVapourEq* w = calculate(Correlation, "50", Celsius, "0");
    const QString shown = w->nummerTh()->text();
    TypeInto(w->DataEntryT(), shown);
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kInputWarning);
    TypeInto(w->DataEntryT(), ExactText(Gui::TextNumber(shown) - 1e-4));
    w->calculate()->click();
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(!w->Answer()->text().isEmpty());
  }

  void nonPositiveMolarVolume_data() {
    QTest::addColumn<QString>("volume");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-40";
    QTest::newRow("empty") << "";
  }
  // A volume typed after calTh (which its edit empties) is refused; with a
  // shown Th put back the volume itself is refused.
  void nonPositiveMolarVolume() {
    QFETCH(QString, volume);
    LiquidVapourEq* w = calculate(Correlation, "50", Kelvin, "250");
    TypeInto(w->DataEntryV(), volume);
    w->nummerTh()->setText("7");
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kInputWarning);
    QVERIFY(ResultsEmpty(w));
  }

  void noMethod() {
    LiquidVapourEq* w = calculate(Correlation, "50", Kelvin, "250");
    QVERIFY(!w->Answer()->text().isEmpty());
    Gui::Deselect(w->Simple());
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kSelectMethod);
    QVERIFY(ResultsEmpty(w));
    // Also with inputs that would be refused, and in a fresh window.
    Gui::Test::CloseAllWindows();
    w = calculate(NoMethod, "", Kelvin, "");
    QCOMPARE(w->warning()->text(), kSelectMethod);
    QVERIFY(ResultsEmpty(w));
  }

  // A failed search: red "no solution" in Answer, every other label kept;
  // the next good press is black again.
  void noSolutionThenBlackAgain() {
    // Within 0.0003 K of the critical point the half-step search loses the liquid.
    LiquidVapourEq* w = calculate(Equality, "94.11845633019675", Kelvin, "304.128");
    QCOMPARE(w->Answer()->text(), QString("no solution"));
    QCOMPARE(Gui::TextColor(w->Answer()), kRed);
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(!Gui::Test::RenderToPng(w, "liquid_vapour_no_solution").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    TypeInto(w->DataEntryT(), "280");
    w->calculate()->click();
    verifyEquilibrium(w, Globals::CriticalMolarVolume, 280, Equality);
    TypeInto(w->DataEntryT(), "304.128");
    for (QLabel* l : Results(w)) l->setText("kept");
    w->calculate()->click();
    QCOMPARE(w->Answer()->text(), QString("no solution"));
    for (QLabel* l : Results(w).mid(1)) QCOMPARE(l->text(), QString("kept"));
  }

  // Emptied results keep their colour; the next number is black.
  void emptiedResultsKeepTheirColour() {
    LiquidVapourEq* w = calculate(Equality, "94.11845633019675", Kelvin, "304.128");
    QCOMPARE(Gui::TextColor(w->Answer()), kRed);
    TypeInto(w->DataEntryT(), "");
    QVERIFY(ResultsEmpty(w));
    QCOMPARE(Gui::TextColor(w->Answer()), kRed);
    QCOMPARE(Gui::TextColor(w->warning()), kRed);
  }

  // 303.53 K: the second start pressure lies where the liquid search fails;
  // halved towards the first, the search finds 7.276649 MPa.
  void equalityCloseToTheCriticalPoint() {
    LiquidVapourEq* w = calculate(Equality, "94.11845633019675", Kelvin, "303.53");
    QCOMPARE(w->Answer()->text(), QStringLiteral("7.276649"));
    QCOMPARE(w->MolarV1()->text(), QStringLiteral("76.77189"));
    QCOMPARE(w->MolarV2()->text(), QStringLiteral("120.8817"));
    verifyEquilibrium(w, Globals::CriticalMolarVolume, 303.53, Equality);
    QVERIFY(!Gui::Test::RenderToPng(w, "liquid_vapour_303.53K").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }

  void returnPressesCalculate() {
    LiquidVapourEq* w = calculate(Correlation, "50", Kelvin, "");
    QCOMPARE(w->warning()->text(), kInputWarning);
    TypeInto(w->DataEntryT(), "250");
    QVERIFY(w->warning()->text().isEmpty());
    QTest::keyClick(w->DataEntryT(), Qt::Key_Return);
    verifyEquilibrium(w, 50, 250, Correlation);
    TypeInto(w->DataEntryV(), "60");
    w->calTh()->click();
    QTest::keyClick(w->DataEntryV(), Qt::Key_Enter);
    verifyEquilibrium(w, 60, 250, Correlation);
  }

  void molarVolumeEdit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("density");
    QTest::newRow("100") << "100" << 100.0
                         << "corresponding density = " + Gui::NumberText(44009.79018 / 100) +
                                " kg/m³";
    QTest::newRow("critical") << "94.11845633019675" << 94.11845633019675
                              << "corresponding density = 467.6 kg/m³";
    QTest::newRow("zero") << "0" << 0.0 << "corresponding density";
    QTest::newRow("negative") << "-3" << -3.0 << "corresponding density";
    QTest::newRow("not a number") << "abc" << 0.0 << "corresponding density";
    QTest::newRow("emptied") << "" << 0.0 << "corresponding density";
  }
  // The edit stores the volume, shows its density and drops what belonged to
  // the old volume: results, warning and its homogenization temperature.
  void molarVolumeEdit() {
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, density);
    LiquidVapourEq* w = calculate(Correlation, "40", Kelvin, "230");
    QVERIFY(!w->nummerTh()->text().isEmpty());
    QVERIFY(!w->Answer()->text().isEmpty());
    w->warning()->setText("old");
    TypeInto(w->DataEntryV(), typed);
    QCOMPARE(Globals::MolarVol, stored);
    QCOMPARE(w->Density()->text(), density);
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(w->nummerTh()->text().isEmpty());
    QVERIFY(ResultsEmpty(w));
    QCOMPARE(w->DataEntryT()->text(), QString("230"));
  }

  // Once the volume changed, "calculate" needs calTh again: the old Th
  // (-35.9 C for 40 cm3/mol) is not used for 1000 cm3/mol (-24.9 C).
  void newVolumeNeedsItsOwnTh() {
    LiquidVapourEq* w = calculate(Correlation, "40", Kelvin, "230");
    TypeInto(w->DataEntryV(), "1000");
    TypeInto(w->DataEntryT(), "246");
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kInputWarning);
    w->calTh()->click();
    w->calculate()->click();
    verifyEquilibrium(w, 1000, 246, Correlation);
  }

  // With 40 cm3/mol (Th -35.9 C) a method chosen after calTh empties Th:
  // 250 K is refused, not computed against 0 C as two phases of a liquid.
  void methodAfterThNeedsThAgain() {
    LiquidVapourEq* w = open();
    TypeInto(w->DataEntryV(), "40");
    w->calTh()->click();
    QCOMPARE(w->nummerTh()->text(),
             Gui::NumberText(Globals::SaturationTV(40) - Globals::CelsiusOffset));
    UserSelect(w->Simple());
    QVERIFY(w->nummerTh()->text().isEmpty());
    TypeInto(w->DataEntryT(), "250");
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kInputWarning);
    QVERIFY(ResultsEmpty(w));
  }

  void temperatureEdit() {
    LiquidVapourEq* w = calculate(Correlation, "50", Kelvin, "250");
    const QString th = w->nummerTh()->text();
    w->warning()->setText("old");
    TypeInto(w->DataEntryT(), "260");
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(ResultsEmpty(w));
    QCOMPARE(w->nummerTh()->text(), th);
    QCOMPARE(Globals::TempKelvin, 0.0);
  }

  void unitButtons() {
    LiquidVapourEq* w = calculate(Correlation, "50", Kelvin, "25");
    const QString th = w->nummerTh()->text();
    w->warning()->setText("kept");
    TypeInto(w->DataEntryT(), "250");
    w->calculate()->click();
    QVERIFY(!w->Answer()->text().isEmpty());
    w->warning()->setText("kept");
    UserSelect(w->Celsius());
    QCOMPARE(w->StaticText12()->text(), QString("˚Celsius"));
    QVERIFY(w->DataEntryT()->text().isEmpty());
    QVERIFY(ResultsEmpty(w));
    QCOMPARE(w->warning()->text(), QString("kept"));
    QCOMPARE(w->DataEntryV()->text(), QString("50"));
    QCOMPARE(w->nummerTh()->text(), th);
    QCOMPARE(w->KelvinTh()->text(), QString("˚Celsius"));
    TypeInto(w->DataEntryT(), "-20");
    w->calculate()->click();
    verifyEquilibrium(w, 50, 253.15, Correlation);
    UserSelect(w->Kelvin());
    QCOMPARE(w->StaticText12()->text(), QString("Kelvin"));
    QVERIFY(w->DataEntryT()->text().isEmpty());
    QVERIFY(ResultsEmpty(w));
  }

  void methodButtons_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("to equality") << int(Correlation) << int(Equality);
    QTest::newRow("to correlation") << int(Equality) << int(Correlation);
  }
  void methodButtons() {
    QFETCH(int, first);
    QFETCH(int, second);
    LiquidVapourEq* w = calculate(Method(first), "50", Kelvin, "250");
    QVERIFY(!w->Answer()->text().isEmpty());
    w->warning()->setText("old");
    UserSelect(second == Equality ? w->equality() : w->Simple());
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(w->nummerTh()->text().isEmpty());
    QVERIFY(ResultsEmpty(w));
    QCOMPARE(w->DataEntryV()->text(), QString("50"));
    QCOMPARE(w->DataEntryT()->text(), QString("250"));
    w->calTh()->click();
    w->calculate()->click();
    verifyEquilibrium(w, 50, 250, Method(second));
  }

  // Entries, Th, warning and results go; unit, method, unit word, density
  // hint and MolarVol stay.
  void clear() {
    LiquidVapourEq* w = calculate(Equality, "50", Celsius, "-20");
    verifyEquilibrium(w, 50, 253.15, Equality);
    const QString hint = w->Density()->text();
    w->warning()->setText("old");
    w->Clear()->click();
    QVERIFY(w->DataEntryV()->text().isEmpty());
    QVERIFY(w->DataEntryT()->text().isEmpty());
    QVERIFY(w->nummerTh()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
    QVERIFY(ResultsEmpty(w));
    QVERIFY(w->Celsius()->isChecked());
    QVERIFY(w->equality()->isChecked());
    QCOMPARE(w->StaticText12()->text(), QString("˚Celsius"));
    QCOMPARE(w->Density()->text(), hint);
    QCOMPARE(Globals::MolarVol, 50.0);
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kInputWarning);
  }

  void empiricalFormulaOpensOneSaturationWindow() {
    LiquidVapourEq* w = open();
    w->empiricals()->click();
    Saturations* first = Windows::Saturations();
    QVERIFY(first->isVisible());
    w->empiricals()->click();
    QCOMPARE(Windows::Saturations(), first);
    QVERIFY(first->isVisible());
    QVERIFY(w->nummerTh()->text().isEmpty());
  }

  void closedWindowComesBackFresh() {
    LiquidVapourEq* w = calculate(Correlation, "50", Celsius, "-20");
    Gui::Test::CloseAndDelete(w);
    LiquidVapourEq* fresh = open();
    QVERIFY(fresh->Kelvin()->isChecked());
    QVERIFY(!fresh->Simple()->isChecked());
    QVERIFY(fresh->DataEntryV()->text().isEmpty());
    QVERIFY(fresh->nummerTh()->text().isEmpty());
    QCOMPARE(fresh->Density()->text(), QString("corresponding density"));
    QCOMPARE(Globals::MolarVol, 50.0);
  }

  // nummerTh shows %.7g of a Celsius temperature from -56.558 to 30.978: its
  // widest texts are the fixed form -0.000ddddddd and the exponent form
  // -d.dddddde-dd, both 13 characters. Each fits the label at its own font,
  // as a molar volume near 47.4544 cm3/mol shows it; the label stands right
  // of calTh and ends 5 px before "˚Celsius".
  void homogenizationTemperatureFits_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fixed form, computed") << "47.4544" << "-0.0009992472";
    QTest::newRow("fixed form, widest digits") << "" << "-0.0008888888";
    QTest::newRow("exponent form, widest digits") << "" << "-8.888888e-88";
  }
  void homogenizationTemperatureFits() {
    QFETCH(QString, volume);
    QFETCH(QString, shown);
    LiquidVapourEq* w = open();
    if (!volume.isEmpty()) {
      TypeInto(w->DataEntryV(), volume);
      w->calTh()->click();
    } else {
      w->nummerTh()->setText(shown);
    }
    QCOMPARE(w->nummerTh()->text(), shown);
    QLabel* th = w->nummerTh();
    QVERIFY2(th->fontMetrics().horizontalAdvance(shown) <= th->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px in %2 px").arg(th->fontMetrics().horizontalAdvance(shown))
                            .arg(th->contentsRect().width())));
    QVERIFY(th->geometry().left() >= w->calTh()->geometry().left() + w->calTh()->geometry().width());
    QCOMPARE(th->geometry().left() + th->geometry().width(), 515);  // its right edge as it was
    QVERIFY(!Gui::Test::RenderToPng(w, "liquid_vapour_th_" + QString(QTest::currentDataTag()).replace(' ', '_')
                                            .remove(',')).isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }

  void rendersWithoutClippedText() {
    LiquidVapourEq* w = calculate(Equality, "100", Kelvin, "280");
    QVERIFY(Gui::Test::ShowActive(w));
    verifyEquilibrium(w, 100, 280, Equality);
    QVERIFY(!Gui::Test::RenderToPng(w, "liquid_vapour").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    TypeInto(w->DataEntryV(), "0.0001234567");  // the longest density hint
    for (QLabel* l : Results(w)) l->setText(Gui::Test::kWidestNumber);
    // A saturation pressure lies between the triple-point and the critical one.
    w->Answer()->setText("0.5181447");
    // The widest Th: a sign, seven digits and an exponent, as a Th near 0 ˚C
    // shows (-2.110795e-05 for molar volumes near 47.4547 cm3/mol).
    w->nummerTh()->setText("-8.888888e-88");
    QVERIFY(!Gui::Test::RenderToPng(w, "liquid_vapour_widest").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    calculate(Correlation, "10000", Kelvin, "250");
    QCOMPARE(w->nummerTh()->text(), QString("error"));
    QCOMPARE(w->warning()->text(), kInputWarning);
    QVERIFY(!Gui::Test::RenderToPng(w, "liquid_vapour_warning").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }
};

QTEST_MAIN(LiquidVapourTest)
#include "test_liquid_vapour.moc"
