// Molar-volume window: entries and shared state, the first approach of the
// molar-volume search, unit and approach buttons, clear, and round trips
// through the pressure of the equation of state.
#include <QtTest>

#include "app/BuiltWindow.h"
#include "app/Selection.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "tests/support/RenderPng.h"
#include "tests/support/WindowTestKit.h"
#include "tests/support/YieldCount.h"
#include "windows/state/MathAnal.h"
#include "windows/state/VolumeWindow.h"

namespace {

using Gui::Test::ExactText;
using Gui::Test::TypeInto;

// None leaves both approach buttons unchecked, Automatic clicks Choice0, and Manual clicks Choice1
// and types the start into dataEntryV.
enum Approach { None, Automatic, Manual };

// These are compared exactly with the warning label. The first appears after a press with an
// unusable pressure or temperature, the second when the search gives no positive volume.
const QString kRefused = QStringLiteral("warning: put a number for temperature and pressure");
const QString kNoRoot = QStringLiteral("Change first approach");

using TestYields::YieldsOf;

}  // namespace

// The window writes Globals::PresMPa and Globals::TempKelvin, which live across cases and windows,
// so each case sets or checks the values it relies on.
class VolumeWindowTest : public Gui::Test::WindowTestCase {
  Q_OBJECT

  // Types pressure and temperature, chooses unit and approach, and presses
  // "calculate"; the yields of the press are kept in pressYields_.
  VolumeWindow* calculate(const QString& pressure, const QString& temperature, bool celsius,
                          Approach approach, const QString& manualStart = QString()) {
    // Windows::VolumeWindow gives the same window on every call. The unit is clicked before the
    // temperature is typed because an edit stores the temperature converted by the unit chosen at
    // that moment.
    VolumeWindow* w = Windows::VolumeWindow();
    (celsius ? w->Celsius() : w->Kelvin())->click();
    TypeInto(w->dataEntryP(), pressure);
    TypeInto(w->dataEntryT(), temperature);
    if (approach == Automatic) w->Choice0()->click();
    if (approach == Manual) {
      w->Choice1()->click();
      TypeInto(w->dataEntryV(), manualStart);
    }
    // YieldsOf counts how often the click passes the yield point; firstApproach uses this count to
    // tell which start the search used.
    pressYields_ = YieldsOf([w] { w->calculate()->click(); });
    return w;
  }

  int pressYields_ = 0;

 private slots:
  void buildsVisibleWithItsLayout() {
    VolumeWindow* w = Windows::VolumeWindow();
    QVERIFY(w->isVisible());
    // A second request returns the existing window instead of building another.
    QCOMPARE(Windows::VolumeWindow(), w);
    QCOMPARE(w->windowTitle(), QString("Molar Volume CO2"));
    QCOMPARE(w->ContentArea()->size(), QSize(460, 545));
    QVERIFY(w->Kelvin()->isChecked());
    QVERIFY(!w->Choice0()->isChecked());
    QVERIFY(!w->Choice1()->isChecked());
    QCOMPARE(w->StaticText8()->text(), QString("Kelvin"));
    QCOMPARE(w->Celsius()->text(), QString(" ˚Celsius"));
    QCOMPARE(w->Density()->text(), QString("Density"));
    QVERIFY(w->Canvas1()->Backdrop() != nullptr);
  }

  void selectionNextShowsIt() {
    Selection* s = Windows::Selection();
    s->MolarVolumes()->click();
    s->PushButton1()->click();
    QVERIFY(Windows::VolumeWindow()->isVisible());
  }

  // The layout's unit labels are put back first, so that only the activation
  // can write them.
  void activationWritesUnitLabels() {
    VolumeWindow* w = Windows::VolumeWindow();
    // These texts are reset to plain forms first, so the superscript forms seen after ShowActive
    // can come only from the activation.
    w->StaticText1()->setText("cm3/mol");
    w->StaticText3()->setText("cm3/mol");
    w->StaticText5()->setText("g/cm3");
    QVERIFY(!w->isActiveWindow());  // built and shown, not yet activated
    QVERIFY(Gui::Test::ShowActive(w));
    QCOMPARE(w->StaticText1()->text(), QString("cm³/mol"));
    QCOMPARE(w->StaticText3()->text(), QString("cm³/mol"));
    QCOMPARE(w->StaticText5()->text(), QString("g/cm³"));
  }

