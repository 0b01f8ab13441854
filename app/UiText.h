// Number display and text-to-number rules shared by every window.
#pragma once

#include <QString>
#include <cstdint>

namespace Gui {

// %g with 7 significant digits in the C locale (100 -> "100", 16.16 -> "16.16",
// 12345678 -> "1.234568e+07"); any NaN shows as "NaN".
QString NumberText(double value);
// Integers as plain digits.
QString IntegerText(std::int64_t value);
// Trimmed, C locale; the whole text must be a finite number, else 0 (empty,
// junk, "nan", "inf" all read as 0).
double TextNumber(const QString& text);

}  // namespace Gui
