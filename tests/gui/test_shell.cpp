// The application shell: start-up, the application object, the menu bar, the
// start window and the procedure selection. Runs under the real App, started
// as the executable starts it.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include "support/RenderPng.h"
#include "support/WindowTestKit.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Selection.h"
#include "app/Start.h"
#include "eos/Globals.h"
#include "resources/Pictures.h"

namespace {

using Gui::Test::FlushDeletes;
using Gui::Test::ShowActive;
using Gui::Test::UserSelect;
using Gui::Test::VisibleText;

// Set by main before qExec runs any slot, so every test reaches the one App built from the real
// argv; it is null before that.
App* theApp = nullptr;

// Popup QMenus are top-level windows too while open, so they are filtered out and only real
// windows are returned.
QList<QWidget*> VisibleWindows() {
  QList<QWidget*> result;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isWindow() && !qobject_cast<QMenu*>(w)) result << w;
  return result;
}

// Titles are sorted so comparisons don't depend on the order of topLevelWidgets; a selection open
// beside Start always gives {"Procedures", "Start"}.
QStringList VisibleTitles() {
  QStringList titles;
  for (QWidget* w : VisibleWindows()) titles << w->windowTitle();
  titles.sort();
  return titles;
}

// Closes every window but the start window.
void CloseProcedureWindows() {
  // dynamic_cast keeps the Start window open. FlushDeletes then runs deferred deletions, so
  // windows deleted on close (as the selection is in freshSelectionAfterClose) are gone before the
  // next test counts widgets.
  for (QWidget* w : VisibleWindows())
    if (!dynamic_cast<Start*>(w)) w->close();
  FlushDeletes();
}

// Counts selections still among the top-level widgets that don't report themselves closed. One
// whose deletion is still pending is not counted, so a result of 1 shows Windows::Selection() made
// no second live instance.
int SelectionInstances() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<Selection*>(w) && !static_cast<Selection*>(w)->IsClosed()) ++n;
  return n;
}

// Searches all descendants of the selection. An empty list means nothing is chosen, and a size of
// 1 shows the buttons exclude each other.
QList<QRadioButton*> CheckedButtons(Selection* s) {
  QList<QRadioButton*> checked;
  for (QRadioButton* b : s->findChildren<QRadioButton*>())
    if (b->isChecked()) checked << b;
  return checked;
}

// Sends the key to the focus widget when there is one, where a real keypress would land, and
// otherwise to the window itself.
void PressKey(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
}

}  // namespace

// One object runs every slot over a single App. The Start window, the shared menu bar and
// Globals::WindowChoice carry over between tests, so each test that reads WindowChoice sets or
// stores it first.
class ShellTest : public QObject {
  Q_OBJECT
  Gui::Test::ErrorLog reportedErrors;

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startUpShowsOnlyTheStartWindow();
  void versionData();
  void menuBarIsBuiltOnce();
  void menusInOrder_data();
  void menusInOrder();
  void editItemsWorkOnTheFocusedTextField();
  void editItemsDisabledWithoutTextField();
  void startWindowFrame();
  void startWindowTexts();
  void returnPressesNext();
  void nextTwiceOpensOneSelection();
  void freshSelectionAfterClose();
  void procedures_data();
  void procedures();
  void nothingSelectedOpensNothing();
  void stateProcedureKeepsEnergyChoice();
  void textsFitTheirBoxes();
  void quitKeyFromEveryWindow();
  void closingStartWindowLeavesTheRest();
  void quitKeyAfterAltInTheStartWindow();
  void quitEndsTheRunWithoutQuestion();
  void packageInstallRunsUnattended_data();
  void packageInstallRunsUnattended();
};

