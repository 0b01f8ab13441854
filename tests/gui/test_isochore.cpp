// Isochore window: the table, its refusals and bound, activation, and the
// export file (content, replacement, failures, refused steps).
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "app/UiText.h"
#include "eos/Globals.h"
#include "support/RenderPng.h"
#include "support/WindowTestKit.h"
#include "support/YieldCount.h"
#include "windows/state/Isochore.h"
#include "windows/state/IsochoreExport.h"
#include "windows/state/PressuresWindow.h"

namespace {

const QString kPutNumber = QStringLiteral("put number");

// Returns the marker "<missing>" when the file cannot be opened, so a comparison against expected
// content fails visibly instead of matching an empty expectation.
QByteArray ReadFile(const QString& name) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
  return f.readAll();
}

// Gives the data lines of an export: it splits on '\n', drops the empty element left after the
// final newline, and skips the eight header lines that Header builds (gas, reference, blank, molar
// volume, density, blank, column names, units).
QList<QByteArray> DataLines(const QByteArray& content) {
  QList<QByteArray> lines = content.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // after the last "\n"
  return lines.mid(8);
}

// Expected eight-line head of an export file; the volume and density go in as the display texts,
// so callers pass them exactly as the window shows them.
QByteArray Header(const char* volume, const char* density) {
  return QByteArray("Gas: CO2\nreference: Span and Wagner (1996)\n\nMolar Volume = ") + volume +
         " cm3/mol\nDensity = " + density + " g/cm3\n\nTemperature, Pressure\n(Celsius), (MPa)\n";
}

// Entries a table or an export gets: minimum, maximum, step.
struct Entries {
  QString tmin, tmax, step;
};

}  // namespace

// Each case gets the Isochore window in w. The process's current directory is the temporary
// directory, so every export lands there and filesHere sees only those files.
class TestIsochore : public Gui::Test::WindowTestCase {
  Q_OBJECT

  Isochore* w = nullptr;
  QTemporaryDir dir;
  QString startDir;

