// The two zero-function tables: grids, rows per press, appending, emptying on
// activation, the shared state read for every row, and the sign change that
// brackets the root of each search.
#include <QtTest>
#include <functional>

#include "app/BuiltWindow.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "tests/support/RenderPng.h"
#include "tests/support/WindowTestKit.h"
#include "windows/state/MathAnal.h"
#include "windows/state/MathAnalT.h"
#include "windows/state/TemperatureWindow.h"
#include "windows/state/VolumeWindow.h"

namespace {

// One table window, reached without knowing its class.
struct Table {
  std::function<Gui::BuiltWindow*()> request;
  std::function<Gui::ListBox*()> list;
  std::function<void()> press;
};

Table tableOf(const QString& name) {
  if (name == "MathAnal")
    return {[] { return Windows::MathAnal(); }, [] { return Windows::MathAnal()->ListBox1(); },
            [] { Windows::MathAnal()->calculate()->click(); }};
  return {[] { return Windows::MathAnalT(); }, [] { return Windows::MathAnalT()->ListBox1(); },
          [] { Windows::MathAnalT()->calculate()->click(); }};
}

// The grid value before row `row` has been stepped, accumulated as the
// window does: 16 times 1.01 again and again, or 272.16 plus 1 again and again.
double gridValue(const QString& name, int row) {
  double x = name == "MathAnal" ? 16 : 272.16;
  for (int i = 0; i <= row; ++i) x = name == "MathAnal" ? x * 1.01 : x + 1;
  return x;
}

double zeroFunction(const QString& name, double x) {
  return name == "MathAnal" ? Globals::Span_Pressure(Globals::TempKelvin, x) - Globals::PresMPa
                            : Globals::Span_Pressure(x, Globals::MolarVol) - Globals::PresMPa;
}

int yields = 0;

// An empty table under its two headings, as every activation leaves it.
bool isFreshTable(const Table& t, const QString& heading) {
  return t.list()->ListCount() == 0 && t.list()->Heading(0) == heading &&
         t.list()->Heading(1) == QLatin1String("Zero-function");
}

}  // namespace

class ZeroTablesTest : public Gui::Test::WindowTestCase {
  Q_OBJECT

  Table show(const QString& name) {
    Table t = tableOf(name);
    (void)Gui::Test::ShowActive(t.request());
    Gui::Test::RunActivation(t.request());
    return t;
  }