// Runs start-up twice. The first run has an unreadable logo and checks that it reports one error,
// still resets WindowChoice and sets the version, and keeps the menu bar without a parent. The
// second run checks that StartUp reuses that same bar.
void ShellTest::initTestCase() {
  // Nothing may be shown before StartUp, so every window seen later comes from start-up.
  QVERIFY(VisibleWindows().isEmpty());
  // A start window that cannot be built: the error is reported, the rest of
  // the start-up has happened and the menu bar is kept for the next request.
  Pictures::SetOpener([](const QString& name) -> QPixmap {
    // Only this one name fails; every other picture still loads from resources, so only the start
    // window's logo breaks.
    if (name == QLatin1String("Logo10.jpg")) throw std::runtime_error("Logo10.jpg is unreadable");
    return Pictures::OpenFromResources(name);
  });
  // A QPointer turns null if the object is deleted, so the later isNull check shows start-up did
  // not destroy the bar it took.
  const QPointer<MenuBar1> bar = Windows::MenuBar1();  // the one start-up takes
  // A nonzero value, so the comparison with 0 after StartUp shows a reset rather than an untouched
  // zero.
  Globals::WindowChoice = 5;  // start-up resets the shared state
  theApp->StartUp();
  // Restores normal loading before the second StartUp builds the start window again.
  Pictures::SetOpener(nullptr);
  QCOMPARE(reportedErrors.messages(), QStringList{"Logo10.jpg is unreadable"});
  reportedErrors.clear();
  // No window is shown, yet the version was set and WindowChoice reset, so the rest of start-up
  // ran after the error.
  QVERIFY(VisibleWindows().isEmpty());
  QCOMPARE(Globals::WindowChoice, std::int64_t{0});
  QCOMPARE(theApp->applicationVersion(), QStringLiteral("1.0.0"));
  // Deferred deletions of the failed window run here. The bar must survive them and still have no
  // parent, since a bar owned by that window would be deleted with it.
  FlushDeletes();
  QVERIFY(!bar.isNull());
  QVERIFY(bar->parentWidget() == nullptr);

  // Second start-up with readable pictures. Comparing MenuBar1() to the saved pointer shows the
  // accessor returned the existing bar instead of building a new one.
  Globals::WindowChoice = 5;
  theApp->StartUp();
  QCOMPARE(Windows::MenuBar1(), bar.data());
}

// Errors left by an earlier test were already checked in its cleanup; clearing here keeps each
// cleanup check about its own test.
void ShellTest::init() { reportedErrors.clear(); }

// Runs after every test, failed ones too. It closes everything but Start, then fails the test if
// anything reached the error log, printing the messages.
void ShellTest::cleanup() {
  CloseProcedureWindows();
  QVERIFY2(reportedErrors.isEmpty(), qPrintable(reportedErrors.text()));
}

// Relies on the second StartUp in initTestCase: Start must be the only visible window, and
// WindowChoice is still 0 since nothing has been chosen.
void ShellTest::startUpShowsOnlyTheStartWindow() {
  QCOMPARE(VisibleTitles(), QStringList{"Start"});
  QCOMPARE(Globals::WindowChoice, std::int64_t{0});
  Start* start = Windows::Start();
  QCOMPARE(VisibleWindows().front(), static_cast<QWidget*>(start));
  // The start window shows the shared menu bar with File and Edit.
  QCOMPARE(start->layout()->menuBar(), static_cast<QWidget*>(Windows::MenuBar1()));
  QVERIFY(Windows::MenuBar1()->isVisible());
  QStringList menus;
  for (QAction* a : Windows::MenuBar1()->actions()) menus << a->text();
  QCOMPARE(menus, (QStringList{"&File", "&Edit"}));
}

// Each numeric version part is checked on its own and against the joined applicationVersion
// string; the three text versions are expected to be empty.
void ShellTest::versionData() {
  QCOMPARE(theApp->MajorVersion(), 1);
  QCOMPARE(theApp->MinorVersion(), 0);
  QCOMPARE(theApp->BugVersion(), 0);
  QCOMPARE(theApp->NonReleaseVersion(), 0);
  QCOMPARE(theApp->StageCode(), 3);
  QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0"));
  QVERIFY(theApp->ShortVersion().isEmpty());
  QVERIFY(theApp->LongVersion().isEmpty());
  QVERIFY(theApp->PackageInfo().isEmpty());
}

// Two calls to the accessor and one to SharedMenuBar must give one object. The counts of menus and
// of named actions would reveal items added a second time.
void ShellTest::menuBarIsBuiltOnce() {
  MenuBar1* first = Windows::MenuBar1();
  QCOMPARE(Windows::MenuBar1(), first);
  QCOMPARE(Windows::SharedMenuBar(), static_cast<QMenuBar*>(first));
  QCOMPARE(first->actions().size(), 2);
  QCOMPARE(first->findChildren<QMenu*>().size(), 2);
  QCOMPARE(first->findChildren<QAction*>(QStringLiteral("FileQuit")).size(), 1);
  QCOMPARE(first->findChildren<QAction*>(QStringLiteral("EditUndo")).size(), 1);
  // The start window's item accessors reach the same items.
  QCOMPARE(Windows::Start()->FileQuit(), first->Item("FileQuit"));
  QCOMPARE(Windows::Start()->EditMenu(), first->Menu("EditMenu"));
  QCOMPARE(Windows::Start()->UntitledMenu0(), first->Item("UntitledMenu0"));
}

