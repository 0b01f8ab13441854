#include "app/Runtime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <exception>

#include "eos/Globals.h"

namespace Gui {

namespace {

ErrorReporter& Reporter() {
  static ErrorReporter r;
  return r;
}

// The yield hook. One residual evaluation alone yields 42 times in a few
// microseconds, and a clock read on every yield would slow it by a third, so
// the clock is read only on every YieldsPerClockRead-th yield. The core's loops
// yield densely (never more than a few microseconds apart), so events still
// wait at most a fraction of a millisecond past their 50 ms.
QElapsedTimer sinceEvents;
int yieldsToClockRead = 0;

void YieldToEventLoop() {
  if (--yieldsToClockRead > 0) return;
  yieldsToClockRead = YieldsPerClockRead;
  if (sinceEvents.isValid() && sinceEvents.elapsed() < EventIntervalMs) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  sinceEvents.start();
}

int running = 0;

// The actions waiting for the end of the outermost guarded run.
struct Waiting {
  QPointer<QObject> context;
  std::function<void()> action;
};
std::deque<Waiting>& WaitingActions() {
  static std::deque<Waiting> queue;
  return queue;
}
bool drainPosted = false;

void RunWaitingActions() {
  while (running == 0 && !WaitingActions().empty()) {
    Waiting next = std::move(WaitingActions().front());
    WaitingActions().pop_front();
    if (next.context) RunGuarded(next.action);
  }
  drainPosted = false;
}

}  // namespace

int RunningHandlers() { return running; }

void RunAfterHandlers(QObject* context, std::function<void()> action) {
  if (running == 0) {
    RunGuarded(action);
    return;
  }
  WaitingActions().push_back({context, std::move(action)});
}

void RunGuarded(const std::function<void()>& fn) {
  struct Count {
    Count() { ++running; }
    ~Count() {
      // Posted, not run here: the caller (a signal, an event) is not done yet.
      if (--running == 0 && !WaitingActions().empty() && !drainPosted) {
        drainPosted = true;
        QTimer::singleShot(0, qApp, &RunWaitingActions);
      }
    }
  } count;
  try {
    fn();
  } catch (const std::exception& e) {
    ReportUnhandledError(QString::fromUtf8(e.what()));
  } catch (...) {
    ReportUnhandledError(QStringLiteral("An unknown error occurred."));
  }
}

void ReportUnhandledError(const QString& message) {
  if (Reporter()) {
    Reporter()(message);
    return;
  }
  QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Unhandled error"), message);
}

void SetErrorReporter(ErrorReporter r) { Reporter() = std::move(r); }

void InstallYieldHook() {
  yieldsToClockRead = 0;
  Globals::SetYieldHook(&YieldToEventLoop);
}

}  // namespace Gui
