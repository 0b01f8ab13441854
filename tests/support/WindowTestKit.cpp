/*
 * Helpers that act on widgets as a user does, manage windows between test cases, and check text
 * layout. TypeInto, UserSelect and RunActivation send real key, mouse and activation events, so
 * the widgets' own handlers run. ErrorLog puts a collector in place of the global error reporter
 * for as long as it lives. WindowTestCase::init and cleanup wrap every case: a shared-state reset,
 * the subclass hooks, closing the built windows and the error check. TextsThatDoNotFit measures
 * labels and buttons against their sizes and then appends OverlappingTexts, which compares text
 * rectangles in pairs in window coordinates.
 */
#include "WindowTestKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <climits>
#include <vector>

#include "app/BuiltWindow.h"
#include "app/Runtime.h"
#include "eos/Globals.h"

namespace Gui::Test {

void TypeInto(QLineEdit* field, const QString& text) {
  field->selectAll();
  // An empty text cannot be typed, so Backspace deletes the selection instead; in both cases the
  // edit comes from a key, as a user's does.
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Backspace);
  else
    QTest::keyClicks(field, text);
}

void UserSelect(QRadioButton* button) {
  // The click lands 8 pixels from the left edge at half the height, near the indicator, rather
  // than at the button's centre where QTest clicks by default.
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

// Thirteen characters: sign, seven significant digits and a two-digit exponent; RenderStates puts
// it into every result field.
const QString kWidestNumber = QStringLiteral("-1.234568e+07");

// Seventeen significant digits in 'g' form are enough for any double to read back unchanged; for
// example, 0.1 becomes 0.10000000000000001.
QString ExactText(double value) { return QString::number(value, 'g', 17); }

void RunActivation(QWidget* window) {
  QEvent e(QEvent::WindowActivate);
  // sendEvent delivers at once, so the window's handler has run when this returns, without the
  // window system activating anything.
  QCoreApplication::sendEvent(window, &e);
}

bool ShowActive(QWidget* window) {
  Gui::ShowWindow(window);
  return QTest::qWaitForWindowActive(window);
}

QStringList FocusOrder(QWidget* first) {
  QStringList names;
  QWidget* w = first;
  do {
    // Only widgets whose policy includes TabFocus are listed. The chain is a ring, so the loop
    // ends back at first, and first itself is listed only if it takes Tab focus.
    if (w->focusPolicy() & Qt::TabFocus) names << w->objectName();
    w = w->nextInFocusChain();
  } while (w != first);
  return names;
}

QWidget* NextInTabOrder(QWidget* from) {
  QWidget* n = from->nextInFocusChain();
  while (n != from && !(n->focusPolicy() & Qt::TabFocus)) n = n->nextInFocusChain();
  return n;
}

// Sends the pending deleteLater requests of all objects at once, since a test running outside the
// event loop would not otherwise carry them out.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void CloseAndDelete(QWidget* window) {
  if (window) window->close();
  FlushDeletes();
}

void CloseAllWindows() {
  // Top-level widgets that are not BuiltWindow stay open.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<Gui::BuiltWindow*>(w)) w->close();
  FlushDeletes();
}

ErrorLog::ErrorLog() {
  // The reporter captures this, so the destructor must replace it before the log is gone; copying
  // is deleted so that no second object shares that reporter.
  Gui::SetErrorReporter([this](const QString& m) { messages_ << m; });
}

ErrorLog::~ErrorLog() { Gui::SetErrorReporter(nullptr); }

void WindowTestCase::init() {
  // Globals are reset before prepareCase, so the subclass sets up on fresh shared state, and old
  // errors are cleared so an earlier case cannot fail this one.
  Globals::InitSharedState();
  errors_.clear();
  prepareCase();
}

void WindowTestCase::cleanup() {
  // finishCase runs while the windows still exist, and errors are checked last, so messages
  // reported while closing count as well.
  finishCase();
  CloseAllWindows();
  QVERIFY2(errors_.isEmpty(), qPrintable(errors_.text()));
}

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
    // A wrapping label has its width fixed and its height unbounded, so the wrapped height is what
    // gets tested; a one-line label gets a huge rect so the text takes its natural size.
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
    // A push button needs its caption's advance plus 8 pixels; a radio button needs its full size
    // hint (indicator, spacing and caption). Both need one line of the font in height.
    const QSize need(isPush ? fm.horizontalAdvance(b->text()) + 8 : b->sizeHint().width(), fm.height());
    if (need.width() <= b->width() && need.height() <= b->height()) continue;
    misfits << QStringLiteral("%1: %2 \"%3\" needs %4x%5 in %6x%7")
                   .arg(where, b->objectName(), b->text())
                   .arg(need.width()).arg(need.height())
                   .arg(b->width()).arg(b->height());
  }
  // Overlaps are appended, so one list reports both kinds of failure.
  misfits << OverlappingTexts(window);
  return misfits;
}