void ShellTest::menusInOrder_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QStringList>("texts");
  // Kept as int for the data column; 0 equals QKeySequence::UnknownKey and here means the item has
  // no shortcut.
  QTest::addColumn<QList<int>>("keys");  // QKeySequence::StandardKey, 0 for none
  QTest::newRow("File") << "FileMenu" << QStringList{"FileQuit"} << QStringList{"&Quit"}
                        << QList<int>{QKeySequence::Quit};
  // In "texts" an empty string marks a separator, so the Edit menu has separators after Undo and
  // after Delete.
  QTest::newRow("Edit")
      << "EditMenu"
      << QStringList{"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste",
                     "EditClear", "UntitledMenu0", "EditSelectAll"}
      << QStringList{"&Undo", "", "Cu&t", "&Copy", "&Paste", "&Delete", "", "Select &All"}
      << QList<int>{QKeySequence::Undo, 0, QKeySequence::Cut, QKeySequence::Copy,
                    QKeySequence::Paste, 0, 0, QKeySequence::SelectAll};
}

void ShellTest::menusInOrder() {
  QFETCH(QString, menu);
  QFETCH(QStringList, names);
  QFETCH(QStringList, texts);
  QFETCH(QList<int>, keys);
  // Menu takes a const char* object name. The row's name is converted with toLatin1, and QVERIFY
  // catches a name that matches no menu.
  QMenu* m = Windows::MenuBar1()->Menu(menu.toLatin1().constData());
  QVERIFY(m);
  // The menu's own title action carries no shortcut; only its items do.
  QCOMPARE(m->menuAction()->shortcut(), QKeySequence());
  const QList<QAction*> items = m->actions();
  QCOMPARE(items.size(), names.size());
  for (int i = 0; i < items.size(); ++i) {
    QAction* a = items[i];
    QCOMPARE(a->objectName(), names[i]);
    // Empty row text and separator must agree both ways, so the text comparison is skipped for
    // separators such as UntitledMenu1.
    QCOMPARE(a->isSeparator(), texts[i].isEmpty());
    if (!a->isSeparator()) QCOMPARE(a->text(), texts[i]);
    QVERIFY(a->isVisible());
    if (keys[i] == 0) {
      QVERIFY2(a->shortcuts().isEmpty(), qPrintable(names[i]));
    } else {
      // keyBindings can list several sequences for one standard key; the item must carry exactly
      // that list, in the same order.
      auto standard = QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(keys[i]));
      // Quit is Ctrl+Q where the platform has no quit key of its own.
      if (standard.isEmpty() && keys[i] == QKeySequence::Quit) standard << QKeySequence(Qt::CTRL | Qt::Key_Q);
      QVERIFY2(!standard.isEmpty(), qPrintable(names[i]));
      QCOMPARE(a->shortcuts(), standard);
    }
  }
  // Quit must fire from any window of the application, not only the one showing the bar; the
  // quit-key tests below depend on this.
  if (menu == "FileMenu") QCOMPARE(items[0]->shortcutContext(), Qt::ApplicationShortcut);
}

