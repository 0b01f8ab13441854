// Joule-Thomson and speed-of-sound window: the two properties of a completed
// state, what the window does differently from the other property windows,
// what empties the results, and its layout.
#include <QtTest>
#include <cmath>

#include "app/BuiltWindow.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "support/RenderPng.h"
#include "support/WindowTestKit.h"
#include "windows/properties/Thermo3.h"

namespace {

using Gui::Test::ExactText;
using Gui::Test::FocusOrder;
using Gui::Test::RunActivation;
using Gui::Test::TypeInto;
using Gui::Test::UserSelect;

const QString kRefused = QStringLiteral("warning: put a number for temperature, molar volume, and pressure");
const QString kWidestNumber = QStringLiteral("-1.234568e+07");

void Complete(Thermo3* w, bool pressure, const QString& temperature, const QString& second) {
  UserSelect(pressure ? w->RadioButtonTP() : w->RadioButtonTV());
  TypeInto(w->dataEntryT(), temperature);
  TypeInto(w->dataEntryPV(), second);
  w->PushButton1()->click();
}

bool Near(const QString& shown, double expected, double relative) {
  return std::abs(Gui::TextNumber(shown) - expected) <= relative * std::abs(expected);
}

}  // namespace

class SoundSpeedTest : public QObject {
  Q_OBJECT

  Gui::Test::ErrorLog errors_;
  Thermo3* w = nullptr;

 private slots:
  void init() {
    Globals::InitSharedState();
    errors_.clear();
    w = Windows::Thermo3();
    QVERIFY(Gui::Test::ShowActive(w));
  }

  void cleanup() {
    Gui::Test::CloseAllWindows();
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.text()));
  }

  void startsAsLaidOut() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Joule-Thomson Coefficient and Speed of Sound CO2"));
    QCOMPARE(w->contentArea()->size(), QSize(460, 689));
    for (QWidget* c : {static_cast<QWidget*>(w->Textfunc1()), static_cast<QWidget*>(w->Result1()),
                       static_cast<QWidget*>(w->Label01())})
      QVERIFY2(w->contentArea()->rect().contains(c->geometry()), qPrintable(c->objectName()));
    QCOMPARE(Windows::Thermo3(), w);
    QVERIFY(w->CanvasSound()->backdrop());
    QVERIFY(w->CanvasJoule()->backdrop());
    QCOMPARE(w->Celsius()->text(), QStringLiteral("\u02DACelsius"));
    QCOMPARE(w->Kelvin()->text(), QStringLiteral(" Kelvin"));
    QCOMPARE(Gui::textColor(w->satliq()), 0xFF2600u);
    QCOMPARE(Gui::textColor(w->satvap()), 0xFF2600u);
    QCOMPARE(Gui::textColor(w->warning()), 0xFF0000u);
    QCOMPARE(w->StaticText11()->text(), QStringLiteral("m/s"));
    QCOMPARE(w->Label01()->text(), QStringLiteral("K/MPa"));
    QVERIFY(w->calculate()->isDefault());
    QVERIFY(!w->PushButton1()->isDefault());
  }

  void focusOrder() {
    QCOMPARE(FocusOrder(w->Clear()),
             (QStringList{"Clear", "dataEntryT", "dataEntryPV", "PushButton1", "RadioButtonTP", "RadioButtonTV",
                    "Kelvin", "Celsius", "calculate"}));
  }

  void diluteGas_data() {
    QTest::addColumn<bool>("pressure");
    QTest::addColumn<QString>("second");
    QTest::newRow("temperature and molar volume") << false << "24800";
    QTest::newRow("temperature and pressure")
        << true << ExactText(Globals::Span_Pressure(300, 24800));
  }

  void diluteGas() {
    QFETCH(bool, pressure);
    QFETCH(QString, second);
    Complete(w, pressure, "300", second);
    w->calculate()->click();
    QVERIFY2(Near(w->Result()->text(), 269.4, 2e-4), qPrintable(w->Result()->text()));
    QVERIFY2(Near(w->Result1()->text(), 10.76, 5e-4), qPrintable(w->Result1()->text()));
    QVERIFY(w->warning()->text().isEmpty());
  }

  void statesAgainstTheEquation_data() {
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("start");  // of the test's own search
    QTest::newRow("liquid 250 K, 10 MPa") << 250.0 << 10.0 << 35.0;
    QTest::newRow("supercritical 350 K, 20 MPa") << 350.0 << 20.0 << 60.0;
  }

  void statesAgainstTheEquation() {
    QFETCH(double, T);
    QFETCH(double, p);
    QFETCH(double, start);
    const double v = Globals::Span_Volume(T, p, start);
    QVERIFY(v > 0);
    Complete(w, true, ExactText(T), ExactText(p));
    w->calculate()->click();
    QVERIFY2(Near(w->Result()->text(), Globals::Span_Sound(T, v), 1e-6), qPrintable(w->Result()->text()));
    QVERIFY2(Near(w->Result1()->text(), Globals::Span_JouleThomson(T, v), 1e-6),
             qPrintable(w->Result1()->text()));
  }

  // Inside the two-phase region the square of the speed is not positive: 0
  // is shown, while the pressure there is positive and the Joule-Thomson
  // coefficient is a number.
  void noSpeedOfSoundShowsZero() {
    Complete(w, false, "280", "60");
    QVERIFY(Gui::TextNumber(w->ResultPV()->text()) > 0);
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), QStringLiteral("0"));
    QCOMPARE(w->Result1()->text(), Gui::NumberText(Globals::Span_JouleThomson(280, 60)));
    QVERIFY(w->warning()->text().isEmpty());
  }

  void criticalPoint() {
    Complete(w, false, ExactText(Globals::CriticalTemperature), ExactText(Globals::CriticalMolarVolume));
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), QStringLiteral("0"));
    QCOMPARE(w->Result1()->text(), QStringLiteral("NaN"));
    QVERIFY(w->warning()->text().isEmpty());
  }

  void refusedCalculationEmptiesBothResults() {
    Complete(w, false, "300", "24800");
    w->calculate()->click();
    Globals::MolarVol = 0;
    w->calculate()->click();
    QCOMPARE(w->warning()->text(), kRefused);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
  }

  void activationEmptiesTheResults() {
    Complete(w, false, "300", "24800");
    w->calculate()->click();
    RunActivation(w);
    QVERIFY(w->Result()->text().isEmpty());
    QVERIFY(w->Result1()->text().isEmpty());
    QVERIFY(!w->ResultPV()->text().isEmpty());
    w->calculate()->click();
    QCOMPARE(w->Result()->text(), Gui::NumberText(Globals::Span_Sound(300, 24800)));
  }

  void render() {
    QVERIFY(!Gui::Test::RenderToPng(w, "thermo3_start").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    Complete(w, true, "250", "10");
    w->calculate()->click();
    QVERIFY(!Gui::Test::RenderToPng(w, "thermo3_liquid").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    w->Result()->setText(kWidestNumber);
    w->Result1()->setText(kWidestNumber);
    w->ResultPV()->setText(kWidestNumber);
    QVERIFY(!Gui::Test::RenderToPng(w, "thermo3_widest").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
    Globals::TempKelvin = 0;
    w->calculate()->click();
    QVERIFY(!Gui::Test::RenderToPng(w, "thermo3_refused").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }
};

QTEST_MAIN(SoundSpeedTest)
#include "test_sound_speed.moc"
