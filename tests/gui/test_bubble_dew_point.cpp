// Homogenization window: the missing choices and their notes, both parameters
// and both methods in kelvin and Celsius, the critical point and the limits,
// the frames and pictures, the handlers that empty stale results, "clear",
// Return, and the saturation-formula window it opens.
#include <QApplication>
#include <QTest>
#include <cmath>

#include "app/Selection.h"
#include "app/UiText.h"
#include "eos/FugacityEqualitySearch.h"
#include "eos/Globals.h"
#include "resources/Pictures.h"
#include "support/ExactZeroScan.h"
#include "support/RenderPng.h"
#include "support/WindowTestKit.h"
#include "windows/phase/BubbleDewPoint.h"
#include "windows/phase/Saturations.h"

namespace {

using Gui::Test::TypeInto;
using Gui::Test::UserSelect;

// NoMethod, NoParameter and NoMode make Choose leave that radio group unchecked, which is how the
// missing-choice rows are built.
enum Method { NoMethod, Simple, Equality };
enum Parameter { NoParameter, Temperature, Pressure };
enum Mode { NoMode, Vapour, Liquid };
// Kelvin is the window's starting unit, so Choose clicks a unit button only for Celsius.
enum Unit { Kelvin, Celsius };

// Expected border colours, taken from the window class so the tests follow its constants.
constexpr std::uint32_t kRed = BubbleDewPoint::HighlightColor;
constexpr std::uint32_t kWhite = BubbleDewPoint::PlainColor;

// The equality success note appends this after "Solution after N iterations, ", hence the
// lower-case start; the simple method shows the capitalised kSimpleNote on its own.
const QString kPhasesNote = QStringLiteral(
    "phase within red rectangle illustrate homogenization conditions, whereas the other phase "
    "is coexistent and disappears at the moment of homogenization");
const QString kSimpleNote = QStringLiteral("Phase within red rectangle illustrate homogenization "
                                           "conditions, whereas the other phase is coexistent and "
                                           "disappears at the moment of homogenization");
// These notes are compared verbatim, spelling and the trailing space of kBeyondCritical included,
// so they must match the window's text character for character.
const QString kPutNumber = QStringLiteral("Note: put number for the homogenization conditon");
const QString kBeyondCurve = QStringLiteral("Note: Conditions exceed limits of liquid-vapour curve");
const QString kBeyondCritical = QStringLiteral("Note: Conditions exceed critical point ");
const QString kCritical = QStringLiteral("Note: Critical Point");
const QString kNoSecant = QStringLiteral("Note: no solution for the sectant method");
// A text no calculation writes, so finding it after a press shows that the press left that label
// alone.
const QString kMark = QStringLiteral("mark");

// The six result labels in display order; within each pair, 1 is the liquid column and 2 the
// vapour column, as the outcomes test checks.
QList<QLabel*> Columns(BubbleDewPoint* w) {
  return {w->MolarV1(), w->MolarV2(), w->Dens1(), w->Dens2(), w->Fuga1(), w->Fuga2()};
}

// Both border colours of both frames: liquid top-left, liquid bottom-right,
// vapour top-left, vapour bottom-right.
QList<std::uint32_t> Frames(BubbleDewPoint* w) {
  return {w->Rectangle1()->TopLeftColor(), w->Rectangle1()->BottomRightColor(),
          w->Rectangle2()->TopLeftColor(), w->Rectangle2()->BottomRightColor()};
}
// Expected colours when only the chosen mode's frame is red: FramesFor(Vapour) gives white, white,
// red, red, and NoMode gives four whites.
QList<std::uint32_t> FramesFor(Mode framed) {
  const std::uint32_t liquid = framed == Liquid ? kRed : kWhite;
  const std::uint32_t vapour = framed == Vapour ? kRed : kWhite;
  return {liquid, liquid, vapour, vapour};
}

// Column texts and frames that no calculation writes, to see what a press keeps.
void MarkResults(BubbleDewPoint* w) {
  // Only the liquid frame is reddened, which gives the pattern kMarkedFrames records below.
  for (QLabel* l : Columns(w)) l->setText(kMark);
  w->Rectangle1()->SetTopLeftColor(kRed);
  w->Rectangle1()->SetBottomRightColor(kRed);
}
// Expected frames after MarkResults: liquid red and vapour white, the same list as
// FramesFor(Liquid).
const QList<std::uint32_t> kMarkedFrames = {kRed, kRed, kWhite, kWhite};

// True only when all six labels hold exactly this text; passing QString() checks that every column
// is empty.
bool ColumnsAre(BubbleDewPoint* w, const QString& text) {
  for (QLabel* l : Columns(w))
    if (l->text() != text) return false;
  return true;
}

}  // namespace

// Registering the enums lets QTest::addColumn and QFETCH carry them as row data.
Q_DECLARE_METATYPE(Method)
Q_DECLARE_METATYPE(Parameter)
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Unit)

class BubbleDewPointTest : public Gui::Test::WindowTestCase {
  Q_OBJECT

  static BubbleDewPoint* Open() {
    // Windows::BubbleDewPoint hands back the one shared window and builds it when none exists, as
    // selectionOpensOneWindow checks.
    BubbleDewPoint* w = Windows::BubbleDewPoint();
    Gui::ShowWindow(w);
    return w;
  }

