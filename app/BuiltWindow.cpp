#include "app/BuiltWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

#include "app/Runtime.h"

namespace Gui {

namespace {

// Dynamic properties the applier leaves on a control for the steps after its list.
constexpr const char* kDefaultButton = "co2Default";    // bool: Default 1
constexpr const char* kTabIndex = "co2TabIndex";        // int: TabIndex
constexpr const char* kContainer = "co2InitialParent";  // QString: InitialParent
constexpr const char* kColumnWidths = "co2ColumnWidths";
constexpr const char* kCheckedAtPress = "co2CheckedAtPress";  // bool: radio button

constexpr int kControlsPerStep = 30;

QColor rgbColor(std::uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | (rgb & 0xFFFFFFu))); }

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

void setPaletteColour(QWidget* w, QPalette::ColorRole role, std::uint32_t rgb) {
  QPalette pal = w->palette();
  pal.setColor(role, rgbColor(rgb));
  w->setPalette(pal);
}

void setLabelMultiline(QLabel* l, bool multiline) {
  l->setWordWrap(multiline);
  l->setAlignment(multiline ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignVCenter));
}

void applyColumnWidths(ListBox* box) {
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
void applyControlProperty(QWidget* w, Kind kind, const Layout::Property& prop) {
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
    if (box) applyColumnWidths(box);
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
      setPaletteColour(w, QPalette::Base, e.colour());
    } else {
      setPaletteColour(w, QPalette::Window, e.colour());
      w->setAutoFillBackground(true);
    }
  } else if (e.is("Text")) {
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(e.text());
    else if (auto* f = qobject_cast<QLineEdit*>(w)) f->setText(e.text());
  } else if (e.is("Caption")) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(e.text());
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(e.text());
  } else if (e.is("Multiline")) {
    if (auto* l = qobject_cast<QLabel*>(w)) setLabelMultiline(l, e.flag());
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
      applyColumnWidths(box);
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

// The window's own list, gathered first and then applied as a whole (the size
// needs all of Width, Height and the limits).
struct WindowSettings {
  int width = 0, height = 0;
  int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
  int defaultLocation = 0;
  bool visible = true;
  bool hasBackground = false;
  std::uint32_t background = 0xFFFFFF;
  bool maximizeButton = false, minimizeButton = false;
  bool menuBarVisible = true;
};

void readWindowProperty(QWidget* window, WindowSettings& s, const Layout::Property& prop) {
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

// A size within its limits; equal limits win over the size.
int fixedLength(int length, int minimum, int maximum) {
  if (minimum > 0 && maximum > 0 && minimum == maximum) return minimum;
  if (minimum > 0) length = std::max(length, minimum);
  if (maximum > 0) length = std::min(length, maximum);
  return std::max(length, 1);
}

void takeBackMenuBar(QWidget* window) {
  QLayout* l = window->layout();
  if (!l) return;
  QWidget* bar = l->menuBar();
  if (!bar) return;
  l->setMenuBar(nullptr);
  bar->hide();
  bar->setParent(nullptr);
}

}  // namespace

// ---- Controls with their own drawing ----------------------------------------------

Line::Line(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Line::setPoints(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  const int margin = static_cast<int>(std::ceil(thickness_)) + 1;
  const int left = static_cast<int>(std::floor(std::min(x1, x2))) - margin;
  const int top = static_cast<int>(std::floor(std::min(y1, y2))) - margin;
  const int right = static_cast<int>(std::ceil(std::max(x1, x2))) + margin;
  const int bottom = static_cast<int>(std::ceil(std::max(y1, y2))) + margin;
  setGeometry(left, top, right - left + 1, bottom - top + 1);
  update();
}

void Line::setThickness(double t) {
  thickness_ = t;
  setPoints(x1_, y1_, x2_, y2_);
}

void Line::setLineColor(std::uint32_t rgb) {
  color_ = rgb & 0xFFFFFFu;
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen(rgbColor(color_));
  pen.setWidthF(thickness_);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  const QPointF origin(x(), y());
  // Pen centred on the pixel row/column of a one-pixel line.
  const QPointF half(thickness_ <= 1.0 ? 0.5 : 0.0, thickness_ <= 1.0 ? 0.5 : 0.0);
  p.drawLine(QPointF(x1_, y1_) - origin + half, QPointF(x2_, y2_) - origin + half);
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QPixmap* picture) {
  backdrop_ = picture;
  update();
}

void Canvas::paintEvent(QPaintEvent*) {
  if (!backdrop_ || backdrop_->isNull()) return;
  QPainter p(this);
  p.drawPixmap(0, 0, *backdrop_);
}

Rectangle::Rectangle(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Rectangle::setTopLeftColor(std::uint32_t rgb) {
  topLeft_ = rgb & 0xFFFFFFu;
  update();
}

void Rectangle::setBottomRightColor(std::uint32_t rgb) {
  bottomRight_ = rgb & 0xFFFFFFu;
  update();
}

void Rectangle::setFillColor(std::uint32_t rgb) {
  fill_ = rgb & 0xFFFFFFu;
  update();
}

void Rectangle::setBorderThickness(double t) {
  border_ = t;
  update();
}

void Rectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  p.fillRect(rect(), rgbColor(fill_));
  const int b = std::max(0, static_cast<int>(std::lround(border_)));
  if (b == 0) return;
  p.fillRect(0, 0, w, b, rgbColor(topLeft_));                 // top
  p.fillRect(0, 0, b, h, rgbColor(topLeft_));                 // left
  p.fillRect(0, h - b, w, b, rgbColor(bottomRight_));         // bottom
  p.fillRect(w - b, 0, b, h, rgbColor(bottomRight_));         // right
}

// ---- List box -------------------------------------------------------------------------

ListBox::ListBox(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(1);
  setRootIsDecorated(false);
  setIndentation(0);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header()->setSectionsMovable(false);
  header()->setSectionsClickable(false);
  header()->setSectionResizeMode(QHeaderView::Fixed);
  header()->setStretchLastSection(true);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ListBox::DeleteAllRows() { clear(); }

void ListBox::AddRow(const QString& firstCell) {
  auto* item = new QTreeWidgetItem(this);
  item->setText(0, firstCell);
}

static QTreeWidgetItem* rowItem(const QTreeWidget* box, int row, int column) {
  QTreeWidgetItem* item = box->topLevelItem(row);
  if (!item || column < 0 || column >= box->columnCount())
    throw std::out_of_range("List box cell (" + std::to_string(row) + ", " +
                            std::to_string(column) + ") is out of bounds");
  return item;
}

void ListBox::setCell(int row, int column, const QString& text) {
  rowItem(this, row, column)->setText(column, text);
}

QString ListBox::cell(int row, int column) const { return rowItem(this, row, column)->text(column); }

int ListBox::LastIndex() const { return topLevelItemCount() - 1; }

int ListBox::ListCount() const { return topLevelItemCount(); }

void ListBox::setHeading(int column, const QString& text) {
  if (column < 0 || column >= columnCount())
    throw std::out_of_range("List box heading " + std::to_string(column) + " is out of bounds");
  headerItem()->setText(column, text);
}

QString ListBox::heading(int column) const { return headerItem()->text(column); }

// ---- Run-time text colour and size ---------------------------------------------------

void setTextColor(QWidget* w, std::uint32_t rgb) {
  QPalette pal = w->palette();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    for (auto group : {QPalette::Active, QPalette::Inactive})
      pal.setColor(group, role, rgbColor(rgb));
  w->setPalette(pal);
}

std::uint32_t textColor(const QWidget* w) {
  return w->palette().color(QPalette::Active, w->foregroundRole()).rgb() & 0xFFFFFFu;
}

void setTextSize(QWidget* w, double size) {
  QFont f = w->font();
  if (size > 0) f.setPixelSize(static_cast<int>(std::lround(size)));
  w->setFont(f);
}

double textSize(const QWidget* w) { return w->font().pixelSize(); }

// ---- The window -----------------------------------------------------------------------

BuiltWindow::BuiltWindow(const WindowDef& def) : QWidget(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  try {
    Layout(def);
    CreateControls(def);
  } catch (...) {
    takeBackMenuBar(this);  // the shared menu bar outlives a window that failed
    throw;
  }
}

BuiltWindow::~BuiltWindow() { takeBackMenuBar(this); }

void BuiltWindow::Layout(const WindowDef& def) {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->setSizeConstraint(QLayout::SetFixedSize);
  content_ = new QWidget(this);
  box->addWidget(content_);
  QMenuBar* bar = def.menuBar ? def.menuBar() : nullptr;
  if (bar) box->setMenuBar(bar);

  WindowSettings s;
  for (const auto& p : def.props) readWindowProperty(this, s, p);

  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint;
  if (s.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  if (s.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);

  content_->setFixedSize(fixedLength(s.width, s.minWidth, s.maxWidth),
                         fixedLength(s.height, s.minHeight, s.maxHeight));
  if (s.hasBackground) {
    setPaletteColour(this, QPalette::Window, s.background);
    setAutoFillBackground(true);
  }
  if (bar) bar->setVisible(s.menuBarVisible);
  layoutVisible_ = s.visible;
  adjustSize();
  if (s.defaultLocation == 2) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      move(area.center() - QPoint(width() / 2, height() / 2));
    }
  }
}

void BuiltWindow::CreateControls(const WindowDef& def) {
  _CreateControls0(def);
  if (def.controls.size() > kControlsPerStep) _CreateControls1(def);

  // Keyboard focus order: TabIndex among the window's controls; a control in a
  // group box or rectangle counts inside its container.
  std::vector<std::tuple<int, int, int, QWidget*>> order;
  const auto children = content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (int i = 0; i < children.size(); ++i) {
    QWidget* w = children[i];
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    const int own = w->property(kTabIndex).isValid() ? w->property(kTabIndex).toInt() : 1 << 20;
    const QString container = w->property(kContainer).toString();
    QWidget* parentBox = container.isEmpty() ? nullptr : content_->findChild<QWidget*>(container);
    if (parentBox && parentBox->property(kTabIndex).isValid())
      order.emplace_back(parentBox->property(kTabIndex).toInt(), own, i, w);
    else
      order.emplace_back(own, -1, i, w);
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
           std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
  });
  for (size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(std::get<3>(order[i - 1]), std::get<3>(order[i]));
  // The first control in that order has the focus when the window opens.
  for (const auto& entry : order) {
    QWidget* w = std::get<3>(entry);
    if (!w->isHidden() && w->isEnabled()) {
      w->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
}

void BuiltWindow::_CreateControls0(const WindowDef& def) {
  const size_t end = std::min<size_t>(def.controls.size(), kControlsPerStep);
  for (size_t i = 0; i < end; ++i) createControl(def.controls[i]);
}

void BuiltWindow::_CreateControls1(const WindowDef& def) {
  for (size_t i = kControlsPerStep; i < def.controls.size(); ++i) createControl(def.controls[i]);
}

void BuiltWindow::createControl(const ControlDef& c) {
  const char* nameText = Layout::FindText(c.props, "Name");
  if (!nameText || !*nameText) throw std::logic_error("A control list has no Name");
  const QString name = QString::fromUtf8(nameText);

  // 1-2. Create the control of its kind in the content area, register it.
  QWidget* created = nullptr;
  switch (c.kind) {
    case Kind::Label: {
      auto* l = new QLabel(content_);
      l->setTextFormat(Qt::PlainText);
      l->setAttribute(Qt::WA_TransparentForMouseEvents);
      setLabelMultiline(l, false);
      created = l;
      break;
    }
    case Kind::Line: created = new Line(content_); break;
    case Kind::PushButton: created = new QPushButton(content_); break;
    case Kind::RadioButton: {
      auto* r = new QRadioButton(content_);
      r->setAutoExclusive(false);  // grouped by container below
      created = r;
      break;
    }
    case Kind::TextField: created = new QLineEdit(content_); break;
    case Kind::GroupBox: created = new QGroupBox(content_); break;
    case Kind::Canvas: created = new Canvas(content_); break;
    case Kind::ListBox: created = new ListBox(content_); break;
    case Kind::Rectangle: created = new Rectangle(content_); break;
  }
  created->setObjectName(name);
  created->raise();

  // 3. Look it up by its name.
  QWidget* w = content_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  if (!w) missingControl(nameText);

  // 4. Canvas: its picture before its list.
  if (c.kind == Kind::Canvas) static_cast<Canvas*>(w)->setBackdrop(c.picture ? c.picture() : nullptr);

  // 5. The list, entry by entry.
  for (const auto& p : c.props) applyControlProperty(w, c.kind, p);

  // List box: the column widths once its size and columns are known.
  if (c.kind == Kind::ListBox) applyColumnWidths(static_cast<ListBox*>(w));

  // A one-line label whose text is wider than its box in the font at hand
  // extends to the right instead of cutting the text off.
  if (c.kind == Kind::Label) {
    auto* l = static_cast<QLabel*>(w);
    if (!l->wordWrap() && !l->text().isEmpty()) {
      const int needed = l->fontMetrics().horizontalAdvance(l->text()) + 1;
      if (needed > l->width()) l->resize(needed, l->height());
    }
  }

  // Radio buttons: one exclusive group per container (empty: the window).
  if (c.kind == Kind::RadioButton) {
    const QString container = w->property(kContainer).toString();
    const QString groupName = QStringLiteral("co2RadioGroup:") + container;
    auto* group = findChild<QButtonGroup*>(groupName, Qt::FindDirectChildrenOnly);
    if (!group) {
      group = new QButtonGroup(this);
      group->setObjectName(groupName);
      group->setExclusive(true);
    }
    group->addButton(static_cast<QRadioButton*>(w));
  }

  // 6. The handler, for the user's own clicks and edits.
  if (c.handler) {
    Handler handler = c.handler;
    auto run = [this, handler] { RunGuarded([&] { handler(*this); }); };
    switch (c.kind) {
      case Kind::PushButton:
        connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, run);
        break;
      case Kind::RadioButton: {
        // Only a click, Space or arrow key that changes the selection: Qt
        // reports a click on the selected button too. Every such user action
        // reports `pressed` before the selection changes.
        auto* radio = static_cast<QRadioButton*>(w);
        connect(radio, &QRadioButton::pressed, this,
                [radio] { radio->setProperty(kCheckedAtPress, radio->isChecked()); });
        connect(radio, &QRadioButton::clicked, this, [radio, run](bool checked) {
          if (checked && !radio->property(kCheckedAtPress).toBool()) run();
        });
        break;
      }
      case Kind::TextField:
        connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, this, run);
        break;
      default:
        throw std::logic_error("Control \"" + name.toStdString() + "\" cannot have a handler");
    }
  }
}

void BuiltWindow::missingControl(const char* name) {
  throw std::logic_error(std::string("No control named \"") + name + "\" in this window");
}

bool BuiltWindow::event(QEvent* e) {
  // A window closed while a handler runs (for instance one that yields in a
  // long loop, or waits under a message box) waits with its deletion until no
  // handler runs any more.
  if (e->type() == QEvent::DeferredDelete && RunningHandlers() > 0) {
    RunAfterHandlers(this, [this] { deleteLater(); });
    return true;
  }
  const bool result = QWidget::event(e);
  // The same for the activation handler: a window brought to the front while
  // a handler yields runs it once that handler is done (once for any number
  // of activations in between).
  if (e->type() == QEvent::WindowActivate && !activationWaits_) {
    activationWaits_ = true;
    RunAfterHandlers(this, [this] {
      activationWaits_ = false;
      if (!closed_) Event_Activate();
    });
  }
  return result;
}

void BuiltWindow::closeEvent(QCloseEvent* e) {
  closed_ = true;
  takeBackMenuBar(this);
  QWidget::closeEvent(e);
}

void BuiltWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    const auto buttons = content_->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QPushButton* b : buttons) {
      if (b->property(kDefaultButton).toBool() && b->isVisible() && b->isEnabled()) {
        b->click();
        e->accept();
        return;
      }
    }
  }
  QWidget::keyPressEvent(e);
}

void ShowWindow(QWidget* w) {
  if (!w) return;
  if (w->isMinimized()) w->showNormal();
  else w->show();
  w->raise();
  w->activateWindow();
}

void Deselect(QRadioButton* button) {
  QButtonGroup* group = button->group();
  if (group) group->setExclusive(false);
  button->setChecked(false);
  if (group) group->setExclusive(true);
}

}  // namespace Gui
