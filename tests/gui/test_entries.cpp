// The entry helpers every window shares: temperature entries in their unit,
// the unit word, density hints, limit lines and the unit-label refresh.
#include <QtTest>
#include <optional>

#include "app/Entries.h"
#include "app/UiText.h"
#include "eos/Globals.h"

// Checks each shared entry helper against fixed expected numbers and texts, one private slot per
// helper, with QtTest running every row of a slot's _data table through the slot of the same name.
// Temperature reading is checked twice: first for plain conversion and refusal within a tolerance,
// then with exact equality for snapping a Celsius entry onto the limits the caller names. The
// remaining slots compare whole strings, so any change of wording, spacing or superscript
// characters in the helpers must be matched here.
class EntriesTest : public QObject {
  Q_OBJECT
 private slots:
  void temperatureEntry_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("celsius");
    // When present is false the reader must refuse the text, and the kelvin column is then
    // ignored.
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("kelvin");
    QTest::newRow("kelvin") << "300" << false << true << 300.0;
    QTest::newRow("kelvin zero stays zero") << "0" << false << true << 0.0;
    QTest::newRow("kelvin negative") << "-5" << false << true << -5.0;
    QTest::newRow("celsius") << "25" << true << true << 298.15;
    QTest::newRow("celsius zero is 273.15 K") << "0" << true << true << 273.15;
    QTest::newRow("celsius below zero") << "-10" << true << true << 263.15;
    QTest::newRow("celsius absolute zero") << "-273.15" << true << true << 0.0;
    QTest::newRow("kelvin empty") << "" << false << false << 0.0;
    QTest::newRow("celsius empty") << "" << true << false << 0.0;
    QTest::newRow("celsius blanks") << "   " << true << false << 0.0;
    // From here on every row is refused: text that does not parse, a NaN, a value beyond double
    // range and a comma as decimal sign; a negative kelvin value, above, is accepted as typed.
    QTest::newRow("celsius junk") << "abc" << true << false << 0.0;
    QTest::newRow("celsius nan") << "nan" << true << false << 0.0;
    QTest::newRow("celsius overflow") << "1e309" << true << false << 0.0;
    QTest::newRow("celsius comma") << "1,5" << true << false << 0.0;
  }
  void temperatureEntry() {
    QFETCH(QString, text);
    QFETCH(bool, celsius);
    QFETCH(bool, present);
    QFETCH(double, kelvin);
    // The empty brace list names no limits, so no snapping can apply.
    const std::optional<double> t = Gui::ReadTemperatureEntry(text, celsius, {});
    QCOMPARE(t.has_value(), present);
    // A tolerance is needed because a Celsius sum such as 25 + 273.15 may miss 298.15 in its last
    // bits; the failure message prints 17 digits so those bits show.
    if (present) QVERIFY2(qAbs(*t - kelvin) < 1e-12, qPrintable(QString::number(*t, 'g', 17)));
  }

  // A Celsius entry on one of the limits the caller names is that limit to
  // the last bit; next to it, in kelvin, or with no limit named, the sum
  // stands as it is.
  void temperatureEntryOnALimit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("kelvin");
    const double triple = Globals::TriplePointTemperature, critical = Globals::CriticalTemperature;
    QTest::newRow("triple point") << "-56.558" << true << triple;
    QTest::newRow("critical point") << "30.9782" << true << critical;
    QTest::newRow("210 K") << "-63.15" << true << 210.0;
    QTest::newRow("20 K") << "-253.15" << true << 20.0;
    // A Celsius entry 0.5e-9 K from the triple point still snaps onto it, while one 2e-9 K away
    // keeps its plain sum, so the snapping window lies between these two distances.
    QTest::newRow("0.5e-9 K above the triple point") << "-56.5579999995" << true << triple;
    QTest::newRow("2e-9 K above the triple point") << "-56.557999998" << true << -56.557999998 + 273.15;
    QTest::newRow("beside the limits") << "-56.5" << true << -56.5 + 273.15;
    // A kelvin entry never snaps, even 1e-10 K from the triple point.
    QTest::newRow("kelvin as typed") << "216.5920000001" << false << 216.5920000001;
  }
  void temperatureEntryOnALimit() {
    QFETCH(QString, text);
    QFETCH(bool, celsius);
    QFETCH(double, kelvin);
    const std::optional<double> t =
        Gui::ReadTemperatureEntry(text, celsius, {Globals::TriplePointTemperature, Globals::CriticalTemperature, 210, 20});
    QVERIFY(t.has_value());
    // Exact equality, since the point is agreement to the last bit.
    QVERIFY2(*t == kelvin, qPrintable(QString::number(*t, 'g', 17)));
    // The sum itself misses the limits.
    if (QTest::currentDataTag() == QLatin1String("triple point"))
      QVERIFY(-56.558 + Globals::CelsiusOffset != Globals::TriplePointTemperature);
    // A limit the caller does not name is not met.
    const std::optional<double> unnamed = Gui::ReadTemperatureEntry(text, celsius, {});
    // With no limits named, the result must equal the raw sum of the parsed number and the offset
    // bit for bit.
    QCOMPARE(*unnamed, celsius ? Gui::TextNumber(text) + Globals::CelsiusOffset : Gui::TextNumber(text));
  }

  void unitWord() {
    QCOMPARE(Gui::TemperatureUnitWord(false), QStringLiteral("Kelvin"));
    // The Celsius word starts with a non-ASCII sign, so the expected text is built from UTF-8
    // bytes.
    QCOMPARE(Gui::TemperatureUnitWord(true), QString::fromUtf8("\xCB\x9A" "Celsius"));
  }

  void densityHint_data() {
    QTest::addColumn<double>("molarVolume");
    QTest::addColumn<bool>("kgPerM3");
    QTest::addColumn<QString>("hint");
    // Both rows follow from density = 44.00979 / molar volume in g/cm³, times 1000 for kg/m³:
    // 44.00979 / 100 = 0.4400979.
    QTest::newRow("kg/m3") << 100.0 << true << QString::fromUtf8("corresponding density = 440.0979 kg/m\xC2\xB3");
    QTest::newRow("g/cm3") << 100.0 << false << QString::fromUtf8("corresponding density = 0.4400979 g/cm\xC2\xB3");
    QTest::newRow("critical volume is the critical density") << Globals::CriticalMolarVolume << true
                                                             << QString::fromUtf8("corresponding density = 467.6 kg/m\xC2\xB3");
    // Zero, negative and NaN volumes, and a volume so small that the density overflows, leave only
    // the bare prefix, with no number or unit.
    QTest::newRow("zero") << 0.0 << true << "corresponding density";
    QTest::newRow("negative") << -3.0 << false << "corresponding density";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false << "corresponding density";
    QTest::newRow("density not finite") << 1e-320 << true << "corresponding density";
    QTest::newRow("density not finite in g/cm3") << 1e-320 << false << "corresponding density";
  }
  void densityHint() {
    QFETCH(double, molarVolume);
    QFETCH(bool, kgPerM3);
    QFETCH(QString, hint);
    QCOMPARE(Gui::DensityHint(molarVolume, kgPerM3 ? Gui::DensityUnit::KgPerM3 : Gui::DensityUnit::GPerCm3), hint);
  }

  void limitLines() {
    QCOMPARE(Gui::LiquidLimitLine(42.5), QString::fromUtf8("  Vm (liquid) < 42.5 cm\xC2\xB3/mol"));
    QCOMPARE(Gui::VapourLimitLine(0), QString::fromUtf8("  Vm (vapour) > 0 cm\xC2\xB3/mol"));
  }

  void unitLabelRefresh() {
    QLabel volume(QStringLiteral("cm3/mol")), density(QStringLiteral("g/cm3")), other(QStringLiteral("MPa"));
    // Only labels holding a plain volume or density unit are rewritten; the MPa label keeps its
    // text.
    Gui::RefreshUnitLabels({&volume, &density, &other});
    QCOMPARE(volume.text(), QString::fromUtf8("cm\xC2\xB3/mol"));
    QCOMPARE(density.text(), QString::fromUtf8("g/cm\xC2\xB3"));
    QCOMPARE(other.text(), QStringLiteral("MPa"));
    Gui::RefreshUnitLabels({&volume});  // a second activation changes nothing
    QCOMPARE(volume.text(), QString::fromUtf8("cm\xC2\xB3/mol"));
  }

  void putNumberWarning() {
    QCOMPARE(Gui::PutNumberWarning("temperature and pressure"),
             QStringLiteral("warning: put a number for temperature and pressure"));
  }
};

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(EntriesTest)
#include "test_entries.moc"
