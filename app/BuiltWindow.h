// Window building from layout property lists and the one-instance-per-class
// rule. Every window of the calculator derives from BuiltWindow and hands its
// WindowDef (its own list and one list per control, in creation order) to the
// base constructor, which builds the window completely: window list, then the
// controls one after the other (create, register under its Name, canvas
// backdrop, list, handler). A layout mistake fails the build with a
// std::logic_error: an entry the table of properties does not allow (see
// LayoutApply.h), two controls of one name, or an accessor (CO2_CONTROL) of
// the wrong kind or name. The control classes are in Controls.h.
#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/Controls.h"
#include "app/LayoutList.h"

namespace Gui {

class BuiltWindow;

// The kind of each control class, for the checked lookup.
template <class T> struct KindOf;
template <> struct KindOf<Label> { static constexpr Kind value = Kind::Label; };
template <> struct KindOf<Line> { static constexpr Kind value = Kind::Line; };
template <> struct KindOf<PushButton> { static constexpr Kind value = Kind::PushButton; };
template <> struct KindOf<RadioButton> { static constexpr Kind value = Kind::RadioButton; };
template <> struct KindOf<TextField> { static constexpr Kind value = Kind::TextField; };
template <> struct KindOf<GroupBox> { static constexpr Kind value = Kind::GroupBox; };
template <> struct KindOf<Canvas> { static constexpr Kind value = Kind::Canvas; };
template <> struct KindOf<ListBox> { static constexpr Kind value = Kind::ListBox; };
template <> struct KindOf<Rectangle> { static constexpr Kind value = Kind::Rectangle; };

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

// Binds a member handler of window class W: On(&PressuresWindow::calculate_Action).
template <class W>
Handler On(void (W::*member)()) {
  return [member](BuiltWindow& w) { (static_cast<W&>(w).*member)(); };
}

// ---- The window base -------------------------------------------------------------
class BuiltWindow : public QWidget {
  Q_OBJECT
 public:
  explicit BuiltWindow(const WindowDef& def);
  ~BuiltWindow() override;

  // The control registered under `name` (its objectName), looked up anew on
  // every call. Fails (throws std::logic_error) when there is none, and when
  // it is of another kind than T.
  template <class T>
  T* Control(const char* name) const {
    return static_cast<T*>(ControlOfKind(name, KindOf<T>::value));
  }

  // Runs on every activation of the window, the first showing included; an
  // activation while a handler runs is handled once that handler is done.
  virtual void Event_Activate() {}

  bool IsClosed() const { return closed_; }   // closed by the user
  bool LayoutVisible() const { return layoutVisible_; }
  QWidget* ContentArea() const { return content_; }  // the Width x Height area

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;   // Return/Enter press the default button

 private:
  void Layout(const WindowDef& def);
  void CreateControls(const WindowDef& def);
  // The two building steps keep the names of the generated building code that
  // every window class lists among its operations, although the language
  // reserves names that start with an underscore and a capital letter to the
  // compiler and its library: no header of theirs or of Qt's defines them, and
  // under these names the code matches the windows' class tables.
  void _CreateControls0(const WindowDef& def);  // controls 1 to 30
  void _CreateControls1(const WindowDef& def);  // controls 31 and on
  // One control: created for its kind, registered, finished, its handler connected.
  void CreateControl(const ControlDef& c);
  void FinishControl(QWidget* w, const ControlDef& c, const QString& name);  // picture, list, kind
  void ConnectHandler(QWidget* w, Kind kind, const Handler& handler, const QString& name);
  QWidget* ControlOfKind(const char* name, Kind kind) const;

  QWidget* content_ = nullptr;
  bool closed_ = false;
  bool layoutVisible_ = true;
  bool activationWaits_ = false;  // Event_Activate waits for a running handler
};

// Checks, once the window's controls are built, that its accessor names a
// control of its kind: a member (no state) that CO2_CONTROL places beside
// each accessor, so that an accessor of the wrong kind or name fails the
// window build instead of the first handler that uses it.
template <class T>
struct ControlCheck {
  ControlCheck(const BuiltWindow* window, const char* name) { window->Control<T>(name); }
};

// Declares the accessor of one control: CO2_CONTROL(Gui::Label, Result)
#define CO2_CONTROL(Type, Name)                                \
  Type* Name() const { return Control<Type>(#Name); }          \
  ::Gui::ControlCheck<Type> co2Checked_##Name{this, #Name};

// The single instance of window class W: the open one, else a new one built
// from its lists, which shows itself when its list says Visible 1. A window the
// user closed is replaced by a fresh one at the next request.
template <class W>
W* SharedWindowInstance() {
  static QPointer<W> instance;
  if (instance && !instance->IsClosed()) return instance;
  instance = new W();
  if (instance->LayoutVisible()) instance->show();
  return instance;
}

// Requests and shows: makes a hidden window visible and brings it to the front.
void ShowWindow(QWidget* w);

// Deselects a radio button from code, also the selected one of its exclusive
// group (which then has none selected); no handler runs.
void Deselect(QRadioButton* button);

}  // namespace Gui
