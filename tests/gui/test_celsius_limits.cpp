// Temperatures typed in degrees Celsius on a limit of a window: every window
// that reads a temperature entry does with -56.558 ˚C exactly what it does
// with 216.592 K, and so on for each of its limits (the critical temperature,
// 30.9782 ˚C, included), although the sum -56.558 + 273.15 misses 216.592 by
// a rounding.
#include <QtTest>
#include <functional>

#include "app/UiText.h"
#include "eos/Globals.h"
#include "tests/support/PropertyWindowTestKit.h"
#include "tests/support/WindowTestKit.h"
#include "windows/phase/BubbleDewPoint.h"
#include "windows/phase/LiquidVapourEq.h"
#include "windows/properties/FugacityWindow.h"
#include "windows/properties/Thermo1.h"
#include "windows/properties/Thermo2.h"
#include "windows/properties/Thermo3.h"
#include "windows/state/PressuresWindow.h"
#include "windows/state/VolumeWindow.h"

namespace {

using Gui::Test::Pair;
using Gui::Test::TypeInto;
using Gui::Test::Unit;
using Gui::Test::UserSelect;

// What a window shows (and stores) after a temperature and its partners are
// typed and its calculation is run; the same in both units on a limit.
using Run = std::function<QStringList(const QString& temperature, bool celsius)>;

QString Stored() { return QString::number(Globals::TempKelvin, 'g', 17); }

// A property window: the panel and the completion with 50 cm3/mol, then with
// 1 MPa, and the results of "calculate".
template <class W>
QStringList PropertyRun(W* (*open)(), const QString& temperature, bool celsius) {
  QStringList seen;
  for (const auto& [pair, second] : {std::pair{Pair::TV, "50"}, std::pair{Pair::TP, "1"}}) {
    W* w = open();
    Gui::Test::CompleteState(w, pair, temperature, second, celsius ? Unit::Celsius : Unit::Kelvin);
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    seen << Stored() << w->satliq()->text() << w->satvap()->text() << w->ResultPV()->text()
         << w->FirstResult()->text() << w->SecondResult()->text() << w->warning()->text();
  }
  return seen;
}

QStringList PressureRun(const QString& temperature, bool celsius) {
  PressuresWindow* w = Windows::PressuresWindow();
  UserSelect(celsius ? w->Celsius() : w->Kelvin());
  TypeInto(w->dataEntry(), "50");
  TypeInto(w->dataEntry1(), temperature);
  QStringList seen{Stored(), w->liquidlimit()->text(), w->vapourlimit()->text()};
  QTest::mouseClick(w->calculate(), Qt::LeftButton);
  return seen << Stored() << w->Result()->text() << w->warning()->text();
}

QStringList VolumeRun(const QString& temperature, bool celsius) {
  VolumeWindow* w = Windows::VolumeWindow();
  (celsius ? w->Celsius() : w->Kelvin())->click();
  TypeInto(w->dataEntryP(), "1");
  TypeInto(w->dataEntryT(), temperature);
  w->Choice0()->click();
  QTest::mouseClick(w->calculate(), Qt::LeftButton);
  return {Stored(), w->Result()->text(), w->warning()->text()};
}

// The homogenization pressure of the liquid at the temperature typed.
QStringList BubbleRun(const QString& temperature, bool celsius) {
  BubbleDewPoint* w = Windows::BubbleDewPoint();
  UserSelect(w->Simple());
  UserSelect(celsius ? w->Celsius() : w->Kelvin());
  UserSelect(w->RadioButtonTh());
  UserSelect(w->Liquid());
  TypeInto(w->dataEntry(), temperature);
  QTest::mouseClick(w->calculate(), Qt::LeftButton);
  return {w->Answer()->text(), w->ResultText()->text()};
}

// The equilibrium of the critical molar volume below its homogenization
// temperature.
QStringList LiquidVapourRun(const QString& temperature, bool celsius) {
  LiquidVapourEq* w = Windows::LiquidVapourEq();
  UserSelect(w->Simple());
  TypeInto(w->DataEntryV(), "94.11845633019675");
  w->calTh()->click();
  UserSelect(celsius ? w->Celsius() : w->Kelvin());
  TypeInto(w->DataEntryT(), temperature);
  w->calculate()->click();
  return {w->Answer()->text(), w->warning()->text()};
}

struct WindowLimits {
  const char* window;
  Run run;
  std::vector<std::pair<const char*, const char*>> limits;  // kelvin, the same in ˚C
  bool storesTemperature;
};

const std::pair<const char*, const char*> kTriple{"216.592", "-56.558"};
const std::pair<const char*, const char*> kCritical{"304.1282", "30.9782"};
const std::pair<const char*, const char*> k210{"210", "-63.15"};

const std::vector<WindowLimits>& WindowRows() {
  static const std::vector<WindowLimits> windows{
      {"fugacity", [](const QString& t, bool c) { return PropertyRun(&Windows::FugacityWindow, t, c); },
       {kTriple, kCritical, k210}, true},
      {"energy",
       [](const QString& t, bool c) {
         Globals::WindowChoice = 1;
         return PropertyRun(&Windows::Thermo1, t, c);
       },
       {kTriple, kCritical, {"20", "-253.15"}}, true},
      {"heat capacity", [](const QString& t, bool c) { return PropertyRun(&Windows::Thermo2, t, c); },
       {kTriple, kCritical, k210}, true},
      {"sound", [](const QString& t, bool c) { return PropertyRun(&Windows::Thermo3, t, c); },
       {kTriple, kCritical, k210}, true},
      {"pressure", PressureRun, {kTriple, {"304.128", "30.978"}, k210}, true},
      {"molar volume", VolumeRun, {kTriple, kCritical}, true},
      {"homogenization", BubbleRun, {kTriple, kCritical}, false},
      {"liquid-vapour", LiquidVapourRun, {kTriple, kCritical}, false},
  };
  return windows;
}

}  // namespace

