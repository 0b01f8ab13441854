// Window building from layout lists, single instances, handlers, the default
// button, the error guard and the pictures, on a small window of its own.
#include <QtTest>
#include <QButtonGroup>
#include <QImage>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "app/BuiltWindow.h"
#include "app/LayoutList.h"
#include "app/Runtime.h"
#include "eos/Globals.h"
#include "resources/Pictures.h"
#include "support/RenderPng.h"
#include "support/WindowTestKit.h"

namespace {

// What the handlers of the test windows did.
struct Counters {
  int calculate = 0, other = 0, late = 0, entry = 0, a2 = 0, b2 = 0, w2 = 0, activate = 0;
};
Counters counts;

std::vector<Layout::Property> labelList(const char* name, int left, int top, const char* text) {
  return {{"Name", name}, {"Left", left}, {"Top", top}, {"Width", 28}, {"Height", 16},
          {"Text", text}, {"FontName", "Arial"}, {"FontSize", 12}};
}

}  // namespace

// A window of 33 controls: containers with radio groups, a text field, two
// push buttons (one the default), labels (one named twice, one above the top
// edge), a canvas, a line, a rectangle, a list box, and after the thirtieth
// control one more push button.
class MachineryWindow : public Gui::BuiltWindow {
 public:
  MachineryWindow() : BuiltWindow(Definition()) {}
  static const Gui::WindowDef& Definition();

  CO2_CONTROL(Gui::GroupBox, GroupA)
  CO2_CONTROL(Gui::RadioButton, a1)
  CO2_CONTROL(Gui::RadioButton, a2)
  CO2_CONTROL(Gui::GroupBox, GroupB)
  CO2_CONTROL(Gui::RadioButton, b1)
  CO2_CONTROL(Gui::RadioButton, b2)
  CO2_CONTROL(Gui::RadioButton, w1)
  CO2_CONTROL(Gui::RadioButton, w2)
  CO2_CONTROL(Gui::TextField, entry)
  CO2_CONTROL(Gui::Label, Result)
  CO2_CONTROL(Gui::Label, Above)
  CO2_CONTROL(Gui::PushButton, calculate)
  CO2_CONTROL(Gui::PushButton, other)
  CO2_CONTROL(Gui::Canvas, Picture)
  CO2_CONTROL(Gui::Line, Line1)
  CO2_CONTROL(Gui::Rectangle, Rectangle1)
  CO2_CONTROL(Gui::ListBox, ListBox1)
  CO2_CONTROL(Gui::Label, Hidden)
  CO2_CONTROL(Gui::PushButton, late)

  void a2_Action() { ++counts.a2; }
  void b2_Action() { ++counts.b2; }
  void w2_Action() { ++counts.w2; }
  void entry_TextChange() {
    ++counts.entry;
    Result()->setText(entry()->text());
  }
  void calculate_Action() { ++counts.calculate; }
  void other_Action() {
    ++counts.other;
    throw std::runtime_error("other failed");
  }
  void late_Action() { ++counts.late; }
  void Event_Activate() override { ++counts.activate; }
};

const Gui::WindowDef& MachineryWindow::Definition() {
  static const Gui::WindowDef def = [] {
    using W = MachineryWindow;
    Gui::WindowDef d;
    d.props = {{"Width", 420}, {"Height", 330}, {"MinimumWidth", 420}, {"MinimumHeight", 330},
               {"MaximumWidth", 420}, {"MaximumHeight", 330}, {"Type", 0},
               {"Title", "Machinery"}, {"HasCloseButton", true}, {"Resizeable", false},
               {"DefaultLocation", 2}, {"Visible", true}, {"HasBackgroundColor", true},
               {"BackgroundColor", 0xFFFFFF}, {"MenuBarVisible", true}};
    auto radio = [](const char* name, const char* parent, int left, int top, bool value) {
      return Layout::PropertyList{{"Name", name}, {"Left", left}, {"Top", top}, {"Width", 70},
                                  {"Height", 20}, {"Caption", name}, {"InitialParent", parent},
                                  {"Value", value}, {"FontName", "Arial"}, {"FontSize", 12}};
    };
    d.controls = {
        {Gui::Kind::GroupBox, {{"Name", "GroupA"}, {"Left", 10}, {"Top", 10}, {"Width", 170},
                               {"Height", 60}, {"Caption", "Group A"}, {"FontName", "Arial"},
                               {"FontSize", 12}, {"TabIndex", 2}}},
        {Gui::Kind::RadioButton, radio("a1", "GroupA", 20, 35, true)},
        {Gui::Kind::RadioButton, radio("a2", "GroupA", 100, 35, false), Gui::On(&W::a2_Action)},
        {Gui::Kind::GroupBox, {{"Name", "GroupB"}, {"Left", 190}, {"Top", 10}, {"Width", 170},
                               {"Height", 60}, {"Caption", "Group B"}, {"FontName", "Arial"},
                               {"FontSize", 12}, {"TabIndex", 3}}},
        {Gui::Kind::RadioButton, radio("b1", "GroupB", 200, 35, true)},
        {Gui::Kind::RadioButton, radio("b2", "GroupB", 280, 35, false), Gui::On(&W::b2_Action)},
        {Gui::Kind::RadioButton, radio("w1", "", 20, 80, true)},
        {Gui::Kind::RadioButton, radio("w2", "", 100, 80, false), Gui::On(&W::w2_Action)},
        {Gui::Kind::TextField, {{"Name", "entry"}, {"Left", 20}, {"Top", 110}, {"Width", 120},
                                {"Height", 22}, {"Text", "300"}, {"FontName", "Arial"},
                                {"FontSize", 14}, {"HasBorder", true}, {"BackgroundColor", 0xFFFFFF},
                                {"TabIndex", 0}},
         Gui::On(&W::entry_TextChange)},
        {Gui::Kind::Label, {{"Name", "Result"}, {"Left", 160}, {"Top", 110}, {"Width", 240},
                            {"Height", 40}, {"Text", "first"}, {"Multiline", true},
                            {"Text", "second\rline"}, {"FontName", "Arial"}, {"FontSize", 14},
                            {"TextColor", 0xFF2600}, {"Italic", true}}},
        {Gui::Kind::Label, {{"Name", "Above"}, {"Left", 380}, {"Top", -8}, {"Width", 30},
                            {"Height", 20}, {"Text", "up"}}},
        {Gui::Kind::PushButton, {{"Name", "calculate"}, {"Left", 20}, {"Top", 290}, {"Width", 90},
                                 {"Height", 24}, {"Caption", "calculate"}, {"Default", true},
                                 {"FontName", "Arial"}, {"FontSize", 12}, {"TabIndex", 1}},
         Gui::On(&W::calculate_Action)},
        {Gui::Kind::PushButton, {{"Name", "other"}, {"Left", 120}, {"Top", 290}, {"Width", 90},
                                 {"Height", 24}, {"Caption", "other"}, {"Default", false},
                                 {"FontName", "Arial"}, {"FontSize", 12}},
         Gui::On(&W::other_Action)},
        {Gui::Kind::Canvas, {{"Name", "Picture"}, {"Left", 20}, {"Top", 150}, {"Width", 165},
                             {"Height", 49}, {"Transparent", true}, {"LockLeft", true},
                             {"Transparent", true}},
         nullptr, &Pictures::pressure1},
        {Gui::Kind::Line, {{"Name", "Line1"}, {"X1", 0.0}, {"Y1", 215.0}, {"X2", 420.0},
                           {"Y2", 215.0}, {"Thickness", 2.0}, {"LineColor", 0x000000}}},
        {Gui::Kind::Rectangle, {{"Name", "Rectangle1"}, {"Left", 200}, {"Top", 150}, {"Width", 60},
                                {"Height", 40}, {"TopLeftColor", 0x000000},
                                {"BottomRightColor", 0xFFFFFF}, {"FillColor", 0xFFFFFF},
                                {"BorderThickness", 1.0}}},
        {Gui::Kind::ListBox, {{"Name", "ListBox1"}, {"Left", 270}, {"Top", 150}, {"Width", 140},
                              {"Height", 55}, {"ColumnCount", 2}, {"ColumnWidths", "50%, 50%"},
                              {"HasHeader", true}, {"HasVerticalScrollbar", true},
                              {"HasHorizontalScrollbar", false}, {"GridLinesVerticalStyle", 3},
                              {"InitialValue", ""}, {"FontName", "Arial"}, {"FontSize", 12}}},
        {Gui::Kind::Label, {{"Name", "Hidden"}, {"Left", 20}, {"Top", 260}, {"Width", 100},
                            {"Height", 20}, {"Text", "hidden"}, {"Visible", false}}},
    };
    // Filler labels up to thirty controls, then one more push button. The
    // names outlive the lists, which hold their text.
    static std::vector<std::string> names;
    names.reserve(30);
    for (int i = static_cast<int>(d.controls.size()); i < 30; ++i) {
      names.push_back("Filler" + std::to_string(i + 1));
      d.controls.push_back({Gui::Kind::Label, labelList(names.back().c_str(), 20 + (i - 18) * 32,
                                                        230, "x")});
    }
    d.controls.push_back({Gui::Kind::PushButton,
                          {{"Name", "late"}, {"Left", 220}, {"Top", 290}, {"Width", 90},
                           {"Height", 24}, {"Caption", "late"}, {"FontName", "Arial"},
                           {"FontSize", 12}},
                          Gui::On(&W::late_Action)});
    return d;
  }();
  return def;
}