  // The user's choices, in the order a user makes them, then the entry.
  static BubbleDewPoint* Choose(Method method, Parameter parameter, Mode mode, Unit unit,
                                const QString& entry) {
    // The order matters: the unit goes before the parameter because a unit change under the
    // temperature parameter empties the entry and results. The entry is typed last so that no
    // later click can empty it; choosing the other parameter, for one, clears it.
    BubbleDewPoint* w = Open();
    if (method == Simple) UserSelect(w->Simple());
    if (method == Equality) UserSelect(w->equality());
    if (unit == Celsius) UserSelect(w->Celsius());
    if (parameter == Temperature) UserSelect(w->RadioButtonTh());
    if (parameter == Pressure) UserSelect(w->RadioButtonPh());
    if (mode == Vapour) UserSelect(w->Vapour());
    if (mode == Liquid) UserSelect(w->Liquid());
    TypeInto(w->dataEntry(), entry);
    return w;
  }

  static BubbleDewPoint* Calculate(Method method, Parameter parameter, Mode mode, Unit unit,
                                   const QString& entry) {
    BubbleDewPoint* w = Choose(method, parameter, mode, unit, entry);
    // The tests read the results straight after this click, with nothing in between.
    w->calculate()->click();
    return w;
  }

  // A solution at 250 K by fugacity equality, liquid framed.
  static BubbleDewPoint* Solved(Parameter parameter = Temperature) {
    // 3 MPa is the pressure entry for the tests that start from a pressure solution.
    BubbleDewPoint* w = Calculate(Equality, parameter, Liquid, Kelvin,
                                  parameter == Temperature ? "250" : "3");
    // Returning nullptr instead of an unsolved window lets each caller fail at its QVERIFY(w)
    // rather than on a later label.
    if (!w->ResultText()->text().startsWith("Solution after ")) return nullptr;
    return w;
  }

 private slots:
  void startsAsLaidOut() {
    BubbleDewPoint* w = Windows::BubbleDewPoint();
    // There is no ShowWindow call here, so the accessor alone must leave the window visible.
    QVERIFY(w->isVisible());  // shows itself when built
    QCOMPARE(w->windowTitle(), QString("Bubble-Dew point"));
    QCOMPARE(w->ContentArea()->size(), QSize(635, 620));
    for (QRadioButton* b : {w->RadioButtonTh(), w->RadioButtonPh(), w->Vapour(), w->Liquid(),
                            w->Simple(), w->equality(), w->Celsius()})
      QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
    // Kelvin is the only button checked at the start; every other choice begins empty, as the loop
    // above asserts.
    QVERIFY(w->Kelvin()->isChecked());
    QCOMPARE(w->parameter1()->text(), QString("parameter"));
    QCOMPARE(w->Parameter2()->text(), QString("parameter"));
    QCOMPARE(w->unit1()->text(), QString("unit"));
    QCOMPARE(w->Unit2()->text(), QString("unit"));
    QVERIFY(ColumnsAre(w, QString()));
    for (QLabel* l : {w->Answer(), w->ResultText(), w->warning()}) QVERIFY(l->text().isEmpty());
    QVERIFY(w->dataEntry()->text().isEmpty());
    // No frame is red before any calculation.
    QCOMPARE(Frames(w), FramesFor(NoMode));
    // Both mode pictures start hidden but already hold their backdrops, so choosing a mode only
    // has to show one.
    QVERIFY(w->CanvasLiquid()->isHidden());
    QVERIFY(w->CanvasVapour()->isHidden());
    QVERIFY(w->CanvasLiquid()->Backdrop() != nullptr);
    QVERIFY(w->CanvasVapour()->Backdrop() != nullptr);
    QCOMPARE(w->Text12()->text().count('\n'), 4);  // every line ends with a break
  }

  void activationWritesTheUnitLabels() {
    BubbleDewPoint* w = Windows::BubbleDewPoint();
    // The unit labels of the result columns are written by the activation step, not at
    // construction.
    Gui::Test::RunActivation(w);
    QCOMPARE(w->StaticText5()->text(), QString("cm³/mol"));
    QCOMPARE(w->StaticText7()->text(), QString("g/cm³"));
    QCOMPARE(w->StaticText9()->text(), QString("MPa"));
  }

  void selectionOpensOneWindow() {
    // Choosing Homogenisation in the selection window and pressing its button opens this window.
    Selection* s = Windows::Selection();
    UserSelect(s->Homogenisation());
    s->PushButton1()->click();
    BubbleDewPoint* w = Windows::BubbleDewPoint();
    QVERIFY(w->isVisible());
    TypeInto(w->dataEntry(), "250");
    // A second press reuses the open window and keeps what the user typed.
    s->PushButton1()->click();
    QCOMPARE(Windows::BubbleDewPoint(), w);
    QCOMPARE(w->dataEntry()->text(), QString("250"));  // as the user left it
    // Once the window is deleted, the next press builds a new one, which shows in its empty entry.
    Gui::Test::CloseAndDelete(w);
    s->PushButton1()->click();
    QVERIFY(Windows::BubbleDewPoint()->dataEntry()->text().isEmpty());
  }

  // ---- Missing choices ---------------------------------------------------------------------

