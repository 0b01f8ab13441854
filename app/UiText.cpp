#include "app/UiText.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <iterator>

namespace Gui {

QString NumberText(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  // printf's %.7g without its locale: exact halves round to even as there, and
  // infinities and negative zero read "inf", "-inf" and "-0".
  char text[32];
  const auto end = std::to_chars(std::begin(text), std::end(text), value,
                                 std::chars_format::general, 7).ptr;
  return QString::fromLatin1(text, static_cast<int>(end - text));
}

QString IntegerText(std::int64_t value) { return QString::number(value); }

std::optional<double> TryTextNumber(const QString& text) {
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double v = c.toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

double TextNumber(const QString& text) { return TryTextNumber(text).value_or(0.0); }

}  // namespace Gui
