/*
 * Draws the line, canvas and rectangle controls, implements the list box, and sets a label's or
 * text field's text colour and size at run time. The three drawn controls ignore the mouse and
 * never take focus. Each setter stores its value, with colours cut to 24 bits, and calls update(),
 * so paintEvent draws only from the stored fields. ListBox keeps each row as a top-level item of a
 * QTreeWidget; SetCell, Cell and SetHeading throw std::out_of_range for a row or column outside
 * the current ones.
 */
#include "app/Controls.h"

#include <QHeaderView>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Gui {

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Label: return "label";
    case Kind::Line: return "line";
    case Kind::PushButton: return "push button";
    case Kind::RadioButton: return "radio button";
    case Kind::TextField: return "text field";
    case Kind::GroupBox: return "group box";
    case Kind::Canvas: return "canvas";
    case Kind::ListBox: return "list box";
    case Kind::Rectangle: return "rectangle";
  }
  // Reached only for a value outside the enumerators.
  return "control";
}

// Bits above the low 24 are dropped and the alpha byte is forced to 0xFF, so 0x12FF0000 gives
// opaque red.
QColor RgbColor(std::uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | (rgb & 0xFFFFFFu))); }

// ---- Controls with their own drawing ----------------------------------------------

Line::Line(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Line::SetPoints(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // The widget's box encloses both points plus a margin of the rounded-up thickness and one pixel.
  // For example, thickness 1 and points (10, 20) to (30, 20) give a margin of 2 and a geometry at
  // (8, 18), 25 by 5.
  const int margin = static_cast<int>(std::ceil(thickness_)) + 1;
  const int left = static_cast<int>(std::floor(std::min(x1, x2))) - margin;
  const int top = static_cast<int>(std::floor(std::min(y1, y2))) - margin;
  const int right = static_cast<int>(std::ceil(std::max(x1, x2))) + margin;
  const int bottom = static_cast<int>(std::ceil(std::max(y1, y2))) + margin;
  setGeometry(left, top, right - left + 1, bottom - top + 1);
  update();
}

void Line::SetThickness(double t) {
  thickness_ = t;
  // Placing the points again makes the margin follow the new thickness.
  SetPoints(x1_, y1_, x2_, y2_);
}

void Line::SetLineColor(std::uint32_t rgb) {
  color_ = rgb & 0xFFFFFFu;
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen(RgbColor(color_));
  pen.setWidthF(thickness_);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  // The points are in the parent's coordinates; subtracting the widget's own position turns them
  // into painter coordinates.
  const QPointF origin(x(), y());
  // Pen centred on the pixel row/column of a one-pixel line.
  const QPointF half(thickness_ <= 1.0 ? 0.5 : 0.0, thickness_ <= 1.0 ? 0.5 : 0.0);
  p.drawLine(QPointF(x1_, y1_) - origin + half, QPointF(x2_, y2_) - origin + half);
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(const QPixmap* picture) {
  backdrop_ = picture;
  update();
}

void Canvas::paintEvent(QPaintEvent*) {
  // Only the pointer is kept, so the picture has to stay alive for as long as the canvas shows it.
  if (!backdrop_ || backdrop_->isNull()) return;
  QPainter p(this);
  p.drawPixmap(0, 0, *backdrop_);
}

Rectangle::Rectangle(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Rectangle::SetTopLeftColor(std::uint32_t rgb) {
  topLeft_ = rgb & 0xFFFFFFu;
  update();
}

void Rectangle::SetBottomRightColor(std::uint32_t rgb) {
  bottomRight_ = rgb & 0xFFFFFFu;
  update();
}

void Rectangle::SetFillColor(std::uint32_t rgb) {
  fill_ = rgb & 0xFFFFFFu;
  update();
}

void Rectangle::SetBorderThickness(double t) {
  border_ = t;
  update();
}

void Rectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  p.fillRect(rect(), RgbColor(fill_));
  // The border is rounded to whole pixels and a negative one counts as none. The bottom and right
  // edges are filled last, so they cover the top-right and bottom-left corners.
  const int b = std::max(0, static_cast<int>(std::lround(border_)));
  if (b == 0) return;
  p.fillRect(0, 0, w, b, RgbColor(topLeft_));                 // top
  p.fillRect(0, 0, b, h, RgbColor(topLeft_));                 // left
  p.fillRect(0, h - b, w, b, RgbColor(bottomRight_));         // bottom
  p.fillRect(w - b, 0, b, h, RgbColor(bottomRight_));         // right
}

// ---- List box -------------------------------------------------------------------------

ListBox::ListBox(QWidget* parent) : QTreeWidget(parent) {
  // With no root decoration or indentation the rows look like a flat list; the fixed,
  // non-clickable header keeps the column widths that are set on it.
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

static QTreeWidgetItem* RowItem(const QTreeWidget* box, int row, int column) {
  // topLevelItem returns null for a row outside the list, so a bad row and a bad column both end
  // in the same exception.
  QTreeWidgetItem* item = box->topLevelItem(row);
  if (!item || column < 0 || column >= box->columnCount())
    throw std::out_of_range("List box cell (" + std::to_string(row) + ", " +
                            std::to_string(column) + ") is out of bounds");
  return item;
}

void ListBox::SetCell(int row, int column, const QString& text) {
  RowItem(this, row, column)->setText(column, text);
}

QString ListBox::Cell(int row, int column) const { return RowItem(this, row, column)->text(column); }

int ListBox::LastIndex() const { return topLevelItemCount() - 1; }

int ListBox::ListCount() const { return topLevelItemCount(); }

void ListBox::SetHeading(int column, const QString& text) {
  if (column < 0 || column >= columnCount())
    throw std::out_of_range("List box heading " + std::to_string(column) + " is out of bounds");
  headerItem()->setText(column, text);
}

QString ListBox::Heading(int column) const { return headerItem()->text(column); }

// ---- Run-time text colour and size ---------------------------------------------------

void SetTextColor(QWidget* w, std::uint32_t rgb) {
  // Both the Active and Inactive groups are set, so the colour stays when the window loses focus.
  // The three roles cover label, text field and button text.
  QPalette pal = w->palette();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    for (auto group : {QPalette::Active, QPalette::Inactive})
      pal.setColor(group, role, RgbColor(rgb));
  w->setPalette(pal);
}

std::uint32_t TextColor(const QWidget* w) {
  // The widget's own foreground role is read, so the value is the colour SetTextColor gave to the
  // role that widget draws with.
  return w->palette().color(QPalette::Active, w->foregroundRole()).rgb() & 0xFFFFFFu;
}

void SetTextSize(QWidget* w, double size) {
  QFont f = w->font();
  // A size of zero or less leaves the font as it is; otherwise it is rounded, so 10.6 becomes 11
  // pixels.
  if (size > 0) f.setPixelSize(static_cast<int>(std::lround(size)));
  w->setFont(f);
}

// QFont reports -1 here when the font's size was given in points rather than pixels.
double TextSize(const QWidget* w) { return w->font().pixelSize(); }
}  // namespace Gui