// A window whose list keeps it hidden until it is shown.
class HiddenWindow : public Gui::BuiltWindow {
 public:
  HiddenWindow() : BuiltWindow(Definition()) {}
  static const Gui::WindowDef& Definition() {
    static const Gui::WindowDef def{
        {{"Width", 200}, {"Height", 100}, {"Title", "Hidden"}, {"Visible", false}},
        {{Gui::Kind::Canvas,
          {{"Name", "Canvas1"}, {"Left", 10}, {"Top", 10}, {"Width", 165}, {"Height", 49}},
          nullptr, &Pictures::pressure1}}};
    return def;
  }
  CO2_CONTROL(Gui::Canvas, Canvas1)
};

// Windows showing one picture each, for the picture slot rules.
template <int N>
class PictureWindow : public Gui::BuiltWindow {
 public:
  PictureWindow() : BuiltWindow(Definition()) {}
  static const Gui::WindowDef& Definition();
  // Not checked when built: the third window names its canvas otherwise.
  Gui::Canvas* Canvas1() const { return Control<Gui::Canvas>("Canvas1"); }
};
Gui::WindowDef pictureWindow(const char* canvas, int width, int height, Gui::PictureAccessor picture) {
  return {{{"Width", 300}, {"Height", 80}, {"Visible", true}},
          {{Gui::Kind::Canvas,
            {{"Name", canvas}, {"Left", 0}, {"Top", 0}, {"Width", width}, {"Height", height}},
            nullptr, picture}}};
}
template <>
const Gui::WindowDef& PictureWindow<1>::Definition() {
  static const Gui::WindowDef def = pictureWindow("Canvas1", 264, 53, &Pictures::sat1);
  return def;
}
template <>
const Gui::WindowDef& PictureWindow<2>::Definition() {
  static const Gui::WindowDef def = pictureWindow("Canvas1", 226, 53, &Pictures::sat2);
  return def;
}
template <>
const Gui::WindowDef& PictureWindow<3>::Definition() {
  static const Gui::WindowDef def = pictureWindow("Other", 226, 53, &Pictures::sat2);
  return def;
}

// What the busy and the watching windows did, in order.
QStringList happened;

// Works for `ms` milliseconds the way the core's searches do: residual
// evaluations, each passing the yield point 42 times.
void computeFor(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) Globals::Span_Residual(0, 1.2, 1.5);
}

// A window whose button runs a loop of four passes of 60 ms of computing and
// shows the number of each pass; `onPass` runs at the start of every pass. The
// loop stops when the window is deleted under it, which must never happen.
// Its second button notes its click and runs `onPoke`.
class BusyWindow : public Gui::BuiltWindow {
 public:
  BusyWindow() : BuiltWindow(Definition()) {}
  static const Gui::WindowDef& Definition() {
    static const Gui::WindowDef def{
        {{"Width", 200}, {"Height", 64}, {"Title", "Busy"}, {"Visible", true}},
        {{Gui::Kind::PushButton,
          {{"Name", "run"}, {"Left", 10}, {"Top", 6}, {"Width", 80}, {"Height", 24},
           {"Caption", "run"}},
          Gui::On(&BusyWindow::run_Action)},
         {Gui::Kind::Label,
          {{"Name", "Status"}, {"Left", 100}, {"Top", 6}, {"Width", 90}, {"Height", 24}}},
         {Gui::Kind::PushButton,
          {{"Name", "poke"}, {"Left", 10}, {"Top", 34}, {"Width", 80}, {"Height", 24},
           {"Caption", "poke"}},
          Gui::On(&BusyWindow::poke_Action)}}};
    return def;
  }
  CO2_CONTROL(Gui::PushButton, run)
  CO2_CONTROL(Gui::Label, Status)
  CO2_CONTROL(Gui::PushButton, poke)
  static inline std::function<void(BusyWindow&, int)> onPass;
  void run_Action() {
    const QPointer<BusyWindow> self = this;
    for (int i = 0; i < 4; ++i) {
      if (onPass) onPass(*this, i);
      computeFor(60);
      if (!self) {
        happened << QStringLiteral("deleted in pass %1").arg(i);
        return;
      }
      Status()->setText(QString::number(i));
      happened << QStringLiteral("pass %1").arg(i);
    }
  }
  static inline std::function<void(BusyWindow&)> onPoke;
  void poke_Action() {
    happened << QStringLiteral("poke");
    if (onPoke) onPoke(*this);
  }
  void Event_Activate() override { happened << QStringLiteral("Busy activated"); }
};

