#include "app/LayoutApply.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Gui {

namespace {

constexpr const char* kColumnWidths = "co2ColumnWidths";

QString listText(const char* utf8) {
  QString t = QString::fromUtf8(utf8);
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// ---- One entry of a list ------------------------------------------------------

// Properties the lists carry that change nothing here: anchors (no window can
// be resized), focus-ring and spell-check flags, data binding, the indexed
// control sets, platform button styles and the like.
bool hasNoEffect(std::string_view name) {
  static const char* const names[] = {
      "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex", "Index",
      "TabStop", "AllowAutoDeactivate", "Selectable", "TextAlignment", "Transparent",
      "FontUnit", "DataSource", "DataField", "MacButtonStyle", "Cancel",
      "AllowFocusRing", "AllowFocus", "AllowTabs", "DoubleBuffer", "AllowSpellChecking",
      "Format", "Hint", "ValidationMask", "MaximumCharactersAllowed",
      "AllowAutoHideScrollbars", "AllowExpandableRows", "AllowResizableColumns",
      "AllowRowDragging", "AllowRowReordering", "DropIndicatorVisible", "_ScrollOffset",
      "_ScrollWidth", "GridLinesHorizontalStyle", "GridLinesVerticalStyle", "HeadingIndex",
      "DefaultRowHeight", "RowSelectionType", "RequiresSelection", "InitialValue",
      "Composite", "MacProcID", "FullScreen", "Type", "Resizeable", "HasFullScreenButton",
      "HasCloseButton", "Name"};
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// A checked view of one entry: its type follows from its name, and its value
// must have the matching form.
struct Entry {
  std::string_view name;
  const Layout::Property& p;

  explicit Entry(const Layout::Property& prop) : name(prop.name ? prop.name : ""), p(prop) {
    const auto type = Layout::PropertyType(name);
    if (!type) throw std::logic_error("Unknown layout property \"" + std::string(name) + "\"");
    const bool wantsText = *type == Layout::ValueType::String;
    if (wantsText != p.isText())
      throw std::logic_error("Layout property \"" + std::string(name) + "\" needs " +
                             (wantsText ? "a text" : "a number"));
  }
  bool is(const char* n) const { return name == n; }
  int integer() const { return static_cast<int>(std::lround(p.number)); }
  bool flag() const { return p.number != 0; }
  double number() const { return p.number; }
  std::uint32_t colour() const { return static_cast<std::uint32_t>(p.number) & 0xFFFFFFu; }
  QString text() const { return listText(p.text); }
};

void setFontProperty(QWidget* w, const Entry& e) {
  QFont f = w->font();
  if (e.is("FontName")) {
    const QString family = e.text();
    if (family.compare(QLatin1String("system"), Qt::CaseInsensitive) == 0 || family.isEmpty())
      f.setFamilies({QApplication::font().family()});
    else if (family == QLatin1String("Arial"))
      f.setFamilies({family, QStringLiteral("Liberation Sans")});
    else
      f.setFamilies({family});
  } else if (e.is("FontSize")) {
    if (e.number() > 0) f.setPixelSize(static_cast<int>(std::lround(e.number())));
  } else if (e.is("Bold")) {
    f.setBold(e.flag());
  } else if (e.is("Italic")) {
    f.setItalic(e.flag());
  } else if (e.is("Underline")) {
    f.setUnderline(e.flag());
  }
  w->setFont(f);
}

}  // namespace

void SetPaletteColour(QWidget* w, QPalette::ColorRole role, std::uint32_t rgb) {
  QPalette pal = w->palette();
  pal.setColor(role, RgbColor(rgb));
  w->setPalette(pal);
}

void SetLabelMultiline(QLabel* l, bool multiline) {
  l->setWordWrap(multiline);
  l->setAlignment(multiline ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignVCenter));
}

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

// Applies one entry of a control's list.
void ApplyControlProperty(QWidget* w, Kind kind, const Layout::Property& prop) {
  const Entry e(prop);
  auto* line = kind == Kind::Line ? static_cast<Line*>(w) : nullptr;
  auto* rect = kind == Kind::Rectangle ? static_cast<Rectangle*>(w) : nullptr;
  auto* box = kind == Kind::ListBox ? static_cast<ListBox*>(w) : nullptr;

  if (e.is("Left") || e.is("Top") || e.is("Width") || e.is("Height")) {
    if (line) return;  // a line takes its box from its end points
    QRect g = w->geometry();
    if (e.is("Left")) g.moveLeft(e.integer());
    if (e.is("Top")) g.moveTop(e.integer());
    if (e.is("Width")) g.setWidth(std::max(0, e.integer()));
    if (e.is("Height")) g.setHeight(std::max(0, e.integer()));
    w->setGeometry(g);
    if (box) ApplyColumnWidths(box);
  } else if (e.is("Visible")) {
    w->setVisible(e.flag());
  } else if (e.is("Enabled")) {
    w->setEnabled(e.flag());
  } else if (e.is("TabIndex")) {
    w->setProperty(kTabIndex, e.integer());
  } else if (e.is("InitialParent")) {
    w->setProperty(kContainer, e.text());
  } else if (e.is("Tooltip")) {
    w->setToolTip(e.text());
  } else if (e.is("FontName") || e.is("FontSize") || e.is("Bold") || e.is("Italic") ||
             e.is("Underline")) {
    setFontProperty(w, e);
  } else if (e.is("TextColor")) {
    setTextColor(w, e.colour());
  } else if (e.is("BackgroundColor")) {
    if (kind == Kind::TextField) {
      SetPaletteColour(w, QPalette::Base, e.colour());
    } else {
      SetPaletteColour(w, QPalette::Window, e.colour());
      w->setAutoFillBackground(true);
    }
  } else if (e.is("Text")) {
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(e.text());
    else if (auto* f = qobject_cast<QLineEdit*>(w)) f->setText(e.text());
  } else if (e.is("Caption")) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(e.text());
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(e.text());
  } else if (e.is("Multiline")) {
    if (auto* l = qobject_cast<QLabel*>(w)) SetLabelMultiline(l, e.flag());
  } else if (e.is("Value")) {
    if (auto* r = qobject_cast<QRadioButton*>(w)) r->setChecked(e.flag());
  } else if (e.is("Default")) {
    w->setProperty(kDefaultButton, e.flag());
    if (auto* b = qobject_cast<QPushButton*>(w)) b->setDefault(e.flag());
  } else if (e.is("HasBorder")) {
    if (auto* f = qobject_cast<QLineEdit*>(w)) f->setFrame(e.flag());
    else if (box) box->setFrameShape(e.flag() ? QFrame::StyledPanel : QFrame::NoFrame);
  } else if (e.is("ReadOnly")) {
    if (auto* f = qobject_cast<QLineEdit*>(w)) f->setReadOnly(e.flag());
  } else if (e.is("Password")) {
    if (auto* f = qobject_cast<QLineEdit*>(w))
      f->setEchoMode(e.flag() ? QLineEdit::Password : QLineEdit::Normal);
  } else if (e.is("ColumnCount")) {
    if (box) box->setColumnCount(std::max(1, e.integer()));
  } else if (e.is("ColumnWidths")) {
    if (box) {
      box->setProperty(kColumnWidths, e.text());
      ApplyColumnWidths(box);
    }
  } else if (e.is("HasHeader")) {
    if (box) box->setHeaderHidden(!e.flag());
  } else if (e.is("HasVerticalScrollbar")) {
    if (box) box->setVerticalScrollBarPolicy(e.flag() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  } else if (e.is("HasHorizontalScrollbar")) {
    if (box) box->setHorizontalScrollBarPolicy(e.flag() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  } else if (e.is("X1") || e.is("Y1") || e.is("X2") || e.is("Y2")) {
    if (line) {
      line->setPoints(e.is("X1") ? e.number() : line->x1(), e.is("Y1") ? e.number() : line->y1(),
                      e.is("X2") ? e.number() : line->x2(), e.is("Y2") ? e.number() : line->y2());
    }
  } else if (e.is("Thickness")) {
    if (line) line->setThickness(e.number());
  } else if (e.is("LineColor")) {
    if (line) line->setLineColor(e.colour());
  } else if (e.is("TopLeftColor")) {
    if (rect) rect->setTopLeftColor(e.colour());
  } else if (e.is("BottomRightColor")) {
    if (rect) rect->setBottomRightColor(e.colour());
  } else if (e.is("FillColor")) {
    if (rect) rect->setFillColor(e.colour());
  } else if (e.is("BorderThickness")) {
    if (rect) rect->setBorderThickness(e.number());
  } else if (hasNoEffect(e.name)) {
    // nothing to do here
  }
  // Remaining names are window properties or do not apply to this kind.
}

void ReadWindowProperty(QWidget* window, WindowSettings& s, const Layout::Property& prop) {
  const Entry e(prop);
  if (e.is("Width")) s.width = e.integer();
  else if (e.is("Height")) s.height = e.integer();
  else if (e.is("MinimumWidth")) s.minWidth = e.integer();
  else if (e.is("MinimumHeight")) s.minHeight = e.integer();
  else if (e.is("MaximumWidth")) s.maxWidth = e.integer();
  else if (e.is("MaximumHeight")) s.maxHeight = e.integer();
  else if (e.is("Title")) window->setWindowTitle(e.text());
  else if (e.is("DefaultLocation")) s.defaultLocation = e.integer();
  else if (e.is("Visible")) s.visible = e.flag();
  else if (e.is("HasBackgroundColor")) s.hasBackground = e.flag();
  else if (e.is("BackgroundColor")) s.background = e.colour();
  else if (e.is("HasMaximizeButton")) s.maximizeButton = e.flag();
  else if (e.is("HasMinimizeButton")) s.minimizeButton = e.flag();
  else if (e.is("MenuBarVisible")) s.menuBarVisible = e.flag();
  else if (e.is("Enabled")) window->setEnabled(e.flag());
  // Every other known name changes nothing on a window here (no window can
  // be resized; the type and platform codes are the ordinary titled window).
}

}  // namespace Gui
