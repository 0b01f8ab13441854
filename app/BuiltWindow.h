// Window building from layout property lists and the one-instance-per-class
// rule. Every window of the calculator derives from BuiltWindow and hands its
// WindowDef (its own list and one list per control, in creation order) to the
// base constructor, which builds the window completely: window list, then the
// controls one after the other (create, register under its Name, canvas
// backdrop, list, handler).
#pragma once

#include <QLabel>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QTreeWidget>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/LayoutList.h"

namespace Gui {

class BuiltWindow;

// ---- The nine control kinds -------------------------------------------------
enum class Kind { Label, Line, PushButton, RadioButton, TextField, GroupBox, Canvas, ListBox, Rectangle };

using Label = QLabel;            // Multiline 0: one line; 1: wraps within its box
using TextField = QLineEdit;
using PushButton = QPushButton;
using RadioButton = QRadioButton;
using GroupBox = QGroupBox;

// A straight line between two points given in window coordinates.
class Line : public QWidget {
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
void setTextColor(QWidget* w, std::uint32_t rgb);
std::uint32_t textColor(const QWidget* w);
void setTextSize(QWidget* w, double size);
double textSize(const QWidget* w);

// ---- Window definitions ------------------------------------------------------
using Handler = std::function<void(BuiltWindow&)>;
using PictureAccessor = const QPixmap* (*)();

struct ControlDef {
  Kind kind;
  Layout::PropertyList props;           // starts with (or contains) Name
  Handler handler = nullptr;            // _Action or _TextChange of the control
  PictureAccessor picture = nullptr;    // canvas backdrop, set before the list
};

struct WindowDef {
  Layout::PropertyList props;           // the window's own list (no Name)
  std::vector<ControlDef> controls;     // in creation order
  // The start window only: the shared menu bar it installs before its list.
  // The window never deletes it; it is handed back (unparented) when the
  // window goes.
  QMenuBar* (*menuBar)() = nullptr;
};

// Binds a member handler of window class W: on(&PressuresWindow::calculate_Action).
template <class W>
Handler on(void (W::*member)()) {
  return [member](BuiltWindow& w) { (static_cast<W&>(w).*member)(); };
}

// ---- The window base -------------------------------------------------------------
class BuiltWindow : public QWidget {
  Q_OBJECT
 public:
  explicit BuiltWindow(const WindowDef& def);
  ~BuiltWindow() override;

  // The control registered under `name` (its objectName), looked up anew on
  // every call. Fails (throws std::logic_error) when there is none.
  template <class T>
  T* control(const char* name) const {
    T* c = findChild<T*>(QString::fromLatin1(name));
    if (!c) missingControl(name);
    return c;
  }

  // Runs on every activation of the window, the first showing included; an
  // activation while a handler runs is handled once that handler is done.
  virtual void Event_Activate() {}

  bool isClosed() const { return closed_; }   // closed by the user
  bool layoutVisible() const { return layoutVisible_; }
  QWidget* contentArea() const { return content_; }  // the Width x Height area

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;   // Return/Enter press the default button

 private:
  void Layout(const WindowDef& def);
  void CreateControls(const WindowDef& def);
  void _CreateControls0(const WindowDef& def);  // controls 1 to 30
  void _CreateControls1(const WindowDef& def);  // controls 31 and on
  void createControl(const ControlDef& c);
  [[noreturn]] static void missingControl(const char* name);

  QWidget* content_ = nullptr;
  bool closed_ = false;
  bool layoutVisible_ = true;
  bool activationWaits_ = false;  // Event_Activate waits for a running handler
};

// Declares the accessor of one control: CO2_CONTROL(Gui::Label, Result)
#define CO2_CONTROL(Type, Name) \
  Type* Name() const { return control<Type>(#Name); }

// The single instance of window class W: the open one, else a new one built
// from its lists, which shows itself when its list says Visible 1. A window the
// user closed is replaced by a fresh one at the next request.
template <class W>
W* SharedWindowInstance() {
  static QPointer<W> instance;
  if (instance && !instance->isClosed()) return instance;
  instance = new W();
  if (instance->layoutVisible()) instance->show();
  return instance;
}

// Requests and shows: makes a hidden window visible and brings it to the front.
void ShowWindow(QWidget* w);

// Deselects a radio button from code, also the selected one of its exclusive
// group (which then has none selected); no handler runs.
void Deselect(QRadioButton* button);

}  // namespace Gui
