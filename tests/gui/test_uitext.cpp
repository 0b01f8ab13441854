// Number display and text-to-number rules shared by every window.
#include <QtTest>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale.h>
#include <random>
#include <vector>

#include "app/UiText.h"

// Each slot checks one of Gui's text rules: NumberText for display, IntegerText for whole numbers,
// and TextNumber with TryTextNumber for reading typed entries; each "_data" slot feeds rows to the
// slot of the same name without the suffix.
class UiTextTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row pairs a double with the exact text NumberText must give: seven significant digits,
  // trailing zeros dropped, and exponent form once the decimal exponent reaches 7 or falls below
  // -4. For example, 12345678 has exponent 7 and gives 1.234568e+07, while 1234567 stays plain.
  void numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("integer") << 100.0 << "100";
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero keeps its sign in the display.
    QTest::newRow("negative zero") << -0.0 << "-0";
    QTest::newRow("two decimals") << 16.16 << "16.16";
    QTest::newRow("seven digits") << 304.1282 << "304.1282";
    QTest::newRow("rounded to seven") << 2339.5312345 << "2339.531";
    QTest::newRow("one third") << 1.0 / 3.0 << "0.3333333";
    QTest::newRow("large") << 12345678.0 << "1.234568e+07";
    QTest::newRow("exactly seven digits") << 1234567.0 << "1234567";
    QTest::newRow("small") << 1e-5 << "1e-05";
    QTest::newRow("small fraction") << 0.0001 << "0.0001";
    QTest::newRow("negative") << -4.25 << "-4.25";
    QTest::newRow("huge") << 1.5e300 << "1.5e+300";
    QTest::newRow("NaN") << nan << "NaN";
    // A NaN reads "NaN" whatever its sign bit; non-finite values are checked only in these rows,
    // since the printf comparison below keeps finite values alone.
    QTest::newRow("negative NaN") << -nan << "NaN";
    // Exact halves at the eighth digit round to the even seventh, as %g does.
    QTest::newRow("half, to even below") << 3945440.5 << "3945440";
    QTest::newRow("half, to even above") << 3945441.5 << "3945442";
    // -26247.625 has the exact half 5 as its eighth digit after 2, which is even, so it stays at
    // -26247.62.
    QTest::newRow("negative half") << -26247.625 << "-26247.62";
    QTest::newRow("half in exponent form, down") << 12345665.0 << "1.234566e+07";
    QTest::newRow("half in exponent form, up") << 12345675.0 << "1.234568e+07";
    // One step above 3945440.5 is no longer an exact half, so it rounds up to 3945441.
    QTest::newRow("just above half") << std::nextafter(3945440.5, 4e6) << "3945441";
    QTest::newRow("infinity") << inf << "inf";
    QTest::newRow("minus infinity") << -inf << "-inf";
  }
  void numberText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Gui::NumberText(value), text);
  }

  // The display is printf's "%.7g" in the C locale, for values of every
  // magnitude and for exact halves, where rounding rules differ.
  void numberTextIsPrintfG() {
    // The fixed seed makes every run build the same values.
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    // Random 64-bit patterns read as doubles cover every exponent range, subnormals included;
    // patterns that are NaN or infinity are dropped.
    for (int i = 0; i < 3000; ++i) {  // any finite bit pattern
      const std::uint64_t bits = random();
      double v;
      std::memcpy(&v, &bits, sizeof v);
      if (std::isfinite(v)) values.push_back(v);
    }
    // A seven-digit integer plus 0.5 is an exact half at the eighth significant digit, because
    // such sums are exactly representable.
    std::uniform_int_distribution<long long> digits7(1000000, 9999999);
    std::uniform_int_distribution<long long> digits5(10000, 99999);
    std::uniform_int_distribution<int> eighths(0, 3);
    for (int i = 0; i < 1000; ++i) {  // exact halves at the eighth digit
      const double sign = i % 2 ? -1.0 : 1.0;
      values.push_back(sign * (static_cast<double>(digits7(random)) + 0.5));
      // 1/8, 3/8, 5/8 or 7/8 added to a five-digit integer gives eight significant digits ending
      // in 5, e.g. 12345.375, so the eighth digit is again a half.
      values.push_back(sign * (static_cast<double>(digits5(random)) + (2 * eighths(random) + 1) / 8.0));
      // An eight-digit integer ending in 5, scaled by 10^0 to 10^11, brings halves into the
      // exponent form too.
      values.push_back(sign * static_cast<double>(digits7(random) * 10 + 5) * std::pow(10.0, i % 12));
      // ldexp scales a seven-digit integer by a power of two from 2^-100 to 2^99 with no rounding,
      // reaching very small and very large magnitudes.
      values.push_back(sign * std::ldexp(double(digits7(random)), i % 200 - 100));
    }
    // snprintf follows the thread's numeric locale; switching the thread to a C locale keeps the
    // expected text with a point whatever the environment sets.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t saved = uselocale(c);
    int wrong = 0;
    for (double v : values) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%.7g", v);
      const QString text = Gui::NumberText(v);
      // All mismatches are counted, but only the first five are printed.
      if (text != QLatin1String(expected) && ++wrong <= 5)
        qWarning("%.17g: %s, not %s", v, qPrintable(text), expected);
    }
    uselocale(saved);
    freelocale(c);
    // The comparison comes after the locale is restored, because a failing QCOMPARE returns from
    // the slot at once.
    QCOMPARE(wrong, 0);
  }

  // The display does not follow the user's locale.
  void numberTextIgnoresLocale() {
    const QLocale saved;
    // The German locale uses a comma as the decimal separator; neither the display nor the reading
    // may take it up.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(Gui::NumberText(1234.5), QStringLiteral("1234.5"));
    QCOMPARE(Gui::TextNumber(QStringLiteral("2.5")), 2.5);
    QCOMPARE(Gui::TextNumber(QStringLiteral("2,5")), 0.0);
    QLocale::setDefault(saved);
  }

  void integerText() {
    QCOMPARE(Gui::IntegerText(0), QStringLiteral("0"));
    QCOMPARE(Gui::IntegerText(501), QStringLiteral("501"));
    QCOMPARE(Gui::IntegerText(-42), QStringLiteral("-42"));
    // The argument is beyond the 32-bit range, so IntegerText must not narrow it.
    QCOMPARE(Gui::IntegerText(12345678901LL), QStringLiteral("12345678901"));
  }

  // The whole text must be a decimal number, with blanks allowed only at its ends. NaN,
  // infinities, overflow, hex and comma forms are refused; a refused text reads as 0 from
  // TextNumber and as empty from TryTextNumber.
  void textNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("isNumber");
    QTest::newRow("zero") << "0" << 0.0 << true;
    QTest::newRow("negative zero") << "-0" << 0.0 << true;
    QTest::newRow("subnormal") << "1e-320" << 1e-320 << true;
    QTest::newRow("plain") << "300" << 300.0 << true;
    QTest::newRow("decimal") << "2.5" << 2.5 << true;
    QTest::newRow("blanks around") << " 2.5 " << 2.5 << true;
    QTest::newRow("tab and newline") << "\t7\n" << 7.0 << true;
    QTest::newRow("negative") << "-4" << -4.0 << true;
    QTest::newRow("plus sign") << "+4" << 4.0 << true;
    QTest::newRow("exponent") << "1e3" << 1000.0 << true;
    QTest::newRow("exponent upper case") << "2.5E-2" << 0.025 << true;
    QTest::newRow("leading point") << ".5" << 0.5 << true;
    QTest::newRow("trailing point") << "5." << 5.0 << true;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("blanks only") << "   " << 0.0 << false;
    QTest::newRow("junk") << "abc" << 0.0 << false;
    QTest::newRow("number then junk") << "12abc" << 0.0 << false;
    QTest::newRow("comma decimal") << "1,5" << 0.0 << false;
    QTest::newRow("group separator") << "1,000" << 0.0 << false;
    QTest::newRow("inner blank") << "1 000" << 0.0 << false;
    QTest::newRow("nan") << "nan" << 0.0 << false;
    QTest::newRow("NaN") << "NaN" << 0.0 << false;
    QTest::newRow("inf") << "inf" << 0.0 << false;
    QTest::newRow("-inf") << "-inf" << 0.0 << false;
    QTest::newRow("infinity") << "Infinity" << 0.0 << false;
    // 1e999 overflows a double and is refused instead of read as infinity.
    QTest::newRow("overflow") << "1e999" << 0.0 << false;
    QTest::newRow("hex") << "0x10" << 0.0 << false;
  }
  void textNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, isNumber);
    // TextNumber must agree with TryTextNumber and give 0 where TryTextNumber gives nothing.
    QCOMPARE(Gui::TextNumber(text), value);
    const std::optional<double> read = Gui::TryTextNumber(text);
    QCOMPARE(read.has_value(), isNumber);
    if (read) QCOMPARE(*read, value);
  }

  // What the display writes, the reading gets back (to seven digits).
  void roundTrip() {
    for (double v : {304.1282, 7.3773, 1.0 / 3.0, 1e-5, 12345678.0, -273.15}) {
      const double back = Gui::TextNumber(Gui::NumberText(v));
      // The bound is half a unit in the seventh digit, relative to the value. For example,
      // 12345678 displays as 1.234568e+07 and reads back as 12345680; the difference of 2 is
      // within 5e-7 × 12345678 ≈ 6.2.
      QVERIFY2(std::fabs(back - v) <= 5e-7 * std::fabs(v), qPrintable(Gui::NumberText(v)));
    }
  }
};

// Only text functions are tested, so no widget application is created.
QTEST_GUILESS_MAIN(UiTextTest)
#include "test_uitext.moc"
