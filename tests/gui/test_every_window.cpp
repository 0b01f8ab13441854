// Every window of the application, from one list:
//  - it builds without a layout mistake (unknown or mistyped property, a
//    property on a kind it does not apply to, two controls of one name, an
//    accessor of the wrong kind or name);
//  - hostile entries typed into every text field, each followed by a press of
//    every push button and a selection of every radio button, end in no
//    crash, no hang and no report of an unhandled error, and leave no "inf"
//    or "nan" in a label or table cell of any window (the "NaN" of the
//    quantities that diverge at the critical point aside);
//  - the same for values at the ends of the number range typed in pairs, two
//    fields at a time, and for the windows without fields (the zero-function
//    tables) the shared states such values leave behind: two finite entries
//    can overflow together where neither does alone (1e307 K with 15 cm3/mol).
//
// A NEW WINDOW JOINS BY ONE LINE in kWindows below (with its header among
// the includes beside it).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <functional>
#include <memory>
#include <vector>

#include "app/BuiltWindow.h"
#include "app/Runtime.h"
#include "eos/Globals.h"
#include "support/WindowTestKit.h"

#include "app/Selection.h"
#include "app/Start.h"
#include "windows/phase/BubbleDewPoint.h"
#include "windows/phase/LiquidVapourEq.h"
#include "windows/phase/Saturations.h"
#include "windows/properties/FugacityWindow.h"
#include "windows/properties/Thermo1.h"
#include "windows/properties/Thermo2.h"
#include "windows/properties/Thermo3.h"
#include "windows/state/Isochore.h"
#include "windows/state/MathAnal.h"
#include "windows/state/MathAnalT.h"
#include "windows/state/PressuresWindow.h"
#include "windows/state/TemperatureWindow.h"
#include "windows/state/VolumeWindow.h"

namespace {

template <auto Accessor>
Gui::BuiltWindow* Open() { return Accessor(); }

struct AppWindow {
  const char* name;
  Gui::BuiltWindow* (*open)();  // the window's accessor: the open one or a new one
  int entryLimit = -1;          // how many of kHostile its run types (-1: all)
};

// ---- Every window of the application: one line each -------------------------------
const AppWindow kWindows[] = {
    {"Start", Open<&Windows::Start>},
    {"Selection", Open<&Windows::Selection>},
    {"PressuresWindow", Open<&Windows::PressuresWindow>},
    {"Isochore", Open<&Windows::Isochore>},
    {"VolumeWindow", Open<&Windows::VolumeWindow>},
    {"TemperatureWindow", Open<&Windows::TemperatureWindow>},
    {"MathAnal", Open<&Windows::MathAnal>},
    {"MathAnalT", Open<&Windows::MathAnalT>},
    {"BubbleDewPoint", Open<&Windows::BubbleDewPoint>},
    {"Saturations", Open<&Windows::Saturations>},
    {"FugacityWindow", Open<&Windows::FugacityWindow>},
    {"Thermo1", [] { Globals::WindowChoice = 3; return static_cast<Gui::BuiltWindow*>(Windows::Thermo1()); }},
    {"Thermo2", Open<&Windows::Thermo2>},
    {"Thermo3", Open<&Windows::Thermo3>},
    {"LiquidVapourEq", Open<&Windows::LiquidVapourEq>},
};

// One round of a window's run (its entries, then every button) may take this
// long; beyond it the run counts as hung.
constexpr std::chrono::seconds kRoundBound{40};

// What a user might type or paste: junk, number forms the reader must refuse
// or survive, and the values on the limits the windows name.
const QStringList& Hostile() {
  static const QStringList entries = [] {
    QStringList e{QString(), QStringLiteral("   "), QStringLiteral("nan"), QStringLiteral("NaN"),
                  QStringLiteral("inf"), QStringLiteral("-inf"), QStringLiteral("1e309"),
                  QStringLiteral("-1e309"), QStringLiteral("-0"), QStringLiteral("1e-320"),
                  QStringLiteral("1,5"), QStringLiteral("0x1A"), QStringLiteral("1e"),
                  QStringLiteral("1e300"), QStringLiteral("-1"), QStringLiteral(" 12 "),
                  QString(10000, QLatin1Char('9')), QStringLiteral("\u00E4\u00F6\u00FC \u02DA\u03A9\u0436"),
                  QStringLiteral("1\t2\n3\u0001\u007F"),
                  // limits
                  QStringLiteral("0"), QStringLiteral("15"), QStringLiteral("14.999999"),
                  QStringLiteral("210"), QStringLiteral("209.99999"), QStringLiteral("216.592"),
                  QStringLiteral("304.1282"), QStringLiteral("304.128"), QStringLiteral("7.3773"),
                  QStringLiteral("0.51795"), QStringLiteral("94.11845633019675"),
                  QStringLiteral("-273.15"), QStringLiteral("-56.558"), QStringLiteral("826.85"),
                  QStringLiteral("1100"), QStringLiteral("800")};
    return e;
  }();
  return entries;
}

// Values in range, typed into the other fields beside a hostile entry so that
// the calculations get past their first checks; taken in turn.
const QStringList& Partners() {
  static const QStringList values{"300", "94.11845633019675", "15", "7.3773", "216.592",
                                  "304.1282", "0.51795", "210", "1100", "800", "-56.558", "10"};
  return values;
}

// Values at the ends of the number range and a few in range, typed into two
// fields at once, each with each.
const QStringList& Extremes() {
  static const QStringList values{"1e307", "-1e307", "1e300", "1e30", "1e-30", "1e-300", "1e-320",
                                  "15", "60", "300", "304.1282", "94.11845633019675"};
  return values;
}

// Shared states that such entries leave behind for a window without fields
// (temperature in K, molar volume in cm3/mol, pressure in MPa): every window
// with a temperature or pressure entry stores it as it is typed, the pressure
// window and the temperature window the molar volume.
struct SharedState {
  double temperature, molarVolume, pressure;
};
const std::vector<SharedState>& ExtremeStates() {
  static const std::vector<SharedState> states = [] {
    std::vector<SharedState> all;
    for (double t : {1e307, 1e-320, 300.0})
      for (double v : {1e307, 1e-320, 15.0})
        for (double p : {1e307, -1e307, 1e-320, 10.0}) all.push_back({t, v, p});
    return all;
  }();
  return states;
}

bool TypedByKeys(const QString& text) {
  if (text.size() > 40) return false;
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() >= 0x7F) return false;  // keys for ASCII only
  return true;
}