namespace {

// Where a control shows text, in window coordinates; empty when it shows none.
struct TextArea {
  QWidget* control;
  QRect rect;
  QString text;
};

// Only the top-left corner is mapped; the size carries over unchanged.
QRect inWindow(const QWidget* control, const QWidget* window, const QRect& local) {
  return QRect(control->mapTo(window, local.topLeft()), local.size());
}

// The rect a label's text covers: its lines laid out in the contents rect by
// the label's alignment and wrapping, cut to the label (which clips).
QRect labelTextRect(const QLabel* l) {
  const QString text = VisibleText(l->text());
  if (text.trimmed().isEmpty()) return {};
  const QFontMetrics fm(l->font());
  // The label's margin is taken off all four sides of the contents rect.
  QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
  int indent = l->indent();
  // A negative indent on a framed label counts as half the width of 'x', which is the effective
  // indent QLabel documents for that case.
  if (indent < 0 && l->frameWidth() > 0) indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
  // The indent applies only on the sides the alignment names: AlignLeft|AlignVCenter moves the
  // left edge alone.
  if (indent > 0) {
    if (align & Qt::AlignLeft) cr.setLeft(cr.left() + indent);
    if (align & Qt::AlignRight) cr.setRight(cr.right() - indent);
    if (align & Qt::AlignTop) cr.setTop(cr.top() + indent);
    if (align & Qt::AlignBottom) cr.setBottom(cr.bottom() - indent);
  }
  const int flags = int(align) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  QRect r = fm.boundingRect(cr, flags, text);
  // Leading blanks of a one-line, left-aligned text show nothing.
  if (!l->wordWrap() && (align & Qt::AlignLeft)) {
    int blanks = 0;
    while (blanks < text.size() && text[blanks].isSpace()) ++blanks;
    r.setLeft(r.left() + fm.horizontalAdvance(text.left(blanks)));
  }
  // Cut to the label's own rect, because the label shows nothing outside it.
  return r.intersected(l->rect());
}

// The title line of a group box (empty without a title).
QRect groupTitleRect(const QGroupBox* g) {
  if (g->title().isEmpty()) return {};
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.textAlignment = g->alignment();
  // The options are filled the way the group box is painted, so the style places the label rect
  // for this box; with a checkable box the check box sub-control is included, so the style can
  // place the title beside it.
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  opt.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
  return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
}

QString shownText(const QWidget* w) {
  // Labels are trimmed as they are in the fit check; buttons, fields and group titles give their
  // raw text.
  if (auto* l = qobject_cast<const QLabel*>(w)) return VisibleText(l->text());
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* f = qobject_cast<const QLineEdit*>(w)) return f->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  return {};
}

}  // namespace

QStringList OverlappingTexts(QWidget* window) {
  auto* built = qobject_cast<Gui::BuiltWindow*>(window);
  // Only direct children of the content area (or of the window itself) are compared. Controls
  // nested deeper, such as those inside a group box, are never paired, which is why a control
  // below a group box title overlaps nothing.
  QWidget* area = built ? built->ContentArea() : window;
  std::vector<TextArea> areas;
  for (QWidget* w : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // isVisibleTo counts a control as visible whenever the window is shown, even while the window
    // itself is hidden.
    if (!w->isVisibleTo(window)) continue;
    QRect local;
    if (auto* l = qobject_cast<QLabel*>(w))
      local = labelTextRect(l);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
      local = groupTitleRect(g);
    else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
             dynamic_cast<Gui::ListBox*>(w))
      local = w->rect();
    // An empty rect drops the control: blank labels, untitled group boxes and every other widget
    // type.
    if (!local.isEmpty()) areas.push_back({w, inWindow(w, window, local), shownText(w)});
  }
  QStringList overlaps;
  const QString where = window->windowTitle();
  for (size_t i = 0; i < areas.size(); ++i) {
    // Each unordered pair is tested once, j > i: four areas make six tests.
    for (size_t j = i + 1; j < areas.size(); ++j) {
      const QRect common = areas[i].rect.intersected(areas[j].rect);
      // A QRect's right edge is inclusive, so (0,0,10,10) ends at x 9, and a neighbour starting at
      // x 10 touches it without overlapping.
      if (common.isEmpty()) continue;
      overlaps << QStringLiteral("%1: overlap of %2 \"%3\" at %4,%5 %6x%7 and %8 \"%9\" at %10,%11 %12x%13")
                      .arg(where, areas[i].control->objectName(), areas[i].text)
                      .arg(areas[i].rect.x()).arg(areas[i].rect.y())
                      .arg(areas[i].rect.width()).arg(areas[i].rect.height())
                      .arg(areas[j].control->objectName(), areas[j].text)
                      .arg(areas[j].rect.x()).arg(areas[j].rect.y())
                      .arg(areas[j].rect.width()).arg(areas[j].rect.height());
    }
  }
  return overlaps;
}

bool TakeMisfit(QStringList& misfits, const QString& name) {
  // The marker matches the start of a fit description, where the name follows the title's ": " and
  // comes before the quoted text. Overlap descriptions start with "overlap of", so they are left
  // in the list.
  const QString marker = QStringLiteral(": ") + name + QStringLiteral(" \"");
  // Every matching description is removed; the result tells whether there was at least one.
  return misfits.removeIf([&](const QString& m) { return m.contains(marker); }) > 0;
}

}  // namespace Gui::Test
