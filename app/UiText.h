// Number display and text-to-number rules shared by every window.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace Gui {

// %g with 7 significant digits in the C locale (100 -> "100", 16.16 -> "16.16",
// 12345678 -> "1.234568e+07"); any NaN shows as "NaN".
QString NumberText(double value);
// Integers as plain digits.
QString IntegerText(std::int64_t value);
// Trimmed, C locale; the whole text must be a finite number, else nothing
// (empty, junk, "nan", "inf", "1e309").
std::optional<double> TryTextNumber(const QString& text);
// The same reading with 0 for a text that is not a number, so such a text
// counts as missing wherever 0 or less does.
double TextNumber(const QString& text);

}  // namespace Gui
