// Energy-function window: the set-up for the function chosen in the selection
// window, the results on the equation's scale and shifted to the standard
// values, per mole and per kilogram, and the unit switch.
#include <QtTest>

#include <cstdint>

#include "app/BuiltWindow.h"
#include "app/Selection.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "tests/support/PropertyWindowTestKit.h"
#include "tests/support/RenderPng.h"
#include "tests/support/WindowTestKit.h"
#include "windows/properties/Thermo1.h"

namespace {

using Gui::Test::ChoosePair;
using Gui::Test::CompleteState;
using Gui::Test::ExactText;
using Gui::Test::Pair;
using Gui::Test::Unit;
using Gui::Test::RunActivation;
using Gui::Test::TypeInto;
using Gui::Test::UserSelect;

// The functions as tabulated, evaluated here without the window: the function
// of the equation, the standard value at 25 ˚C and 1 bar, and whether the
// equation's own value at the standard state (298.15 K, 24666.28 cm3/mol) is
// taken off (not for the entropy).
struct Expected {
  double (*function)(double, double);
  double standard;
  bool subtractsStandardState;
  const char* molarUnit;
  const char* specificUnit;
};
const Expected kExpected[] = {
    {},
    {Globals::Span_Energy, -395976.628, true, "J/mol", "kJ/kg"},
    {Globals::Span_Enthalpy, -393510.0, true, "J/mol", "kJ/kg"},
    {Globals::Span_Entropy, 213.785, false, "J/mol K", "kJ/kg K"},
    {Globals::Span_Helmholtz, -459716.62575, true, "J/mol", "kJ/kg"},
    {Globals::Span_Gibbs, -457249.99775, true, "J/mol", "kJ/kg"},
};

double Shift(int choice) {
  const Expected& e = kExpected[choice];
  return e.standard - (e.subtractsStandardState ? e.function(298.15, 24666.28) : 0.0);
}

const char* const kCanvases[] = {"CanvasEnergy", "CanvasEnthalpy", "CanvasEntropy",
                                 "CanvasHelmholtz", "CanvasGibbs"};

QStringList ShownCanvases(Thermo1* w) {
  QStringList shown;
  for (const char* name : kCanvases)
    if (!w->findChild<Gui::Canvas*>(name)->isHidden()) shown << name;
  return shown;
}

}  // namespace

class Thermo1Test : public Gui::Test::WindowTestCase {
  Q_OBJECT

  // The window set up for `choice` as the selection window leaves it: the
  // choice stored, the window requested, shown and activated.
  Thermo1* open(std::int64_t choice) {
    Globals::WindowChoice = choice;
    Thermo1* w = Windows::Thermo1();
    if (w->isActiveWindow())
      RunActivation(w);
    else if (!Gui::Test::ShowActive(w))
      qFatal("the energy-function window did not become active");
    return w;
  }

 private slots:
  void buildsWithItsLayout() {
    Globals::WindowChoice = 1;
    Thermo1* w = Windows::Thermo1();
    QVERIFY(w->isVisible());
    QCOMPARE(Windows::Thermo1(), w);
    QCOMPARE(w->windowTitle(), QString("Thermodynamics CO2"));
    QCOMPARE(w->ContentArea()->size(), QSize(460, 700));
    // Not activated yet: the layout's texts and all five pictures.
    QCOMPARE(w->Definition()->text(), QString("Definition Energy"));
    QCOMPARE(ShownCanvases(w).size(), 5);
    for (const char* name : kCanvases)
      QVERIFY2(w->findChild<Gui::Canvas*>(name)->Backdrop() != nullptr, name);
    QCOMPARE(w->StaticText14()->text(),
             QString("reference state at 25 ˚C and 0.1 MPa: U = -285831.8  J/mol\n"
                     "Robie et al. (1979)"));
    QVERIFY(w->Kelvin()->isChecked());
    QVERIFY(w->Jmol()->isChecked());
    QVERIFY(!w->kJkg()->isChecked());
    QVERIFY(!w->RadioButtonTP()->isChecked() && !w->RadioButtonTV()->isChecked());
    QCOMPARE(w->StaticText11()->text(), QString("J/mol"));
    QCOMPARE(w->StaticText12()->text(), QString("J/mol"));
    QVERIFY(w->calculate()->isDefault());

    // Keyboard focus from "clear" through the entries and buttons.
    QCOMPARE(Gui::Test::FocusOrder(w->Clear()), (QStringList{"Clear", "dataEntryT", "dataEntryPV", "PushButton1",
                                 "RadioButtonTP", "RadioButtonTV", "Kelvin", "Celsius",
                                 "calculate", "Jmol", "kJkg"}));
  }