// The busy window shown and active, its activation handled, with the yield
// hook installed as in the calculator; nullptr when it did not become active.
BusyWindow* ActiveBusyWindow() {
  Gui::InstallYieldHook();
  auto* busy = Gui::SharedWindowInstance<BusyWindow>();
  if (!Gui::Test::ShowActive(busy)) return nullptr;
  if (!QTest::qWaitFor([] { return happened.contains("Busy activated"); })) return nullptr;
  happened.clear();
  return busy;
}

// Queues a left click on the centre of `control` the way the window system
// reports the user's click: the press and release wait in Qt's queue of
// window-system events until an event loop takes them.
void QueueUserClick(QWidget* control) {
  QWidget* window = control->window();
  const QPointF centre = QRectF(control->rect()).center();
  const QPointF local = control->mapTo(window, centre);
  const QPointF global = control->mapToGlobal(centre);
  using Queued = QWindowSystemInterface::AsynchronousDelivery;
  QWindowSystemInterface::handleMouseEvent<Queued>(window->windowHandle(), local, global,
                                                   Qt::LeftButton, Qt::LeftButton,
                                                   QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent<Queued>(window->windowHandle(), local, global,
                                                   Qt::NoButton, Qt::LeftButton,
                                                   QEvent::MouseButtonRelease);
}

// A window that notes its activations.
class WatchingWindow : public Gui::BuiltWindow {
 public:
  WatchingWindow() : BuiltWindow(Definition()) {}
  static const Gui::WindowDef& Definition() {
    static const Gui::WindowDef def{
        {{"Width", 200}, {"Height", 60}, {"Title", "Watching"}, {"Visible", true}}, {}};
    return def;
  }
  void Event_Activate() override { happened << QStringLiteral("Watching activated"); }
};

// Counts the deletion requests that reach an object.
struct DeletionCounter : QObject {
  int seen = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::DeferredDelete) ++seen;
    return false;
  }
};

QMenuBar* testMenuBar() {
  static QMenuBar* bar = [] {
    auto* b = new QMenuBar;
    b->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
    return b;
  }();
  return bar;
}

// A window that installs the shared menu bar before its list.
class MenuWindow : public Gui::BuiltWindow {
 public:
  MenuWindow() : BuiltWindow(Definition()) {}
  static const Gui::WindowDef& Definition() {
    static const Gui::WindowDef def{
        {{"Width", 240}, {"Height", 100}, {"Title", "Menu"}, {"Visible", true},
         {"MenuBarVisible", true}},
        {{Gui::Kind::Label,
          {{"Name", "Hello"}, {"Left", 10}, {"Top", 0}, {"Width", 200}, {"Height", 20},
           {"Text", "first line under the menu bar"}}}},
        &testMenuBar};
    return def;
  }
};

namespace {

using Gui::Test::CloseAndDelete;

MachineryWindow* machinery() { return Gui::SharedWindowInstance<MachineryWindow>(); }

Gui::WindowDef oneLabel(Layout::PropertyList props) {
  return Gui::WindowDef{{{"Width", 100}, {"Height", 50}, {"Visible", false}},
                        {{Gui::Kind::Label, std::move(props)}}};
}

}  // namespace

class MachineryTest : public QObject {
  Q_OBJECT
  Gui::Test::ErrorLog reported;

 public:
  // Before the application: Qt's own event dispatcher instead of GLib's, as on
  // the offscreen platform GLib's one leaves the queued window-system events
  // (the user's clicks of the input tests) in their queue.
  static void initMain() { qputenv("QT_NO_GLIB", "1"); }

 private slots:
  void init() {
    counts = Counters{};
    reported.clear();
    happened.clear();
  }
  void cleanup() {
    BusyWindow::onPass = nullptr;
    BusyWindow::onPoke = nullptr;
    Globals::SetYieldHook(nullptr);
    Gui::Test::CloseAllWindows();
    Pictures::SetOpener(nullptr);
  }

  void propertyTypes() {
    std::map<Layout::ValueType, int> perType;
    for (const auto& [name, type] : Layout::KnownProperties()) {
      ++perType[type];
      QCOMPARE(Layout::PropertyType(name), std::optional<Layout::ValueType>(type));
    }
    QCOMPARE(int(Layout::KnownProperties().size()), 97);
    QCOMPARE(perType[Layout::ValueType::Boolean], 45);
    QCOMPARE(perType[Layout::ValueType::Integer], 25);
    QCOMPARE(perType[Layout::ValueType::Double], 6);
    QCOMPARE(perType[Layout::ValueType::Single], 1);
    QCOMPARE(perType[Layout::ValueType::Color], 6);
    QCOMPARE(perType[Layout::ValueType::String], 14);
    QCOMPARE(Layout::PropertyType("FontSize"), std::optional(Layout::ValueType::Single));
    QCOMPARE(Layout::PropertyType("FontUnit"), std::optional(Layout::ValueType::Boolean));
    QCOMPARE(Layout::PropertyType("_ScrollWidth"), std::optional(Layout::ValueType::Integer));
    QCOMPARE(Layout::PropertyType("TextColor"), std::optional(Layout::ValueType::Color));
    QVERIFY(!Layout::PropertyType("Colour"));
    QVERIFY(!Layout::PropertyType("caption"));  // names are case sensitive
  }

  void findTakesTheLastEntry() {
    const Layout::PropertyList list{{"Text", "a"}, {"Left", 3}, {"Text", "b"}, {"Left", -4}};
    QCOMPARE(QString(Layout::FindText(list, "Text")), QStringLiteral("b"));
    QCOMPARE(Layout::FindNumber(list, "Left"), std::optional<double>(-4));
    QVERIFY(!Layout::FindNumber(list, "Top"));
    QVERIFY(!Layout::FindText(list, "Caption"));
  }