// Replaces the text of `field` as a user does: typed key by key where that
// is how it comes, else pasted over the selection (one edit).
void Enter(QLineEdit* field, const QString& text) {
  if (TypedByKeys(text)) {
    Gui::Test::TypeInto(field, text);
  } else {
    field->selectAll();
    field->insert(text);  // as a paste: textEdited and the handler run once
  }
}

// Aborts the test run, naming the step, when a round of a window's run takes
// longer than its bound: a hang would otherwise stop the suite without a word.
class Watchdog {
 public:
  Watchdog() : thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Start(std::chrono::seconds bound) {
    std::lock_guard<std::mutex> lock(mutex_);
    deadline_ = std::chrono::steady_clock::now() + bound;
    armed_ = true;
    wake_.notify_all();
  }
  void Step(const QString& step) {
    std::lock_guard<std::mutex> lock(mutex_);
    step_ = step.left(200).toStdString();
  }
  void Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = false;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
      if (!armed_) {
        wake_.wait(lock);
        continue;
      }
      if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ && !stop_ &&
          std::chrono::steady_clock::now() >= deadline_) {
        std::fprintf(stderr, "FAIL: a window's run hangs, at: %s\n", step_.c_str());
        std::fflush(stderr);
        std::abort();
      }
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::chrono::steady_clock::time_point deadline_;
  std::string step_;
  bool armed_ = false, stop_ = false;
  std::thread thread_;
};

QString Shown(const QString& entry) {
  if (entry.size() > 24) return QStringLiteral("<%1 characters>").arg(entry.size());
  QString s;
  for (QChar c : entry)
    s += c.unicode() < 0x20 || c.unicode() == 0x7F ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                                                  : QString(c);
  return QLatin1Char('"') + s + QLatin1Char('"');
}

template <class T>
QList<T*> Controls(Gui::BuiltWindow* w) {
  return w->ContentArea()->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
}

// The labels that show "NaN" at exactly the critical point, where the heat
// capacities and the Joule-Thomson coefficient diverge.
bool CriticalNaN(const Gui::BuiltWindow* w, const QLabel* label) {
  if (label->text() != QLatin1String("NaN") || Globals::TempKelvin != Globals::CriticalTemperature ||
      Globals::MolarVol != Globals::CriticalMolarVolume)
    return false;
  if (auto* heat = dynamic_cast<const Thermo2*>(w)) return label == heat->Result() || label == heat->Result1();
  if (auto* sound = dynamic_cast<const Thermo3*>(w)) return label == sound->Result1();
  return false;
}

