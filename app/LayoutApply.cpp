/*
 * Checks and applies layout property lists through one table, kTable, in which each row names a
 * property, its value type and up to three uses keyed by kind bits. ApplyWindowList and
 * ApplyControlList wrap every entry in a Target with the kind bit of its object and hand it to
 * Apply. Apply finds the row by name, checks the entry's value form against the row's type, then
 * runs the setter of the first use whose kinds include that bit, or throws std::logic_error.
 * Window entries mostly write into WindowSettings rather than onto the widget. The same table
 * answers Layout::PropertyType and KnownProperties.
 */
#include "app/LayoutApply.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Gui {

namespace {

using V = Layout::ValueType;

// Holds the ColumnWidths text on the list box itself, so that a later geometry change can work out
// the percentage widths again against the new width.
constexpr const char* kColumnWidths = "co2ColumnWidths";

// ---- What an entry is applied to ------------------------------------------------

// The kinds a property applies to, one bit per control kind and one for the
// window itself.
constexpr unsigned Bit(Kind k) { return 1u << static_cast<unsigned>(k); }
// Each bit is one shifted by the Kind's enum value, so these masks follow Kind's numbering.
constexpr unsigned kLabel = Bit(Kind::Label), kLine = Bit(Kind::Line),
                   kPushButton = Bit(Kind::PushButton), kRadioButton = Bit(Kind::RadioButton),
                   kTextField = Bit(Kind::TextField), kGroupBox = Bit(Kind::GroupBox),
                   kCanvas = Bit(Kind::Canvas), kListBox = Bit(Kind::ListBox),
                   kRectangle = Bit(Kind::Rectangle);
// Sits above the control bits only while every Kind value stays below 16; a Kind numbered 16 would
// share this bit and let window rows match that control.
constexpr unsigned kWindow = 1u << 16;
constexpr unsigned kAnyControl = kLabel | kLine | kPushButton | kRadioButton | kTextField |
                                 kGroupBox | kCanvas | kListBox | kRectangle;
// A line is left out, so a line's Left, Top, Width or Height reaches the NoEffect use of its row
// instead of SetGeometry.
constexpr unsigned kBoxedControl = kAnyControl & ~kLine;  // placed by Left, Top, Width, Height
// Lines, canvases and rectangles are not in this mask, so a font entry in their lists has no
// matching use and fails the build.
constexpr unsigned kWithFont = kLabel | kPushButton | kRadioButton | kTextField | kGroupBox | kListBox;

// The object an entry goes to: a control (`window` null) or the window, whose
// settings are gathered and applied as a whole afterwards.
struct Target {
  // For window entries this is the window widget itself, which Title and Enabled act on directly.
  QWidget* widget;
  // Null for controls; only setters in a kWindow use may dereference it.
  WindowSettings* window;
  // Casts without a check; it is correct only because every use names kinds whose widgets are of
  // the class its setter casts to.
  template <class W>
  W* As() const { return static_cast<W*>(widget); }  // the row's kinds vouch for the class
};

// Replaces "\r\n" before lone "\r"; the other order would turn "\r\n" into "\n\n". For example,
// "a\r\nb\rc" becomes "a\nb\nc".
QString ListText(const char* utf8) {
  QString t = QString::fromUtf8(utf8);
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// The value of one entry, read as its property's type says.
struct Entry {
  // A reference to the list's entry, valid only while Apply runs for it.
  const Layout::Property& p;
  // Rounds half away from zero: 2.5 gives 3 and -2.5 gives -3.
  int Integer() const { return static_cast<int>(std::lround(p.number)); }
  // Any nonzero number reads as true, so the 1 and 0 of a boolean entry give true and false.
  bool Flag() const { return p.number != 0; }
  double Number() const { return p.number; }
  // Keeps only the low 24 bits, 0xRRGGBB; any higher byte of the number is dropped.
  std::uint32_t Color() const { return static_cast<std::uint32_t>(p.number) & 0xFFFFFFu; }
  // Apply has already checked IsText for String rows, so p.text is not null here.
  QString Text() const { return ListText(p.text); }
};

using Setter = void (*)(const Target&, const Entry&);

// Written in place of a setter: the property is known on these kinds and
// changes nothing here.
constexpr Setter NoEffect = nullptr;

// One way a row applies: the kind bits it covers and its setter, or NoEffect where the property is
// accepted and ignored.
struct Use {
  unsigned kinds = 0;
  Setter set = NoEffect;
};

// Apply looks a row up by its name, checks an entry against its type and picks one of its uses by
// kind.
struct Row {
  std::string_view name;
  Layout::ValueType type;
  // Apply takes the first use that matches, so the disjoint kinds make the order of uses
  // irrelevant; an unused slot has kinds 0 and never matches.
  std::array<Use, 3> uses;  // disjoint kinds; unused ones have no kinds
};

// ---- Setters shared by several rows --------------------------------------------------

void SetGeometry(const Target& t, int left, int top, int width, int height) {
  // INT_MIN marks an edge or size left as it is, so each of the Left, Top, Width and Height
  // entries changes one value. moveLeft and moveTop keep the size, and a negative width or height
  // is clamped to 0.
  QRect g = t.widget->geometry();
  if (left != INT_MIN) g.moveLeft(left);
  if (top != INT_MIN) g.moveTop(top);
  if (width != INT_MIN) g.setWidth(std::max(0, width));
  if (height != INT_MIN) g.setHeight(std::max(0, height));
  t.widget->setGeometry(g);
  // Percentage column widths depend on the box's width, so a list box recomputes them after every
  // geometry change.
  if (auto* box = qobject_cast<ListBox*>(t.widget)) ApplyColumnWidths(box);
}

// Reads, changes and writes back the whole font, so each font entry changes one aspect and keeps
// what earlier entries set.
template <class F>
void ChangeFont(const Target& t, F change) {
  QFont f = t.widget->font();
  change(f);
  t.widget->setFont(f);
}

// "system" in any letter case, or an empty name, means the application font's family. "Arial" gets
// Liberation Sans as a fallback family, and any other name is used alone.
void SetFontName(const Target& t, const Entry& e) {
  ChangeFont(t, [&](QFont& f) {
    const QString family = e.Text();
    if (family.compare(QLatin1String("system"), Qt::CaseInsensitive) == 0 || family.isEmpty())
      f.setFamilies({QApplication::font().family()});
    else if (family == QLatin1String("Arial"))
      f.setFamilies({family, QStringLiteral("Liberation Sans")});
    else
      f.setFamilies({family});
  });
}

// `which` is 0 to 3 for X1, Y1, X2 and Y2; the other three coordinates stay as the line has them,
// so each entry moves one coordinate.
void SetLinePoint(const Target& t, int which, double value) {
  auto* line = t.As<Line>();
  double p[4] = {line->X1(), line->Y1(), line->X2(), line->Y2()};
  p[which] = value;
  line->SetPoints(p[0], p[1], p[2], p[3]);
}

// A shown scroll bar appears only when the content needs it, never always.
Qt::ScrollBarPolicy ScrollBar(bool shown) { return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

// ---- The table -------------------------------------------------------------------------
//
// Every property name the lists may carry: its value type, and for each kind
// of object it applies to the setter, or NoEffect where the property is known
// there but changes nothing (no window can be resized, so anchors do nothing;
// focus-ring, spell-check, data-binding and platform style flags have no
// counterpart here). An entry whose name is missing, whose value has another
// type, or that stands in the list of a kind the row does not name fails the
// window build.

#define SET [](const Target& t, const Entry& e)

// FindRow returns the first row of a name, so every name must appear once; KnownProperties lists
// the rows in this order. On a window, Enabled acts on the widget at once, and BackgroundColor on
// a text field sets its palette's Base colour. FontSize sets pixels, rounded, and ignores zero or
// negative sizes; ColumnCount is raised to at least 1. Default both records the flag as
// kDefaultButton and makes the button the default one.
const Row kTable[] = {
    // Size and place
    {"Left", V::Integer, {{{kBoxedControl, SET { SetGeometry(t, e.Integer(), INT_MIN, INT_MIN, INT_MIN); }},
                           {kLine, NoEffect}}}},  // a line takes its box from its end points
    {"Top", V::Integer, {{{kBoxedControl, SET { SetGeometry(t, INT_MIN, e.Integer(), INT_MIN, INT_MIN); }},
                          {kLine, NoEffect}}}},
    {"Width", V::Integer, {{{kBoxedControl, SET { SetGeometry(t, INT_MIN, INT_MIN, e.Integer(), INT_MIN); }},
                            {kLine, NoEffect},
                            {kWindow, SET { t.window->width = e.Integer(); }}}}},
    {"Height", V::Integer, {{{kBoxedControl, SET { SetGeometry(t, INT_MIN, INT_MIN, INT_MIN, e.Integer()); }},
                             {kLine, NoEffect},
                             {kWindow, SET { t.window->height = e.Integer(); }}}}},
    {"MinimumWidth", V::Integer, {{{kWindow, SET { t.window->minWidth = e.Integer(); }}}}},
    {"MinimumHeight", V::Integer, {{{kWindow, SET { t.window->minHeight = e.Integer(); }}}}},
    {"MaximumWidth", V::Integer, {{{kWindow, SET { t.window->maxWidth = e.Integer(); }}}}},
    {"MaximumHeight", V::Integer, {{{kWindow, SET { t.window->maxHeight = e.Integer(); }}}}},
    {"DefaultLocation", V::Integer, {{{kWindow, SET { t.window->defaultLocation = e.Integer(); }}}}},
    {"LockLeft", V::Boolean, {{{kAnyControl, NoEffect}}}},
    {"LockTop", V::Boolean, {{{kAnyControl, NoEffect}}}},
    {"LockRight", V::Boolean, {{{kAnyControl, NoEffect}}}},
    {"LockBottom", V::Boolean, {{{kAnyControl, NoEffect}}}},

    // The window's frame
    {"Title", V::String, {{{kWindow, SET { t.widget->setWindowTitle(e.Text()); }}}}},
    {"Type", V::Integer, {{{kWindow, NoEffect}}}},  // 0: the ordinary titled window
    {"HasCloseButton", V::Boolean, {{{kWindow, NoEffect}}}},  // every window has one
    {"HasMaximizeButton", V::Boolean, {{{kWindow, SET { t.window->maximizeButton = e.Flag(); }}}}},
    {"HasMinimizeButton", V::Boolean, {{{kWindow, SET { t.window->minimizeButton = e.Flag(); }}}}},
    {"HasFullScreenButton", V::Boolean, {{{kWindow, NoEffect}}}},
    {"Resizeable", V::Boolean, {{{kWindow, NoEffect}}}},  // the size is fixed by the limits
    {"Composite", V::Boolean, {{{kWindow, NoEffect}}}},
    {"MacProcID", V::Integer, {{{kWindow, NoEffect}}}},
    {"FullScreen", V::Boolean, {{{kWindow, NoEffect}}}},
    {"MenuBarVisible", V::Boolean, {{{kWindow, SET { t.window->menuBarVisible = e.Flag(); }}}}},
    {"HasBackgroundColor", V::Boolean, {{{kWindow, SET { t.window->hasBackground = e.Flag(); }}}}},
    {"BackgroundColor", V::Color, {{{kWindow, SET { t.window->background = e.Color(); }},
                                     {kTextField, SET { SetPaletteColor(t.widget, QPalette::Base, e.Color()); }}}}},

    // Every control
    {"Name", V::String, {{{kAnyControl, NoEffect}}}},  // registered by the window building
    {"Visible", V::Boolean, {{{kAnyControl, SET { t.widget->setVisible(e.Flag()); }},
                              {kWindow, SET { t.window->visible = e.Flag(); }}}}},
    {"Enabled", V::Boolean, {{{kAnyControl | kWindow, SET { t.widget->setEnabled(e.Flag()); }}}}},
    {"TabIndex", V::Integer, {{{kAnyControl, SET { t.widget->setProperty(kTabIndex, e.Integer()); }}}}},
    {"InitialParent", V::String, {{{kAnyControl, SET { t.widget->setProperty(kContainer, e.Text()); }}}}},
    {"Tooltip", V::String, {{{kAnyControl, SET { t.widget->setToolTip(e.Text()); }}}}},
    {"Index", V::Integer, {{{kAnyControl, NoEffect}}}},  // no indexed sets of controls
    {"TabPanelIndex", V::Integer, {{{kAnyControl, NoEffect}}}},
    {"TabStop", V::Boolean, {{{kAnyControl, NoEffect}}}},
    {"AllowAutoDeactivate", V::Boolean, {{{kAnyControl, NoEffect}}}},
    {"Transparent", V::Boolean, {{{kAnyControl, NoEffect}}}},

    // Text and font
    {"Text", V::String, {{{kLabel, SET { t.As<QLabel>()->setText(e.Text()); }},
                          {kTextField, SET { t.As<QLineEdit>()->setText(e.Text()); }}}}},
    {"Caption", V::String, {{{kPushButton | kRadioButton, SET { t.As<QAbstractButton>()->setText(e.Text()); }},
                             {kGroupBox, SET { t.As<QGroupBox>()->setTitle(e.Text()); }}}}},
    {"Multiline", V::Boolean, {{{kLabel, SET { SetLabelMultiline(t.As<QLabel>(), e.Flag()); }}}}},
    {"TextColor", V::Color, {{{kLabel | kTextField, SET { SetTextColor(t.widget, e.Color()); }}}}},
    {"TextAlignment", V::Integer, {{{kLabel | kTextField, NoEffect}}}},  // 0: the default alignment
    {"Selectable", V::Boolean, {{{kLabel, NoEffect}}}},
    {"DataSource", V::String, {{{kLabel | kTextField | kListBox, NoEffect}}}},
    {"DataField", V::String, {{{kLabel | kTextField | kListBox, NoEffect}}}},
    {"FontName", V::String, {{{kWithFont, SetFontName}}}},
    {"FontSize", V::Single, {{{kWithFont, SET {
       ChangeFont(t, [&](QFont& f) { if (e.Number() > 0) f.setPixelSize(static_cast<int>(std::lround(e.Number()))); });
     }}}}},
    {"FontUnit", V::Boolean, {{{kWithFont, NoEffect}}}},  // 0: sizes as given
    {"Bold", V::Boolean, {{{kWithFont, SET { ChangeFont(t, [&](QFont& f) { f.setBold(e.Flag()); }); }}}}},
    {"Italic", V::Boolean, {{{kWithFont, SET { ChangeFont(t, [&](QFont& f) { f.setItalic(e.Flag()); }); }}}}},
    {"Underline", V::Boolean, {{{kWithFont, SET { ChangeFont(t, [&](QFont& f) { f.setUnderline(e.Flag()); }); }}}}},

    // Buttons
    {"Value", V::Boolean, {{{kRadioButton, SET { t.As<QRadioButton>()->setChecked(e.Flag()); }}}}},
    {"Default", V::Boolean, {{{kPushButton, SET {
       t.widget->setProperty(kDefaultButton, e.Flag());
       t.As<QPushButton>()->setDefault(e.Flag());
     }}}}},
    {"Cancel", V::Boolean, {{{kPushButton, NoEffect}}}},
    {"MacButtonStyle", V::Integer, {{{kPushButton, NoEffect}}}},

    // Text fields
    {"HasBorder", V::Boolean, {{{kTextField, SET { t.As<QLineEdit>()->setFrame(e.Flag()); }},
                                {kListBox, SET {
                                   t.As<ListBox>()->setFrameShape(e.Flag() ? QFrame::StyledPanel : QFrame::NoFrame);
                                 }}}}},
    {"ReadOnly", V::Boolean, {{{kTextField, SET { t.As<QLineEdit>()->setReadOnly(e.Flag()); }}}}},
    {"Password", V::Boolean, {{{kTextField, SET {
       t.As<QLineEdit>()->setEchoMode(e.Flag() ? QLineEdit::Password : QLineEdit::Normal);
     }}}}},
    {"AllowSpellChecking", V::Boolean, {{{kTextField, NoEffect}}}},
    {"Format", V::String, {{{kTextField, NoEffect}}}},
    {"Hint", V::String, {{{kTextField, NoEffect}}}},
    {"ValidationMask", V::String, {{{kTextField, NoEffect}}}},
    {"MaximumCharactersAllowed", V::Integer, {{{kTextField, NoEffect}}}},  // 0: no limit
    {"AllowFocusRing", V::Boolean, {{{kTextField | kCanvas | kListBox, NoEffect}}}},
    {"AllowTabs", V::Boolean, {{{kTextField | kCanvas, NoEffect}}}},

    // Canvases
    {"AllowFocus", V::Boolean, {{{kCanvas, NoEffect}}}},
    {"DoubleBuffer", V::Boolean, {{{kCanvas, NoEffect}}}},

    // List boxes
    {"ColumnCount", V::Integer, {{{kListBox, SET { t.As<ListBox>()->setColumnCount(std::max(1, e.Integer())); }}}}},
    {"ColumnWidths", V::String, {{{kListBox, SET {
       t.widget->setProperty(kColumnWidths, e.Text());
       ApplyColumnWidths(t.As<ListBox>());
     }}}}},
    {"HasHeader", V::Boolean, {{{kListBox, SET { t.As<ListBox>()->setHeaderHidden(!e.Flag()); }}}}},
    {"HasVerticalScrollbar", V::Boolean, {{{kListBox, SET {
       t.As<ListBox>()->setVerticalScrollBarPolicy(ScrollBar(e.Flag()));
     }}}}},
    {"HasHorizontalScrollbar", V::Boolean, {{{kListBox, SET {
       t.As<ListBox>()->setHorizontalScrollBarPolicy(ScrollBar(e.Flag()));
     }}}}},
    {"GridLinesHorizontalStyle", V::Integer, {{{kListBox, NoEffect}}}},
    {"GridLinesVerticalStyle", V::Integer, {{{kListBox, NoEffect}}}},
    {"HeadingIndex", V::Integer, {{{kListBox, NoEffect}}}},
    {"DefaultRowHeight", V::Integer, {{{kListBox, NoEffect}}}},
    {"RowSelectionType", V::Integer, {{{kListBox, NoEffect}}}},
    {"RequiresSelection", V::Boolean, {{{kListBox, NoEffect}}}},
    {"InitialValue", V::String, {{{kListBox, NoEffect}}}},  // rows come from the handlers
    {"AllowAutoHideScrollbars", V::Boolean, {{{kListBox, NoEffect}}}},
    {"AllowExpandableRows", V::Boolean, {{{kListBox, NoEffect}}}},
    {"AllowResizableColumns", V::Boolean, {{{kListBox, NoEffect}}}},
    {"AllowRowDragging", V::Boolean, {{{kListBox, NoEffect}}}},
    {"AllowRowReordering", V::Boolean, {{{kListBox, NoEffect}}}},
    {"DropIndicatorVisible", V::Boolean, {{{kListBox, NoEffect}}}},
    {"_ScrollOffset", V::Integer, {{{kListBox, NoEffect}}}},
    {"_ScrollWidth", V::Integer, {{{kListBox, NoEffect}}}},

    // Lines
    {"X1", V::Double, {{{kLine, SET { SetLinePoint(t, 0, e.Number()); }}}}},
    {"Y1", V::Double, {{{kLine, SET { SetLinePoint(t, 1, e.Number()); }}}}},
    {"X2", V::Double, {{{kLine, SET { SetLinePoint(t, 2, e.Number()); }}}}},
    {"Y2", V::Double, {{{kLine, SET { SetLinePoint(t, 3, e.Number()); }}}}},
    {"Thickness", V::Double, {{{kLine, SET { t.As<Line>()->SetThickness(e.Number()); }}}}},
    {"LineColor", V::Color, {{{kLine, SET { t.As<Line>()->SetLineColor(e.Color()); }}}}},

    // Rectangles
    {"TopLeftColor", V::Color, {{{kRectangle, SET { t.As<Rectangle>()->SetTopLeftColor(e.Color()); }}}}},
    {"BottomRightColor", V::Color, {{{kRectangle, SET { t.As<Rectangle>()->SetBottomRightColor(e.Color()); }}}}},
    {"FillColor", V::Color, {{{kRectangle, SET { t.As<Rectangle>()->SetFillColor(e.Color()); }}}}},
    {"BorderThickness", V::Double, {{{kRectangle, SET { t.As<Rectangle>()->SetBorderThickness(e.Number()); }}}}},
};

#undef SET

// Searches linearly in table order; nullptr for a name that no row has.
const Row* FindRow(std::string_view name) {
  for (const Row& row : kTable)
    if (row.name == name) return &row;
  return nullptr;
}

// Integer, Double, Single and Color rows all take a plain number, so they share the words "a
// number".
const char* TypeWords(Layout::ValueType type) {
  switch (type) {
    case V::Boolean: return "true or false";
    case V::String: return "a text";
    default: return "a number";
  }
}

// Checks `prop` against its row and applies it to the target of kind bit `kind`.
void Apply(const Target& target, unsigned kind, const char* kindName, const Layout::Property& prop) {
  // A null name becomes "", which no row has, so such an entry throws as an unknown property.
  const std::string name = prop.name ? prop.name : "";
  const Row* row = FindRow(name);
  if (!row) throw std::logic_error("Unknown layout property \"" + name + "\"");
  // String rows need text and Boolean rows an entry written as true or false; every numeric row
  // refuses both, so {"Width", true} fails even though its number is 1.
  const bool fits = row->type == V::String    ? prop.IsText()
                    : row->type == V::Boolean ? prop.IsBoolean()
                                              : !prop.IsText() && !prop.IsBoolean();
  if (!fits)
    throw std::logic_error("Layout property \"" + name + "\" needs " + TypeWords(row->type));
  // A matching NoEffect use ends the search without change; an entry that matches no use falls
  // through to the throw.
  for (const Use& use : row->uses) {
    if (!(use.kinds & kind)) continue;
    if (use.set != NoEffect) use.set(target, Entry{prop});
    return;
  }
  throw std::logic_error("Layout property \"" + name + "\" does not apply to " + kindName);
}

}  // namespace

// Entries are applied in list order, so a name given twice ends with its last value.
void ApplyWindowList(QWidget* window, WindowSettings& s, const Layout::PropertyList& list) {
  for (const auto& p : list) Apply(Target{window, &s}, kWindow, "a window", p);
}

// The kind name is built once per list; its c_str stays valid for the whole loop.
void ApplyControlList(QWidget* w, Kind kind, const Layout::PropertyList& list) {
  const std::string kindName = std::string("a ") + KindName(kind);
  for (const auto& p : list) Apply(Target{w, nullptr}, Bit(kind), kindName.c_str(), p);
}

// Copies the palette, changes one role and writes it back, so the widget's other palette colours
// are kept.
void SetPaletteColor(QWidget* w, QPalette::ColorRole role, std::uint32_t rgb) {
  QPalette pal = w->palette();
  pal.setColor(role, RgbColor(rgb));
  w->setPalette(pal);
}

// A multiline label wraps its words and sits at the top; a single line is centred vertically.
void SetLabelMultiline(QLabel* l, bool multiline) {
  l->setWordWrap(multiline);
  l->setAlignment(multiline ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignVCenter));
}

// Each comma-separated part sets one column: "N%" is that share of the inner width, truncated, and
// a plain number is pixels. A part that is zero, negative or not a number leaves its column as it
// is, and parts beyond the column count are ignored. For example, a width of 300 with a frame of 1
// gives a total of 298, and "50%, 100" sets column 0 to 149 and column 1 to 100. With no
// ColumnWidths the text is empty, so its one empty part sets nothing.
void ApplyColumnWidths(ListBox* box) {
  const QStringList parts = box->property(kColumnWidths).toString().split(QLatin1Char(','));
  const int total = box->width() - 2 * box->frameWidth();
  for (int i = 0; i < parts.size() && i < box->columnCount(); ++i) {
    QString part = parts[i].trimmed();
    int width = 0;
    if (part.endsWith(QLatin1Char('%'))) {
      part.chop(1);
      width = static_cast<int>(total * part.toDouble() / 100.0);
    } else {
      width = part.toInt();
    }
    if (width > 0) box->setColumnWidth(i, width);
  }
}

}  // namespace Gui

namespace Layout {

// Nothing for a name that no row has.
std::optional<ValueType> PropertyType(std::string_view name) {
  if (const auto* row = Gui::FindRow(name)) return row->type;
  return std::nullopt;
}

// Built once from kTable on the first call, in table order, and then returned by reference on
// every call.
const std::vector<std::pair<std::string_view, ValueType>>& KnownProperties() {
  static const std::vector<std::pair<std::string_view, ValueType>> all = [] {
    std::vector<std::pair<std::string_view, ValueType>> v;
    for (const auto& row : Gui::kTable) v.emplace_back(row.name, row.type);
    return v;
  }();
  return all;
}

}  // namespace Layout
