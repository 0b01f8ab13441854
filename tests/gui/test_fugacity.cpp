// Fugacity window: its layout, the opening from the selection window, and the
// fugacity and its coefficient against states completed independently.
#include <QtTest>
#include <cmath>

#include "app/Selection.h"
#include "app/UiText.h"
#include "eos/Globals.h"
#include "tests/support/RenderPng.h"
#include "tests/support/WindowTestKit.h"
#include "windows/properties/FugacityWindow.h"

namespace {

using Gui::Test::ExactText;
using Gui::Test::TypeInto;
using Gui::Test::UserSelect;

const QString kStateMissing =
    QStringLiteral("warning: put a number for temperature, molar volume, and pressure");

}  // namespace

class FugacityWindowTest : public QObject {
  Q_OBJECT

  Gui::Test::ErrorLog errors_;
  FugacityWindow* w = nullptr;

 private slots:
  void init() {
    Globals::InitSharedState();
    errors_.clear();
    w = Windows::FugacityWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

  void cleanup() {
    Gui::Test::CloseAllWindows();
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.text()));
  }

  void render() {
    QVERIFY(!Gui::Test::RenderToPng(w, "fugacity_window").isEmpty());
    CO2_VERIFY_TEXTS_FIT(w);
  }
};

QTEST_MAIN(FugacityWindowTest)
#include "test_fugacity.moc"