// Every label and table cell of every open window whose text holds "inf" or
// "nan" as a word (any case), as "<window>.<control>: <text>" (a cell with its
// row and column).
QStringList NonFiniteTexts() {
  static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])(inf|nan)(?![A-Za-z])"),
                                       QRegularExpression::CaseInsensitiveOption);
  QStringList found;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* w = qobject_cast<Gui::BuiltWindow*>(top);
    if (!w || w->IsClosed()) continue;
    for (QLabel* label : Controls<QLabel>(w))
      if (word.match(label->text()).hasMatch() && !CriticalNaN(w, label))
        found << QStringLiteral("%1.%2: %3").arg(w->windowTitle(), label->objectName(), label->text());
    for (Gui::ListBox* table : Controls<Gui::ListBox>(w))
      for (int row = 0; row < table->ListCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
          if (word.match(table->Cell(row, column)).hasMatch())
            found << QStringLiteral("%1.%2[%3,%4]: %5")
                         .arg(w->windowTitle(), table->objectName())
                         .arg(row)
                         .arg(column)
                         .arg(table->Cell(row, column));
  }
  return found;
}

}  // namespace

class EveryWindowTest : public QObject {
  Q_OBJECT
  Gui::Test::ErrorLog reported_;
  QTemporaryDir workDir_;  // export files land here
  QString oldDir_;
  Watchdog watchdog_;

