#include "WindowTestKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <climits>

#include "app/BuiltWindow.h"
#include "app/Runtime.h"

namespace Gui::Test {

void TypeInto(QLineEdit* field, const QString& text) {
  field->selectAll();
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Backspace);
  else
    QTest::keyClicks(field, text);
}

void UserSelect(QRadioButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

QString ExactText(double value) { return QString::number(value, 'g', 17); }

void RunActivation(QWidget* window) {
  QEvent e(QEvent::WindowActivate);
  QCoreApplication::sendEvent(window, &e);
}

bool ShowActive(QWidget* window) {
  Gui::ShowWindow(window);
  return QTest::qWaitForWindowActive(window);
}

void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void CloseAndDelete(QWidget* window) {
  if (window) window->close();
  FlushDeletes();
}

void CloseAllWindows() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<Gui::BuiltWindow*>(w)) w->close();
  FlushDeletes();
}

ErrorLog::ErrorLog() {
  Gui::SetErrorReporter([this](const QString& m) { messages_ << m; });
}

ErrorLog::~ErrorLog() { Gui::SetErrorReporter(nullptr); }

QString VisibleText(const QString& text) {
  QString t = text;
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}

QStringList TextsThatDoNotFit(QWidget* window) {
  QStringList misfits;
  const QString where = window->windowTitle();
  for (QLabel* l : window->findChildren<QLabel*>()) {
    const QFontMetrics fm(l->font());
    const QString text = VisibleText(l->text());
    QSize need;
    if (l->wordWrap())
      need = fm.boundingRect(QRect(0, 0, l->width(), INT_MAX), Qt::TextWordWrap | Qt::AlignLeft, text).size();
    else
      need = fm.boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), Qt::AlignLeft, text).size();
    if (need.width() <= l->width() && need.height() <= l->height()) continue;
    misfits << QStringLiteral("%1: %2 \"%3\" needs %4x%5 in %6x%7 (%8)")
                   .arg(where, l->objectName(), text)
                   .arg(need.width()).arg(need.height())
                   .arg(l->width()).arg(l->height())
                   .arg(QFontInfo(l->font()).family());
  }
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    // A radio button needs its indicator and caption side by side; a push
    // button's hint holds a style minimum width, so there the caption counts.
    const QFontMetrics fm(b->font());
    const bool isPush = qobject_cast<QPushButton*>(b) != nullptr;
    const QSize need(isPush ? fm.horizontalAdvance(b->text()) + 8 : b->sizeHint().width(), fm.height());
    if (need.width() <= b->width() && need.height() <= b->height()) continue;
    misfits << QStringLiteral("%1: %2 \"%3\" needs %4x%5 in %6x%7")
                   .arg(where, b->objectName(), b->text())
                   .arg(need.width()).arg(need.height())
                   .arg(b->width()).arg(b->height());
  }
  return misfits;
}

bool TakeMisfit(QStringList& misfits, const QString& name) {
  const QString marker = QStringLiteral(": ") + name + QStringLiteral(" \"");
  return misfits.removeIf([&](const QString& m) { return m.contains(marker); }) > 0;
}

}  // namespace Gui::Test