// Builds a plain window with an editable and a read-only field, then drives the Edit items with
// trigger(), as choosing them from the menu would.
void ShellTest::editItemsWorkOnTheFocusedTextField() {
  QWidget host;
  host.setWindowTitle("host");
  auto* box = new QVBoxLayout(&host);
  auto* field = new QLineEdit(&host);
  auto* readOnly = new QLineEdit(&host);
  box->addWidget(field);
  box->addWidget(readOnly);
  readOnly->setText("300");
  readOnly->setReadOnly(true);
  QVERIFY(ShowActive(&host));
  field->setFocus();
  // Typing rather than setText gives the field an undo step, so Undo is enabled.
  QTest::keyClicks(field, "12.5");

  MenuBar1* bar = Windows::MenuBar1();
  auto enabled = [bar](const char* name) { return bar->Item(name)->isEnabled(); };
  QApplication::clipboard()->setText("7");
  // Emitting aboutToShow runs the enabling that opening the menu runs. With "12.5" typed, nothing
  // selected and "7" on the clipboard, Cut, Copy and Delete are off, while Undo, Paste and Select
  // All are on.
  emit bar->Menu("EditMenu")->aboutToShow();
  QVERIFY(enabled("EditUndo"));
  QVERIFY(!enabled("EditCut"));
  QVERIFY(!enabled("EditCopy"));
  QVERIFY(enabled("EditPaste"));
  QVERIFY(!enabled("EditClear"));
  QVERIFY(enabled("EditSelectAll"));

  bar->Item("EditSelectAll")->trigger();
  QCOMPARE(field->selectedText(), QStringLiteral("12.5"));
  // UpdateEditItems recomputes enabling directly; after Select All there is a selection, so Cut,
  // Copy and Delete turn on.
  bar->UpdateEditItems();
  QVERIFY(enabled("EditCut"));
  QVERIFY(enabled("EditCopy"));
  QVERIFY(enabled("EditClear"));

  bar->Item("EditCopy")->trigger();
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12.5"));
  // Delete removes the selection and leaves the clipboard alone, which still holds "12.5". Paste
  // then brings the text back, and Undo takes back that paste, leaving the field empty.
  bar->Item("EditClear")->trigger();
  QCOMPARE(field->text(), QString());
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12.5"));
  bar->Item("EditPaste")->trigger();
  QCOMPARE(field->text(), QStringLiteral("12.5"));
  bar->Item("EditUndo")->trigger();
  QCOMPARE(field->text(), QString());
  // Cut on a fresh "44" empties the field and replaces the clipboard contents.
  QTest::keyClicks(field, "44");
  field->selectAll();
  bar->Item("EditCut")->trigger();
  QCOMPARE(field->text(), QString());
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("44"));

  // A read-only field can be copied from, nothing else.
  readOnly->setFocus();
  readOnly->selectAll();
  bar->UpdateEditItems();
  QVERIFY(enabled("EditCopy"));
  QVERIFY(enabled("EditSelectAll"));
  QVERIFY(!enabled("EditCut"));
  QVERIFY(!enabled("EditPaste"));
  QVERIFY(!enabled("EditClear"));
  QVERIFY(!enabled("EditUndo"));
  bar->Item("EditCut")->trigger();   // a key of a stale item changes nothing
  QCOMPARE(readOnly->text(), QStringLiteral("300"));

  // Closed again, the menu leaves every item live for its key.
  emit bar->Menu("EditMenu")->aboutToHide();
  // Once the menu closes, Cut is enabled again even with the read-only field focused, so its
  // shortcut is not blocked by the last menu state; the stale trigger above shows the field still
  // stays unchanged.
  QVERIFY(enabled("EditCut"));
}

// Only the Start window is active and no text field has focus, so every Edit item turns off even
// with text on the clipboard.
void ShellTest::editItemsDisabledWithoutTextField() {
  Start* start = Windows::Start();
  QVERIFY(ShowActive(start));
  QApplication::clipboard()->setText("7");
  MenuBar1* bar = Windows::MenuBar1();
  bar->UpdateEditItems();
  for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
    QVERIFY2(!bar->Item(name)->isEnabled(), name);
  // A Paste with nothing to act on must log no error, which cleanup checks. Closing the menu
  // afterwards leaves the items as the earlier test showed.
  bar->Item("EditPaste")->trigger();  // nothing to act on: nothing happens
  emit bar->Menu("EditMenu")->aboutToHide();
}

void ShellTest::startWindowFrame() {
  Start* start = Windows::Start();
  QCOMPARE(start->windowTitle(), QStringLiteral("Start"));
  // The content area is measured rather than the outer window, which adds the frame and menu bar.
  // Equal minimum and maximum sizes keep the window from being resized.
  QCOMPARE(start->ContentArea()->size(), QSize(530, 460));
  QCOMPARE(start->minimumSize(), start->maximumSize());
  // Only a close button: the minimize and maximize hints are absent.
  const Qt::WindowFlags flags = start->windowFlags();
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QCOMPARE(start->palette().color(QPalette::Window), QColor(Qt::white));
  QCOMPARE(start->continue1()->text(), QStringLiteral("next"));
  QCOMPARE(start->Canvas1()->Backdrop(), Pictures::helmholtz1());
  QCOMPARE(start->Canvas2()->Backdrop(), Pictures::Logo10());
  QCOMPARE(start->Canvas3()->Backdrop(), Pictures::delta1());
  QCOMPARE(start->Canvas4()->Backdrop(), Pictures::tau1());
  QCOMPARE(start->Line1()->Y1(), 73.0);
  QCOMPARE(start->Line1()->X2(), 530.0);
  // The window is rendered to an image file, and an empty result is treated as a failed render.
  const QString png = Gui::Test::RenderToPng(start, "shell_start");
  QVERIFY(!png.isEmpty());
}