  void setUp_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("canvas");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("unit");
    const QString sh = "reference state at 298.15 K and 1 atm: S = 0, H = 0";
    QTest::newRow("1 internal energy")
        << 1 << "Definition Internal Energy" << "CanvasEnergy" << "Internal Energy" << sh
        << "reference state at 25 ˚C and 1 bar: U = -395976.6 J/mol (Robie et al., 1979)"
        << "J/mol";
    QTest::newRow("2 enthalpy")
        << 2 << "Definition Enthalpy" << "CanvasEnthalpy" << "Enthalpy"
        << "reference state at 298.15 K and 1 atm: H = 0"
        << "reference state at 25 ˚C and 1 bar: H = -393510.0 J/mol (Robie et al., 1979)"
        << "J/mol";
    QTest::newRow("3 entropy")
        << 3 << "Definition Entropy" << "CanvasEntropy" << "Entropy"
        << "reference state at 298.15 K and 1 atm: S = 0"
        << "reference state at 25 ˚C and 1 bar: S = 213.785 J/mol K (Robie et al., 1979)"
        << "J/mol K";
    QTest::newRow("4 Helmholtz energy")
        << 4 << "Definition Helmholtz Energy" << "CanvasHelmholtz" << "Helmholtz Energy" << sh
        << "reference state at 25 ˚C and 1 bar: A = -459716.6 J/mol (Robie et al., 1979)"
        << "J/mol";
    QTest::newRow("5 Gibbs energy")
        << 5 << "Definition Gibbs Energy" << "CanvasGibbs" << "Gibbs Energy" << sh
        << "reference state at 25 ˚C and 1 bar: G = -457250.0 J/mol (Robie et al., 1979)"
        << "J/mol";
  }
  // Set up first for another function, so that every text and picture is
  // seen to change.
  void setUp() {
    QFETCH(int, choice);
    QFETCH(QString, heading);
    QFETCH(QString, canvas);
    QFETCH(QString, name);
    QFETCH(QString, scale);
    QFETCH(QString, standard);
    QFETCH(QString, unit);
    Thermo1* w = open(choice % 5 + 1);
    QVERIFY(w->Definition()->text() != heading);
    w->Result()->setText("1");
    w->Result1()->setText("2");
    Globals::WindowChoice = choice;
    RunActivation(w);
    QCOMPARE(w->Definition()->text(), heading);
    QCOMPARE(ShownCanvases(w), QStringList{canvas});
    QCOMPARE(w->TextFunc1()->text(), name);
    QCOMPARE(w->TextFunc2()->text(), name);
    QCOMPARE(w->StaticText13()->text(), scale);
    QCOMPARE(w->StaticText14()->text(), standard);
    QCOMPARE(w->StaticText11()->text(), unit);
    QCOMPARE(w->StaticText12()->text(), unit);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
    QVERIFY(w->Jmol()->isChecked());
  }

  // "next" of the selection window stores the choice and shows the window set
  // up for it; a function clicked there later sets it up at its next
  // activation, without "next".
  void selectionOpensItSetUp() {
    Selection* s = Windows::Selection();
    QVERIFY(Gui::Test::ShowActive(s));
    UserSelect(s->Entropy());
    s->PushButton1()->click();
    Thermo1* w = Windows::Thermo1();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->Definition()->text(), QString("Definition Entropy"));
    QVERIFY(Gui::Test::ShowActive(s));
    UserSelect(s->GibbsEnergy());
    s->PushButton1()->click();
    QCOMPARE(Windows::Thermo1(), w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->Definition()->text(), QString("Definition Gibbs Energy"));
    QVERIFY(Gui::Test::ShowActive(s));
    UserSelect(s->Enthalpy());
    QVERIFY(Gui::Test::ShowActive(w));
    QCOMPARE(w->Definition()->text(), QString("Definition Enthalpy"));
  }

  // The shifted values at the standard state show the tabulated ones.
  void standardState_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("shifted");
    QTest::newRow("U") << 1 << "-395976.6";
    QTest::newRow("H") << 2 << "-393510";
    QTest::newRow("A") << 4 << "-459716.6";
    QTest::newRow("G") << 5 << "-457250";
  }
  void standardState() {
    QFETCH(int, choice);
    QFETCH(QString, shifted);
    Thermo1* w = open(choice);
    CompleteState(w, Pair::TV, "298.15", "24666.28");
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), QString());
    QCOMPARE(w->Result()->text(),
             Gui::NumberText(kExpected[choice].function(298.15, 24666.28)));
    QCOMPARE(w->Result1()->text(), shifted);
  }

  // The entropy's shift leaves the equation's own entropy at the standard
  // state (about 0.014 J/(mol K) at 0.1 MPa; its zero is the ideal gas at 1 atm)
  // in place.
  void entropyAtStandardConditions() {
    Thermo1* w = open(3);
    CompleteState(w, Pair::TP, "25", "0.1", Unit::Celsius);
    QCOMPARE(Globals::TempKelvin, 298.15);
    QVERIFY(qAbs(Globals::MolarVol - 24666.28) < 0.5);
    w->calculate()->click();
    const double s = Globals::Span_Entropy(298.15, Globals::MolarVol);
    QVERIFY(s > 0.01 && s < 0.02);
    QCOMPARE(w->Result()->text(), Gui::NumberText(s));
    QCOMPARE(w->Result1()->text(), Gui::NumberText(213.785 + s));
    QVERIFY(Gui::TextNumber(w->Result1()->text()) > 213.785);
  }

  // A compressed liquid (pair TV) and a gas (pair TP, the molar volume found
  // by the window) of each function, per mole and per kilogram: the
  // specific value is the molar one, shift included, divided by the molar mass.
  void statesOfEachFunction_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("specific");
    const char* const names[] = {"", "U", "H", "S", "A", "G"};
    for (int c = 1; c <= 5; ++c) {
      for (bool specific : {false, true}) {
        const char* unit = specific ? "kJ/kg" : "J/mol";
        QTest::addRow("%s liquid 250 K, 40 cm3/mol, %s", names[c], unit)
            << c << int(Pair::TV) << "250" << "40" << specific;
        QTest::addRow("%s gas 350 K, 2 MPa, %s", names[c], unit)
            << c << int(Pair::TP) << "350" << "2" << specific;
      }
    }
  }
  void statesOfEachFunction() {
    QFETCH(int, choice);
    QFETCH(int, pair);
    QFETCH(QString, temperature);
    QFETCH(QString, second);
    QFETCH(bool, specific);
    Thermo1* w = open(choice);
    if (specific) UserSelect(w->kJkg());
    CompleteState(w, Pair(pair), temperature, second);
    const double t = temperature.toDouble();
    const double vm = Pair(pair) == Pair::TV ? second.toDouble()
                                 : Globals::Span_Volume(t, 2, Globals::CriticalMolarVolume);
    QVERIFY(vm > 0);
    QCOMPARE(Globals::MolarVol, vm);
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), QString());
    const double x = kExpected[choice].function(t, vm);
    const double m = specific ? 44.00979018 : 1;
    QCOMPARE(w->Result()->text(), Gui::NumberText(x / m));
    QCOMPARE(w->Result1()->text(), Gui::NumberText((Shift(choice) + x) / m));
    if (specific && choice != 3)
      QVERIFY(w->Result1()->text() != Gui::NumberText(Shift(choice) + x / m));
    const char* unit = specific ? kExpected[choice].specificUnit : kExpected[choice].molarUnit;
    QCOMPARE(w->StaticText11()->text(), QString(unit));
    QCOMPARE(w->StaticText12()->text(), QString(unit));
  }

  // Nothing is computed from a state that is not complete; both results go.
  void refusedStates_data() {
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("pressButton");
    QTest::newRow("not completed") << int(Pair::TV) << "250" << "40" << false;
    QTest::newRow("molar volume below 15: no pressure") << int(Pair::TV) << "250" << "14.9" << true;
    QTest::newRow("molar-volume search fails at 200 K") << int(Pair::TP) << "200" << "1" << true;
    QTest::newRow("pressure of 0 or less") << int(Pair::TV) << "250" << "100" << true;
  }
  void refusedStates() {
    QFETCH(int, pair);
    QFETCH(QString, temperature);
    QFETCH(QString, second);
    QFETCH(bool, pressButton);
    Thermo1* w = open(2);
    ChoosePair(w, Pair(pair));
    TypeInto(w->dataEntryT(), temperature);
    TypeInto(w->dataEntryPV(), second);
    if (pressButton) w->PushButton1()->click();
    w->Result()->setText("1");
    w->Result1()->setText("2");
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), Gui::Test::kStateMissing);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
  }

  // An activation empties both results and keeps the entries, the completed
  // state and the unit; "calculate" computes the results again. With a choice
  // that names no energy function (the heat capacity or the Joule-Thomson
  // coefficient chosen in the selection window) the window stays set up for
  // its last function, and "calculate" computes that function.
  void activationKeepsStateAndFunction_data() {
    QTest::addColumn<int>("choice");
    QTest::newRow("same function") << 3;
    QTest::newRow("heat capacity 6") << 6;
    QTest::newRow("Joule-Thomson 7") << 7;
    QTest::newRow("Joule-Thomson 9") << 9;
  }
  void activationKeepsStateAndFunction() {
    QFETCH(int, choice);
    Thermo1* w = open(3);
    UserSelect(w->kJkg());
    CompleteState(w, Pair::TV, "250", "40");
    w->calculate()->click();
    const QString result = w->Result()->text();
    const QString shifted = w->Result1()->text();
    QCOMPARE(result, Gui::NumberText(Globals::Span_Entropy(250, 40) / 44.00979018));
    const QString pv = w->ResultPV()->text();
    w->warning()->setText("old");

    Globals::WindowChoice = choice;
    RunActivation(w);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
    QCOMPARE(w->warning()->text(), QString("old"));
    QCOMPARE(w->dataEntryT()->text(), QString("250"));
    QCOMPARE(w->dataEntryPV()->text(), QString("40"));
    QCOMPARE(w->ResultPV()->text(), pv);
    QVERIFY(w->kJkg()->isChecked());
    QCOMPARE(w->Definition()->text(), QString("Definition Entropy"));
    QCOMPARE(ShownCanvases(w), QStringList{"CanvasEntropy"});
    QCOMPARE(w->StaticText11()->text(), QString("kJ/kg K"));
    QCOMPARE(w->StaticText12()->text(), QString("kJ/kg K"));

    w->calculate()->click();
    QCOMPARE(w->warning()->text(), QString());
    QCOMPARE(w->Result()->text(), result);
    QCOMPARE(w->Result1()->text(), shifted);
  }

  // A window that was never set up (first activated with a choice that names
  // no function) computes nothing.
  void calculateBeforeSetUpComputesNothing() {
    Thermo1* w = open(6);
    QCOMPARE(w->Definition()->text(), QString("Definition Energy"));
    CompleteState(w, Pair::TV, "250", "40");
    w->warning()->setText("old");
    w->calculate()->click();
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
  }

  // The unit switch rescales what is shown, deciding both lines by the first.
  void unitSwitch_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("toSpecific");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("result1");
    QTest::addColumn<QString>("newResult");
    QTest::addColumn<QString>("newResult1");
    QTest::addColumn<QString>("unit");
    QTest::newRow("empty results stay empty")
        << 1 << true << "" << "" << "" << "" << "kJ/kg";
    QTest::newRow("first 0 empties both") << 2 << true << "0" << "-5" << "" << "" << "kJ/kg";
    QTest::newRow("first no number empties both")
        << 4 << true << "abc" << "7" << "" << "" << "kJ/kg";
    QTest::newRow("molar mass shows as 1")
        << 1 << true << "44.00979018" << "-88.01958036" << "1" << "-2" << "kJ/kg";
    QTest::newRow("second empty becomes 0")
        << 5 << true << "44.00979018" << "" << "1" << "0" << "kJ/kg";
    QTest::newRow("entropy per kelvin")
        << 3 << true << "44.00979018" << "220" << "1" << "4.998888" << "kJ/kg K";
    QTest::newRow("back to J/mol") << 2 << false << "1" << "-2" << "44.00979" << "-88.01958"
                                   << "J/mol";
    QTest::newRow("back to J/mol, entropy, 0") << 3 << false << "0" << "3" << "" << ""
                                               << "J/mol K";
  }
  void unitSwitch() {
    QFETCH(int, choice);
    QFETCH(bool, toSpecific);
    QFETCH(QString, result);
    QFETCH(QString, result1);
    QFETCH(QString, newResult);
    QFETCH(QString, newResult1);
    QFETCH(QString, unit);
    Thermo1* w = open(choice);
    if (!toSpecific) UserSelect(w->kJkg());
    w->Result()->setText(result);
    w->Result1()->setText(result1);
    UserSelect(toSpecific ? w->kJkg() : w->Jmol());
    QCOMPARE(w->Result()->text(), newResult);
    QCOMPARE(w->Result1()->text(), newResult1);
    QCOMPARE(w->StaticText11()->text(), unit);
    QCOMPARE(w->StaticText12()->text(), unit);
  }

  // There and back gives the computed values up to the seven digits shown.
  void unitSwitchRoundTrip() {
    Thermo1* w = open(2);
    CompleteState(w, Pair::TV, "250", "40");
    w->calculate()->click();
    const QString molar = w->Result()->text();
    const QString molar1 = w->Result1()->text();
    UserSelect(w->kJkg());
    QCOMPARE(w->Result()->text(), Gui::NumberText(Gui::TextNumber(molar) / 44.00979018));
    QCOMPARE(w->Result1()->text(), Gui::NumberText(Gui::TextNumber(molar1) / 44.00979018));
    UserSelect(w->Jmol());
    QVERIFY(qAbs(Gui::TextNumber(w->Result()->text()) / Gui::TextNumber(molar) - 1) < 1e-6);
    QVERIFY(qAbs(Gui::TextNumber(w->Result1()->text()) / Gui::TextNumber(molar1) - 1) < 1e-6);
  }

  // A click on the unit already selected rescales nothing: J/mol as the window
  // opens, kJ/kg after a switch.
  void clickOnSelectedUnitChangesNothing() {
    Thermo1* w = open(2);
    CompleteState(w, Pair::TV, "250", "40");
    w->calculate()->click();
    const QString molar = w->Result()->text();
    const QString molar1 = w->Result1()->text();
    UserSelect(w->Jmol());
    QCOMPARE(w->Result()->text(), molar);
    QCOMPARE(w->Result1()->text(), molar1);
    UserSelect(w->kJkg());
    const QString specific = w->Result()->text();
    const QString specific1 = w->Result1()->text();
    UserSelect(w->kJkg());
    QCOMPARE(w->Result()->text(), specific);
    QCOMPARE(w->Result1()->text(), specific1);
    QCOMPARE(w->StaticText11()->text(), QString("kJ/kg"));
  }

  // A window closed and requested again starts from its layout and is set up
  // for the current choice once activated.
  void reopenedWindowStartsAfresh() {
    Thermo1* w = open(3);
    UserSelect(w->kJkg());
    QCOMPARE(w->StaticText11()->text(), QString("kJ/kg K"));
    Gui::Test::CloseAndDelete(w);
    w = open(4);
    QVERIFY(w->Jmol()->isChecked());
    QCOMPARE(w->StaticText11()->text(), QString("J/mol"));
    QCOMPARE(w->Definition()->text(), QString("Definition Helmholtz Energy"));
  }

  // The unit buttons name the units of the function set up, as the unit
  // labels do: per kelvin for the entropy only, also after it.
  void unitButtonCaptions() {
    for (int choice : {1, 3, 2, 3, 4, 5}) {
      Thermo1* w = open(choice);
      const bool entropy = choice == 3;
      QCOMPARE(w->Jmol()->text(), entropy ? QStringLiteral(" J/mol K") : QStringLiteral(" J/mol"));
      QCOMPARE(w->kJkg()->text(), entropy ? QStringLiteral(" kJ/kg K") : QStringLiteral(" kJ/kg"));
      QCOMPARE(w->StaticText11()->text(), w->Jmol()->text().mid(1));
    }
  }

  void renderEachFunction_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("specific");
    QTest::newRow("internal_energy") << 1 << false;
    QTest::newRow("enthalpy") << 2 << false;
    QTest::newRow("entropy") << 3 << true;
    QTest::newRow("helmholtz") << 4 << false;
    QTest::newRow("gibbs") << 5 << true;
  }
  void renderEachFunction() {
    QFETCH(int, choice);
    QFETCH(bool, specific);
    Thermo1* w = open(choice);
    if (specific) UserSelect(w->kJkg());
    CompleteState(w, Pair::TP, "20", "6", Unit::Celsius);
    w->calculate()->click();
    QVERIFY(!w->Result1()->text().isEmpty());
    QVERIFY(!Gui::Test::RenderToPng(w, QStringLiteral("thermo1_") + QTest::currentDataTag())
                 .isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }

  // 403 K and 260 MPa: the completed molar volume is the root 38.10826
  // cm3/mol, where the equation gives 260 MPa, and the result comes from it.
  void completionAt403KAnd260MPa() {
    Thermo1* w = open(2);
    CompleteState(w, Pair::TP, "403", "260", Unit::Kelvin);
    QCOMPARE(w->ResultPV()->text(), QStringLiteral("38.10826"));
    QVERIFY(qAbs(Globals::Span_Pressure(403, Globals::MolarVol) - 260) < 1e-6);
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), QString());
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::Span_Enthalpy(403, Globals::MolarVol)));
    QVERIFY(!Gui::Test::RenderToPng(w, QStringLiteral("thermo1_403K_260MPa")).isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }

  // The widest number display in both results, beside the widest unit word.
  void widestResultsFit() {
    Thermo1* w = open(3);
    UserSelect(w->kJkg());
    w->Result()->setText(Gui::Test::kWidestNumber);
    w->Result1()->setText(Gui::Test::kWidestNumber);
    w->warning()->setText(Gui::Test::kStateMissing);
    QVERIFY(!Gui::Test::RenderToPng(w, QStringLiteral("thermo1_widest")).isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }
};

QTEST_MAIN(Thermo1Test)
#include "test_thermo1.moc"
