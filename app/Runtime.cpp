#include "app/Runtime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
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

}  // namespace

int RunningHandlers() { return running; }

void RunGuarded(const std::function<void()>& fn) {
  struct Count {
    Count() { ++running; }
    ~Count() { --running; }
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