  // Sets the three entries with setText rather than typed keys, so the entries are filled without
  // simulated typing.
  void enter(const Entries& e) {
    w->minimum()->setText(e.tmin);
    w->maximum()->setText(e.tmax);
    w->interval()->setText(e.step);
  }
  void exportWith(const Entries& e) {
    enter(e);
    QTest::mouseClick(w->Export(), Qt::LeftButton);
  }
  void calculateWith(const Entries& e) {
    enter(e);
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
  }
  // Collects the texts of column c over every row of ListBox1; column 0 holds temperatures and
  // column 1 pressures.
  QStringList column(int c) const {
    QStringList cells;
    for (int r = 0; r < w->ListBox1()->ListCount(); ++r) cells << w->ListBox1()->Cell(r, c);
    return cells;
  }
  // Activates the pressure window and then this window again, so this window goes through a fresh
  // activation; the tests rely on that activation to show a newly set Globals::MolarVol and to
  // empty the table.
  void reactivate() {
    QVERIFY(Gui::Test::ShowActive(Windows::PressuresWindow()));
    QVERIFY(Gui::Test::ShowActive(w));
  }
  QStringList filesHere() const { return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

  // Runs before each case: it resets the molar volume to 100 and deletes every file and folder in
  // the current directory, so file-count checks see only what the case itself exports.
  void prepareCase() override {
    Globals::MolarVol = 100;
    for (const QString& f : filesHere()) {
      QFileInfo info(f);
      if (info.isDir()) QDir(f).removeRecursively();
      else QFile::remove(f);
    }
    w = Windows::Isochore();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

 private slots:
  // Makes the temporary directory current for the whole run and keeps the starting directory so
  // cleanupTestCase can go back to it.
  void initTestCase() {
    QVERIFY(dir.isValid());
    startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
  }

  void cleanupTestCase() { QDir::setCurrent(startDir); }

  // A molar volume typed so small that its density is no finite number (it
  // comes from the pressure window) has no isochore: the density reads "no
  // result", "calculate" gives no row and the export no file.
  void noIsochoreWithoutADensity() {
    // 1e-320 is a subnormal double with few significant bits, so seven digits show 9.999889e-321;
    // 44.00979018 divided by it overflows, so the density is not finite.
    Globals::MolarVol = 1e-320;
    reactivate();
    QCOMPARE(w->ResultV()->text(), QStringLiteral("9.999889e-321"));
    QCOMPARE(w->ResultV1()->text(), QStringLiteral("no result"));
    calculateWith({"0", "100", "10"});
    QCOMPARE(w->ListBox1()->ListCount(), 0);
    QCOMPARE(w->ResultV1()->text(), QStringLiteral("no result"));
    QCOMPARE(w->minimum()->text(), QStringLiteral("0"));  // the entries are not at fault
    exportWith({"0", "100", "10"});
    QCOMPARE(w->filename0()->text(), QStringLiteral("export failed"));
    QCOMPARE(w->filename1()->text(), QStringLiteral("no result"));
    QVERIFY(filesHere().isEmpty());
  }

  // A molar volume with a density but no finite pressure: the cells say so.
  void noFinitePressure() {
    // The density here is about 4.4e101, which is finite, but the pressure at that density is not.
    Globals::MolarVol = 1e-100;
    reactivate();
    // The range 0 to 10 with step 10 gives two rows, so two cells are expected.
    calculateWith({"0", "10", "10"});
    QCOMPARE(column(1), QStringList({"no result", "no result"}));
  }

  void activationShowsVolumeAndHeadings() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Isochore CO2"));
    QCOMPARE(w->ResultV()->text(), QStringLiteral("100"));
    // 44.00979018 / 100 shown to seven significant digits.
    QCOMPARE(w->ResultV1()->text(), QStringLiteral("0.4400979"));
    QCOMPARE(w->StaticText3()->text(), QStringLiteral("cm³/mol"));
    QCOMPARE(w->StaticText9()->text(), QStringLiteral("g/cm³"));
    QCOMPARE(w->ListBox1()->Heading(0), QStringLiteral("Temperature (˚C)"));
    QCOMPARE(w->ListBox1()->Heading(1), QStringLiteral("Pressure (MPa)"));
    QCOMPARE(w->ListBox1()->ListCount(), 0);
  }

  // The refused column holds one letter per entry the table replaces with "put number"; an empty
  // string means all three entries are kept as typed.
  void table_data() {
    QTest::addColumn<QString>("tmin");
    QTest::addColumn<QString>("tmax");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("last");     // temperature of the last row
    QTest::addColumn<QString>("refused");  // entries that read "put number": n(in) x(max) s(tep)

    QTest::newRow("0/100/10") << "0" << "100" << "10" << 11 << "100" << "";
    QTest::newRow("0/1000/1") << "0" << "1000" << "1" << 1001 << "1000" << "";
    // The table steps in kelvin, and repeated additions of 0.1 to 273.15 overshoot 274.15, so the
    // eleventh point falls past the maximum; the export, stepping in Celsius, writes 11 lines for
    // the same entries.
    QTest::newRow("0/1/0.1") << "0" << "1" << "0.1" << 10 << "0.9" << "";
    // An empty minimum counts as 0, so rows run 0, 10, …, 50.
    QTest::newRow("empty minimum") << "" << "50" << "10" << 6 << "50" << "";
    // The table refuses a maximum equal to the minimum, although the export writes one line for
    // the same entries.
    QTest::newRow("20/20/5") << "20" << "20" << "5" << 0 << "" << "x";
    // A negative minimum and a zero step are both refused by the table; the export accepts -5 as a
    // minimum.
    QTest::newRow("-5/20/0") << "-5" << "20" << "0" << 0 << "" << "ns";
    QTest::newRow("50/40/-1") << "50" << "40" << "-1" << 0 << "" << "xs";
    QTest::newRow("fresh entries") << "" << "" << "" << 0 << "" << "xs";
    // 0 to 99999 by 1 gives exactly 100000 rows, the largest table taken; one more row is refused
    // through the step.
    QTest::newRow("100000 rows") << "0" << "99999" << "1" << 100000 << "99999" << "";
    QTest::newRow("100001 rows") << "0" << "100000" << "1" << 0 << "" << "s";
    // 90 000 rows by the estimate, but near 273.15 K every addition rounds
    // the step down to one unit of the last place (5.7e-14): 126 665 rows.
    QTest::newRow("rounding asks for 126665 rows") << "0" << "7.2e-9" << "8e-14" << 0 << "" << "s";
    // 1e20 + 1 rounds back to 1e20 because doubles there are 16384 apart, so the step never moves
    // the temperature and is refused; the maximum is the next double above 1e20.
    QTest::newRow("step lost at 1e20") << "1e20" << "1.00000000000000016384e20" << "1" << 0 << "" << "s";
  }

  void table() {
    QFETCH(QString, tmin);
    QFETCH(QString, tmax);
    QFETCH(QString, step);
    QFETCH(int, rows);
    QFETCH(QString, last);
    QFETCH(QString, refused);

    // Fills the export labels first, so the later checks prove that calculate empties them
    // whatever the outcome.
    w->filename0()->setText("x");
    w->filename1()->setText("y");
    calculateWith({tmin, tmax, step});
    QCOMPARE(w->ListBox1()->ListCount(), rows);
    QCOMPARE(w->minimum()->text(), refused.contains('n') ? kPutNumber : tmin);
    QCOMPARE(w->maximum()->text(), refused.contains('x') ? kPutNumber : tmax);
    QCOMPARE(w->interval()->text(), refused.contains('s') ? kPutNumber : step);
    QVERIFY(w->filename0()->text().isEmpty());
    QVERIFY(w->filename1()->text().isEmpty());
    // A refused or empty table has no cells to check.
    if (rows == 0) return;

    // Rows in rising order from the minimum; each pressure at its temperature.
    const QStringList temps = column(0), pressures = column(1);
    QCOMPARE(temps.first(), QStringLiteral("0"));
    QCOMPARE(temps.last(), last);
    // Starts one step below the minimum, in kelvin, so that the loop's first addition lands on the
    // minimum and every later one repeats the window's own additions; the texts then match to the
    // last digit.
    double t = (Gui::TextNumber(tmin) - Gui::TextNumber(step)) + 273.15;
    for (int r = 0; r < rows; ++r) {
      t += Gui::TextNumber(step);
      QCOMPARE(temps[r], Gui::NumberText(t - 273.15));
      QCOMPARE(pressures[r], Gui::NumberText(Globals::Span_Pressure(t, 100)));
    }
    // Along an isochore the pressure rises with temperature.
    QVERIFY(Gui::TextNumber(pressures.last()) > Gui::TextNumber(pressures.first()));
  }

  // 24800 cm3/mol at 26.85 ˚C (300 K) is a dilute gas; its pressure should be within 1e-4 MPa of
  // 0.1001.
  void tableRowsCarryKnownPressures() {
    Globals::MolarVol = 24800;
    reactivate();
    calculateWith({"26.85", "30", "5"});
    QCOMPARE(w->ListBox1()->Cell(0, 0), QStringLiteral("26.85"));
    QVERIFY(std::abs(Gui::TextNumber(w->ListBox1()->Cell(0, 1)) - 0.1001) < 1e-4);
  }

  // A zero molar volume shows density 0, and every pressure cell reads 0; 0 to 20 by 10 gives
  // three rows.
  void zeroMolarVolume() {
    Globals::MolarVol = 0;
    reactivate();
    QCOMPARE(w->ResultV()->text(), QStringLiteral("0"));
    QCOMPARE(w->ResultV1()->text(), QStringLiteral("0"));
    calculateWith({"0", "20", "10"});
    QCOMPARE(column(1), QStringList({"0", "0", "0"}));
  }

  // The export fills no table, and calculate then gives 11 rows. A new activation empties the
  // table and both export labels and shows the new volume and density, but keeps the typed
  // entries.
  void activationResetsTableAndLabels() {
    exportWith({"0", "100", "10"});
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QCOMPARE(w->ListBox1()->ListCount(), 11);
    exportWith({"0", "100", "10"});
    QCOMPARE(w->filename0()->text(), QStringLiteral("data is available in:"));
    Globals::MolarVol = 50;
    reactivate();
    QCOMPARE(w->ListBox1()->ListCount(), 0);
    QVERIFY(w->filename0()->text().isEmpty());
    QVERIFY(w->filename1()->text().isEmpty());
    QCOMPARE(w->ResultV()->text(), QStringLiteral("50"));
    QCOMPARE(w->ResultV1()->text(), Gui::NumberText(44.00979018 / 50));
    QCOMPARE(w->minimum()->text(), QStringLiteral("0"));  // entries stay
  }

  // For each entry in turn, one typed character empties the table while the export labels and the
  // column headings stay.
  void editsEmptyTableButKeepExportLabels() {
    for (QLineEdit* field : {w->minimum(), w->maximum(), w->interval()}) {
      calculateWith({"0", "100", "10"});
      QTest::mouseClick(w->Export(), Qt::LeftButton);
      QCOMPARE(w->ListBox1()->ListCount(), 11);  // the export leaves the table
      QTest::keyClicks(field, "5");
      QCOMPARE(w->ListBox1()->ListCount(), 0);
      QCOMPARE(w->filename0()->text(), QStringLiteral("data is available in:"));
      QCOMPARE(w->filename1()->text(), QStringLiteral("100.txt"));
      QCOMPARE(w->ListBox1()->Heading(0), QStringLiteral("Temperature (˚C)"));
    }
  }

  // Builds the whole expected file byte for byte: the header, then "temperature, pressure" per
  // line, with both numbers in the window's number text.
  void exportFileBytes() {
    exportWith({"0", "100", "10"});
    QCOMPARE(w->filename0()->text(), QStringLiteral("data is available in:"));
    QCOMPARE(w->filename1()->text(), QStringLiteral("100.txt"));
    QByteArray expected = Header("100", "0.4400979");
    // Multiples of 10 are exact doubles, so 10.0 * i equals the export's running sum, and the
    // temperature and pressure texts agree exactly.
    for (int i = 0; i <= 10; ++i) {
      const double t = 10.0 * i;
      expected += Gui::NumberText(t).toLatin1() + ", " +
                  Gui::NumberText(Globals::Span_Pressure(t + 273.15, 100)).toLatin1() + "\n";
    }
    QCOMPARE(ReadFile("100.txt"), expected);
    QCOMPARE(filesHere(), QStringList({"100.txt"}));
    QCOMPARE(w->ListBox1()->ListCount(), 0);  // nothing tabulated by the export
  }

  void exportKnownPressure() {
    Globals::MolarVol = 24800;
    // A maximum equal to the minimum gives one line.
    exportWith({"26.85", "26.85", "1"});
    const QByteArray content = ReadFile("24800.txt");
    QVERIFY(content.startsWith(Header("24800", Gui::NumberText(44.00979018 / 24800).toLatin1())));
    const QList<QByteArray> lines = DataLines(content);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].startsWith("26.85, 0.100"));
    // "26.85, " is seven characters, so mid(7) is the pressure text.
    QVERIFY(std::abs(lines[0].mid(7).toDouble() - 0.1001) < 1e-4);
  }

  void exportLines_data() {
    QTest::addColumn<QString>("tmin");
    QTest::addColumn<QString>("tmax");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("temperatures");
    QTest::newRow("0/1/0.1") << "0" << "1" << "0.1"
                             << QStringList{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"};
    QTest::newRow("20/20/5") << "20" << "20" << "5" << QStringList{"20"};
    // A maximum below the minimum still writes a file with the header and no data lines.
    QTest::newRow("50/40/10") << "50" << "40" << "10" << QStringList{};
    QTest::newRow("-5/5/5") << "-5" << "5" << "5" << QStringList{"-5", "0", "5"};
    QTest::newRow("empty minimum") << "" << "20" << "10" << QStringList{"0", "10", "20"};
  }

  void exportLines() {
    QFETCH(QString, tmin);
    QFETCH(QString, tmax);
    QFETCH(QString, step);
    QFETCH(QStringList, temperatures);
    exportWith({tmin, tmax, step});
    QCOMPARE(w->filename0()->text(), QStringLiteral("data is available in:"));
    QCOMPARE(w->filename1()->text(), QStringLiteral("100.txt"));
    const QByteArray content = ReadFile("100.txt");
    QVERIFY(content.startsWith(Header("100", "0.4400979")));
    const QList<QByteArray> lines = DataLines(content);
    QCOMPARE(lines.size(), temperatures.size());
    // Celsius running sum started one step low, matching the export's order of additions.
    double t = Gui::TextNumber(tmin) - Gui::TextNumber(step);
    for (int i = 0; i < lines.size(); ++i) {
      t += Gui::TextNumber(step);
      QCOMPARE(QString::fromLatin1(lines[i]),
               temperatures[i] + ", " + Gui::NumberText(Globals::Span_Pressure(t + 273.15, 100)));
    }
    QCOMPARE(w->minimum()->text(), tmin);  // the export validates nothing else
  }

  // The name and line 4 carry the molar volume as the seven-digit display
  // shows it, so that the two agree.
  void exportNamesVolumeAsShown() {
    // The file name and the molar-volume line use the seven-digit text 123.4568, while the density
    // and the pressures come from the full 123.456789; split index 8 is the first data line.
    Globals::MolarVol = 123.456789;
    reactivate();
    QCOMPARE(w->ResultV()->text(), QStringLiteral("123.4568"));
    exportWith({"0", "10", "10"});
    QCOMPARE(w->filename1()->text(), QStringLiteral("123.4568.txt"));
    QCOMPARE(filesHere(), QStringList({"123.4568.txt"}));
    const QList<QByteArray> lines = ReadFile("123.4568.txt").split('\n');
    QCOMPARE(lines.value(3), QByteArray("Molar Volume = 123.4568 cm3/mol"));
    QCOMPARE(lines.value(4), "Density = " + Gui::NumberText(44.00979018 / 123.456789).toLatin1() + " g/cm3");
    QCOMPARE(lines.value(8), "0, " + Gui::NumberText(Globals::Span_Pressure(273.15, 123.456789)).toLatin1());
  }

  // At zero and at negative molar volume the density and every pressure are written as 0; each
  // volume gets its own file name.
  void exportAtZeroAndNegativeVolume() {
    Globals::MolarVol = 0;
    exportWith({"0", "10", "10"});
    QCOMPARE(w->filename1()->text(), QStringLiteral("0.txt"));
    QCOMPARE(ReadFile("0.txt"), Header("0", "0") + "0, 0\n10, 0\n");
    Globals::MolarVol = -2.5;
    exportWith({"0", "0", "10"});
    QCOMPARE(ReadFile("-2.5.txt"), Header("-2.5", "0") + "0, 0\n");
  }

  // A second export at the same volume replaces 100.txt (11 data lines, then 2); a new volume adds
  // 50.txt beside it. The list is sorted by name, so "100.txt" comes before "50.txt".
  void reexportReplacesFile() {
    exportWith({"0", "100", "10"});
    QCOMPARE(DataLines(ReadFile("100.txt")).size(), 11);
    exportWith({"0", "10", "10"});
    QCOMPARE(DataLines(ReadFile("100.txt")).size(), 2);
    QCOMPARE(filesHere(), QStringList({"100.txt"}));
    Globals::MolarVol = 50;
    exportWith({"0", "10", "10"});
    QCOMPARE(w->filename1()->text(), QStringLiteral("50.txt"));
    QCOMPARE(filesHere(), QStringList({"100.txt", "50.txt"}));
  }

  // In every row the export refuses the step entry, whether it is empty, zero or negative, would
  // need more lines than the bound, or is lost to rounding; 0 to 1 by 1e-300 would need about
  // 1e300 lines.
  void refusedStepWritesNothing_data() {
    QTest::addColumn<QString>("tmin");
    QTest::addColumn<QString>("tmax");
    QTest::addColumn<QString>("step");
    QTest::newRow("fresh entries") << "" << "" << "";
    QTest::newRow("step 0") << "0" << "100" << "0";
    QTest::newRow("negative step") << "0" << "100" << "-10";
    QTest::newRow("100001 lines") << "0" << "100000" << "1";
    QTest::newRow("step lost at 1e20") << "1e20" << "1.00000000000000016384e20" << "1";
    QTest::newRow("tiny step") << "0" << "1" << "1e-300";
    // 90 323 lines by the estimate, but every addition rounds the step down
    // to one unit of the last place near 1 (2.2e-16): 126 102 lines.
    QTest::newRow("rounding asks for 126102 lines") << "1" << "1.000000000028" << "3.1e-16";
  }

  void refusedStepWritesNothing() {
    QFETCH(QString, tmin);
    QFETCH(QString, tmax);
    QFETCH(QString, step);
    // Preset as after a successful export, so the checks show that a refusal empties both labels.
    w->filename0()->setText("data is available in:");
    w->filename1()->setText("100.txt");
    exportWith({tmin, tmax, step});
    QCOMPARE(w->interval()->text(), kPutNumber);
    QCOMPARE(w->minimum()->text(), tmin);
    QCOMPARE(w->maximum()->text(), tmax);
    QVERIFY(w->filename0()->text().isEmpty());
    QVERIFY(w->filename1()->text().isEmpty());
    QVERIFY(filesHere().isEmpty());
  }

  void refusedStepLeavesEarlierFile() {
    exportWith({"0", "100", "10"});
    const QByteArray before = ReadFile("100.txt");
    exportWith({"0", "100", "0"});
    QCOMPARE(ReadFile("100.txt"), before);
  }

  // 0 to 99999 by 1 writes exactly the bound, IsochoreExport::MaxPoints lines, and ends at 99999.
  void mostPointsStillExported() {
    exportWith({"0", "99999", "1"});
    const QList<QByteArray> lines = DataLines(ReadFile("100.txt"));
    QCOMPARE(lines.size(), IsochoreExport::MaxPoints);
    QVERIFY(lines.last().startsWith("99999, "));
  }

  // A folder holding the target name makes the export fail with the reason "name is a folder"; the
  // folder stays and nothing else is left beside it.
  void targetIsDirectory() {
    QVERIFY(QDir().mkdir("100.txt"));
    exportWith({"0", "100", "10"});
    QCOMPARE(w->filename0()->text(), QStringLiteral("export failed"));
    QCOMPARE(w->filename1()->text(), QStringLiteral("name is a folder"));
    QVERIFY(QFileInfo("100.txt").isDir());
    QCOMPARE(filesHere(), QStringList({"100.txt"}));  // no temporary file left
  }

  // A write that fails part way (the file size limit stands in for a full
  // disk) leaves the earlier file as it was.
  void failedWriteKeepsEarlierFile() {
    exportWith({"0", "100", "10"});
    const QByteArray before = ReadFile("100.txt");
    // The earlier file is larger than the 100-byte limit set below, so it cannot be the result of
    // the limited write.
    QVERIFY(before.size() > 100);

    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of ending the
    // test process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    exportWith({"0", "1000", "1"});
    // The limit and the handler are restored before any check, so a failing check cannot leave
    // them in force for later cases.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(w->filename0()->text(), QStringLiteral("export failed"));
    QVERIFY(!w->filename1()->text().isEmpty());
    // The failure reason must fit in the label's width at its font.
    QVERIFY(w->filename1()->fontMetrics().horizontalAdvance(w->filename1()->text()) <= w->filename1()->width());
    qInfo() << "reason shown:" << w->filename1()->text();
    QCOMPARE(ReadFile("100.txt"), before);
    QCOMPARE(filesHere(), QStringList({"100.txt"}));
  }

  // Deletes the current directory from its parent, so the export runs with no working directory;
  // the temporary directory is made current again before the checks, so a failing check leaves
  // later cases in it.
  void missingWorkingDirectory() {
    QVERIFY(QDir().mkdir("gone"));
    QVERIFY(QDir::setCurrent("gone"));
    QVERIFY(QDir(dir.path()).rmdir("gone"));
    exportWith({"0", "100", "10"});
    QVERIFY(QDir::setCurrent(dir.path()));
    qInfo() << "reason shown:" << w->filename1()->text();
    QCOMPARE(w->filename0()->text(), QStringLiteral("export failed"));
    QVERIFY(!w->filename1()->text().isEmpty());
    QVERIFY(w->filename1()->fontMetrics().horizontalAdvance(w->filename1()->text()) <= w->filename1()->width());
    QVERIFY(filesHere().isEmpty());
  }

  void yieldsOncePerRowAndLine() {
    // The core passes the yield point itself.
    const int perPressure = TestYields::YieldsOf([] { Globals::Span_Pressure(300, 100); });
    // Each table row and each export line passes the yield point once beyond the yields of its
    // pressure; both the table 0/100/10 and the export 0/1/0.1 have 11 points.
    QCOMPARE(TestYields::YieldsOf([&] { calculateWith({"0", "100", "10"}); }), 11 * (perPressure + 1));
    QCOMPARE(TestYields::YieldsOf([&] { exportWith({"0", "1", "0.1"}); }), 11 * (perPressure + 1));
  }

  // The count runs the loops' own additions: where each addition rounds the
  // step, the count follows the rounding, not the quotient of range and step.
  void pointCount_data() {
    // An offset of 273.15 models the table's kelvin loop and 0 the export's Celsius loop; points
    // -1 means refused.
    QTest::addColumn<double>("tmin");
    QTest::addColumn<double>("tmax");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("points");  // -1: refused
    QTest::newRow("0/1000/1") << 0.0 << 1000.0 << 1.0 << 273.15 << 1001;
    QTest::newRow("0/1/0.1 in kelvin") << 0.0 << 1.0 << 0.1 << 273.15 << 10;
    QTest::newRow("0/1/0.1 in Celsius") << 0.0 << 1.0 << 0.1 << 0.0 << 11;
    QTest::newRow("100000 points") << 0.0 << 99999.0 << 1.0 << 273.15 << 100000;
    QTest::newRow("100001 points") << 0.0 << 100000.0 << 1.0 << 273.15 << -1;
    QTest::newRow("step 0") << 0.0 << 10.0 << 0.0 << 0.0 << -1;
    QTest::newRow("negative step") << 10.0 << 0.0 << -1.0 << 0.0 << -1;
    // A maximum below the minimum gives zero points rather than a refusal.
    QTest::newRow("range ends below start") << 50.0 << 40.0 << 1e-30 << 0.0 << 0;
    QTest::newRow("one point") << 20.0 << 20.0 << 5.0 << 273.15 << 1;
    // 1e-17 is far below the spacing of doubles near 273.15, so the step is lost in kelvin; from 0
    // in Celsius it adds up.
    QTest::newRow("lost in kelvin only") << 0.0 << 1e-12 << 1e-17 << 273.15 << -1;
    QTest::newRow("kept in Celsius") << 0.0 << 1e-12 << 1e-17 << 0.0 << 100000;
    QTest::newRow("lost at 1e20") << 1e20 << 1e20 + 16384 << 1.0 << 0.0 << -1;
    // A step of 16384 moves 1e20 to the next double: two points. Half that spacing is refused.
    QTest::newRow("moves at 1e20") << 1e20 << 1e20 + 16384 << 16384.0 << 0.0 << 2;
    QTest::newRow("half spacing ties") << 1e20 << 1e20 + 16384 << 8192.0 << 0.0 << -1;
    QTest::newRow("start overflows") << -1.7e308 << 0.0 << 1.7e308 << 0.0 << -1;
    // The range, 2e308, is wider than the largest double, yet it is counted: 2e308 / 1e305 = 2000
    // steps, 2001 points.
    QTest::newRow("range wider than a double") << -1e308 << 1e308 << 1e305 << 0.0 << 2001;
    QTest::newRow("rounded down, table") << 0.0 << 7.2e-9 << 8e-14 << 273.15 << -1;        // 126 665
    QTest::newRow("rounded down, export") << 1.0 << 1.000000000028 << 3.1e-16 << 0.0 << -1;  // 126 102
    // The same entries as the table row counted in Celsius: 7.2e-9 / 8e-14 = 90000 steps, 90001
    // points.
    QTest::newRow("same step in Celsius") << 0.0 << 7.2e-9 << 8e-14 << 0.0 << 90001;
    // 133 333 points by the quotient; every addition rounds up to 2.2e-16.
    QTest::newRow("rounded up") << 1.0 << 1.00000000002 << 1.5e-16 << 0.0 << 90073;
  }

  void pointCount() {
    QFETCH(double, tmin);
    QFETCH(double, tmax);
    QFETCH(double, step);
    QFETCH(double, offset);
    QFETCH(int, points);
    QCOMPARE(IsochoreExport::PointCount(tmin, tmax, step, offset), points);
  }

  // Write checks the entries itself: ones the count refuses write no file.
  void writeRefusesWhatTheCountRefuses() {
    // Calls Write directly with the entries of the "rounded down, export" row; it refuses them on
    // its own, with the error "step refused".
    const IsochoreExport::Outcome outcome = IsochoreExport::Write(1, 1.000000000028, 3.1e-16, 100);
    QVERIFY(!outcome.written);
    QCOMPARE(outcome.error, QStringLiteral("step refused"));
    QVERIFY(filesHere().isEmpty());
  }

  // A step the count takes although the quotient of range and step is above
  // the bound: the file gets every point up to the maximum.
  void roundedUpStepExportsEveryPoint() {
    // The count takes this step, so the file holds all 90073 lines; the last temperature, just
    // above 1, shows as "1" at seven digits.
    exportWith({"1", "1.00000000002", "1.5e-16"});
    QCOMPARE(w->filename1()->text(), QStringLiteral("100.txt"));
    const QList<QByteArray> lines = DataLines(ReadFile("100.txt"));
    QCOMPARE(lines.size(), 90073);
    QVERIFY(lines.last().startsWith("1, "));
  }

  // The molar volume and the density of a dilute gas, and the widest texts
  // of the seven-digit display, fit their boxes beside their units.
  void numbersFit_data() {
    QTest::addColumn<double>("volume");
    QTest::addColumn<QString>("shown");    // ResultV
    QTest::addColumn<QString>("density");  // ResultV1
    QTest::addColumn<QString>("png");
    QTest::newRow("gas at 24800 cm3/mol") << 24800.0 << "24800" << "0.001774588" << "isochore_window_gas";
    QTest::newRow("dilute gas") << 356789.0 << "356789" << "0.0001233496" << "isochore_window_dilute";
    // A negative volume shows density 0, and a volume of 1e7 or more switches to exponent form.
    QTest::newRow("above 1e7") << -12345678.0 << "-1.234568e+07" << "0" << "isochore_window_wide_volume";
    QTest::newRow("tiny volume") << 1e-12 << "1e-12" << "4.400979e+13" << "isochore_window_tiny_volume";
  }

  void numbersFit() {
    QFETCH(double, volume);
    QFETCH(QString, shown);
    QFETCH(QString, density);
    QFETCH(QString, png);
    Globals::MolarVol = volume;
    reactivate();
    QCOMPARE(w->ResultV()->text(), shown);
    QCOMPARE(w->ResultV1()->text(), density);
    QVERIFY(!Gui::Test::RenderToPng(w, png).isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }

  // The widest text of the seven-digit display (a sign, seven digits and a
  // two-digit exponent) in both boxes at once.
  void widestNumbersFit() {
    // Sets the widest texts straight into both boxes, so only their fit is tested, not any
    // computation.
    w->ResultV()->setText(Gui::Test::kWidestNumber);
    w->ResultV1()->setText(QStringLiteral("-8.888888e+88"));
    QVERIFY(!Gui::Test::RenderToPng(w, "isochore_window_widest").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }

  // Renders three states: a filled table after an export, refused entries (a negative minimum and
  // step 0) at volume 50, and an export failure.
  void render() {
    Globals::MolarVol = 100;
    reactivate();
    calculateWith({"0", "100", "10"});
    QTest::mouseClick(w->Export(), Qt::LeftButton);
    QVERIFY(!Gui::Test::RenderToPng(w, "isochore_window").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    // A folder named like volume 50's export file makes the later export fail.
    QVERIFY(QDir().mkdir("50.txt"));
    Globals::MolarVol = 50;
    reactivate();
    calculateWith({"-5", "100", "0"});
    QVERIFY(!Gui::Test::RenderToPng(w, "isochore_window_refused").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    exportWith({"0", "100", "10"});
    QVERIFY(!Gui::Test::RenderToPng(w, "isochore_window_export_failed").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }
};

QTEST_MAIN(TestIsochore)
#include "test_isochore.moc"
