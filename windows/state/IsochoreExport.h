// The isochore export file and the bound on the isochore's points that the
// isochore window's table and its export share.
#pragma once

#include <QString>

namespace IsochoreExport {

// No isochore has more points than this: more would only be a step that is
// too small to be meant.
constexpr int MaxPoints = 100000;

// Whether a step carries the temperature from tmin to tmax (degrees Celsius)
// in at most MaxPoints points. `offset` is added to every temperature before
// the step is added to it (273.15 where the loop runs in kelvin, else 0); a
// step that can no longer change a temperature of that size is refused, as is
// every step that is not positive. A range that ends below its start needs no
// point and is accepted with any positive step.
bool StepAccepted(double tmin, double tmax, double step, double offset);

// The bare file name of the export: the number text of the molar volume and
// ".txt".
QString FileName(double molarVol);

struct Outcome {
  bool written = false;
  QString fileName;  // bare name, in the working directory
  QString error;     // why the file was not written
};

// Writes the isochore of `molarVol` (cm3/mol) from tmin in steps of `step` up
// to tmax (degrees Celsius) into FileName(molarVol): eight header lines, then
// "t, p" per point, every line in the Windows ANSI code page and ended by
// "\n". The file is replaced as a whole or not at all. The step must be one
// StepAccepted(tmin, tmax, step, 0) takes.
Outcome Write(double tmin, double tmax, double step, double molarVol);

}  // namespace IsochoreExport
