// The application object: a Qt application with the calculator's version data
// and its start-up sequence.
#pragma once

#include <QApplication>
#include <QString>

class App : public QApplication {
 public:
  App(int& argc, char** argv);
  ~App() override;

  // Everything up to the event loop: the shared state, the yield hook, the
  // version data, the menu bar, then the start window (it shows itself; an
  // error while building it is reported and the run goes on).
  void startUp();

  // Version data.
  int majorVersion() const { return 1; }
  int minorVersion() const { return 0; }
  int bugVersion() const { return 0; }
  int nonReleaseVersion() const { return 0; }
  int stageCode() const { return 3; }
  QString shortVersion() const { return QString(); }
  QString longVersion() const { return QString(); }
  QString packageInfo() const { return QString(); }
};
