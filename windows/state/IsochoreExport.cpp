/*
 * Counts the points of an isochore, gives its density and writes its export file. PointCount steps
 * a PointRun without computing pressures; both the window and Write call it first, so their loops
 * agree on the number of points. Write builds the whole content in memory, eight header lines
 * followed by one line per Celsius point, before it opens any file. It then writes the content
 * through QSaveFile, so a refusal or a failure leaves an existing file of that name untouched.
 */
#include "windows/state/IsochoreExport.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "app/AnsiText.h"
#include "app/Entries.h"
#include "app/UiText.h"
#include "eos/Globals.h"

namespace IsochoreExport {

int PointCount(double tmin, double tmax, double step, double offset) {
  // The negated test also refuses a NaN step, which would fail a plain step <= 0 test.
  if (!(step > 0)) return -1;
  PointRun run(tmin, tmax, step, offset);
  int points = 0;
  // before holds the previous temperature. A step of 1e-14 added to about 300 K leaves t
  // unchanged, and the count is refused instead of looping forever.
  for (double before = run.T(); run.Next(); before = run.T()) {
    // A temperature the step no longer moves would never pass the maximum.
    if (!(run.T() > before) || ++points > MaxPoints) return -1;
  }
  return points;
}

double Density(double molarVol) {
  // The test is false for 0, for negative values and for NaN, and each of these gives 0.
  return molarVol > 0 ? Gui::Density(molarVol, Gui::DensityUnit::GPerCm3) : 0;
}

// A density of 0 is finite, so a molar volume of 0 or less counts as having an isochore.
bool HasIsochore(double molarVol) { return std::isfinite(Density(molarVol)); }

QString FileName(double molarVol) { return Gui::NumberText(molarVol) + QStringLiteral(".txt"); }

Outcome Write(double tmin, double tmax, double step, double molarVol) {
  Outcome outcome;
  outcome.fileName = FileName(molarVol);
  const int points = PointCount(tmin, tmax, step, 0);
  if (points < 0) {
    outcome.error = QStringLiteral("step refused");
    return outcome;
  }
  if (!HasIsochore(molarVol)) {
    outcome.error = Gui::NoResultText();
    return outcome;
  }

  QByteArray content;
  auto line = [&content](const QString& text) {
    content += Gui::AnsiText(text);
    content += '\n';
  };
  const double density = Density(molarVol);
  line(QStringLiteral("Gas: CO2"));
  line(QStringLiteral("reference: Span and Wagner (1996)"));
  line(QString());
  line(QStringLiteral("Molar Volume = ") + Gui::NumberText(molarVol) + QStringLiteral(" cm3/mol"));
  line(QStringLiteral("Density = ") + Gui::NumberText(density) + QStringLiteral(" g/cm3"));
  line(QString());
  line(QStringLiteral("Temperature, Pressure"));
  line(QStringLiteral("(Celsius), (MPa)"));

  PointRun run(tmin, tmax, step, 0);
  for (int point = 0; point < points && run.Next(); ++point) {
    const double t = run.T();
    // The run is in Celsius (offset 0); the equation of state takes kelvin.
    const double p = Globals::Span_Pressure(t + Globals::CelsiusOffset, molarVol);
    line(Gui::NumberText(t) + QStringLiteral(", ") + Gui::ComputedText(p));
    Globals::Yield();
  }

  // Written as a whole: a failure leaves an earlier file of the name as it was.
  // Unbuffered, so that a write the system cuts short (a full disk, a size
  // limit) shows in the count written instead of passing unnoticed at commit.
  QSaveFile file(outcome.fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    // A folder of that name gets its own message instead of the error string that QSaveFile
    // reports.
    outcome.error = QFileInfo(outcome.fileName).isDir() ? QStringLiteral("name is a folder") : file.errorString();
    return outcome;
  }
  // Reset, so that a nonzero errno after a short write can be taken as the cause of that write.
  errno = 0;
  if (file.write(content) != content.size()) {
    const int cause = errno;
    // The file's own error comes first, then the system's errno text, and a generic message only
    // when neither says anything.
    outcome.error = file.error() != QFileDevice::NoError ? file.errorString()
                    : cause != 0 ? QString::fromLocal8Bit(std::strerror(cause))
                                 : QStringLiteral("incomplete write");
    // Discards the temporary file, so the target name is left as it was.
    file.cancelWriting();
    return outcome;
  }
  if (!file.commit()) {
    outcome.error = file.errorString();
    return outcome;
  }
  outcome.written = true;
  return outcome;
}

}  // namespace IsochoreExport