class CelsiusLimitsTest : public Gui::Test::WindowTestCase {
  Q_OBJECT

 private slots:
  void sameAsKelvin_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("limit");
    for (int i = 0; i < int(WindowRows().size()); ++i)
      for (int l = 0; l < int(WindowRows()[i].limits.size()); ++l)
        QTest::addRow("%s: %s K", WindowRows()[i].window, WindowRows()[i].limits[l].first) << i << l;
  }
  void sameAsKelvin() {
    QFETCH(int, window);
    QFETCH(int, limit);
    const WindowLimits& row = WindowRows()[window];
    const auto& [kelvin, celsius] = row.limits[limit];
    const QStringList inKelvin = row.run(QString::fromLatin1(kelvin), false);
    Gui::Test::CloseAllWindows();
    Globals::InitSharedState();
    const QStringList inCelsius = row.run(QString::fromLatin1(celsius), true);
    QCOMPARE(inCelsius, inKelvin);
    if (row.storesTemperature) QCOMPARE(Globals::TempKelvin, Gui::TextNumber(QString::fromLatin1(kelvin)));
  }

  // The cases this was found by: the completion at the triple point with
  // 1 MPa, and 210 K with 50 cm3/mol.
  void foundBy() {
    FugacityWindow* w = Windows::FugacityWindow();
    Gui::Test::CompleteState(w, Pair::TP, "-56.558", "1", Unit::Celsius);
    QCOMPARE(w->ResultPV()->text(), QStringLiteral("37.31309"));
    Gui::Test::CompleteState(w, Pair::TV, "-63.15", "50", Unit::Celsius);
    QCOMPARE(w->ResultPV()->text(), QStringLiteral("37.43796"));
  }
};

QTEST_MAIN(CelsiusLimitsTest)
#include "test_celsius_limits.moc"
