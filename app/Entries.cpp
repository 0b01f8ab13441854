/*
 * Reads typed temperatures as kelvin and builds the result, density and warning texts that the
 * calculator windows show. ReadTemperatureEntry is the only place where Celsius input is
 * converted.
 */
#include "app/Entries.h"

#include <cmath>

#include "app/UiText.h"
#include "eos/Globals.h"

namespace Gui {

std::optional<double> ReadTemperatureEntry(const QString& text, bool celsius,
                                           std::initializer_list<double> limits) {
  const std::optional<double> typed = TryTextNumber(text);
  // Text that is not a number gives no value; a kelvin entry comes back unchanged, with no
  // snapping.
  if (!typed) return std::nullopt;
  if (!celsius) return *typed;
  // A converted Celsius value within kCelsiusLimitTolerance of one of the given limits is replaced
  // by that exact limit, so rounding in the offset cannot put it just outside.
  const double kelvin = *typed + Globals::CelsiusOffset;
  for (double limit : limits)
    if (std::abs(kelvin - limit) <= kCelsiusLimitTolerance) return limit;
  return kelvin;
}

QString TemperatureUnitWord(bool celsius) {
  return celsius ? QStringLiteral("˚Celsius") : QStringLiteral("Kelvin");
}

double Density(double molarVolume, DensityUnit unit) {
  // The unit only chooses which molar mass is divided by the molar volume.
  return (unit == DensityUnit::KgPerM3 ? Globals::MolarMassKgPerM3 : Globals::MolarMass) / molarVolume;
}

QString NoResultText() { return QStringLiteral("no result"); }

QString ComputedText(double value) { return std::isfinite(value) ? NumberText(value) : NoResultText(); }

QString DensityCaption() { return QStringLiteral("corresponding density"); }

QString DensityHint(double molarVolume, DensityUnit unit) {
  // A molar volume of zero or less, or a density that is not positive and finite, gives the bare
  // caption without a number.
  const double density = molarVolume > 0 ? Density(molarVolume, unit) : 0;
  if (!(density > 0) || !std::isfinite(density)) return DensityCaption();
  const QString unitText = unit == DensityUnit::KgPerM3 ? QStringLiteral(" kg/m³") : QStringLiteral(" g/cm³");
  return DensityCaption() + QStringLiteral(" = ") + NumberText(density) + unitText;
}

QString LiquidLimitLine(double liquidVolume) {
  return QStringLiteral("  Vm (liquid) < ") + NumberText(liquidVolume) + QStringLiteral(" cm³/mol");
}

QString VapourLimitLine(double vapourVolume) {
  return QStringLiteral("  Vm (vapour) > ") + NumberText(vapourVolume) + QStringLiteral(" cm³/mol");
}

void RefreshUnitLabels(std::initializer_list<QLabel*> labels) {
  for (QLabel* label : labels) {
    // Only the exact texts "cm3/mol" and "g/cm3" are replaced; any other label text stays as it
    // is.
    if (label->text() == QLatin1String("cm3/mol")) label->setText(QStringLiteral("cm³/mol"));
    else if (label->text() == QLatin1String("g/cm3")) label->setText(QStringLiteral("g/cm³"));
  }
}

QString PutNumberWarning(const char* what) {
  return QStringLiteral("warning: put a number for ") + QString::fromUtf8(what);
}

}  // namespace Gui
