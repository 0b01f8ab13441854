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

ErrorReporter& reporter() {
  static ErrorReporter r;
  return r;
}

void yieldToEventLoop() {
  static QElapsedTimer sinceLast;
  if (sinceLast.isValid() && sinceLast.elapsed() < 50) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  sinceLast.start();
}

int running = 0;

// The actions waiting for the end of the outermost guarded run.
struct Waiting {
  QPointer<QObject> context;
  std::function<void()> action;
};
std::deque<Waiting>& waiting() {
  static std::deque<Waiting> queue;
  return queue;
}
bool drainPosted = false;

void runWaiting() {
  while (running == 0 && !waiting().empty()) {
    Waiting next = std::move(waiting().front());
    waiting().pop_front();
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
  waiting().push_back({context, std::move(action)});
}

void RunGuarded(const std::function<void()>& fn) {
  struct Count {
    Count() { ++running; }
    ~Count() {
      // Posted, not run here: the caller (a signal, an event) is not done yet.
      if (--running == 0 && !waiting().empty() && !drainPosted) {
        drainPosted = true;
        QTimer::singleShot(0, qApp, &runWaiting);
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
  if (reporter()) {
    reporter()(message);
    return;
  }
  QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Unhandled error"), message);
}

void SetErrorReporter(ErrorReporter r) { reporter() = std::move(r); }

void InstallYieldHook() { Globals::SetYieldHook(&yieldToEventLoop); }

}  // namespace Gui
