#include "app/UiText.h"

#include <QLocale>
#include <cmath>

namespace Gui {

QString NumberText(double value) {
  if (value == 0) return std::signbit(value) ? QStringLiteral("-0") : QStringLiteral("0");
  const QString text = QString::number(value, 'g', 7);  // always the C locale
  if (text.contains(QLatin1String("nan"), Qt::CaseInsensitive)) return QStringLiteral("NaN");
  return text;
}

QString IntegerText(std::int64_t value) { return QString::number(value); }

double TextNumber(const QString& text) {
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double v = c.toDouble(text.trimmed(), &ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

}  // namespace Gui
