#include "app/BuiltWindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

#include "app/LayoutApply.h"
#include "app/Runtime.h"

namespace Gui {

namespace {

constexpr const char* kKind = "co2Kind";  // int: the control's Kind
constexpr const char* kCheckedAtPress = "co2CheckedAtPress";  // bool: radio button

constexpr int kControlsPerStep = 30;

// A size within its limits; equal limits win over the size.
int FixedLength(int length, int minimum, int maximum) {
  if (minimum > 0 && maximum > 0 && minimum == maximum) return minimum;
  if (minimum > 0) length = std::max(length, minimum);
  if (maximum > 0) length = std::min(length, maximum);
  return std::max(length, 1);
}

// A new control of `kind` in `parent`, as every control of that kind starts.
QWidget* NewControl(Kind kind, QWidget* parent) {
  QWidget* created = nullptr;
  switch (kind) {
    case Kind::Label: {
      auto* l = new QLabel(parent);
      l->setTextFormat(Qt::PlainText);
      l->setAttribute(Qt::WA_TransparentForMouseEvents);
      SetLabelMultiline(l, false);
      created = l;
      break;
    }
    case Kind::Line: created = new Line(parent); break;
    case Kind::PushButton: created = new QPushButton(parent); break;
    case Kind::RadioButton: {
      auto* r = new QRadioButton(parent);
      r->setAutoExclusive(false);  // grouped by container when finished
      created = r;
      break;
    }
    case Kind::TextField: created = new QLineEdit(parent); break;
    case Kind::GroupBox: created = new QGroupBox(parent); break;
    case Kind::Canvas: created = new Canvas(parent); break;
    case Kind::ListBox: created = new ListBox(parent); break;
    case Kind::Rectangle: created = new Rectangle(parent); break;
  }
  return created;
}

void TakeBackMenuBar(QWidget* window) {
  QLayout* l = window->layout();
  if (!l) return;
  QWidget* bar = l->menuBar();
  if (!bar) return;
  l->setMenuBar(nullptr);
  bar->hide();
  bar->setParent(nullptr);
}

}  // namespace

// ---- The window -----------------------------------------------------------------------

BuiltWindow::BuiltWindow(const WindowDef& def) : QWidget(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  try {
    Layout(def);
    CreateControls(def);
  } catch (...) {
    TakeBackMenuBar(this);  // the shared menu bar outlives a window that failed
    throw;
  }
}

BuiltWindow::~BuiltWindow() { TakeBackMenuBar(this); }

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
  ApplyWindowList(this, s, def.props);

  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint;
  if (s.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  if (s.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);

  content_->setFixedSize(FixedLength(s.width, s.minWidth, s.maxWidth),
                         FixedLength(s.height, s.minHeight, s.maxHeight));
  if (s.hasBackground) {
    SetPaletteColor(this, QPalette::Window, s.background);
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
  for (size_t i = 0; i < end; ++i) CreateControl(def.controls[i]);
}

void BuiltWindow::_CreateControls1(const WindowDef& def) {
  for (size_t i = kControlsPerStep; i < def.controls.size(); ++i) CreateControl(def.controls[i]);
}

void BuiltWindow::CreateControl(const ControlDef& c) {
  const char* nameText = Layout::FindText(c.props, "Name");
  if (!nameText || !*nameText) throw std::logic_error("A control list has no Name");
  const QString name = QString::fromUtf8(nameText);
  if (content_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
    throw std::logic_error("Two controls are named \"" + name.toStdString() + "\"");

  // 1-2. Create the control of its kind in the content area, register it.
  QWidget* created = NewControl(c.kind, content_);
  created->setObjectName(name);
  created->setProperty(kKind, static_cast<int>(c.kind));
  created->raise();

  // 3. Look it up by its name.
  QWidget* w = ControlOfKind(nameText, c.kind);

  // 4-5. Its picture, its list and what its kind needs after the list.
  FinishControl(w, c, name);

  // 6. The handler, for the user's own clicks and edits.
  if (c.handler) ConnectHandler(w, c.kind, c.handler, name);
}

void BuiltWindow::FinishControl(QWidget* w, const ControlDef& c, const QString& name) {
  // 4. Canvas: its picture before its list.
  if (c.kind == Kind::Canvas) static_cast<Canvas*>(w)->SetBackdrop(c.picture ? c.picture() : nullptr);

  // 5. The list, entry by entry.
  try {
    ApplyControlList(w, c.kind, c.props);
  } catch (const std::logic_error& e) {
    throw std::logic_error("Control \"" + name.toStdString() + "\": " + e.what());
  }

  // List box: the column widths once its size and columns are known.
  if (c.kind == Kind::ListBox) ApplyColumnWidths(static_cast<ListBox*>(w));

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
}

void BuiltWindow::ConnectHandler(QWidget* w, Kind kind, const Handler& handler,
                                 const QString& name) {
  auto run = [this, handler] { RunGuarded([&] { handler(*this); }); };
  switch (kind) {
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

QWidget* BuiltWindow::ControlOfKind(const char* name, Kind kind) const {
  QWidget* c = content_->findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
  if (!c) throw std::logic_error(std::string("No control named \"") + name + "\" in this window");
  const Kind actual = static_cast<Kind>(c->property(kKind).toInt());
  if (actual != kind)
    throw std::logic_error(std::string("Control \"") + name + "\" is a " + KindName(actual) +
                           ", not a " + KindName(kind));
  return c;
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
  TakeBackMenuBar(this);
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