void ShellTest::startWindowTexts() {
  Start* start = Windows::Start();
  // Limits: two visible lines, the degree sign is U+02DA.
  const QStringList lines = VisibleText(start->StaticText11()->text()).split('\n');
  QCOMPARE(lines.size(), 2);
  QCOMPARE(lines[0], QStringLiteral("Limits:"));
  QCOMPARE(lines[1], QString::fromUtf8("-56.558 to +826.85 \xCB\x9A" "C (216.592 to 1100 K), maximum 800 MPa"));
  QVERIFY(start->StaticText11()->wordWrap());
  // The reference wraps within its 490 x 55 box at 12 px.
  QLabel* ref = start->StaticText8();
  QVERIFY(ref->wordWrap());
  QCOMPARE(ref->size(), QSize(490, 55));
  QCOMPARE(ref->font().pixelSize(), 12);
  QVERIFY(ref->text().startsWith("R. Span, W. Wagner (1996) A new equation of state"));
  QVERIFY(ref->text().endsWith("vol. 25, 1509-1596."));
  // QFontMetrics wraps the reference text in a rectangle 490 wide with unlimited height. The
  // height it needs must fit in 55 px and exceed one line, so the text both wraps and is not cut
  // off.
  const QRect need = QFontMetrics(ref->font()).boundingRect(QRect(0, 0, 490, INT_MAX), Qt::TextWordWrap, ref->text());
  QVERIFY2(need.height() <= 55, qPrintable(QString::number(need.height())));
  QVERIFY(need.height() > QFontMetrics(ref->font()).height());  // it does wrap
}

// Return in Start acts like clicking "next" and opens the selection titled "Procedures". Keypad
// Enter is then sent to the selection to cover the other return key.
void ShellTest::returnPressesNext() {
  Start* start = Windows::Start();
  QVERIFY(ShowActive(start));
  PressKey(start, Qt::Key_Return);
  QCOMPARE(VisibleTitles(), (QStringList{"Procedures", "Start"}));
  // Return in the selection presses its own "next": nothing selected, nothing opens.
  Selection* s = Windows::Selection();
  QVERIFY(ShowActive(s));
  PressKey(s, Qt::Key_Enter);
  QCOMPARE(VisibleTitles(), (QStringList{"Procedures", "Start"}));
}

// A second click on "next" must reuse the open selection: the same pointer, one live instance, and
// the user's button still checked.
void ShellTest::nextTwiceOpensOneSelection() {
  Start* start = Windows::Start();
  start->continue1()->click();
  Selection* first = Windows::Selection();
  // UserSelect clicks as a user would; a plain setChecked stores no choice, as
  // stateProcedureKeepsEnergyChoice shows.
  UserSelect(first->Entropy());
  start->continue1()->click();
  QCOMPARE(Windows::Selection(), first);
  QCOMPARE(SelectionInstances(), 1);
  QVERIFY(first->Entropy()->isChecked());  // what the user chose stays
  QCOMPARE(VisibleTitles(), (QStringList{"Procedures", "Start"}));
}

// Closing deletes the selection, so the QPointer becomes null after FlushDeletes. "next" then
// builds a new one with no button checked, while WindowChoice keeps the 5 stored by GibbsEnergy
// because it lives in Globals.
void ShellTest::freshSelectionAfterClose() {
  Start* start = Windows::Start();
  start->continue1()->click();
  QPointer<Selection> old = Windows::Selection();
  UserSelect(old->GibbsEnergy());
  QCOMPARE(Globals::WindowChoice, std::int64_t{5});
  old->close();
  FlushDeletes();
  QVERIFY(old.isNull());
  start->continue1()->click();
  Selection* fresh = Windows::Selection();
  QVERIFY(fresh->isVisible());
  QCOMPARE(SelectionInstances(), 1);
  QVERIFY(CheckedButtons(fresh).isEmpty());
  QCOMPARE(Globals::WindowChoice, std::int64_t{5});  // outlives the window
}

// Every procedure: what selecting stores, what "next" stores, which window opens.
void ShellTest::procedures_data() {
  // One row per radio button, named by its object name. onSelect and onNext are what WindowChoice
  // must hold after clicking the button and after "next"; keep means the preset 42 is left alone.
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("onSelect");  // -1: leaves WindowChoice
  QTest::addColumn<int>("onNext");
  QTest::addColumn<QString>("title");  // empty: opens nothing
  constexpr int keep = -1;
  QTest::newRow("MolarVolumes") << "MolarVolumes" << keep << keep << "Molar Volume CO2";
  QTest::newRow("Pressures") << "Pressures" << keep << keep << "Pressures CO2";
  QTest::newRow("Temperatures") << "Temperatures" << keep << keep << "Temperatures CO2";
  QTest::newRow("Fugacities") << "Fugacities" << keep << keep << "Fugacities CO2";
  QTest::newRow("Homogenisation") << "Homogenisation" << keep << keep << "Bubble-Dew point";
  QTest::newRow("LiquidVapour") << "LiquidVapour" << keep << keep
                                << "Liquid Vapour Equilibrium";
  QTest::newRow("InternalEnergy") << "InternalEnergy" << 1 << 1 << "Thermodynamics CO2";
  QTest::newRow("Enthalpy") << "Enthalpy" << 2 << 2 << "Thermodynamics CO2";
  QTest::newRow("Entropy") << "Entropy" << 3 << 3 << "Thermodynamics CO2";
  QTest::newRow("HelmholtzEnergy") << "HelmholtzEnergy" << 4 << 4 << "Thermodynamics CO2";
  QTest::newRow("GibbsEnergy") << "GibbsEnergy" << 5 << 5 << "Thermodynamics CO2";
  QTest::newRow("HeatCapacityV") << "HeatCapacityV" << 6 << 6 << "Heat Capacity CO2";
  // The one row where the two values differ: selecting stores 9, but "next" stores 7.
  QTest::newRow("JouleThomson") << "JouleThomson" << 9 << 7
                                  << "Joule-Thomson Coefficient and Speed of Sound CO2";
}

