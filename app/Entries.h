// What the windows share about their entries and the hints beside them: the
// temperature entry read in its unit, the unit word, the density hint of a
// molar volume, the saturation-limit lines, the activation refresh of unit
// labels and the "put a number" warning.
#pragma once

#include <QLabel>
#include <QString>
#include <initializer_list>
#include <optional>

namespace Gui {

// The temperature of an entry in kelvin: the number typed, plus the Celsius
// offset when the entry is in degrees Celsius. Nothing ("missing") when the
// text is not a finite number, in either unit; a typed 0 with Celsius is
// 273.15 K. Callers test their limits on the kelvin value and name them in
// `limits`: a Celsius entry whose kelvin value lies within
// kCelsiusLimitTolerance of one of them is that limit exactly (-56.558 ˚C is
// 216.592 K, which the sum alone misses by a rounding); any other value is
// the sum as it stands.
std::optional<double> ReadTemperatureEntry(const QString& text, bool celsius,
                                           std::initializer_list<double> limits);
inline constexpr double kCelsiusLimitTolerance = 1e-9;  // K

// "Kelvin" or "˚Celsius", the unit word beside a temperature.
QString TemperatureUnitWord(bool celsius);

// The density of a molar volume (cm³/mol) in the unit a window shows.
enum class DensityUnit { KgPerM3, GPerCm3 };
double Density(double molarVolume, DensityUnit unit);

// "no result": what a window shows where a result is missing or not finite.
QString NoResultText();

// The text of a computed number: its number display where it is finite, else
// NoResultText(). Finite entries can still give a number that is not (1e307 K
// with 15 cm3/mol overflows the pressure).
QString ComputedText(double value);

// "corresponding density": the density hint without a density.
QString DensityCaption();

// "corresponding density = <density> kg/m³" (or g/cm³) for a positive molar
// volume whose density is a finite number, else DensityCaption().
QString DensityHint(double molarVolume, DensityUnit unit);

// The two limit lines of a saturation hint: "  Vm (liquid) < <v> cm³/mol" and
// "  Vm (vapour) > <v> cm³/mol".
QString LiquidLimitLine(double liquidVolume);
QString VapourLimitLine(double vapourVolume);

// The activation refresh of unit labels: a label reading "cm3/mol" or "g/cm3"
// (as its layout has it) reads "cm³/mol" or "g/cm³" afterwards.
void RefreshUnitLabels(std::initializer_list<QLabel*> labels);

// "warning: put a number for <what>".
QString PutNumberWarning(const char* what);

}  // namespace Gui
