// What the window tests share: typing and clicking as a user does, numbers as
// exact text, activation, closing the windows between cases, collecting the
// reported errors, and the check that every text fits its control.
#pragma once

#include <QString>
#include <QStringList>

class QLineEdit;
class QRadioButton;
class QWidget;

namespace Gui::Test {

// Replaces the text of `field` as a user would: selects it all, then types
// `text` over it (deletes it when `text` is empty), so that
// QLineEdit::textEdited and with it the field's handler run.
void TypeInto(QLineEdit* field, const QString& text);

// A user's click on a radio button, near its indicator where it reacts.
void UserSelect(QRadioButton* button);

// `value` as text that reads back as exactly the same double.
QString ExactText(double value);

// Sends `window` an activation event, so that its Event_Activate runs as when
// the user brings it to the front.
void RunActivation(QWidget* window);

// Shows `window`, brings it to the front and waits until it is the active
// window; false when it did not become active in time.
bool ShowActive(QWidget* window);

// The names of the controls that take the keyboard focus, in the order the
// Tab key visits them, once round from `first`.
QStringList FocusOrder(QWidget* first);

// Deletes what waits for deletion (the windows closed so far).
void FlushDeletes();

// Closes `window` (when there is one) and deletes it.
void CloseAndDelete(QWidget* window);

// Closes every window built from layout lists and deletes them, so that the
// next case starts from fresh windows.
void CloseAllWindows();

// Takes the place of the error reporter while it lives: the messages are
// collected, so that a failure cannot block on a message box.
class ErrorLog {
 public:
  ErrorLog();
  ~ErrorLog();
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  const QStringList& messages() const { return messages_; }
  bool isEmpty() const { return messages_.isEmpty(); }
  QString text() const { return messages_.join(QLatin1Char('\n')); }  // one message a line
  void clear() { messages_.clear(); }

 private:
  QStringList messages_;
};

// `text` without the blanks after its last visible character.
QString VisibleText(const QString& text);

// Every label, radio button and push button of `window` whose text does not
// fit its box at its font, one description each (name, text, size needed and
// size there is): a one-line label by its text's width and height, a
// wrapping label by the height of its text wrapped at its width, a radio
// button by its indicator and caption side by side, a push button by its
// caption. Empty when everything fits. Then every pair of visible controls
// whose texts overlap (see OverlappingTexts): a label widened to hold its text
// must not run into its neighbour.
QStringList TextsThatDoNotFit(QWidget* window);

// Every pair of visible controls of `window` whose text areas intersect, one
// description each (both names, texts and rects in window coordinates). A
// label's area is the rect its text takes at its alignment and wrapping (none
// when it is empty); a push button's, radio button's, text field's and list
// box's is its box; a group box's is its title line only. Canvases, lines and
// rectangles show no text, so a control within one (or within a group box
// below its title) overlaps nothing.
QStringList OverlappingTexts(QWidget* window);

// Takes the descriptions of control `name` out of `misfits` (as
// TextsThatDoNotFit gives them); true when there was one.
bool TakeMisfit(QStringList& misfits, const QString& name);

}  // namespace Gui::Test

// Fails the running test case when a text of `window` does not fit its
// control, naming every one that does not (see TextsThatDoNotFit).
#define CO2_VERIFY_TEXTS_FIT(window)                                                  \
  do {                                                                                \
    const QStringList co2Misfits = Gui::Test::TextsThatDoNotFit(window);              \
    QVERIFY2(co2Misfits.isEmpty(), qPrintable(co2Misfits.join(QLatin1Char('\n'))));  \
  } while (false)

// The same where the text of control `name` is known not to fit, for `reason`:
// that misfit is an expected failure, and a failure once the text fits (so that
// the expectation goes with its cause); any other misfit fails.
#define CO2_VERIFY_TEXTS_FIT_BUT(window, name, reason)                                \
  do {                                                                                \
    QStringList co2Misfits = Gui::Test::TextsThatDoNotFit(window);                    \
    const bool co2Known = Gui::Test::TakeMisfit(co2Misfits, name);                    \
    QEXPECT_FAIL("", reason, Continue);                                               \
    QVERIFY2(!co2Known, name " does not fit");                                        \
    QVERIFY2(co2Misfits.isEmpty(), qPrintable(co2Misfits.join(QLatin1Char('\n'))));  \
  } while (false)
