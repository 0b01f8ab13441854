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
  void StartUp();

  // Version data.
  int MajorVersion() const { return 1; }
  int MinorVersion() const { return 0; }
  int BugVersion() const { return 0; }
  int NonReleaseVersion() const { return 0; }
  int StageCode() const { return 3; }
  QString ShortVersion() const { return QString(); }
  QString LongVersion() const { return QString(); }
  QString PackageInfo() const { return QString(); }
};
