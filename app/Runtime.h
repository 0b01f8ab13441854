// Application-wide run-time services: the report of unhandled errors and the
// cooperative yield point that keeps windows painted during long loops.
#pragma once

#include <QString>
#include <functional>

class QObject;

namespace Gui {

// Runs `fn`; an exception that escapes it is reported (a message box by
// default) and the run goes on. Every handler, activation included, runs
// through this.
void RunGuarded(const std::function<void()>& fn);

// How many guarded runs are in progress (nested ones counted). A closed window
// is deleted only while this is 0, so a handler that yields in a long loop
// never loses its window.
int RunningHandlers();

// Runs `action` guarded once no guarded run is in progress: at once when none
// is, else right after the outermost one has returned, in the order the
// actions came. No timer runs while they wait. An action whose `context` is
// gone by then is dropped. For what must not happen in the middle of a
// handler: a window's deletion, an activation handler.
void RunAfterHandlers(QObject* context, std::function<void()> action);

// Shows `message` as an unhandled error. Tests replace the reporter.
void ReportUnhandledError(const QString& message);
using ErrorReporter = std::function<void(const QString&)>;
void SetErrorReporter(ErrorReporter reporter);  // empty: the message box again

// Installs the core's yield hook: at most every EventIntervalMs it lets Qt
// process events other than user input (repaints), so no handler is
// re-entered. It reads the clock only on every YieldsPerClockRead-th yield
// (the first yield after the installation included).
constexpr int EventIntervalMs = 50;
constexpr int YieldsPerClockRead = 256;
void InstallYieldHook();

}  // namespace Gui
