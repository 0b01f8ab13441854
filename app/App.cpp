#include "app/App.h"

#include "app/MenuBar1.h"
#include "app/Runtime.h"
#include "app/Start.h"
#include "eos/Globals.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

// The menu bar lives for the whole run; it goes with the application object.
App::~App() { Windows::DeleteMenuBar(); }

void App::StartUp() {
  Globals::InitSharedState();
  Gui::InstallYieldHook();
  setApplicationVersion(QStringLiteral("1.0.0"));
  Windows::MenuBar1();
  // The start window is the first window the run builds: a failure there is
  // reported like one in any handler, and the run goes on.
  Gui::RunGuarded([] { Windows::Start(); });
}
