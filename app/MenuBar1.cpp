#include "app/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace {

// The text field the Edit items work on: the focused one of the active window.
QLineEdit* FocusedTextField() {
  QWidget* window = QApplication::activeWindow();
  QWidget* focus = window ? window->focusWidget() : QApplication::focusWidget();
  return qobject_cast<QLineEdit*>(focus);
}

bool Shows(const QLineEdit& f) { return f.echoMode() == QLineEdit::Normal; }

struct EditItem {
  const char* name;
  const char* text;
  QKeySequence::StandardKey key;     // UnknownKey: none
  void (*act)(QLineEdit&);           // nullptr: a separator
  bool (*possible)(const QLineEdit&);
};

const EditItem kEditItems[] = {
    {"EditUndo", "&Undo", QKeySequence::Undo, [](QLineEdit& f) { f.undo(); },
     [](const QLineEdit& f) { return !f.isReadOnly() && f.isUndoAvailable(); }},
    {"UntitledMenu1", "-", QKeySequence::UnknownKey, nullptr, nullptr},
    {"EditCut", "Cu&t", QKeySequence::Cut, [](QLineEdit& f) { f.cut(); },
     [](const QLineEdit& f) { return !f.isReadOnly() && f.hasSelectedText() && Shows(f); }},
    {"EditCopy", "&Copy", QKeySequence::Copy, [](QLineEdit& f) { f.copy(); },
     [](const QLineEdit& f) { return f.hasSelectedText() && Shows(f); }},
    {"EditPaste", "&Paste", QKeySequence::Paste, [](QLineEdit& f) { f.paste(); },
     [](const QLineEdit& f) {
       return !f.isReadOnly() && !QApplication::clipboard()->text().isEmpty();
     }},
    // Delete removes the selection (never the character after the cursor).
    {"EditClear", "&Delete", QKeySequence::UnknownKey, [](QLineEdit& f) { f.del(); },
     [](const QLineEdit& f) { return !f.isReadOnly() && f.hasSelectedText(); }},
    {"UntitledMenu0", "-", QKeySequence::UnknownKey, nullptr, nullptr},
    {"EditSelectAll", "Select &All", QKeySequence::SelectAll, [](QLineEdit& f) { f.selectAll(); },
     [](const QLineEdit& f) { return !f.text().isEmpty(); }},
};

QPointer<MenuBar1> sharedMenuBar;

// The platform's quit keys; Ctrl+Q where the platform names none.
QList<QKeySequence> QuitKeys() {
  QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
  if (keys.isEmpty()) keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
  return keys;
}

// Takes the quit key in every window while the menu bar is not on screen
// (its shortcut then has no visible host). An object of its own: the menu
// bar's Alt navigation installs the bar itself as an application filter and
// removes it again, which would remove this one with it.
class QuitKeyFilter : public QObject {
 public:
  explicit QuitKeyFilter(MenuBar1* bar) : QObject(bar), bar_(bar) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // While the bar is on screen its quit item takes the key itself.
    if (event->type() == QEvent::KeyPress && !bar_->isVisible()) {
      QAction* quit = bar_->Item("FileQuit");
      const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
      if (quit && quit->isEnabled() && quit->shortcuts().contains(key)) {
        quit->trigger();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  MenuBar1* bar_;
};

}  // namespace

MenuBar1::MenuBar1() : QMenuBar(nullptr) {
  Untitled0();
  Untitled1();
  // The quit key must work in every window, also when no window shows this
  // menu bar.
  if (qApp) qApp->installEventFilter(new QuitKeyFilter(this));
}

void MenuBar1::Untitled0() {
  QMenu* file = addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("FileMenu"));

  auto* quit = new QAction(file);
  quit->setObjectName(QStringLiteral("FileQuit"));
  quit->setText(QStringLiteral("&Quit"));
  quit->setShortcuts(QuitKeys());
  quit->setShortcutContext(Qt::ApplicationShortcut);
  quit->setMenuRole(QAction::QuitRole);
  connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);
  file->addAction(quit);
}

void MenuBar1::Untitled1() {
  QMenu* edit = addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("EditMenu"));
  for (const EditItem& def : kEditItems) {
    auto* action = new QAction(edit);
    action->setObjectName(QString::fromLatin1(def.name));
    if (!def.act) {
      action->setSeparator(true);
    } else {
      action->setText(QString::fromUtf8(def.text));
      if (def.key != QKeySequence::UnknownKey) action->setShortcuts(def.key);
      connect(action, &QAction::triggered, this, [def] {
        QLineEdit* field = FocusedTextField();
        if (field && def.possible(*field)) def.act(*field);
      });
    }
    edit->addAction(action);
  }
  connect(edit, &QMenu::aboutToShow, this, &MenuBar1::UpdateEditItems);
  // Closed again, every item is live for its key; the item checks on use.
  connect(edit, &QMenu::aboutToHide, this, [this] {
    for (const EditItem& def : kEditItems)
      if (QAction* a = Item(def.name)) a->setEnabled(true);
  });
}

void MenuBar1::UpdateEditItems() {
  QLineEdit* field = FocusedTextField();
  for (const EditItem& def : kEditItems) {
    if (!def.act) continue;
    if (QAction* a = Item(def.name)) a->setEnabled(field && def.possible(*field));
  }
}

QMenu* MenuBar1::Menu(const char* name) const {
  return findChild<QMenu*>(QString::fromLatin1(name));
}

QAction* MenuBar1::Item(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

::MenuBar1* Windows::MenuBar1() {
  if (!sharedMenuBar) sharedMenuBar = new ::MenuBar1();
  return sharedMenuBar;
}

QMenuBar* Windows::SharedMenuBar() { return Windows::MenuBar1(); }

void Windows::DeleteMenuBar() { delete sharedMenuBar.data(); }