void ShellTest::procedures() {
  QFETCH(QString, button);
  QFETCH(int, onSelect);
  QFETCH(int, onNext);
  QFETCH(QString, title);
  // 42 matches no value stored by any row, so a keep row can't pass by a procedure writing its own
  // number.
  constexpr std::int64_t before = 42;
  // -1 maps to 42 and any other number to itself: Entropy expects 3, Pressures expects 42.
  auto expected = [](int v) { return v < 0 ? before : std::int64_t{v}; };

  Windows::Start()->continue1()->click();
  Selection* s = Windows::Selection();
  QVERIFY(CheckedButtons(s).isEmpty());
  auto* radio = s->findChild<QRadioButton*>(button);
  QVERIFY(radio);
  // Set after "next" and the lookup, so only the radio click can change it.
  Globals::WindowChoice = before;
  UserSelect(radio);
  QVERIFY(radio->isChecked());
  QCOMPARE(CheckedButtons(s).size(), 1);
  QCOMPARE(Globals::WindowChoice, expected(onSelect));

  // "next" stores its own value again, after something else was stored.
  Globals::WindowChoice = before;
  s->PushButton1()->click();
  QCOMPARE(Globals::WindowChoice, expected(onNext));
  // Procedures and Start are always expected, plus the procedure's window when the row gives a
  // title; the list is sorted to match VisibleTitles.
  QStringList open{"Procedures", "Start"};
  if (!title.isEmpty()) open << title;
  open.sort();
  QCOMPARE(VisibleTitles(), open);
  QVERIFY(s->isVisible());  // the selection stays open

  // Again with the same choice: the same windows, nothing twice.
  const qsizetype windows = QApplication::topLevelWidgets().size();
  s->PushButton1()->click();
  QCOMPARE(VisibleTitles(), open);
  QCOMPARE(QApplication::topLevelWidgets().size(), windows);
}

// With nothing checked, "next" keeps the preset 3 and creates no widget, shown or hidden.
void ShellTest::nothingSelectedOpensNothing() {
  Windows::Start()->continue1()->click();
  Selection* s = Windows::Selection();
  QVERIFY(CheckedButtons(s).isEmpty());
  Globals::WindowChoice = 3;
  const qsizetype windows = QApplication::topLevelWidgets().size();
  s->PushButton1()->click();
  QCOMPARE(Globals::WindowChoice, std::int64_t{3});
  QCOMPARE(VisibleTitles(), (QStringList{"Procedures", "Start"}));
  QCOMPARE(QApplication::topLevelWidgets().size(), windows);
}

// Pressures is in the same exclusive group as Enthalpy, so checking it unchecks Enthalpy.
// WindowChoice still stays 2, both on selecting and on "next", since Pressures keeps the stored
// value.
void ShellTest::stateProcedureKeepsEnergyChoice() {
  Windows::Start()->continue1()->click();
  Selection* s = Windows::Selection();
  UserSelect(s->Enthalpy());
  QCOMPARE(Globals::WindowChoice, std::int64_t{2});
  UserSelect(s->Pressures());
  QVERIFY(!s->Enthalpy()->isChecked());  // one group
  QCOMPARE(Globals::WindowChoice, std::int64_t{2});
  s->PushButton1()->click();
  QCOMPARE(Globals::WindowChoice, std::int64_t{2});
  // Setting a selection from code stores nothing.
  s->Entropy()->setChecked(true);
  QCOMPARE(Globals::WindowChoice, std::int64_t{2});
}