  void missingChoices_data() {
    // The rows fix the order in which the window checks for missing choices: mode first, then
    // method, then parameter. With nothing chosen the mode note wins, and with only the mode
    // chosen the method note wins.
    QTest::addColumn<Method>("method");
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("note");
    // columnsKept is true only for the parameter note: the mode and method notes empty the six
    // columns, while the parameter note leaves them as they were.
    QTest::addColumn<bool>("columnsKept");
    QTest::newRow("nothing") << NoMethod << NoParameter << NoMode
                             << "Note: select a homogenization mode" << false;
    QTest::newRow("no parameter") << Simple << NoParameter << Liquid
                                  << "Note: select a homogenization parameter" << true;
    QTest::newRow("no parameter, equality") << Equality << NoParameter << Vapour
                                            << "Note: select a homogenization parameter" << true;
    QTest::newRow("no method") << NoMethod << Temperature << Liquid
                               << "Note: select a calculation method" << false;
    QTest::newRow("no mode") << Equality << Pressure << NoMode
                             << "Note: select a homogenization mode" << false;
    QTest::newRow("no method, no parameter") << NoMethod << NoParameter << Vapour
                                             << "Note: select a calculation method" << false;
    QTest::newRow("no mode, no parameter") << Simple << NoParameter << NoMode
                                           << "Note: select a homogenization mode" << false;
  }
  void missingChoices() {
    QFETCH(Method, method);
    QFETCH(Parameter, parameter);
    QFETCH(Mode, mode);
    QFETCH(QString, note);
    QFETCH(bool, columnsKept);
    BubbleDewPoint* w = Choose(method, parameter, mode, Kelvin, "250");
    // Marking after Choose and before the press means that anything still marked afterwards was
    // left by the press itself.
    MarkResults(w);
    w->calculate()->click();
    // Every missing choice gives the same answer text; only the note tells which choice is
    // missing.
    QCOMPARE(w->Answer()->text(), QString("no solution"));
    QCOMPARE(w->ResultText()->text(), note);
    QVERIFY(ColumnsAre(w, columnsKept ? kMark : QString()));
    QCOMPARE(Frames(w), kMarkedFrames);  // no outcome here touches the frames
  }

  // ---- Entries, parameters, methods, units -------------------------------------------