  static void bothTables() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("heading");
    QTest::newRow("molar volume") << "MathAnal" << 501 << "Molar Volume";
    QTest::newRow("temperature") << "MathAnalT" << 1001 << "Temperature";
  }

  void prepareCase() override {
    yields = 0;
  }

  void finishCase() override { Globals::SetYieldHook(nullptr); }

 private slots:
  void windows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("label");
    QTest::newRow("molar volume") << "MathAnal" << QSize(260, 380)
                                  << "Zero function = p(v,T,x) - Pressure\nvariable molar volume";
    QTest::newRow("temperature") << "MathAnalT" << QSize(280, 330)
                                 << "Zero function = p(v,T,x) - Pressure\nvariable temperature";
  }
  void windows() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QString, label);
    Table t = tableOf(name);
    Gui::BuiltWindow* w = t.request();
    QVERIFY(w->isVisible());  // shows itself when built
    QCOMPARE(t.request(), w);
    QCOMPARE(w->windowTitle(), QString("Mathematical Analysis"));
    // MathAnalT asks for 260 wide within limits of 280: the limits win.
    QCOMPARE(w->ContentArea()->size(), size);
    QLabel* text = w->findChild<QLabel*>("StaticText1");
    QVERIFY(text);
    QCOMPARE(text->text().replace('\r', '\n'), label);
  }

  void opensEmptyWithHeadings_data() { bothTables(); }
  void opensEmptyWithHeadings() {
    QFETCH(QString, name);
    QFETCH(QString, heading);
    Table t = show(name);
    QVERIFY(isFreshTable(t, heading));
  }

  void onePress_data() { bothTables(); }
  void onePress() {
    QFETCH(QString, name);
    QFETCH(int, rows);
    Globals::TempKelvin = 280;
    Globals::MolarVol = 100;
    Globals::PresMPa = 3;
    Table t = show(name);
    t.press();
    QCOMPARE(t.list()->ListCount(), rows);
    QCOMPARE(t.list()->Cell(0, 0), name == "MathAnal" ? QString("16.16") : QString("273.16"));
    const QString last = Gui::NumberText(gridValue(name, rows - 1));
    QCOMPARE(t.list()->Cell(rows - 1, 0), last);
    QCOMPARE(last, name == "MathAnal" ? QString("2339.528") : QString("1273.16"));
    for (int row : {0, 1, rows / 2, rows - 1}) {
      const double x = gridValue(name, row);
      QCOMPARE(t.list()->Cell(row, 0), Gui::NumberText(x));
      QCOMPARE(t.list()->Cell(row, 1), Gui::NumberText(zeroFunction(name, x)));
    }
  }

  void secondPressAppends_data() { bothTables(); }
  void secondPressAppends() {
    QFETCH(QString, name);
    QFETCH(int, rows);
    Globals::TempKelvin = 300;
    Globals::MolarVol = 80;
    Globals::PresMPa = 5;
    Table t = show(name);
    t.press();
    t.press();
    QCOMPARE(t.list()->ListCount(), 2 * rows);
    QCOMPARE(t.list()->Cell(rows, 0), t.list()->Cell(0, 0));
    QCOMPARE(t.list()->Cell(2 * rows - 1, 1), t.list()->Cell(rows - 1, 1));
  }

  void activationEmptiesTable_data() { bothTables(); }
  void activationEmptiesTable() {
    QFETCH(QString, name);
    QFETCH(QString, heading);
    Table t = show(name);
    t.press();
    QVERIFY(t.list()->ListCount() > 0);
    t.list()->SetHeading(0, "x");
    Gui::Test::RunActivation(t.request());
    QVERIFY(isFreshTable(t, heading));
  }

  // Real activations: the table's opener comes to the front, then the table
  // again.
  void switchingWindowsEmptiesTable_data() { bothTables(); }
  void switchingWindowsEmptiesTable() {
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(QString, heading);
    Globals::TempKelvin = 280;
    Globals::MolarVol = 100;
    Globals::PresMPa = 3;
    Table t = show(name);
    t.press();
    QVERIFY(t.list()->ListCount() > 0);
    t.list()->SetHeading(0, "x");
    t.list()->SetHeading(1, "y");
    QWidget* opener = name == "MathAnal" ? static_cast<QWidget*>(Windows::VolumeWindow())
                                         : Windows::TemperatureWindow();
    QVERIFY(Gui::Test::ShowActive(opener));
    QCOMPARE(t.list()->ListCount(), rows);  // leaving the table keeps it
    QVERIFY(Gui::Test::ShowActive(t.request()));
    QVERIFY(isFreshTable(t, heading));
  }

  // Without a state the equation gives 0 in every row: the column shows the
  // negative stored pressure.
  void noStateShowsMinusPressure_data() { bothTables(); }
  void noStateShowsMinusPressure() {
    QFETCH(QString, name);
    QFETCH(int, rows);
    Globals::TempKelvin = name == "MathAnal" ? 0 : 300;
    Globals::MolarVol = name == "MathAnal" ? 100 : 0;
    Globals::PresMPa = 4.5;
    Table t = show(name);
    t.press();
    for (int row = 0; row < rows; ++row) QCOMPARE(t.list()->Cell(row, 1), QString("-4.5"));
  }

  // Where the equation overflows at a huge stored temperature, or fails at a
  // tiny stored molar volume, a row reads "no result" instead of "inf" or
  // "nan"; the grid value beside it and the finite rows stay as they are.
  void nonFiniteRowsReadNoResult_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("volume");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1.5e307 K, 16.16 cm3/mol") << "MathAnal" << 1.5e307 << 0.0 << 0 << "no result";
    QTest::newRow("1.5e307 K, 16.81616 cm3/mol") << "MathAnal" << 1.5e307 << 0.0 << 4 << "1.002959e+307";
    QTest::newRow("1.5e307 K, 37.64941 cm3/mol") << "MathAnal" << 1.5e307 << 0.0 << 85 << "no result";
    QTest::newRow("1e-30 cm3/mol, 273.16 K") << "MathAnalT" << 0.0 << 1e-30 << 0 << "no result";
    QTest::newRow("1e-30 cm3/mol, 1273.16 K") << "MathAnalT" << 0.0 << 1e-30 << 1000 << "no result";
  }
  void nonFiniteRowsReadNoResult() {
    QFETCH(QString, name);
    QFETCH(double, temperature);
    QFETCH(double, volume);
    QFETCH(int, row);
    QFETCH(QString, shown);
    Globals::TempKelvin = temperature;
    Globals::MolarVol = volume;
    Globals::PresMPa = 3;
    Table t = show(name);
    t.press();
    QCOMPARE(t.list()->Cell(row, 0), Gui::NumberText(gridValue(name, row)));
    QCOMPARE(t.list()->Cell(row, 1), shown);
    if (row == 0) {
      QVERIFY(!Gui::Test::RenderToPng(t.request(), "zero_table_no_result_" + name).isEmpty());
      CO2_VERIFY_TEXTS_FIT(t.request());
    }
  }

  void zeroPressureShowsPlainPressure_data() { bothTables(); }
  void zeroPressureShowsPlainPressure() {
    QFETCH(QString, name);
    QFETCH(int, rows);
    Globals::TempKelvin = 320;
    Globals::MolarVol = 120;
    Globals::PresMPa = 0;
    Table t = show(name);
    t.press();
    for (int row : {0, rows / 3, rows - 1}) {
      const double x = gridValue(name, row);
      const double p = name == "MathAnal" ? Globals::Span_Pressure(320, x)
                                          : Globals::Span_Pressure(x, 120);
      QCOMPARE(t.list()->Cell(row, 1), Gui::NumberText(p));
    }
  }

  // The table passes the yield point once per row, and every row reads the
  // shared state when it is computed: a writer at the yield point changes the
  // rows after it. (Without a state the equation itself never yields.)
  void yieldOncePerRowAndReadStateAfresh_data() { bothTables(); }
  void yieldOncePerRowAndReadStateAfresh() {
    QFETCH(QString, name);
    QFETCH(int, rows);
    Globals::TempKelvin = 0;
    Globals::MolarVol = 0;
    Globals::PresMPa = 0;
    Table t = show(name);
    Globals::SetYieldHook([] { Globals::PresMPa = ++yields; });
    t.press();
    QCOMPARE(yields, rows);
    for (int row : {0, 1, 2, rows - 1})
      QCOMPARE(t.list()->Cell(row, 1), row == 0 ? QString("0") : "-" + QString::number(row));
  }

  // The rows between which the zero function changes sign bracket the state
  // that the inversion windows solve for.
  void signChangeBracketsRoot_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("volume");
    QTest::newRow("vapour volume") << "MathAnal" << 280.0 << 2000.0;
    QTest::newRow("supercritical volume") << "MathAnal" << 350.0 << 150.0;
    QTest::newRow("supercritical temperature") << "MathAnalT" << 350.5 << 150.0;
    QTest::newRow("liquid temperature") << "MathAnalT" << 280.5 << 47.0;
  }
  void signChangeBracketsRoot() {
    QFETCH(QString, name);
    QFETCH(double, temperature);
    QFETCH(double, volume);
    Globals::TempKelvin = temperature;
    Globals::MolarVol = volume;
    Globals::PresMPa = Globals::Span_Pressure(temperature, volume);
    Table t = show(name);
    t.press();
    const double root = name == "MathAnal" ? volume : temperature;
    bool bracketed = false;
    for (int row = 1; row < t.list()->ListCount(); ++row) {
      const double z0 = Gui::TextNumber(t.list()->Cell(row - 1, 1));
      const double z1 = Gui::TextNumber(t.list()->Cell(row, 1));
      if ((z0 < 0) == (z1 < 0)) continue;
      const double x0 = Gui::TextNumber(t.list()->Cell(row - 1, 0));
      const double x1 = Gui::TextNumber(t.list()->Cell(row, 0));
      if (x0 <= root && root <= x1) bracketed = true;
    }
    QVERIFY(bracketed);
  }

  void openedFromTheirWindows() {
    VolumeWindow* v = Windows::VolumeWindow();
    v->Analysis()->click();
    QVERIFY(Windows::MathAnal()->isVisible());
    TemperatureWindow* t = Windows::TemperatureWindow();
    Gui::ShowWindow(t);
    t->Analysis()->click();
    QVERIFY(Windows::MathAnalT()->isVisible());
  }

  // The temperature window stores its entries as they are typed; the table in
  // kelvin works on them whatever unit the window shows.
  void temperatureTableUsesTypedEntries() {
    TemperatureWindow* w = Windows::TemperatureWindow();
    Gui::ShowWindow(w);
    w->Celsius()->click();
    Gui::Test::TypeInto(w->dataEntry(), "150");
    Gui::Test::TypeInto(w->dataEntry1(), "11");
    w->Analysis()->click();
    Table t = show("MathAnalT");
    t.press();
    QCOMPARE(t.list()->Cell(0, 0), QString("273.16"));
    QCOMPARE(t.list()->Cell(0, 1), Gui::NumberText(Globals::Span_Pressure(273.16, 150) - 11));
  }

  void render_data() { bothTables(); }
  void render() {
    QFETCH(QString, name);
    Globals::TempKelvin = 280;
    Globals::PresMPa = 3;
    Globals::MolarVol = 100;
    Table t = show(name);
    t.press();
    QVERIFY(!Gui::Test::RenderToPng(t.request(), "zero_table_" + name).isEmpty());
    CO2_VERIFY_TEXTS_FIT(t.request());
  }
};

QTEST_MAIN(ZeroTablesTest)
#include "test_zero_tables.moc"
