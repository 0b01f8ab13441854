// The control kinds of the windows: Qt's own classes where they serve as
// they are, and the drawn ones (line, canvas, rectangle) and the two-column
// list box, with the run-time text colour and size of labels and text fields.
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QWidget>
#include <cstdint>

namespace Gui {

// ---- The nine control kinds -------------------------------------------------
enum class Kind { Label, Line, PushButton, RadioButton, TextField, GroupBox, Canvas, ListBox, Rectangle };

// "label", "push button", ...: the kind in words, for messages.
const char* KindName(Kind kind);

using Label = QLabel;            // Multiline 0: one line; 1: wraps within its box
using TextField = QLineEdit;
using PushButton = QPushButton;
using RadioButton = QRadioButton;
using GroupBox = QGroupBox;

// A straight line between two points given in window coordinates.
class Line : public QWidget {
  Q_OBJECT

 public:
  explicit Line(QWidget* parent);
  void setPoints(double x1, double y1, double x2, double y2);
  void setThickness(double t);
  void setLineColor(std::uint32_t rgb);
  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }
  double thickness() const { return thickness_; }
  std::uint32_t lineColor() const { return color_; }
 protected:
  void paintEvent(QPaintEvent*) override;
 private:
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, thickness_ = 1;
  std::uint32_t color_ = 0;
};

// A canvas shows its backdrop picture (or nothing) and draws nothing else.
class Canvas : public QWidget {
  Q_OBJECT

 public:
  explicit Canvas(QWidget* parent);
  void setBackdrop(const QPixmap* picture);  // nullptr: no backdrop
  const QPixmap* backdrop() const { return backdrop_; }
 protected:
  void paintEvent(QPaintEvent*) override;
 private:
  const QPixmap* backdrop_ = nullptr;
};

// A rectangle with settable border colours (top/left and bottom/right edges).
class Rectangle : public QWidget {
  Q_OBJECT

 public:
  explicit Rectangle(QWidget* parent);
  void setTopLeftColor(std::uint32_t rgb);
  void setBottomRightColor(std::uint32_t rgb);
  void setFillColor(std::uint32_t rgb);
  void setBorderThickness(double t);
  std::uint32_t topLeftColor() const { return topLeft_; }
  std::uint32_t bottomRightColor() const { return bottomRight_; }
  std::uint32_t fillColor() const { return fill_; }
  double borderThickness() const { return border_; }
 protected:
  void paintEvent(QPaintEvent*) override;
 private:
  std::uint32_t topLeft_ = 0, bottomRight_ = 0, fill_ = 0xFFFFFF;
  double border_ = 1;
};

// Two-column list box with a heading row.
class ListBox : public QTreeWidget {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent);
  void DeleteAllRows();
  void AddRow(const QString& firstCell);          // appends a row
  void setCell(int row, int column, const QString& text);
  QString cell(int row, int column) const;
  int LastIndex() const;                          // index of the last row, -1 when empty
  int ListCount() const;                          // number of rows
  void setHeading(int column, const QString& text);
  QString heading(int column) const;
};

// Text colour (0x00RRGGBB) and text size (pixels, one per point) of a label or
// text field, as handlers change them at run time.
constexpr std::uint32_t Black = 0x000000;  // results
constexpr std::uint32_t Red = 0xFF0000;    // warnings and failed results
void setTextColor(QWidget* w, std::uint32_t rgb);
std::uint32_t textColor(const QWidget* w);
void setTextSize(QWidget* w, double size);
double textSize(const QWidget* w);

// 0x00RRGGBB as an opaque colour.
QColor RgbColor(std::uint32_t rgb);

}  // namespace Gui