  void outcomes_data() {
    QTest::addColumn<Method>("method");
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("note");   // a success note only by its start
    using Globals::SaturationP;
    using Globals::SaturationT;
    // The answer text for every rejected input; the name refers to that label, not to a
    // floating-point NaN.
    const QString nan = "no solution";

    // Saturation correlations.
    QTest::newRow("simple 250 K") << Simple << Temperature << Kelvin << "250"
                                  << Gui::NumberText(SaturationP(250)) << kSimpleNote;
    // A Celsius temperature is converted by adding 273.15, so 0 ˚C expects SaturationP(273.15),
    // and a temperature answer in ˚C subtracts 273.15 again.
    QTest::newRow("simple 0 ˚C is 273.15 K") << Simple << Temperature << Celsius << "0"
                                             << Gui::NumberText(SaturationP(273.15)) << kSimpleNote;
    QTest::newRow("simple 3 MPa in ˚C") << Simple << Pressure << Celsius << "3"
                                        << Gui::NumberText(SaturationT(3) - 273.15) << kSimpleNote;
    QTest::newRow("simple 3 MPa in K") << Simple << Pressure << Kelvin << "3"
                                       << Gui::NumberText(SaturationT(3)) << kSimpleNote;
    // The simple method rejects these four entries with the curve note: 216.592 K and 310 K as
    // temperatures, 0.51795 MPa and 10 MPa as pressures.
    QTest::newRow("simple 216.592 K") << Simple << Temperature << Kelvin << "216.592" << nan
                                      << kBeyondCurve;
    QTest::newRow("simple 310 K") << Simple << Temperature << Kelvin << "310" << nan
                                  << kBeyondCurve;
    QTest::newRow("simple 0.51795 MPa") << Simple << Pressure << Kelvin << "0.51795" << nan
                                        << kBeyondCurve;
    QTest::newRow("simple 10 MPa") << Simple << Pressure << Kelvin << "10" << nan << kBeyondCurve;
    // At the critical point both methods print fixed texts rather than a computed value; 30.9782
    // ˚C is 304.1282 K less 273.15.
    QTest::newRow("simple critical K") << Simple << Temperature << Kelvin << "304.1282"
                                       << "7.3773" << kCritical;
    QTest::newRow("simple critical ˚C") << Simple << Temperature << Celsius << "30.9782"
                                        << "7.3773" << kCritical;
    QTest::newRow("simple critical pressure K") << Simple << Pressure << Kelvin << "7.3773"
                                                << "304.1282" << kCritical;
    QTest::newRow("simple critical pressure ˚C") << Simple << Pressure << Celsius << "7.3773"
                                                 << "30.9782" << kCritical;
    // Fugacity equality.
    QTest::newRow("equality 250 K") << Equality << Temperature << Kelvin << "250" << "1.785045"
                                    << "Solution after 2 iterations, " + kPhasesNote;
    QTest::newRow("equality -23.15 ˚C") << Equality << Temperature << Celsius << "-23.15"
                                        << "1.785045" << "Solution after ";
    // An exact 0 of Function_LV ends the search in the pass that met it; the
    // state and that pass come from this build's own search (the core tests
    // check that the search stops there).
    const TestScan::ExactZeroSearch exact = TestScan::FirstExactZeroFrom217K();
    // QVERIFY2 in a data function stops the whole data set when no exact zero was found, so no row
    // is added with an unset state.
    QVERIFY2(exact.T > 0, "no search from 217 K to the critical temperature met an exact 0");
    // The entry is the state's temperature at two decimals. The expected pressure and iteration
    // count come from the evaluation at index exact.zero of the recorded search.
    QTest::newRow("equality exact root")
        << Equality << Temperature << Kelvin << QString::number(exact.T, 'f', 2)
        << Gui::NumberText(exact.evaluations[exact.zero].p)
        << "Solution after " + Gui::IntegerText(exact.evaluations[exact.zero].pass) +
               " iterations, ";
    QTest::newRow("equality 1.785045 MPa in K") << Equality << Pressure << Kelvin << "1.785045"
                                                << "250" << "Solution after ";
    // 250.0000064 K: seven digits in kelvin, not in ˚C.
    QTest::newRow("equality 1.785045 MPa in ˚C") << Equality << Pressure << Celsius << "1.785045"
                                                 << "-23.14999" << "Solution after ";
    // The equality method rejects the same kinds of entry with the critical-point note instead of
    // the curve note; here 8 MPa stands for a pressure that is too high.
    QTest::newRow("equality 216.592 K") << Equality << Temperature << Kelvin << "216.592" << nan
                                        << kBeyondCritical;
    QTest::newRow("equality 310 K") << Equality << Temperature << Kelvin << "310" << nan
                                    << kBeyondCritical;
    QTest::newRow("equality 0.51795 MPa") << Equality << Pressure << Kelvin << "0.51795" << nan
                                          << kBeyondCritical;
    QTest::newRow("equality 8 MPa") << Equality << Pressure << Kelvin << "8" << nan
                                    << kBeyondCritical;
    QTest::newRow("equality critical K") << Equality << Temperature << Kelvin << "304.1282"
                                         << "7.3773" << kCritical;
    QTest::newRow("equality critical ˚C") << Equality << Temperature << Celsius << "30.9782"
                                          << "7.3773" << kCritical;
    QTest::newRow("equality critical pressure K") << Equality << Pressure << Kelvin << "7.3773"
                                                  << "304.1282" << kCritical;
    QTest::newRow("equality critical pressure ˚C") << Equality << Pressure << Celsius
                                                   << "7.3773" << "30.9782" << kCritical;
    // Close to the critical point: solved where a start lacks the liquid, and
    // by pressure from the saturation temperature on the curve (also where
    // SaturationT fails, as at 7.3755743456 MPa); no solution within 0.0003 K
    // of the critical temperature, nor above about 7.37725 MPa.
    QTest::newRow("equality 303.6 K") << Equality << Temperature << Kelvin << "303.6"
                                      << "7.288321" << "Solution after ";
    QTest::newRow("equality 7.3340076 MPa") << Equality << Pressure << Kelvin << "7.3340076"
                                            << "303.8725" << "Solution after ";
    // 304.128 K lies 0.0002 K below 304.1282 K, inside the band where no solution is found, so the
    // note names the secant method.
    QTest::newRow("equality 304.128 K") << Equality << Temperature << Kelvin << "304.128" << nan
                                        << kNoSecant;
    QTest::newRow("equality 7.3765 MPa") << Equality << Pressure << Kelvin << "7.3765"
                                         << "304.1235" << "Solution after ";
    // 7.377 MPa resolves to 304.1264 K, the temperature SaturationTOnCurve gives for it.
    QTest::newRow("equality 7.377 MPa") << Equality << Pressure << Kelvin << "7.377"
                                        << "304.1264" << "Solution after ";
    QTest::newRow("equality 7.3755743456 MPa") << Equality << Pressure << Kelvin
                                               << "7.3755743456" << "304.1181"
                                               << "Solution after ";
    QTest::newRow("equality 7.37729 MPa") << Equality << Pressure << Kelvin << "7.37729" << nan
                                          << kNoSecant;
  }
  void outcomes() {
    QFETCH(Method, method);
    QFETCH(Parameter, parameter);
    QFETCH(Unit, unit);
    QFETCH(QString, entry);
    QFETCH(QString, answer);
    QFETCH(QString, note);
    // Each row runs once per mode, because the answer and note must not depend on which phase is
    // framed; only the frames may differ.
    for (Mode mode : {Liquid, Vapour}) {
      BubbleDewPoint* w = Calculate(method, parameter, mode, unit, entry);
      QCOMPARE(w->Answer()->text(), answer);
      QVERIFY2(w->ResultText()->text().startsWith(note), qPrintable(w->ResultText()->text()));
      QVERIFY(w->warning()->text().isEmpty());
      // A simple-method success shows kSimpleNote, and an equality success starts with "Solution
      // after "; any other note is a rejection or the critical point.
      const bool solved = note == kSimpleNote || note.startsWith("Solution after ");
      if (solved) {
        // Liquid on the left, vapour on the right, from the elements the
        // method wrote (the correlations put the vapour first); the chosen
        // phase framed.
        const int liquidElement = method == Simple ? 1 : 0;
        const double liquid = Globals::MolarVolumes[liquidElement];
        const double vapour = Globals::MolarVolumes[1 - liquidElement];
        // The liquid volume must lie below the critical molar volume and the vapour volume above
        // it, which catches swapped elements.
        QVERIFY(liquid > 0 && liquid < Globals::CriticalMolarVolume);
        QVERIFY(vapour > Globals::CriticalMolarVolume);
        QCOMPARE(w->MolarV1()->text(), Gui::NumberText(liquid));
        QCOMPARE(w->MolarV2()->text(), Gui::NumberText(vapour));
        // Densities are the molar mass divided by each molar volume, formatted like the volumes.
        QCOMPARE(w->Dens1()->text(), Gui::NumberText(Globals::MolarMass / liquid));
        QCOMPARE(w->Dens2()->text(), Gui::NumberText(Globals::MolarMass / vapour));
        QCOMPARE(w->Fuga1()->text(), Gui::NumberText(Globals::Fugacity[liquidElement]));
        QCOMPARE(w->Fuga2()->text(), Gui::NumberText(Globals::Fugacity[1 - liquidElement]));
        QCOMPARE(Frames(w), FramesFor(mode));
      } else if (note == kCritical) {
        // At the critical point both columns show the same fixed volume and density, the two
        // fugacities must match and be non-empty, and no frame is red.
        QCOMPARE(w->MolarV1()->text(), QString("94.11846"));
        QCOMPARE(w->MolarV2()->text(), QString("94.11846"));
        QCOMPARE(w->Dens1()->text(), QString("0.4676"));
        QCOMPARE(w->Dens2()->text(), QString("0.4676"));
        QVERIFY(!w->Fuga1()->text().isEmpty());
        QCOMPARE(w->Fuga1()->text(), w->Fuga2()->text());
        QCOMPARE(Frames(w), FramesFor(NoMode));
      } else {
        // Every rejected entry empties all six columns and leaves no frame red.
        QVERIFY(ColumnsAre(w, QString()));
        QCOMPARE(Frames(w), FramesFor(NoMode));
      }
      // All windows are closed before the next mode's run opens the window again.
      Gui::Test::CloseAllWindows();
    }
  }

