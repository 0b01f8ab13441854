// The isochore export file and the bound on the isochore's points that the
// isochore window's table and its export share.
#pragma once

#include <QString>

namespace IsochoreExport {

// No isochore has more points than this: more would only be a step that is
// too small to be meant.
constexpr int MaxPoints = 100000;

// The temperatures of an isochore in the order its loops visit them: the
// temperature starts at (tmin - step) + offset and gets the step added once
// per point until it lies above offset + tmax. `offset` is 273.15 where the
// loop runs in kelvin (the table) and 0 where it runs in degrees Celsius (the
// export). The table and the export run it, and PointCount runs it ahead of
// them, so all three round alike.
class PointRun {
 public:
  PointRun(double tmin, double tmax, double step, double offset)
      : t_((tmin - step) + offset), limit_(offset + tmax), step_(step) {}

  // Adds the step; true while the temperature has not passed the maximum (a
  // temperature equal to it is still a point).
  bool Next() {
    t_ += step_;
    return limit_ >= t_;
  }
  double T() const { return t_; }  // the temperature of the current point

 private:
  double t_;
  double limit_;
  double step_;
};

// The number of points PointRun gives for these entries, counted by running
// it (without computing a pressure), or -1 when the entries are refused: a
// step that is not positive, one that stops moving the temperature before it
// passes the maximum, and entries that would give more than MaxPoints points.
// A range that ends below its start has no point (0) with any positive step.
int PointCount(double tmin, double tmax, double step, double offset);

// The density (g/cm3) of the isochore's molar volume as the window shows it
// and the file writes it: 0 for a molar volume of 0 or less.
double Density(double molarVol);

// Whether an isochore of `molarVol` is computed at all: not for a molar
// volume so small that its density is no finite number.
bool HasIsochore(double molarVol);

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
// "\n". The file is replaced as a whole or not at all. Entries that
// PointCount(tmin, tmax, step, 0) refuses write nothing and give the error
// "step refused"; a molar volume without an isochore (HasIsochore) writes
// nothing and gives the error "no result".
Outcome Write(double tmin, double tmax, double step, double molarVol);

}  // namespace IsochoreExport