  void windowFromItsList() {
    MachineryWindow* w = machinery();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Machinery"));
    QCOMPARE(w->ContentArea()->size(), QSize(420, 330));
    QCOMPARE(w->size(), QSize(420, 330));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::white));
    // Texts: the later entry wins; "\r" is a line break.
    QCOMPARE(w->Result()->text(), QStringLiteral("second\nline"));
    QVERIFY(w->Result()->wordWrap());
    QCOMPARE(Gui::TextColor(w->Result()), 0xFF2600u);
    QVERIFY(w->Result()->font().italic());
    QCOMPARE(w->Result()->font().pixelSize(), 14);
    QCOMPARE(w->entry()->text(), QStringLiteral("300"));
    // Every control stands in the content area at its window position, also
    // those in a group box.
    QCOMPARE(w->a2()->parentWidget(), w->ContentArea());
    QCOMPARE(w->a2()->geometry(), QRect(100, 35, 70, 20));
    QCOMPARE(w->Above()->geometry(), QRect(380, -8, 30, 20));
    QVERIFY(!w->Hidden()->isVisible());
    QVERIFY(w->Picture()->isVisible());
    // The line spans its end points; the list box has two half columns.
    QVERIFY(w->Line1()->geometry().contains(QPoint(0, 215)));
    QVERIFY(w->Line1()->geometry().contains(QPoint(419, 215)));
    QCOMPARE(w->ListBox1()->columnCount(), 2);
    QVERIFY(std::abs(w->ListBox1()->columnWidth(0) - 69) <= 2);
    QVERIFY(!w->ListBox1()->isHeaderHidden());
    QCOMPARE(w->Rectangle1()->BottomRightColor(), 0xFFFFFFu);
    // A control accessor for a name that does not exist fails.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, w->Control<QLabel>("NoSuchLabel"));
  }

  // Equal limits win over the size; other limits bound it.
  void sizeFromLimits_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");
    QTest::newRow("limits below the size") << 320 << 315 << 315 << 315;
    QTest::newRow("limits above the size") << 260 << 280 << 280 << 280;
    QTest::newRow("wide limits") << 300 << 64 << 32000 << 300;
    QTest::newRow("no limits") << 250 << 0 << 0 << 250;
  }
  void sizeFromLimits() {
    QFETCH(int, width);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    Layout::PropertyList props{{"Width", width}, {"Height", 689}, {"Visible", false}};
    if (minimum) props.insert(props.end(), {{"MinimumWidth", minimum}, {"MaximumWidth", maximum},
                                            {"MinimumHeight", 625}, {"MaximumHeight", 625}});
    Gui::BuiltWindow w(Gui::WindowDef{props, {}});
    QCOMPARE(w.ContentArea()->width(), expected);
    QCOMPARE(w.ContentArea()->height(), minimum ? 625 : 689);
    QCOMPARE(w.size(), w.ContentArea()->size());
  }

  void controlsAfterTheThirtiethComeLast() {
    MachineryWindow* w = machinery();
    const auto made = w->ContentArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const auto& defs = MachineryWindow::Definition().controls;
    QCOMPARE(int(defs.size()), 31);
    QCOMPARE(made.size(), 31);
    for (int i = 0; i < made.size(); ++i)
      QCOMPARE(made[i]->objectName(), QString::fromUtf8(Layout::FindText(defs[i].props, "Name")));
    QCOMPARE(made.last(), w->late());
    QTest::mouseClick(w->late(), Qt::LeftButton);
    QCOMPARE(counts.late, 1);
  }

  void sameInstanceWhileOpen() {
    MachineryWindow* w = machinery();
    QTest::keyClicks(w->entry(), "5");
    QCOMPARE(machinery(), w);
    QCOMPARE(w->entry()->text(), QStringLiteral("3005"));
    QCOMPARE(w->ContentArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 31);
  }

  void freshInstanceAfterClose() {
    MachineryWindow* w = machinery();
    QTest::keyClicks(w->entry(), "7");
    w->b2()->click();
    Globals::TempKelvin = 321.5;
    QPointer<MachineryWindow> old = w;
    CloseAndDelete(w);
    QVERIFY(old.isNull());
    MachineryWindow* again = machinery();
    QVERIFY(again->isVisible());
    QCOMPARE(again->entry()->text(), QStringLiteral("300"));
    QVERIFY(again->b1()->isChecked());
    QCOMPARE(Globals::TempKelvin, 321.5);
  }

  void hiddenUntilShown() {
    HiddenWindow* w = Gui::SharedWindowInstance<HiddenWindow>();
    QVERIFY(!w->LayoutVisible());
    QVERIFY(!w->isVisible());
    QCOMPARE(Gui::SharedWindowInstance<HiddenWindow>(), w);
    QVERIFY(!w->isVisible());
    Gui::ShowWindow(Gui::SharedWindowInstance<HiddenWindow>());
    QVERIFY(w->isVisible());
  }

  void radioGroupsByContainer() {
    MachineryWindow* w = machinery();
    QVERIFY(w->a1()->isChecked() && w->b1()->isChecked() && w->w1()->isChecked());
    QTest::mouseClick(w->a2(), Qt::LeftButton);
    QVERIFY(w->a2()->isChecked());
    QVERIFY(!w->a1()->isChecked());
    QVERIFY(w->b1()->isChecked());
    QVERIFY(w->w1()->isChecked());
    QTest::mouseClick(w->w2(), Qt::LeftButton);
    QVERIFY(w->w2()->isChecked() && !w->w1()->isChecked());
    QVERIFY(w->a2()->isChecked() && w->b1()->isChecked());
    QCOMPARE(counts.a2, 1);
    QCOMPARE(counts.w2, 1);
    QCOMPARE(counts.b2, 0);
    // A selected radio button stays selected when clicked again.
    QTest::mouseClick(w->w2(), Qt::LeftButton);
    QVERIFY(w->w2()->isChecked());
  }

  void handlersRunForUserEditsOnly() {
    MachineryWindow* w = machinery();
    w->entry()->setText("12");
    w->b2()->setChecked(true);
    QCOMPARE(counts.entry, 0);
    QCOMPARE(counts.b2, 0);
    QVERIFY(!w->b1()->isChecked());  // still one group
    w->entry()->clear();
    QTest::keyClicks(w->entry(), "4.5");
    QCOMPARE(counts.entry, 3);
    QCOMPARE(w->Result()->text(), QStringLiteral("4.5"));
    QTest::mouseClick(w->b1(), Qt::LeftButton);
    QCOMPARE(counts.b2, 0);  // b1 has no handler
    QTest::mouseClick(w->b2(), Qt::LeftButton);
    QCOMPARE(counts.b2, 1);
  }

  // A radio button's handler runs once for each user action that selects it
  // (click, Space, arrow key), not for one on the selected button, nor for a
  // selection from code.
  void radioHandlerRunsWhenTheSelectionChanges() {
    MachineryWindow* w = machinery();
    QVERIFY(Gui::Test::ShowActive(w));
    auto step = [&](const char* what, const std::function<void()>& act, int expected) {
      act();
      QVERIFY2(counts.w2 == expected,
               qPrintable(QStringLiteral("%1: %2 runs, expected %3").arg(what).arg(counts.w2).arg(expected)));
    };
    step("click", [&] { QTest::mouseClick(w->w2(), Qt::LeftButton); }, 1);
    step("click on the selected button", [&] { QTest::mouseClick(w->w2(), Qt::LeftButton); }, 1);
    step("Space on the selected button", [&] {
      w->w2()->setFocus();
      QTest::keyClick(w->w2(), Qt::Key_Space);
    }, 1);
    step("selection from code", [&] { w->w1()->setChecked(true); }, 1);
    QVERIFY(!w->w2()->isChecked());
    step("Space", [&] {
      w->w2()->setFocus();
      QTest::keyClick(w->w2(), Qt::Key_Space);
    }, 2);
    QVERIFY(w->w2()->isChecked());
    step("click on another button", [&] { QTest::mouseClick(w->w1(), Qt::LeftButton); }, 2);
    step("arrow key onto the button", [&] {
      w->w1()->setFocus();
      QTest::keyClick(w->w1(), Qt::Key_Right);
    }, 3);
    QVERIFY(w->w2()->isChecked() && !w->w1()->isChecked());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->w2()));
    step("arrow key off the button", [&] { QTest::keyClick(w->w2(), Qt::Key_Left); }, 3);
    QVERIFY(w->w1()->isChecked());
    step("arrow key back", [&] { QTest::keyClick(w->w1(), Qt::Key_Right); }, 4);
    step("code click on the selected button", [&] { w->w2()->click(); }, 4);
    QCOMPARE(counts.a2 + counts.b2, 0);
  }

  void returnPressesTheDefaultButton() {
    MachineryWindow* w = machinery();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->entry()->setFocus();
    QTest::keyClick(w->entry(), Qt::Key_Return);
    QCOMPARE(counts.calculate, 1);
    QTest::keyClick(w->entry(), Qt::Key_Enter);
    QCOMPARE(counts.calculate, 2);
    w->a1()->setFocus();
    QTest::keyClick(w->a1(), Qt::Key_Return);
    QCOMPARE(counts.calculate, 3);
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(counts.calculate, 4);
    QCOMPARE(counts.other, 0);
  }

  void focusFollowsTabIndex() {
    MachineryWindow* w = machinery();
    // entry (0), calculate (1), then the radio buttons of GroupA (2), GroupB (3).
    const auto next = Gui::Test::NextInTabOrder;
    QCOMPARE(next(w->entry()), static_cast<QWidget*>(w->calculate()));
    QWidget* third = next(w->calculate());
    QVERIFY(third == w->a1() || third == w->a2());
    QWidget* fifth = next(next(third));
    QVERIFY(fifth == w->b1() || fifth == w->b2());
  }

  void activationRunsOnShowing() {
    MachineryWindow* w = machinery();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(counts.activate >= 1);
    HiddenWindow* h = Gui::SharedWindowInstance<HiddenWindow>();
    Gui::ShowWindow(h);
    QVERIFY(QTest::qWaitForWindowActive(h));
    const int before = counts.activate;
    Gui::ShowWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(counts.activate, before + 1);
  }

  void handlerExceptionIsReported() {
    MachineryWindow* w = machinery();
    QTest::mouseClick(w->other(), Qt::LeftButton);
    QCOMPARE(counts.other, 1);
    QCOMPARE(reported.messages(), QStringList{QStringLiteral("other failed")});
    QTest::mouseClick(w->calculate(), Qt::LeftButton);
    QCOMPARE(counts.calculate, 1);
    Gui::RunGuarded([] { throw 42; });
    QCOMPARE(reported.messages().size(), 2);
    bool ran = false;
    Gui::RunGuarded([&] { ran = true; });
    QVERIFY(ran);
    QCOMPARE(reported.messages().size(), 2);
  }

  // A layout mistake fails the window build, naming what is wrong.
  void layoutMistakesFailTheBuild_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unknown name") << 0 << "Unknown layout property \"Colour\"";
    QTest::newRow("text for a number") << 1 << "\"Left\" needs a number";
    QTest::newRow("number for a text") << 2 << "\"Text\" needs a text";
    QTest::newRow("unknown window property") << 3 << "Unknown layout property \"Heigth\"";
    QTest::newRow("no Name") << 4 << "has no Name";
    QTest::newRow("boolean written 1") << 5 << "\"Multiline\" needs true or false";
    QTest::newRow("boolean for a number") << 6 << "\"Left\" needs a number";
    QTest::newRow("property of another kind") << 7 << "\"Caption\" does not apply to a label";
    QTest::newRow("window property on a control")
        << 8 << "\"Title\" does not apply to a push button";
    QTest::newRow("control property on the window") << 9 << "\"Name\" does not apply to a window";
    QTest::newRow("two controls of one name") << 10 << "Two controls are named \"L\"";
  }
  void layoutMistakesFailTheBuild() {
    QFETCH(int, which);
    QFETCH(QString, expected);
    const Layout::PropertyList window{{"Width", 100}, {"Height", 50}, {"Visible", false}};
    const Gui::WindowDef defs[] = {
        oneLabel({{"Name", "L"}, {"Colour", 0xFF0000}}),
        oneLabel({{"Name", "L"}, {"Left", "ten"}}),
        oneLabel({{"Name", "L"}, {"Text", 5}}),
        Gui::WindowDef{{{"Width", 100}, {"Heigth", 50}}, {}},
        oneLabel({{"Left", 1}}),
        oneLabel({{"Name", "L"}, {"Multiline", 1}}),
        oneLabel({{"Name", "L"}, {"Left", true}}),
        oneLabel({{"Name", "L"}, {"Caption", "calculate"}}),
        Gui::WindowDef{window, {{Gui::Kind::PushButton, {{"Name", "B"}, {"Title", "B"}}}}},
        Gui::WindowDef{{{"Width", 100}, {"Name", "W"}}, {}},
        Gui::WindowDef{window, {{Gui::Kind::Label, {{"Name", "L"}, {"Text", "first"}}},
                                {Gui::Kind::Label, {{"Name", "L"}, {"Text", "second"}}}}},
    };
    try {
      Gui::BuiltWindow w(defs[which]);
      QFAIL("no exception");
    } catch (const std::logic_error& e) {
      const QString what = QString::fromUtf8(e.what());
      QVERIFY2(what.contains(expected), qPrintable(what));
    }
  }

  // A lookup of a control as another kind fails, and so does the build of a
  // window whose accessor has the wrong kind.
  void lookupOfTheWrongKindFails() {
    MachineryWindow* w = machinery();
    try {
      w->Control<Gui::Canvas>("Result");
      QFAIL("no exception");
    } catch (const std::logic_error& e) {
      QCOMPARE(QString::fromUtf8(e.what()),
               QStringLiteral("Control \"Result\" is a label, not a canvas"));
    }
    QVERIFY_THROWS_EXCEPTION(std::logic_error, w->Control<Gui::ListBox>("Line1"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, w->Control<Gui::PushButton>("a1"));
    QCOMPARE(w->Control<Gui::Rectangle>("Rectangle1"), w->Rectangle1());

    struct WrongAccessor : Gui::BuiltWindow {
      WrongAccessor() : BuiltWindow(oneLabel({{"Name", "L"}, {"Text", "a label"}})) {}
      CO2_CONTROL(Gui::Canvas, L)
    };
    try {
      WrongAccessor wrong;
      QFAIL("no exception");
    } catch (const std::logic_error& e) {
      QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Control \"L\" is a label, not a canvas"));
    }
  }

  // A one-line label keeps its whole static text: it extends to the right
  // when the text is wider than its box; a wrapping label keeps its box.
  void oneLineLabelShowsItsWholeText() {
    const Gui::BuiltWindow narrow(oneLabel({{"Name", "L"}, {"Left", 5}, {"Top", 5}, {"Width", 60},
                                            {"Height", 25}, {"Text", "Software Package"},
                                            {"FontName", "Arial"}, {"FontSize", 18}}));
    auto* l = narrow.Control<Gui::Label>("L");
    QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->width());
    QCOMPARE(l->x(), 5);
    QCOMPARE(l->height(), 25);
    const Gui::BuiltWindow wide(oneLabel({{"Name", "L"}, {"Width", 300}, {"Height", 25},
                                          {"Text", "fits"}, {"FontSize", 18}}));
    QCOMPARE(wide.Control<Gui::Label>("L")->width(), 300);
    const Gui::BuiltWindow wrapping(oneLabel({{"Name", "L"}, {"Width", 60}, {"Height", 60},
                                              {"Multiline", true}, {"Text", "Software Package"},
                                              {"FontSize", 18}}));
    QCOMPARE(wrapping.Control<Gui::Label>("L")->width(), 60);
  }

  // The text check reports texts that run into each other, a widened label
  // into its neighbour included, but not a control within a group box or on
  // a canvas, nor a wrapping label's empty space, nor a hidden control.
  void overlappingTextsAreReported() {
    auto label = [](const char* name, int left, int top, int width, int height, const char* text) {
      return Gui::ControlDef{Gui::Kind::Label,
                             {{"Name", name}, {"Left", left}, {"Top", top}, {"Width", width},
                              {"Height", height}, {"Text", text}, {"FontName", "Arial"},
                              {"FontSize", 12}}};
    };
    Gui::WindowDef def{{{"Width", 300}, {"Height", 200}, {"Title", "Overlaps"}, {"Visible", true}},
                       {label("Long", 10, 10, 40, 20, "a label much wider than its box"),
                        {Gui::Kind::PushButton,
                         {{"Name", "next"}, {"Left", 120}, {"Top", 8}, {"Width", 60},
                          {"Height", 24}, {"Caption", "next"}}},
                        label("Wrapped", 10, 60, 120, 60, "short"),
                        {Gui::Kind::TextField,
                         {{"Name", "field"}, {"Left", 80}, {"Top", 90}, {"Width", 60},
                          {"Height", 22}}},
                        {Gui::Kind::GroupBox,
                         {{"Name", "Box"}, {"Left", 160}, {"Top", 60}, {"Width", 130},
                          {"Height", 80}, {"Caption", "Group"}, {"FontName", "Arial"},
                          {"FontSize", 12}}},
                        {Gui::Kind::RadioButton,
                         {{"Name", "inside"}, {"Left", 170}, {"Top", 95}, {"Width", 80},
                          {"Height", 20}, {"Caption", "inside"}, {"InitialParent", "Box"}}},
                        {Gui::Kind::Canvas,
                         {{"Name", "Picture"}, {"Left", 10}, {"Top", 140}, {"Width", 165},
                          {"Height", 49}},
                         nullptr, &Pictures::pressure1},
                        label("OnCanvas", 20, 150, 60, 20, "on it"),
                        label("Ghost", 120, 10, 60, 20, "hidden"),
                        label("Empty", 120, 10, 60, 20, "")}};
    def.controls[8].props.push_back({"Visible", false});
    Gui::BuiltWindow w(def);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList found = Gui::Test::OverlappingTexts(&w);
    QCOMPARE(found.size(), 1);
    QVERIFY2(found[0].contains("Long \"") && found[0].contains("next \""), qPrintable(found[0]));
    QCOMPARE(Gui::Test::TextsThatDoNotFit(&w), found);  // the widened label fits its box

    // A label over a group box's title line overlaps it.
    def.controls.push_back(label("Over", 150, 52, 60, 20, "Over"));
    Gui::BuiltWindow titled(def);
    titled.show();
    QVERIFY(QTest::qWaitForWindowExposed(&titled));
    Gui::Test::RenderToPng(&titled, "machinery_overlaps");
    found = Gui::Test::OverlappingTexts(&titled);
    QCOMPARE(found.size(), 2);
    QVERIFY2(found[1].contains("Box \"Group\"") && found[1].contains("Over \""),
             qPrintable(found[1]));
  }

  void listBoxRows() {
    Gui::ListBox* box = machinery()->ListBox1();
    QCOMPARE(box->LastIndex(), -1);
    box->SetHeading(0, "Molar Volume");
    box->SetHeading(1, "Zero-function");
    box->AddRow("16.16");
    box->SetCell(box->LastIndex(), 1, "-3.5");
    box->AddRow("16.3216");
    QCOMPARE(box->ListCount(), 2);
    QCOMPARE(box->LastIndex(), 1);
    QCOMPARE(box->Cell(0, 0), QStringLiteral("16.16"));
    QCOMPARE(box->Cell(0, 1), QStringLiteral("-3.5"));
    QCOMPARE(box->Heading(1), QStringLiteral("Zero-function"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, box->SetCell(2, 0, "x"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, box->Cell(0, 2));
    box->DeleteAllRows();
    QCOMPARE(box->ListCount(), 0);
    QCOMPARE(box->Heading(0), QStringLiteral("Molar Volume"));
  }

  void runTimeTextColourAndSize() {
    QLabel* l = machinery()->Result();
    Gui::SetTextColor(l, 0xFF0000);
    Gui::SetTextSize(l, 18);
    QCOMPARE(Gui::TextColor(l), 0xFF0000u);
    QCOMPARE(Gui::TextSize(l), 18.0);
    QLineEdit* f = machinery()->entry();
    Gui::SetTextColor(f, 0x0000FF);
    QCOMPARE(Gui::TextColor(f), 0x0000FFu);
  }

  // A missing picture leaves the canvas empty, and the next build tries again.
  void missingPictureIsRetried() {
    int opens = 0;
    Pictures::SetOpener([&](const QString& name) {
      ++opens;
      return name == QLatin1String("sat1.JPG") ? QPixmap() : Pictures::OpenFromResources(name);
    });
    auto* w = Gui::SharedWindowInstance<PictureWindow<1>>();
    QVERIFY(w->Canvas1()->Backdrop() == nullptr);
    QCOMPARE(opens, 1);
    CloseAndDelete(w);
    w = Gui::SharedWindowInstance<PictureWindow<1>>();
    QCOMPARE(opens, 2);
    QVERIFY(w->Canvas1()->Backdrop() == nullptr);
    CloseAndDelete(w);
    Pictures::SetOpener([&](const QString& name) {
      ++opens;
      return Pictures::OpenFromResources(name);
    });
    w = Gui::SharedWindowInstance<PictureWindow<1>>();
    QCOMPARE(opens, 3);
    QVERIFY(w->Canvas1()->Backdrop() != nullptr);
    QCOMPARE(w->Canvas1()->Backdrop(), Pictures::sat1());
    QCOMPARE(opens, 3);
  }

  // A picture is opened once and every canvas shows the same object.
  void pictureOpenedOnce() {
    QStringList opened;
    Pictures::SetOpener([&](const QString& name) {
      opened << name;
      return Pictures::OpenFromResources(name);
    });
    auto* first = Gui::SharedWindowInstance<PictureWindow<2>>();
    auto* second = Gui::SharedWindowInstance<PictureWindow<3>>();
    QCOMPARE(opened, QStringList{QStringLiteral("sat2.JPG")});
    const QPixmap* shown = first->Canvas1()->Backdrop();
    QVERIFY(shown && !shown->isNull());
    QCOMPARE(second->Control<Gui::Canvas>("Other")->Backdrop(), shown);
    CloseAndDelete(first);
    first = Gui::SharedWindowInstance<PictureWindow<2>>();
    QCOMPARE(first->Canvas1()->Backdrop(), shown);
    QCOMPARE(opened.size(), 1);
  }

  void everyPictureFileOpens_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    const std::pair<const char*, QSize> table[] = {
        {"tau1.jpg", {64, 38}},        {"delta1.jpg", {68, 41}},     {"pressure1.JPG", {165, 49}},
        {"fugacity1.JPG", {309, 48}},  {"helmholtz1.JPG", {198, 39}}, {"enthalpy1.JPG", {336, 49}},
        {"entropy1.JPG", {296, 47}},   {"energy1.JPG", {220, 49}},   {"cv1.JPG", {258, 46}},
        {"cp1.JPG", {271, 47}},        {"cp2.JPG", {447, 50}},       {"joule.JPG", {82, 45}},
        {"sound.JPG", {95, 58}},       {"Logo10.jpg", {354, 74}},    {"Liquid2.jpg", {118, 43}},
        {"Vapour2.jpg", {118, 43}},    {"gibbs.JPG", {83, 41}},      {"sat1.JPG", {264, 53}},
        {"sat2.JPG", {226, 53}},       {"sat3.JPG", {232, 56}}};
    for (const auto& [file, size] : table) QTest::newRow(file) << QString(file) << size;
  }
  void everyPictureFileOpens() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QPixmap p = Pictures::OpenFromResources(file);
    QVERIFY(!p.isNull());
    QCOMPARE(p.size(), size);
    // Not blank: the picture has some dark ink on it.
    const QImage img = p.toImage();
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 100;
    QVERIFY2(dark > 20, qPrintable(file));
  }

  void accessorsUseTheirFileNames() {
    QStringList opened;
    Pictures::SetOpener([&](const QString& name) {
      opened << name;
      return QPixmap();  // nothing held: every call opens again
    });
    QVERIFY(!Pictures::joule1());
    QVERIFY(!Pictures::sound1());
    QVERIFY(!Pictures::gibbs1());
    QVERIFY(!Pictures::Liquid2());
    QCOMPARE(opened, (QStringList{"joule.JPG", "sound.JPG", "gibbs.JPG", "Liquid2.jpg"}));
    QVERIFY(Pictures::OpenFromResources("joule1.JPG").isNull());
  }

  void initialFocusFollowsTabIndex() {
    MachineryWindow* w = machinery();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->entry()));
  }

  // The yield hook lets posted events through at the first yield after its
  // installation, then at most every 50 ms, and in a loop that computes as the
  // core does they do come through. How soon after the 50 ms depends on the
  // machine's load alone, so no upper bound is checked.
  void yieldHookProcessesEvents() {
    QElapsedTimer clock;
    clock.start();
    struct Receiver : QObject {
      QElapsedTimer* clock = nullptr;
      QList<qint64> seenAt;  // ns on `clock`
      bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        seenAt << clock->nsecsElapsed();
        return true;
      }
    } receiver;
    receiver.clock = &clock;
    Globals::Yield();  // without the hook: nothing happens
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    Globals::Yield();
    QCOMPARE(receiver.seenAt.size(), 0);
    Gui::InstallYieldHook();
    Globals::Yield();
    QCOMPARE(receiver.seenAt.size(), 1);
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    while (receiver.seenAt.size() < 2 && clock.elapsed() < 5000) computeFor(1);
    Globals::SetYieldHook(nullptr);
    QCOMPARE(receiver.seenAt.size(), 2);
    const double gapMs = static_cast<double>(receiver.seenAt[1] - receiver.seenAt[0]) / 1e6;
    QVERIFY2(gapMs >= Gui::EventIntervalMs, qPrintable(QString::number(gapMs)));
  }

  // During a long loop the window repaints: the text of every pass but the
  // last is painted while the handler still runs.
  void longLoopRepaints() {
    Gui::InstallYieldHook();
    auto* busy = Gui::SharedWindowInstance<BusyWindow>();
    QVERIFY(Gui::Test::ShowActive(busy));
    struct PaintWatch : QObject {
      QStringList inHandler;  // the label's text at each paint during a handler
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && Gui::RunningHandlers() > 0)
          inHandler << static_cast<QLabel*>(o)->text();
        return false;
      }
    } watch;
    busy->Status()->installEventFilter(&watch);
    QTest::mouseClick(busy->run(), Qt::LeftButton);
    busy->Status()->removeEventFilter(&watch);
    Globals::SetYieldHook(nullptr);
    QVERIFY2(reported.isEmpty(), qPrintable(reported.text()));
    for (const char* text : {"0", "1", "2"})
      QVERIFY2(watch.inHandler.contains(text), qPrintable(watch.inHandler.join('|')));
    QVERIFY(!watch.inHandler.contains("3"));
  }

  // A window closed while its handler yields in a loop is deleted only after
  // the handler has finished.
  void closeDuringALongLoop() {
    Gui::InstallYieldHook();
    auto* w = Gui::SharedWindowInstance<BusyWindow>();
    QPointer<BusyWindow> alive = w;
    BusyWindow::onPass = [](BusyWindow& self, int pass) {
      if (pass == 0) self.close();
    };
    QTest::mouseClick(w->run(), Qt::LeftButton);
    BusyWindow::onPass = nullptr;
    QVERIFY2(reported.isEmpty(), qPrintable(reported.text()));
    QVERIFY(w->IsClosed());
    QVERIFY(!alive.isNull());  // still there once the handler has finished
    QCOMPARE(alive->Status()->text(), QStringLiteral("3"));
    QTRY_VERIFY(alive.isNull());  // and deleted when the events run
    QVERIFY(Gui::SharedWindowInstance<BusyWindow>() != nullptr);
    Globals::SetYieldHook(nullptr);
  }

  // A user's click that comes while a handler yields in a long loop waits:
  // the button's handler runs after the loop, not inside it. The clicks come
  // through the window system as the user's own do, and the click on the busy
  // button starts the loop from the event loop, as in the calculator.
  void userInputWaitsForTheRunningHandler() {
    BusyWindow* busy = ActiveBusyWindow();
    QVERIFY(busy);
    Gui::Test::RenderToPng(busy, "machinery_busy");
    CO2_VERIFY_TEXTS_FIT(busy);
    // The platform delivers a queued click, held back only from a loop that
    // excludes user input: else the check below would prove nothing.
    QueueUserClick(busy->poke());
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QVERIFY2(happened.isEmpty(), qPrintable(happened.join('|')));
    QTRY_COMPARE(happened, QStringList{"poke"});
    happened.clear();

    BusyWindow::onPass = [](BusyWindow& self, int pass) {
      if (pass == 0) QueueUserClick(self.poke());
    };
    QueueUserClick(busy->run());
    const QStringList expected{"pass 0", "pass 1", "pass 2", "pass 3", "poke"};
    QTRY_COMPARE(happened, expected);
    QVERIFY2(reported.isEmpty(), qPrintable(reported.text()));
  }

  // A window closed while a handler yields in a long loop is deleted only
  // once the outermost handler has returned: here the loop's handler waits in
  // a nested event loop (as under a message box), the user clicks the other
  // button meanwhile, and that button's handler closes the window.
  void closeByANestedHandlerWaitsForTheOutermost() {
    BusyWindow* busy = ActiveBusyWindow();
    QVERIFY(busy);
    connect(busy, &QObject::destroyed, [] { happened << QStringLiteral("deleted"); });
    BusyWindow::onPoke = [](BusyWindow& self) { self.close(); };
    BusyWindow::onPass = [](BusyWindow& self, int pass) {
      if (pass != 0) return;
      QueueUserClick(self.poke());
      QEventLoop waiting;
      QTimer::singleShot(100, &waiting, &QEventLoop::quit);
      waiting.exec();
      happened << (self.IsClosed() ? QStringLiteral("closed") : QStringLiteral("still open"));
    };
    QueueUserClick(busy->run());
    const QStringList expected{"poke",   "closed", "pass 0", "pass 1",
                               "pass 2", "pass 3", "deleted"};
    QTRY_COMPARE(happened, expected);
    QVERIFY2(reported.isEmpty(), qPrintable(reported.text()));
  }

  // Actions for after the handlers: at once when none runs, else in their
  // order once the outermost one is done, guarded, without those whose
  // object is gone.
  void actionsWaitForTheOutermostHandler() {
    QStringList order;
    QObject context;
    auto* gone = new QObject;
    Gui::RunAfterHandlers(&context, [&] { order << "idle"; });
    QCOMPARE(order, QStringList{"idle"});
    Gui::RunGuarded([&] {
      Gui::RunGuarded([&] { Gui::RunAfterHandlers(&context, [&] { order << "first"; }); });
      Gui::RunAfterHandlers(gone, [&] { order << "gone"; });
      Gui::RunAfterHandlers(&context, [&] {
        order << "second";
        throw std::runtime_error("late failure");
      });
      Gui::RunAfterHandlers(&context, [&] { order << "third"; });
      order << "handler";
    });
    delete gone;
    QCOMPARE(order, (QStringList{"idle", "handler"}));
    const QStringList all{"idle", "handler", "first", "second", "third"};
    QTRY_COMPARE(order, all);
    QCOMPARE(reported.messages(), QStringList{"late failure"});
  }

  // A window brought to the front while a handler yields in a loop (the same
  // window or another) runs its activation handler only once the loop is over.
  void activationWaitsForTheRunningHandler() {
    Gui::InstallYieldHook();
    auto* watching = Gui::SharedWindowInstance<WatchingWindow>();
    auto* busy = Gui::SharedWindowInstance<BusyWindow>();
    QVERIFY(Gui::Test::ShowActive(watching));
    QVERIFY(Gui::Test::ShowActive(busy));
    QTRY_VERIFY(happened.contains("Busy activated"));
    QTest::qWait(20);
    happened.clear();
    BusyWindow::onPass = [watching](BusyWindow& self, int pass) {
      if (pass == 0) Gui::ShowWindow(watching);
      if (pass == 2) Gui::ShowWindow(&self);
    };
    QTest::mouseClick(busy->run(), Qt::LeftButton);
    BusyWindow::onPass = nullptr;
    QVERIFY(busy->isActiveWindow());  // the activations were delivered in the loop
    const QStringList loop{"pass 0", "pass 1", "pass 2", "pass 3"};
    QCOMPARE(happened, loop);
    const QStringList after = loop + QStringList{"Watching activated", "Busy activated"};
    QTRY_COMPARE(happened, after);
    QTest::qWait(20);
    QCOMPARE(happened.size(), 6);
    Globals::SetYieldHook(nullptr);
  }

  // A window closed while a handler waits in a nested event loop (as under a
  // message box) waits for its deletion without asking for it again and again.
  void closedWindowWaitsQuietly() {
    auto* busy = Gui::SharedWindowInstance<BusyWindow>();
    QPointer<BusyWindow> alive = busy;
    DeletionCounter counter;
    busy->installEventFilter(&counter);
    BusyWindow::onPass = [](BusyWindow& self, int pass) {
      if (pass != 0) return;
      self.close();
      QTest::qWait(200);
    };
    QTest::mouseClick(busy->run(), Qt::LeftButton);
    BusyWindow::onPass = nullptr;
    QVERIFY(!alive.isNull());
    QVERIFY2(counter.seen <= 1, qPrintable(QString::number(counter.seen)));
    QTRY_VERIFY(alive.isNull());
    QVERIFY2(counter.seen <= 2, qPrintable(QString::number(counter.seen)));
  }

  // The shared menu bar stands above the content and outlives the window.
  void menuBarOutlivesTheWindow() {
    auto* w = Gui::SharedWindowInstance<MenuWindow>();
    QMenuBar* bar = testMenuBar();
    QCOMPARE(bar->parentWidget(), static_cast<QWidget*>(w));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(bar->isVisible());
    QCOMPARE(w->ContentArea()->size(), QSize(240, 100));
    QCOMPARE(w->height(), 100 + bar->height());
    QCOMPARE(w->ContentArea()->y(), bar->height());
    Gui::Test::RenderToPng(w, "machinery_menu");
    CO2_VERIFY_TEXTS_FIT(w);
    CloseAndDelete(w);
    QVERIFY(bar->parentWidget() == nullptr);
    QCOMPARE(bar->actions().size(), 1);
    w = Gui::SharedWindowInstance<MenuWindow>();
    QCOMPARE(bar->parentWidget(), static_cast<QWidget*>(w));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(bar->isVisible());
  }

  void renderToPng() {
    MachineryWindow* w = machinery();
    w->ListBox1()->SetHeading(0, "Molar Volume");
    w->ListBox1()->SetHeading(1, "Zero-function");
    w->ListBox1()->AddRow("16.16");
    w->ListBox1()->SetCell(0, 1, "-3.5");
    const QString path = Gui::Test::RenderToPng(w, "machinery");
    QVERIFY(!path.isEmpty());
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QImage(path).size(), w->size());
    CO2_VERIFY_TEXTS_FIT(w);
  }
};

QTEST_MAIN(MachineryTest)
#include "test_machinery.moc"
