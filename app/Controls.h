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
  void SetPoints(double x1, double y1, double x2, double y2);
  void SetThickness(double t);
  void SetLineColor(std::uint32_t rgb);
  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  double Thickness() const { return thickness_; }
  std::uint32_t LineColor() const { return color_; }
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
  void SetBackdrop(const QPixmap* picture);  // nullptr: no backdrop
  const QPixmap* Backdrop() const { return backdrop_; }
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
  void SetTopLeftColor(std::uint32_t rgb);
  void SetBottomRightColor(std::uint32_t rgb);
  void SetFillColor(std::uint32_t rgb);
  void SetBorderThickness(double t);
  std::uint32_t TopLeftColor() const { return topLeft_; }
  std::uint32_t BottomRightColor() const { return bottomRight_; }
  std::uint32_t FillColor() const { return fill_; }
  double BorderThickness() const { return border_; }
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
  void SetCell(int row, int column, const QString& text);
  QString Cell(int row, int column) const;
  int LastIndex() const;                          // index of the last row, -1 when empty
  int ListCount() const;                          // number of rows
  void SetHeading(int column, const QString& text);
  QString Heading(int column) const;
};

// Text colour (0x00RRGGBB) and text size (pixels, one per point) of a label or
// text field, as handlers change them at run time.
constexpr std::uint32_t Black = 0x000000;  // results
constexpr std::uint32_t Red = 0xFF0000;    // warnings and failed results
void SetTextColor(QWidget* w, std::uint32_t rgb);
std::uint32_t TextColor(const QWidget* w);
void SetTextSize(QWidget* w, double size);
double TextSize(const QWidget* w);

// 0x00RRGGBB as an opaque colour.
QColor RgbColor(std::uint32_t rgb);

}  // namespace Gui