  void AddWindowRows() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kWindows)); ++i) QTest::newRow(kWindows[i].name) << i;
  }

 private slots:
  void initTestCase() {
    QVERIFY(workDir_.isValid());
    oldDir_ = QDir::currentPath();
    QDir::setCurrent(workDir_.path());
    Gui::InstallYieldHook();
  }
  void cleanupTestCase() {
    Globals::SetYieldHook(nullptr);
    QDir::setCurrent(oldDir_);
  }
  void init() {
    Globals::InitSharedState();
    reported_.clear();
  }
  void cleanup() { Gui::Test::CloseAllWindows(); }

  // Building checks every list entry and every control accessor; a layout
  // mistake throws out of the window's accessor.
  void buildsWithoutLayoutMistakes_data() { AddWindowRows(); }
  void buildsWithoutLayoutMistakes() {
    QFETCH(int, index);
    Gui::BuiltWindow* w = nullptr;
    try {
      w = kWindows[index].open();
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    QVERIFY(w);
    QCOMPARE(kWindows[index].open(), w);  // the one instance
    QVERIFY2(reported_.isEmpty(), qPrintable(reported_.text()));
  }


 private:
  // One round of a window's run: what it puts in the entries (or the shared
  // state) before every button is pressed; its name for the messages.
  using Round = std::function<QString(const QList<QLineEdit*>& fields)>;

  // Runs `rounds` in window `index`: each round sets the entries, then every
  // push button is pressed and every radio button selected, each followed by
  // the checks.
  void RunRounds(int index, const std::vector<Round>& rounds, int entryCount) {
    const AppWindow& row = kWindows[index];
    Gui::BuiltWindow* w = row.open();
    Gui::ShowWindow(w);
    QPointer<Gui::BuiltWindow> alive = w;
    const auto fields = Controls<QLineEdit>(w);
    const auto buttons = Controls<QPushButton>(w);
    const auto radios = Controls<QRadioButton>(w);

    QElapsedTimer clock;
    clock.start();

    int actions = 0;
    auto check = [&](const QString& what) {
      if (!reported_.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("%1: after %2: %3").arg(row.name, what, reported_.text())),
                     __FILE__, __LINE__);
      const QStringList nonFinite = NonFiniteTexts();
      if (!nonFinite.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("%1: after %2: %3").arg(row.name, what, nonFinite.join(", "))),
                     __FILE__, __LINE__);
      return reported_.isEmpty() && nonFinite.isEmpty() && !alive.isNull();
    };
    auto press = [&](QAbstractButton* b, const QString& after) {
      const QString what = after + QStringLiteral(", then ") + b->objectName();
      watchdog_.Step(row.name + QStringLiteral(": ") + what);
      if (b->isVisible() && b->isEnabled()) {
        if (auto* r = qobject_cast<QRadioButton*>(b)) Gui::Test::UserSelect(r);
        else QTest::mouseClick(b, Qt::LeftButton);
        ++actions;
      }
      return check(what);
    };
    // Every push button, then each radio button followed by every push
    // button but Clear (so that each unit and choice meets the entries), then
    // Clear.
    auto pressAll = [&](const QString& after) {
      for (QPushButton* b : buttons)
        if (b->objectName() != QLatin1String("Clear") && !press(b, after)) return false;
      for (QRadioButton* r : radios) {
        if (!press(r, after)) return false;
        for (QPushButton* b : buttons)
          if (b->objectName() != QLatin1String("Clear") && !press(b, after + ", " + r->objectName()))
            return false;
      }
      for (QPushButton* b : buttons)
        if (b->objectName() == QLatin1String("Clear") && !press(b, after)) return false;
      return true;
    };

    bool ok = true;
    for (const Round& round : rounds) {
      if (!ok) break;
      watchdog_.Start(kRoundBound);
      watchdog_.Step(QStringLiteral("%1: setting a round").arg(row.name));
      const QString step = round(fields);
      watchdog_.Step(QStringLiteral("%1: %2").arg(row.name, step));
      ok = check(step) && pressAll(step);
    }
    watchdog_.Stop();
    QVERIFY2(!alive.isNull(), "the window went away");
    QVERIFY(actions > 0 || buttons.size() + radios.size() == 0);
    qInfo("%s: %lld ms, %d rounds, %d entries typed, %d presses and selections", row.name,
          static_cast<long long>(clock.elapsed()), int(rounds.size()), entryCount, actions);
  }

 private slots:
  void survivesHostileEntries_data() { AddWindowRows(); }
  void survivesHostileEntries() {
    QFETCH(int, index);
    const AppWindow& row = kWindows[index];
    const int fieldCount = int(Controls<QLineEdit>(row.open()).size());
    QStringList entries = Hostile();
    if (row.entryLimit >= 0) entries = entries.mid(0, row.entryLimit);

    std::vector<Round> rounds;
    if (fieldCount == 0) rounds.push_back([](const QList<QLineEdit*>&) { return QStringLiteral("no entry"); });
    auto turn = std::make_shared<int>(0);
    for (const QString& entry : entries) {
      for (int f = 0; f < fieldCount; ++f) {
        rounds.push_back([entry, f, turn](const QList<QLineEdit*>& fields) {
          // The other fields get values in range, the field under test the entry.
          for (QLineEdit* other : fields)
            if (other != fields[f]) Enter(other, Partners()[(*turn)++ % Partners().size()]);
          Enter(fields[f], entry);
          return QStringLiteral("%1 typed into %2").arg(Shown(entry), fields[f]->objectName());
        });
      }
    }
    RunRounds(index, rounds, fieldCount == 0 ? 0 : int(entries.size()));
  }

  // Two fields at a time get the extremes, each with each; the others keep
  // values in range. A window without fields meets the shared states that
  // extreme entries leave behind (its activation empties what it shows).
  void survivesExtremePairs_data() { AddWindowRows(); }
  void survivesExtremePairs() {
    QFETCH(int, index);
    const AppWindow& row = kWindows[index];
    Gui::BuiltWindow* w = row.open();
    const int fieldCount = int(Controls<QLineEdit>(w).size());

    std::vector<Round> rounds;
    if (fieldCount == 0) {
      for (const SharedState& s : ExtremeStates()) {
        rounds.push_back([s, w](const QList<QLineEdit*>&) {
          Globals::TempKelvin = s.temperature;
          Globals::MolarVol = s.molarVolume;
          Globals::PresMPa = s.pressure;
          QCoreApplication::processEvents();  // an activation waiting from the last press runs first
          Gui::Test::RunActivation(w);
          for (Gui::ListBox* table : Controls<Gui::ListBox>(w))
            if (table->ListCount() != 0) QTest::qFail("activation left rows in the table", __FILE__, __LINE__);
          return QStringLiteral("state %1 K, %2 cm3/mol, %3 MPa")
              .arg(s.temperature)
              .arg(s.molarVolume)
              .arg(s.pressure);
        });
      }
    }
    // A single field meets each extreme alone.
    if (fieldCount == 1) {
      for (const QString& value : Extremes()) {
        rounds.push_back([value](const QList<QLineEdit*>& fields) {
          Enter(fields[0], value);
          return QStringLiteral("%1 typed into %2").arg(Shown(value), fields[0]->objectName());
        });
      }
    }
    for (int f = 0; f < fieldCount; ++f) {
      for (int g = f + 1; g < fieldCount; ++g) {
        for (const QString& first : Extremes()) {
          for (const QString& second : Extremes()) {
            rounds.push_back([f, g, first, second](const QList<QLineEdit*>& fields) {
              int turn = 0;
              for (QLineEdit* other : fields)
                if (other != fields[f] && other != fields[g]) Enter(other, Partners()[turn++ % Partners().size()]);
              Enter(fields[f], first);
              Enter(fields[g], second);
              return QStringLiteral("%1 typed into %2 and %3 into %4")
                  .arg(Shown(first), fields[f]->objectName(), Shown(second), fields[g]->objectName());
            });
          }
        }
      }
    }
    RunRounds(index, rounds, fieldCount == 0 ? 0 : int(Extremes().size()));
  }
};

QTEST_MAIN(EveryWindowTest)
#include "test_every_window.moc"