void ShellTest::textsFitTheirBoxes() {
  Start* start = Windows::Start();
  start->continue1()->click();
  Selection* s = Windows::Selection();
  UserSelect(s->HeatCapacityV());
  QCOMPARE(s->ContentArea()->height(), 530);
  QVERIFY(s->ContentArea()->width() == 315 || s->ContentArea()->width() == 320);
  QCOMPARE(s->windowTitle(), QStringLiteral("Procedures"));
  QVERIFY(!Gui::Test::RenderToPng(s, "shell_selection").isEmpty());
  // Both windows are checked in their current state, the selection with HeatCapacityV chosen.
  CO2_VERIFY_TEXTS_FIT(start);
  CO2_VERIFY_TEXTS_FIT(s);
}

// The spy counts the triggered signals of the one FileQuit action. Ctrl+Q must fire it once from
// the selection, which does not show the bar, and once more from Start.
void ShellTest::quitKeyFromEveryWindow() {
  QAction* quit = Windows::MenuBar1()->Item("FileQuit");
  QSignalSpy spy(quit, &QAction::triggered);
  Windows::Start()->continue1()->click();
  QVERIFY(ShowActive(Windows::Selection()));
  PressKey(Windows::Selection(), Qt::Key_Q, Qt::ControlModifier);
  QCOMPARE(spy.count(), 1);
  QVERIFY(ShowActive(Windows::Start()));
  PressKey(Windows::Start(), Qt::Key_Q, Qt::ControlModifier);
  QCOMPARE(spy.count(), 2);
  // Outside the event loop quitting ends nothing: the windows are still there.
  QCOMPARE(VisibleTitles(), (QStringList{"Procedures", "Start"}));
}

// Closing Start deletes it but not the shared bar. The bar survives hidden, is still returned by
// MenuBar1 and still holds one FileQuit.
void ShellTest::closingStartWindowLeavesTheRest() {
  QPointer<Start> start = Windows::Start();
  start->continue1()->click();
  Selection* s = Windows::Selection();
  QPointer<MenuBar1> bar = Windows::MenuBar1();
  start->close();
  FlushDeletes();
  QVERIFY(start.isNull());
  QVERIFY(!bar.isNull());
  QCOMPARE(Windows::MenuBar1(), bar.data());
  QVERIFY(!bar->isVisible());
  QCOMPARE(bar->findChildren<QAction*>(QStringLiteral("FileQuit")).size(), 1);
  QCOMPARE(VisibleTitles(), QStringList{"Procedures"});
  // The selection works on; nothing brings the start window back.
  UserSelect(s->JouleThomson());
  s->PushButton1()->click();
  QCOMPARE(Globals::WindowChoice, std::int64_t{7});
  QVERIFY(!VisibleTitles().contains("Start"));
  // The quit key still works without a window that shows the menu bar.
  QSignalSpy spy(bar->Item("FileQuit"), &QAction::triggered);
  QVERIFY(ShowActive(s));
  PressKey(s, Qt::Key_Q, Qt::ControlModifier);
  QCOMPARE(spy.count(), 1);
}

// Alt pressed and released in the start window opens and closes the menu
// bar's keyboard navigation; the quit key must outlive that in the windows
// without a menu bar.
void ShellTest::quitKeyAfterAltInTheStartWindow() {
  // Alt alone in Start enters the menu bar's keyboard navigation. Start is then closed before
  // Ctrl+Q is pressed in the selection, which must still trigger FileQuit once.
  QPointer<Start> start = Windows::Start();
  QVERIFY(ShowActive(start));
  PressKey(start, Qt::Key_Alt);
  start->continue1()->click();
  Selection* s = Windows::Selection();
  start->close();
  FlushDeletes();
  QVERIFY(start.isNull());
  QSignalSpy spy(Windows::MenuBar1()->Item("FileQuit"), &QAction::triggered);
  QVERIFY(ShowActive(s));
  PressKey(s, Qt::Key_Q, Qt::ControlModifier);
  QCOMPARE(spy.count(), 1);
}

// Runs a real event loop. Ctrl+Q in a field of another window must quit with exit code 0, with no
// dialog and no file written; a result of 99 after five seconds means the quit never came.
void ShellTest::quitEndsTheRunWithoutQuestion() {
  // The start window again, with its menu bar, and a number typed elsewhere.
  Start* start = Windows::Start();
  QCOMPARE(start->layout()->menuBar(), static_cast<QWidget*>(Windows::MenuBar1()));
  QWidget host;
  auto* field = new QLineEdit(&host);
  new QVBoxLayout(&host);
  host.layout()->addWidget(field);
  QVERIFY(ShowActive(&host));
  field->setFocus();
  QTest::keyClicks(field, "250");
  // The working directory's files are listed before the run; an unchanged list afterwards shows
  // quitting wrote nothing there.
  const QStringList filesBefore = QDir::current().entryList(QDir::Files);

  // A zero-delay timer sends the key only once exec has started the loop. It goes to a window
  // without the bar, so it relies on the application-wide shortcut.
  QTimer::singleShot(0, field, [field] { QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier); });
  QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
  // exec returns 0 from the quit and 99 if only the timeout fired. The field still holds "250"
  // afterwards.
  QCOMPARE(QCoreApplication::exec(), 0);
  QCOMPARE(field->text(), QStringLiteral("250"));
  QCOMPARE(QDir::current().entryList(QDir::Files), filesBefore);
}