  void editsStoreAndEmptyResults_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("temperature");
    // Every row starts from 5 MPa and 300 K stored by calculate(), then edits one field; the
    // untouched value stays, as in 5.0 and 300.0.
    QTest::newRow("pressure") << "P" << "12.5" << false << 12.5 << 300.0;
    QTest::newRow("negative pressure") << "P" << "-2" << false << -2.0 << 300.0;
    QTest::newRow("empty pressure") << "P" << "" << false << 0.0 << 300.0;
    QTest::newRow("kelvin") << "T" << "280" << false << 5.0 << 280.0;
    // 25 typed under Celsius is stored as 298.15 K at the time of the edit.
    QTest::newRow("celsius") << "T" << "25" << true << 5.0 << 298.15;
    // An empty or unreadable Celsius text stores 0 and not 273.15, while a negative Kelvin text is
    // stored as typed.
    QTest::newRow("celsius empty is missing") << "T" << "" << true << 5.0 << 0.0;
    QTest::newRow("celsius junk is missing") << "T" << "x1" << true << 5.0 << 0.0;
    QTest::newRow("kelvin negative") << "T" << "-10" << false << 5.0 << -10.0;
    // Typing a manual start empties the results but changes neither stored value.
    QTest::newRow("manual start stores nothing") << "V" << "70" << false << 5.0 << 300.0;
  }
  void editsStoreAndEmptyResults() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, celsius);
    QFETCH(double, pressure);
    QFETCH(double, temperature);
    // 26.85 °C is 300 K, so both units begin from the same stored temperature.
    const QString kelvin = celsius ? QStringLiteral("26.85") : QStringLiteral("300");
    VolumeWindow* w = calculate("5", kelvin, celsius, Manual, "500");
    QVERIFY(!w->Result()->text().isEmpty());
    QVERIFY(!w->DensityResult()->text().isEmpty());
    // A text in the warning shows that the edit empties it.
    w->warning()->setText("old");
    QLineEdit* edited = field == "P" ? w->dataEntryP()
                        : field == "T" ? w->dataEntryT()
                                       : w->dataEntryV();
    TypeInto(edited, typed);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->DensityResult()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
    QCOMPARE(Globals::PresMPa, pressure);
    // The check uses a tolerance because the sum from the typed Celsius text may differ from the
    // literal in its last bit.
    QVERIFY(qAbs(Globals::TempKelvin - temperature) < 1e-12);
  }

  // The search the press ran is the one from the start of its branch: only
  // Span_Volume passes the yield point in the handler, so the press yields as
  // often as the search from that start and not as the search from the start
  // of another branch. The volume shown does not always tell them apart: at
  // the critical temperature both starts converge on the one root, and the
  // volumes differ only where each search stops.
  void firstApproach_data() {
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("approach");
    QTest::addColumn<QString>("manual");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("otherStart");  // a start the window must not take

    // Each row gives the start the window must hand to Span_Volume and a start it must not. For
    // example, above Tc the ideal-gas start is 8.31451 × 350 / 5 ≈ 582.0157.
    const double tc = Globals::CriticalTemperature;
    const double ps280 = Globals::SaturationP(280);
    const double vl280 = Globals::SaturationV(1, 280);
    const double vv280 = Globals::SaturationV(0, 280);
    QTest::newRow("above Tc: ideal gas 582.0157")
        << "5" << "350" << false << int(Automatic) << "" << 8.31451 * 350 / 5 << -1.0;
    QTest::newRow("exactly Tc: saturation branch")
        << "5" << "304.1282" << false << int(Automatic) << ""
        << Globals::SaturationV(0, tc) + 1 << 8.31451 * tc / 5;
    QTest::newRow("saturation pressure: vapour-like start")
        << ExactText(ps280) << "280" << false << int(Automatic) << "" << vv280 + 1 << vl280 - 1;
    // Above the saturation pressure at 280 K the start is the saturated liquid volume − 1; at or
    // below it the start is the vapour volume + 1.
    QTest::newRow("above saturation pressure: liquid-like start")
        << "10" << "280" << false << int(Automatic) << "" << vl280 - 1 << 8.31451 * 280 / 10;
    QTest::newRow("below saturation pressure: vapour-like start")
        << "1" << "280" << false << int(Automatic) << "" << vv280 + 1 << 30.0;
    // At 200 K, and at -80 °C (193.15 K), the automatic start is -1.
    QTest::newRow("below the triple point: start -1")
        << "1" << "200" << false << int(Automatic) << "" << -1.0 << 8.31451 * 200 / 1;
    QTest::newRow("-80 C: start -1")
        << "1" << "-80" << true << int(Automatic) << "" << -1.0 << 8.31451 * 193.15 / 1;
    QTest::newRow("0 C is 273.15 K")
        << "3" << "0" << true << int(Automatic) << ""
        << Globals::SaturationV(0, 273.15) + 1 << 30.0;
    // With no approach selected, the search starts from 0.
    QTest::newRow("no approach: start 0")
        << "1" << "200" << false << int(None) << "" << 0.0 << -1.0;
    QTest::newRow("manual") << "10" << "280" << false << int(Manual) << "50" << 50.0 << 500.0;
    QTest::newRow("manual negative")
        << "10" << "280" << false << int(Manual) << "-5" << -5.0 << 50.0;
    QTest::newRow("manual zero") << "1" << "200" << false << int(Manual) << "0" << 0.0 << 1321.4;
  }
  void firstApproach() {
    QFETCH(QString, pressure);
    QFETCH(QString, temperature);
    QFETCH(bool, celsius);
    QFETCH(int, approach);
    QFETCH(QString, manual);
    QFETCH(double, start);
    QFETCH(double, otherStart);
    // 77 is stored before the press; finding it unchanged afterwards shows the window never writes
    // the molar volume.
    Globals::MolarVol = 77;
    VolumeWindow* w = calculate(pressure, temperature, celsius, Approach(approach), manual);
    const double p = Gui::TextNumber(pressure);
    const double t = Gui::TextNumber(temperature) + (celsius ? 273.15 : 0);
    QCOMPARE(Globals::TempKelvin, t);
    QCOMPARE(Globals::PresMPa, p);
    QCOMPARE(Globals::MolarVol, 77.0);  // the window never stores a molar volume
    // The same search is repeated here. A positive volume is shown with its density; any other
    // result empties both results and shows kNoRoot.
    const double vm = Globals::Span_Volume(t, p, start);
    const QString expected = vm > 0 ? Gui::NumberText(vm) : QString();
    QCOMPARE(w->Result()->text(), expected);
    if (vm > 0) {
      // The density text is 44.00979018 divided by the volume, formatted by NumberText.
      QCOMPARE(w->DensityResult()->text(), Gui::NumberText(44.00979018 / vm));
      QVERIFY(w->warning()->text().isEmpty());
    } else {
      QVERIFY(w->DensityResult()->text().isEmpty());
      QCOMPARE(w->warning()->text(), kNoRoot);
    }
    // The press must yield exactly as often as the search from start does, and differently from
    // the search from otherStart; otherwise the row would prove nothing.
    QCOMPARE(pressYields_, YieldsOf([&] { Globals::Span_Volume(t, p, start); }));
    QVERIFY2(pressYields_ != YieldsOf([&] { Globals::Span_Volume(t, p, otherStart); }),
             "the case does not tell the starts apart");
  }

  void refusedInputs_data() {
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("celsius");
    // Every row is refused: the pressure or the Kelvin temperature is empty, zero or negative, or
    // the Celsius text is unreadable. -273.15 °C becomes 0 K and is refused as well.
    QTest::newRow("empty pressure") << "" << "300" << false;
    QTest::newRow("zero pressure") << "0" << "300" << false;
    QTest::newRow("negative pressure") << "-1" << "300" << false;
    QTest::newRow("empty temperature") << "5" << "" << false;
    QTest::newRow("zero kelvin") << "5" << "0" << false;
    QTest::newRow("absolute zero in celsius") << "5" << "-273.15" << true;
    QTest::newRow("below absolute zero in celsius") << "5" << "-300" << true;
    QTest::newRow("empty celsius") << "5" << "" << true;
    QTest::newRow("junk celsius") << "5" << "1e" << true;
  }
  void refusedInputs() {
    QFETCH(QString, pressure);
    QFETCH(QString, temperature);
    QFETCH(bool, celsius);
    VolumeWindow* w = calculate(pressure, temperature, celsius, Automatic);
    QCOMPARE(w->warning()->text(), kRefused);
    QVERIFY(w->Result()->text().isEmpty());
    // A refused press still stores the pressure as read, 0 for empty text.
    QCOMPARE(Globals::PresMPa, Gui::TextNumber(pressure));
    const std::optional<double> typed = Gui::TryTextNumber(temperature);
    // The stored temperature is the typed value plus 273.15 under Celsius, or 0 when the text is
    // not a number. For example, "-300" under Celsius stores -26.85.
    QCOMPARE(Globals::TempKelvin, typed ? *typed + (celsius ? 273.15 : 0) : 0.0);
  }

  void refusedPressKeepsShownResult() {
    VolumeWindow* w = calculate("5", "350", false, Automatic);
    const QString shown = w->Result()->text();
    QVERIFY(!shown.isEmpty());
    // setText from code runs no edit handler, so only the press could empty the result, and a
    // refused press leaves it.
    w->dataEntryP()->setText("0");  // from code: no handler empties the result
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kRefused);
    QCOMPARE(w->Result()->text(), shown);
    QCOMPARE(Globals::PresMPa, 0.0);
  }

  // A search that fails takes the results of the press before away.
  void failedSearchEmptiesShownResults() {
    VolumeWindow* w = calculate("10", "280", false, Manual, "50");
    QVERIFY(!w->Result()->text().isEmpty());
    QVERIFY(!w->DensityResult()->text().isEmpty());
    // setText from code does not empty the results here either; the failed search on the press
    // does.
    w->dataEntryV()->setText("-5");  // from code: the results stay until the press
    QVERIFY(!w->Result()->text().isEmpty());
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kNoRoot);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->DensityResult()->text().isEmpty());
    QCOMPARE(Globals::TempKelvin, 280.0);
    QCOMPARE(Globals::PresMPa, 10.0);
  }

  void approachButtons() {
    VolumeWindow* w = calculate("10", "280", false, Manual, "50");
    QVERIFY(!w->Result()->text().isEmpty());
    w->warning()->setText("kept");
    w->Choice1()->click();  // manual again: it is selected already, nothing changes
    QVERIFY(!w->Result()->text().isEmpty());
    QCOMPARE(w->dataEntryV()->text(), QString("50"));
    // Choosing automatic empties the manual start and both results but leaves the warning as it
    // is.
    w->Choice0()->click();  // automatic: results and the manual start go
    QVERIFY(w->dataEntryV()->text().isEmpty());
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->DensityResult()->text().isEmpty());
    QCOMPARE(w->warning()->text(), QString("kept"));
    w->calculate()->click();
    QVERIFY(!w->Result()->text().isEmpty());
    // A start typed while automatic is chosen does not stop the automatic search from giving a
    // result.
    TypeInto(w->dataEntryV(), "50");  // a start typed under the automatic approach
    w->calculate()->click();
    QVERIFY(!w->Result()->text().isEmpty());
    w->Choice1()->click();  // manual: results go, the start stays
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->DensityResult()->text().isEmpty());
    QCOMPARE(w->dataEntryV()->text(), QString("50"));
  }

  void unitButtonsConvertNothing() {
    VolumeWindow* w = calculate("5", "350", false, Automatic);
    QVERIFY(!w->Result()->text().isEmpty());
    w->warning()->setText("x");
    // A unit click changes the label and empties the results and the warning. It keeps the entry
    // text and the stored temperature until the next edit or press, which then reads 350 as
    // Celsius and stores 623.15 K.
    w->Celsius()->click();
    QCOMPARE(w->StaticText8()->text(), QString("˚Celsius"));
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->DensityResult()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
    QCOMPARE(w->dataEntryT()->text(), QString("350"));
    QCOMPARE(Globals::TempKelvin, 350.0);  // until the next edit or "calculate"
    w->calculate()->click();
    QCOMPARE(Globals::TempKelvin, 350.0 + 273.15);
    w->warning()->setText("x");
    // Going back to Kelvin converts nothing either; 623.15 K stays stored until the next edit or
    // press.
    w->Kelvin()->click();
    QCOMPARE(w->StaticText8()->text(), QString("Kelvin"));
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->warning()->text().isEmpty());
    QCOMPARE(Globals::TempKelvin, 350.0 + 273.15);
  }

  void clear() {
    // Clear empties the entries, results and warning and unchecks both approaches. The unit and
    // the stored 10 MPa and 5 °C (278.15 K) remain.
    VolumeWindow* w = calculate("10", "5", true, Manual, "50");
    QVERIFY(!w->Result()->text().isEmpty());
    w->warning()->setText("x");
    w->Clear()->click();
    for (QLineEdit* e : {w->dataEntryT(), w->dataEntryP(), w->dataEntryV()})
      QVERIFY(e->text().isEmpty());
    for (QLabel* l : {w->Result(), w->DensityResult(), w->warning()})
      QVERIFY(l->text().isEmpty());
    QVERIFY(!w->Choice0()->isChecked());
    QVERIFY(!w->Choice1()->isChecked());
    QVERIFY(w->Celsius()->isChecked());  // the unit stays
    QCOMPARE(w->StaticText8()->text(), QString("˚Celsius"));
    QCOMPARE(Globals::PresMPa, 10.0);
    QCOMPARE(Globals::TempKelvin, 278.15);
    // With no approach the search gets the start 0.
    TypeInto(w->dataEntryP(), "10");
    TypeInto(w->dataEntryT(), "5");
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::Span_Volume(278.15, 10, 0)));
  }

  void roundTrip_data() {
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("volume");
    // Each row computes a pressure from a known volume; the automatic search must find that volume
    // again to seven displayed digits.
    QTest::newRow("liquid below Tc") << 280.0 << 47.0;
    QTest::newRow("vapour below Tc") << 280.0 << 2000.0;
    QTest::newRow("cold liquid") << 230.0 << 38.5;
    QTest::newRow("cold vapour") << 230.0 << 2500.0;
    QTest::newRow("above Tc") << 350.0 << 150.0;
    QTest::newRow("hot and dense") << 500.0 << 60.0;
  }
  void roundTrip() {
    QFETCH(double, temperature);
    QFETCH(double, volume);
    const double p = Globals::Span_Pressure(temperature, volume);
    VolumeWindow* w = calculate(ExactText(p), ExactText(temperature), false, Automatic);
    QCOMPARE(w->Result()->text(), Gui::NumberText(volume));
    QCOMPARE(w->DensityResult()->text(), Gui::NumberText(44.00979018 / volume));
  }

  void returnKeyCalculates() {
    VolumeWindow* w = Windows::VolumeWindow();
    TypeInto(w->dataEntryP(), "5");
    TypeInto(w->dataEntryT(), "350");
    w->Choice0()->click();
    // Return in the temperature entry runs calculate; above Tc the automatic start is the
    // ideal-gas volume 8.31451 × 350 / 5.
    QTest::keyClick(w->dataEntryT(), Qt::Key_Return);
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::Span_Volume(350, 5, 8.31451 * 350 / 5)));
  }

  void analysisOpensTableBeforeAnyInput() {
    VolumeWindow* w = Windows::VolumeWindow();
    w->Analysis()->click();
    MathAnal* table = Windows::MathAnal();
    QVERIFY(table->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(table));
    QCOMPARE(table->ListBox1()->ListCount(), 0);
    // The table has 501 rows; with 0 K and 0 MPa stored, the zero function in row 0 reads 0.
    table->calculate()->click();  // on the start state: TempKelvin and PresMPa 0
    QCOMPARE(table->ListBox1()->ListCount(), 501);
    QCOMPARE(table->ListBox1()->Cell(0, 1), QString("0"));
    QVERIFY(w->isVisible());
  }

  // The table works on the temperature and pressure stored last, here by
  // another window after this one's entries.
  void analysisUsesStateStoredByAnotherWindow() {
    VolumeWindow* w = Windows::VolumeWindow();
    TypeInto(w->dataEntryP(), "5");
    TypeInto(w->dataEntryT(), "350");
    // The values stored last are what the table reads, not this window's entries.
    Globals::TempKelvin = 280;  // as the pressure window stores them
    Globals::PresMPa = 3;
    w->Analysis()->click();
    MathAnal* table = Windows::MathAnal();
    QVERIFY(QTest::qWaitForWindowActive(table));
    table->calculate()->click();
    QCOMPARE(table->ListBox1()->ListCount(), 501);
    // The first grid value is 16 × 1.01.
    QCOMPARE(table->ListBox1()->Cell(0, 0), QString("16.16"));
    QCOMPARE(table->ListBox1()->Cell(0, 1),
             Gui::NumberText(Globals::Span_Pressure(280, 16.16) - 3));
    // The volume is multiplied 200 times, as the window accumulates its grid, so the last bits
    // match row 199 and a power would not.
    double v = 16;
    for (int i = 0; i < 200; ++i) v *= 1.01;
    QCOMPARE(table->ListBox1()->Cell(199, 1),
             Gui::NumberText(Globals::Span_Pressure(280, v) - 3));
    QCOMPARE(w->dataEntryT()->text(), QString("350"));
  }

  void closedWindowComesBackFresh() {
    VolumeWindow* w = calculate("10", "5", true, Manual, "50");
    // The window built after the delete starts in Kelvin with no approach and empty entries; the
    // stored 278.15 K and 10 MPa stay from the deleted window.
    Gui::Test::CloseAndDelete(w);
    VolumeWindow* again = Windows::VolumeWindow();
    QVERIFY(again->isVisible());
    QVERIFY(again->Kelvin()->isChecked());
    QVERIFY(!again->Choice1()->isChecked());
    QVERIFY(again->dataEntryV()->text().isEmpty());
    QCOMPARE(Globals::TempKelvin, 278.15);
    QCOMPARE(Globals::PresMPa, 10.0);
  }

  void render() {
    VolumeWindow* w = calculate("10", "280", false, Automatic);
    // Activation writes the unit labels before the first render.
    Gui::Test::RunActivation(w);
    QVERIFY(!w->Result()->text().isEmpty());
    QVERIFY(!Gui::Test::RenderToPng(w, "volume_window").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    // The widest number checks that the result labels still fit their texts.
    w->Result()->setText(Gui::Test::kWidestNumber);
    w->DensityResult()->setText(Gui::Test::kWidestNumber);
    QVERIFY(!Gui::Test::RenderToPng(w, "volume_window_widest_results").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    // The same window is reused. -12345.678 as a manual start at 193.15 K gives no root, so the
    // warning is rendered.
    calculate("1", "-80", true, Manual, "-12345.678");
    QCOMPARE(w->warning()->text(), kNoRoot);
    QVERIFY(!Gui::Test::RenderToPng(w, "volume_window_no_root").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }
};

// A full application is created because these cases show and activate widgets.
QTEST_MAIN(VolumeWindowTest)
#include "test_volume.moc"