  // The simple correlation shows a saturation temperature only where the
  // vapour pressure has its root on the curve: 304.1264 K at 7.377 MPa, just
  // below the critical pressure; none for 1e17 MPa, where the search of the
  // correlation ends on a point of its flat stretch.
  void simpleCorrelationRootsOnTheCurve() {
    BubbleDewPoint* w = Calculate(Simple, Pressure, Liquid, Kelvin, "7.377");
    QCOMPARE(w->Answer()->text(), QStringLiteral("304.1264"));
    QCOMPARE(w->ResultText()->text(), kSimpleNote);
    // The columns come from the correlation volumes at the same on-curve temperature: phase 1 on
    // the left as liquid and phase 0 on the right as vapour.
    const double T = Globals::SaturationTOnCurve(7.377);
    QCOMPARE(w->MolarV1()->text(), Gui::NumberText(Globals::SaturationV(1, T)));
    QCOMPARE(w->MolarV2()->text(), Gui::NumberText(Globals::SaturationV(0, T)));
    QCOMPARE(Frames(w), FramesFor(Liquid));
    // A picture of the window is saved under this name, and an empty return fails the test.
    QVERIFY(!Gui::Test::RenderToPng(w, "bubble_dew_point_simple_7.377MPa").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    Gui::Test::CloseAllWindows();

    // Both huge pressures are rejected with the curve note in vapour mode, leaving the columns
    // empty and no frame red.
    for (const char* entry : {"1e17", "7.2e16"}) {
      w = Calculate(Simple, Pressure, Vapour, Kelvin, entry);
      QCOMPARE(w->Answer()->text(), QStringLiteral("no solution"));
      QCOMPARE(w->ResultText()->text(), kBeyondCurve);
      QVERIFY(ColumnsAre(w, QString()));
      QCOMPARE(Frames(w), FramesFor(NoMode));
      Gui::Test::CloseAllWindows();
    }
  }

  // 303.53 K by fugacity equality: 7.276649 MPa, liquid 76.77189 and vapour
  // 120.8817 cm3/mol, both fugacities 4.823004 MPa.
  void equalityCloseToTheCriticalPoint() {
    // The expected texts are the seven-digit forms of the values above, and the vapour frame is
    // red because vapour mode was chosen.
    BubbleDewPoint* w = Calculate(Equality, Temperature, Vapour, Kelvin, "303.53");
    QCOMPARE(w->Answer()->text(), QStringLiteral("7.276649"));
    QVERIFY(w->ResultText()->text().startsWith("Solution after "));
    QCOMPARE(w->MolarV1()->text(), QStringLiteral("76.77189"));
    QCOMPARE(w->MolarV2()->text(), QStringLiteral("120.8817"));
    QCOMPARE(w->Fuga1()->text(), QStringLiteral("4.823004"));
    QCOMPARE(w->Fuga2()->text(), QStringLiteral("4.823004"));
    QCOMPARE(Frames(w), FramesFor(Vapour));
    QVERIFY(!Gui::Test::RenderToPng(w, "bubble_dew_point_303.53K").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }

  // A missing entry leaves the columns and frames of the last press.
  void missingEntry_data() {
    QTest::addColumn<Method>("method");
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("entry");
    for (Method m : {Simple, Equality}) {
      const char* name = m == Simple ? "simple" : "equality";
      // Each method gets the same eight bad entries: empty or non-numeric text, zero kelvin, a
      // Celsius value below absolute zero (-300 ˚C is -26.85 K) and a negative pressure; "3 MPa"
      // counts as non-numeric because of its unit text.
      QTest::addRow("%s empty K", name) << m << Temperature << Kelvin << "";
      QTest::addRow("%s empty ˚C", name) << m << Temperature << Celsius << "";
      QTest::addRow("%s junk ˚C", name) << m << Temperature << Celsius << "abc";
      QTest::addRow("%s 0 K", name) << m << Temperature << Kelvin << "0";
      QTest::addRow("%s below 0 K in ˚C", name) << m << Temperature << Celsius << "-300";
      QTest::addRow("%s -5 MPa", name) << m << Pressure << Kelvin << "-5";
      QTest::addRow("%s empty MPa", name) << m << Pressure << Celsius << "";
      QTest::addRow("%s junk MPa", name) << m << Pressure << Kelvin << "3 MPa";
    }
  }
  void missingEntry() {
    QFETCH(Method, method);
    QFETCH(Parameter, parameter);
    QFETCH(Unit, unit);
    QFETCH(QString, entry);
    // Liquid mode is set so that only the entry is at fault, and the marks go on after typing so
    // that the press alone decides what remains.
    BubbleDewPoint* w = Choose(method, parameter, Liquid, unit, entry);
    MarkResults(w);
    w->calculate()->click();
    QCOMPARE(w->Answer()->text(), QString("no solution"));
    // Unlike the missing-choice notes, a bad entry keeps every marked column and frame.
    QCOMPARE(w->ResultText()->text(), kPutNumber);
    QVERIFY(ColumnsAre(w, kMark));
    QCOMPARE(Frames(w), kMarkedFrames);
  }

  // The correlations give each phase its own fugacity at the saturation
  // pressure; the shared arrays hold the vapour first.
  void simpleMethodKeepsTwoFugacities() {
    // For vapour mode at 250 K the correlations put the vapour volume in element 0 and the liquid
    // volume in element 1, and the window swaps them so that the liquid is on the left.
    BubbleDewPoint* w = Calculate(Simple, Temperature, Vapour, Kelvin, "250");
    QCOMPARE(Globals::MolarVolumes[0], Globals::SaturationV(0, 250));
    QCOMPARE(Globals::MolarVolumes[1], Globals::SaturationV(1, 250));
    QCOMPARE(w->MolarV1()->text(), Gui::NumberText(Globals::SaturationV(1, 250)));
    QCOMPARE(w->Fuga1()->text(), Gui::NumberText(Globals::Fugacity[1]));
    QCOMPARE(w->Fuga2()->text(), Gui::NumberText(Globals::Fugacity[0]));
    // Each phase's fugacity is evaluated at its own correlation volume, so the two values shown
    // differ.
    QVERIFY(w->Fuga1()->text() != w->Fuga2()->text());
  }

  // Fugacity equality shows the last evaluation: liquid in element 0.
  void equalityShowsTheLastEvaluation() {
    BubbleDewPoint* w = Solved();
    QVERIFY(w);
    // Equality leaves the liquid in element 0 and the vapour in element 1 from its last
    // evaluation, so the columns take them in order.
    QCOMPARE(w->MolarV1()->text(), Gui::NumberText(Globals::MolarVolumes[0]));
    QCOMPARE(w->MolarV2()->text(), Gui::NumberText(Globals::MolarVolumes[1]));
    QCOMPARE(w->Dens1()->text(), Gui::NumberText(Globals::MolarMass / Globals::MolarVolumes[0]));
    QCOMPARE(w->Fuga1()->text(), Gui::NumberText(Globals::Fugacity[0]));
    QCOMPARE(w->Fuga1()->text(), w->Fuga2()->text());  // equal to seven digits
  }

  void returnPressesCalculate() {
    BubbleDewPoint* w = Choose(Equality, Temperature, Liquid, Kelvin, "250");
    w->dataEntry()->setFocus();
    // Pressing Return in the entry field triggers calculate, giving the same 1.785045 MPa as the
    // 250 K row.
    QTest::keyClick(w->dataEntry(), Qt::Key_Return);
    QCOMPARE(w->Answer()->text(), QString("1.785045"));
  }

  // ---- Handlers that relabel and empty ----------------------------------------------------

  void unitBeforeParameterOnlyLabelsLater() {
    BubbleDewPoint* w = Open();
    UserSelect(w->Celsius());
    // A unit chosen before any parameter leaves the placeholder labels; the next parameter click
    // writes them with that unit already in effect.
    QCOMPARE(w->unit1()->text(), QString("unit"));
    QCOMPARE(w->Unit2()->text(), QString("unit"));
    UserSelect(w->RadioButtonTh());
    // Under the temperature parameter the entry is labelled in ˚Celsius and the answer in MPa; the
    // pressure parameter swaps the two.
    QCOMPARE(w->parameter1()->text(), QString("Temperature"));
    QCOMPARE(w->unit1()->text(), QString("˚Celsius"));
    QCOMPARE(w->Parameter2()->text(), QString("Homogenization Pressure"));
    QCOMPARE(w->Unit2()->text(), QString("MPa"));
    UserSelect(w->RadioButtonPh());
    QCOMPARE(w->parameter1()->text(), QString("Pressure"));
    QCOMPARE(w->unit1()->text(), QString("MPa"));
    QCOMPARE(w->Parameter2()->text(), QString("Homogenization Temperature"));
    QCOMPARE(w->Unit2()->text(), QString("˚Celsius"));
  }

  // The other parameter empties the entry and all that was computed from it,
  // so no pressure stands under "Homogenization Temperature".
  void otherParameterEmptiesTheSolution() {
    for (Parameter from : {Temperature, Pressure}) {
      BubbleDewPoint* w = Solved(from);
      QVERIFY(w);
      // Solved(from) starts from 250 K or 3 MPa, so both directions of the switch begin with a
      // full solution.
      UserSelect(from == Temperature ? w->RadioButtonPh() : w->RadioButtonTh());
      QVERIFY(w->dataEntry()->text().isEmpty());
      QVERIFY(w->Answer()->text().isEmpty());
      QVERIFY(ColumnsAre(w, QString()));
      QVERIFY(w->ResultText()->text().isEmpty());
      QCOMPARE(Frames(w), FramesFor(NoMode));
      Gui::Test::CloseAllWindows();
    }
  }

  void editMethodAndModeEmptyTheSolution_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("answerKept");
    // Editing the entry or choosing the simple method also empties the answer; choosing the other
    // mode keeps the answer but still empties the columns, note and frames.
    QTest::newRow("entry edit") << "entry" << false;
    QTest::newRow("simple method") << "simple" << false;
    QTest::newRow("vapour mode") << "vapour" << true;
  }
  void editMethodAndModeEmptyTheSolution() {
    QFETCH(QString, change);
    QFETCH(bool, answerKept);
    BubbleDewPoint* w = Solved();
    QVERIFY(w);
    if (change == "entry") TypeInto(w->dataEntry(), "251");
    if (change == "simple") UserSelect(w->Simple());
    if (change == "vapour") UserSelect(w->Vapour());
    // 1.785045 MPa is the 250 K answer from the solution that Solved made.
    QCOMPARE(w->Answer()->text(), answerKept ? QString("1.785045") : QString());
    QVERIFY(ColumnsAre(w, QString()));
    QVERIFY(w->ResultText()->text().isEmpty());
    QCOMPARE(Frames(w), FramesFor(NoMode));
  }

  void modeShowsItsPicture() {
    BubbleDewPoint* w = Open();
    UserSelect(w->Liquid());
    // Choosing a mode shows its own picture and hides the other mode's picture.
    QVERIFY(w->CanvasLiquid()->isVisible());
    QVERIFY(w->CanvasVapour()->isHidden());
    UserSelect(w->Vapour());
    QVERIFY(w->CanvasVapour()->isVisible());
    QVERIFY(w->CanvasLiquid()->isHidden());
    // The groups are independent.
    QVERIFY(w->Kelvin()->isChecked());
    QVERIFY(!w->RadioButtonTh()->isChecked() && !w->Simple()->isChecked());
  }

  // With the temperature parameter the typed temperature goes with its unit,
  // and so does the frame around the emptied columns.
  void unitWithTemperatureParameterEmptiesAll() {
    BubbleDewPoint* w = Solved(Temperature);
    QVERIFY(w);
    // Switching to Celsius under the temperature parameter relabels the entry and clears it along
    // with every result.
    UserSelect(w->Celsius());
    QCOMPARE(w->unit1()->text(), QString("˚Celsius"));
    QVERIFY(w->dataEntry()->text().isEmpty());
    QVERIFY(w->Answer()->text().isEmpty());
    QVERIFY(ColumnsAre(w, QString()));
    QVERIFY(w->ResultText()->text().isEmpty());
    QCOMPARE(Frames(w), FramesFor(NoMode));
    UserSelect(w->Kelvin());
    // Switching back to Kelvin makes the label read "Kelvin".
    QCOMPARE(w->unit1()->text(), QString("Kelvin"));
  }

  // With the pressure parameter only the shown temperature is stale.
  void unitWithPressureParameterAsksToRepeat() {
    BubbleDewPoint* w = Solved(Pressure);
    QVERIFY(w);
    // The volume column and the note are saved to show that the unit change leaves them unchanged.
    const QString molarV1 = w->MolarV1()->text();
    const QString note = w->ResultText()->text();
    UserSelect(w->Celsius());
    QCOMPARE(w->Unit2()->text(), QString("˚Celsius"));
    // Only the answer changes, to "repeat"; the entry, columns, note and liquid frame stay as
    // solved.
    QCOMPARE(w->Answer()->text(), QString("repeat"));
    QCOMPARE(w->dataEntry()->text(), QString("3"));
    QCOMPARE(w->MolarV1()->text(), molarV1);
    QCOMPARE(w->ResultText()->text(), note);
    QCOMPARE(Frames(w), FramesFor(Liquid));
    // Also before any calculation.
    Gui::Test::CloseAllWindows();
    // With pressure chosen, nothing typed and no calculation, the unit change still writes
    // "repeat".
    w = Choose(NoMethod, Pressure, NoMode, Kelvin, "");
    UserSelect(w->Celsius());
    QCOMPARE(w->Answer()->text(), QString("repeat"));
  }

  void clearKeepsTheChoicesOnly() {
    BubbleDewPoint* w = Calculate(Simple, Pressure, Liquid, Celsius, "3");
    QCOMPARE(Frames(w), FramesFor(Liquid));
    // Clear empties the entry, answer, columns and note, unchecks both modes and hides their
    // pictures, but keeps the method, parameter and unit with their labels.
    w->Clear()->click();
    QVERIFY(w->dataEntry()->text().isEmpty());
    QVERIFY(w->Answer()->text().isEmpty());
    QVERIFY(ColumnsAre(w, QString()));
    QVERIFY(w->ResultText()->text().isEmpty());
    QVERIFY(!w->Liquid()->isChecked() && !w->Vapour()->isChecked());
    QVERIFY(w->CanvasLiquid()->isHidden() && w->CanvasVapour()->isHidden());
    QCOMPARE(Frames(w), FramesFor(NoMode));
    QVERIFY(w->Simple()->isChecked());
    QVERIFY(w->RadioButtonPh()->isChecked());
    QVERIFY(w->Celsius()->isChecked());
    QCOMPARE(w->parameter1()->text(), QString("Pressure"));
    QCOMPARE(w->Unit2()->text(), QString("˚Celsius"));
    // With no mode the next press says so.
    TypeInto(w->dataEntry(), "3");
    w->calculate()->click();
    QCOMPARE(w->ResultText()->text(), QString("Note: select a homogenization mode"));
  }

  // ---- The saturation-formula window ----------------------------------------------------------

  void empiricalFormulaIsOneWindow() {
    int opens = 0;
    // The opener hook counts picture loads while still loading from resources, so the test can see
    // whether a new window reloads them.
    Pictures::SetOpener([&](const QString& name) {
      ++opens;
      return Pictures::OpenFromResources(name);
    });
    BubbleDewPoint* w = Open();
    // The formula button opens the Saturations window, and a second click must bring back that
    // same window.
    w->empiricals()->click();
    Saturations* s = Windows::Saturations();
    QVERIFY(s->isVisible());
    QCOMPARE(s->windowTitle(), QString("Saturation Formula CO2"));
    QCOMPARE(s->ContentArea()->size(), QSize(340, 275));
    for (Gui::Canvas* c : {s->Canvas1(), s->Canvas2(), s->Canvas3()}) QVERIFY(c->Backdrop());
    w->empiricals()->click();
    QCOMPARE(Windows::Saturations(), s);  // the other caller's accessor: the same window
    // Exactly one visible Saturations window among the top-level widgets shows that the second
    // click opened no copy.
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (dynamic_cast<Saturations*>(top) && top->isVisible()) ++count;
    QCOMPARE(count, 1);
    // Closed, it comes back new, with the pictures already held.
    const int opened = opens;
    Gui::Test::CloseAndDelete(s);
    w->empiricals()->click();
    QVERIFY(Windows::Saturations()->isVisible());
    // The window built after deletion caused no further picture loads, so the pictures outlive the
    // window that first loaded them.
    QCOMPARE(opens, opened);
    // Restoring the default opener keeps the counting hook out of later tests.
    Pictures::SetOpener(nullptr);
    QVERIFY(!Gui::Test::RenderToPng(Windows::Saturations(), "saturations_window").isEmpty());
    CO2_VERIFY_TEXTS_FIT(Windows::Saturations());
  }

  // ---- Pictures of the window ---------------------------------------------------------------------

  void render_data() {
    QTest::addColumn<Method>("method");
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("press");
    // Row names double as the saved picture names, so they are written as file names.
    QTest::newRow("bubble_dew_point_start") << NoMethod << NoParameter << NoMode << Kelvin << ""
                                            << false;
    QTest::newRow("bubble_dew_point_equality_liquid") << Equality << Temperature << Liquid
                                                      << Kelvin << "250" << true;
    QTest::newRow("bubble_dew_point_simple_vapour") << Simple << Pressure << Vapour << Celsius
                                                    << "3" << true;
    QTest::newRow("bubble_dew_point_critical") << Equality << Pressure << Liquid << Celsius
                                               << "7.3773" << true;
    // 304.128 K by equality gives the no-solution picture.
    QTest::newRow("bubble_dew_point_no_solution") << Equality << Temperature << Vapour << Kelvin
                                                  << "304.128" << true;
    QTest::newRow("bubble_dew_point_equality_7.3765MPa") << Equality << Pressure << Liquid
                                                         << Celsius << "7.3765" << true;
  }
  void render() {
    QFETCH(Method, method);
    QFETCH(Parameter, parameter);
    QFETCH(Mode, mode);
    QFETCH(Unit, unit);
    QFETCH(QString, entry);
    QFETCH(bool, press);
    BubbleDewPoint* w = Choose(method, parameter, mode, unit, entry);
    if (press) w->calculate()->click();
    // Activation runs before rendering so that the pictures show the unit labels it writes.
    Gui::Test::RunActivation(w);
    QVERIFY(!Gui::Test::RenderToPng(w, QTest::currentDataTag()).isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }
};

// QTEST_MAIN provides main and creates the application object the windows need; the moc include
// builds the meta-object for the Q_OBJECT class declared in this file.
QTEST_MAIN(BubbleDewPointTest)
#include "test_bubble_dew_point.moc"