// The build scripts install what is missing without questions: the setting
// that keeps apt-get from asking must reach it also through sudo, which clears
// the environment; without root rights and without sudo the script stops with
// a message. Runs the scripts' install step with stand-ins for id, sudo,
// dpkg-query (nothing installed) and apt-get (writes what it got to a log).
void ShellTest::packageInstallRunsUnattended_data() {
  QTest::addColumn<bool>("root");
  QTest::addColumn<bool>("hasSudo");
  QTest::newRow("user with sudo") << false << true;
  QTest::newRow("root") << true << false;
  QTest::newRow("user without sudo") << false << false;
}

// Writes small shell scripts named id, dpkg-query, apt-get and, in one row, sudo into a private
// bin, and links the real env and grep there. install_missing then runs with PATH set to that
// directory alone.
void ShellTest::packageInstallRunsUnattended() {
  QFETCH(bool, root);
  QFETCH(bool, hasSudo);
  const QString script = QFINDTESTDATA("../../scripts_common.sh");
  QVERIFY(!script.isEmpty());
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString bin = dir.filePath("bin"), log = dir.filePath("apt.log");
  QVERIFY(QDir().mkpath(bin));
  // Writes a /bin/sh script with the given body and makes it executable by its owner. A failed
  // open fails the QVERIFY, which returns only from the lambda.
  auto tool = [&](const char* name, const QString& body) {
    QFile f(bin + "/" + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  };
  // id prints 0 in the root row and 1000 in the others.
  tool("id", root ? "echo 0" : "echo 1000");
  // Exits with status 1 for every query, so no package appears installed.
  tool("dpkg-query", "exit 1");
  // Appends one line per call to the log: the DEBIAN_FRONTEND value it saw (empty if unset), then
  // its arguments, e.g. "DEBIAN_FRONTEND=noninteractive update".
  tool("apt-get", "echo \"DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*\" >> '" + log + "'");
  // sudo's env_reset: only PATH (its secure path) goes through.
  if (hasSudo) tool("sudo", "exec " + QStandardPaths::findExecutable("env") + " -i PATH=\"$PATH\" \"$@\"");
  // Linked in because PATH holds only bin, so no other copy of env or grep can be found.
  for (const char* name : {"env", "grep"})
    QVERIFY(QFile::link(QStandardPaths::findExecutable(name), bin + "/" + name));

  QProcess bash;
  // A default QProcessEnvironment is empty, so besides PATH nothing from the test's own
  // environment, DEBIAN_FRONTEND included, reaches the script.
  QProcessEnvironment env;
  env.insert("PATH", bin);
  bash.setProcessEnvironment(env);
  // With bash -c, the argument after the command becomes $0, so the script path is sourced under
  // strict mode before install_missing is called.
  bash.start("/bin/bash", {"-c", "set -euo pipefail; . \"$0\"; install_missing", script});
  QVERIFY(bash.waitForFinished(20000));
  const QString errors = QString::fromUtf8(bash.readAllStandardError());
  QFile f(log);
  // A missing log means apt-get never ran, which gives an empty call list.
  const QStringList calls =
      f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                  : QStringList();
  // Without root and without sudo, the script must exit with 1, print its message on stderr and
  // make no apt-get call.
  if (!root && !hasSudo) {
    QCOMPARE(bash.exitCode(), 1);
    QVERIFY2(errors.contains("sudo is not available"), qPrintable(errors));
    QVERIFY(calls.isEmpty());
    return;
  }
  QVERIFY2(bash.exitCode() == 0, qPrintable(errors));
  // Exactly two calls, update then install, and in both apt-get saw noninteractive, through sudo
  // as well as when run as root.
  QCOMPARE(calls.size(), 2);
  QCOMPARE(calls[0], QStringLiteral("DEBIAN_FRONTEND=noninteractive update"));
  QVERIFY2(calls[1].startsWith("DEBIAN_FRONTEND=noninteractive install -y --no-install-recommends cmake "),
           qPrintable(calls[1]));
}

// App is built from the real argv as the executable builds it and lives through the whole qExec
// run; theApp points to it for the tests.
int main(int argc, char** argv) {
  App app(argc, argv);
  theApp = &app;
  ShellTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_shell.moc"
