#include "windows/properties/PropertyWindow.h"

#include "app/Entries.h"
#include "app/UiText.h"
#include "eos/Globals.h"

namespace {

const QString kCorrespondingDensity = QStringLiteral("corresponding density");
const QString kNoResult = QStringLiteral("no result");
const QString kPressureMissing = Gui::PutNumberWarning("temperature and pressure");
const QString kMolarVolumeMissing = Gui::PutNumberWarning("temperature and molar volume");
const QString kStateMissing = Gui::PutNumberWarning("temperature, molar volume, and pressure");

}  // namespace

PropertyWindow::PropertyWindow(const Gui::WindowDef& def, const PropertyFrame& frame)
    : BuiltWindow(def), frame_(frame) {
  // The frame's own accessors are checked as the window is built; the two
  // result labels named in the window's data are checked here.
  FirstResult();
  SecondResult();
}

// ---- Small steps the handlers share ---------------------------------------------

// What an edit throws away: the completed value, the message and the results.
void PropertyWindow::EmptyResults() {
  ResultPV()->setText(QString());
  warning()->setText(QString());
  FirstResult()->setText(QString());
  SecondResult()->setText(QString());
}

void PropertyWindow::NeutralPanel() {
  satliq()->setText(QStringLiteral("liquid"));
  satvap()->setText(QStringLiteral("vapour"));
}

// The saturated volumes from the triple point to the critical point (both
// included), else the name of the region; a temperature of 0 or less (also a
// temperature entry that is no number) leaves the panel as it is.
void PropertyWindow::ShowSaturationLimits(double kelvin) {
  if (kelvin >= Globals::TriplePointTemperature && kelvin <= Globals::CriticalTemperature) {
    const double liquid = Globals::SaturationV(1, kelvin);
    const double vapour = Globals::SaturationV(0, kelvin);
    satliq()->setText(QStringLiteral("liquid = ") + Gui::NumberText(liquid) + QStringLiteral(" cm³/mol"));
    satvap()->setText(QStringLiteral("vapour = ") + Gui::NumberText(vapour) + QStringLiteral(" cm³/mol"));
  } else if (kelvin > Globals::CriticalTemperature) {
    satliq()->setText(QStringLiteral("super-critical fluid conditions"));
    satvap()->setText(QString());
  } else if (kelvin > 0) {
    satliq()->setText(QString::fromUtf8(frame_.subTripleText));
    satvap()->setText(QString());
  }
}

// With temperature and pressure the pressure has no density and the molar
// volume still has to be completed; with temperature and molar volume the
// completed pressure has none. Density1 of a typed molar volume stays.
void PropertyWindow::PairHints() {
  if (RadioButtonTP()->isChecked()) {
    Density1()->setText(QString());
    Density2()->setText(kCorrespondingDensity);
  }
  if (RadioButtonTV()->isChecked()) Density2()->setText(QString());
}

// ---- Parameter pair ---------------------------------------------------------------

void PropertyWindow::RadioButtonTP_Action() {
  NeutralPanel();
  dataEntryPV()->setText(QString());
  dataEntryT()->setText(QString());
  EmptyResults();
  Parameter()->setText(QStringLiteral("Pressure"));
  Unit0()->setText(QStringLiteral("MPa"));
  Density1()->setText(QString());
  Parameter1()->setText(QStringLiteral("Molar Volume"));
  Unit1()->setText(QStringLiteral("cm³/mol"));
  Density2()->setText(kCorrespondingDensity);
  PushButton1()->setText(QStringLiteral("volume calculation"));
}

void PropertyWindow::RadioButtonTV_Action() {
  NeutralPanel();
  dataEntryPV()->setText(QString());
  dataEntryT()->setText(QString());
  EmptyResults();
  Parameter()->setText(QStringLiteral("Molar Volume"));
  Unit0()->setText(QStringLiteral("cm³/mol"));
  Density1()->setText(kCorrespondingDensity);
  Parameter1()->setText(QStringLiteral("Pressure"));
  Unit1()->setText(QStringLiteral("MPa"));
  Density2()->setText(QString());
  PushButton1()->setText(QStringLiteral("pressure calculation"));
}

// ---- Temperature unit ----------------------------------------------------------------

// Nothing is converted: the typed temperature is dropped and TempKelvin is 0
// until a temperature is typed in the new unit.
void PropertyWindow::UnitChosen(bool celsius) {
  StaticText1()->setText(Gui::TemperatureUnitWord(celsius));
  dataEntryT()->setText(QString());
  EmptyResults();
  PairHints();
  Globals::TempKelvin = 0;
  NeutralPanel();
}

void PropertyWindow::Kelvin_Action() { UnitChosen(false); }
void PropertyWindow::Celsius_Action() { UnitChosen(true); }

// ---- "clear" -------------------------------------------------------------------------------

// Keeps the pair, the unit and the captions; the state is 0 for every window.
void PropertyWindow::Clear_Action() {
  dataEntryT()->setText(QString());
  dataEntryPV()->setText(QString());
  ResultPV()->setText(QString());
  NeutralPanel();
  if (RadioButtonTP()->isChecked()) {
    Density1()->setText(QString());
    Density2()->setText(kCorrespondingDensity);
  }
  if (RadioButtonTV()->isChecked()) {
    Density1()->setText(kCorrespondingDensity);
    Density2()->setText(QString());
  }
  FirstResult()->setText(QString());
  SecondResult()->setText(QString());
  warning()->setText(QString());
  Globals::TempKelvin = 0;
  Globals::PresMPa = 0;
  Globals::MolarVol = 0;
}

// ---- Entries -----------------------------------------------------------------------------

// Stores the temperature in kelvin on every keystroke (0 when the entry is no
// number) and shows the saturation limits at it.
void PropertyWindow::dataEntryT_TextChange() {
  EmptyResults();
  Globals::TempKelvin =
      Gui::ReadTemperatureEntry(dataEntryT()->text(), Celsius()->isChecked()).value_or(0);
  ShowSaturationLimits(Globals::TempKelvin);
  PairHints();
}

void PropertyWindow::dataEntryPV_TextChange() {
  EmptyResults();
  if (RadioButtonTV()->isChecked()) {
    const double molarVolume = Gui::TryTextNumber(dataEntryPV()->text()).value_or(0);
    Density1()->setText(Gui::DensityHint(molarVolume, Gui::DensityUnit::GPerCm3));
    Density2()->setText(QString());
  }
  if (RadioButtonTP()->isChecked()) {
    Density1()->setText(QString());
    Density2()->setText(kCorrespondingDensity);
  }
}

// ---- State completion ----------------------------------------------------------------------

void PropertyWindow::PushButton1_Action() {
  const std::optional<double> kelvin =
      Gui::ReadTemperatureEntry(dataEntryT()->text(), Celsius()->isChecked());
  std::optional<double> second;
  if (kelvin && *kelvin > 0) second = Gui::TryTextNumber(dataEntryPV()->text());
  if (!second || !(*second > 0)) {
    if (RadioButtonTP()->isChecked()) warning()->setText(kPressureMissing);
    if (RadioButtonTV()->isChecked()) warning()->setText(kMolarVolumeMissing);
    return;
  }
  warning()->setText(QString());
  Globals::TempKelvin = *kelvin;
  const double t = Globals::TempKelvin;

  if (RadioButtonTP()->isChecked()) {
    Globals::PresMPa = *second;
    // The start decides which root the search finds: below the critical
    // temperature the liquid one above the saturation pressure, else the vapour.
    const double start = Globals::VolumeSearchStart(
        t, Globals::PresMPa, kSearchStartOffset, Globals::SupercriticalStart::CriticalVolume);
    Globals::MolarVol = Globals::Span_Volume(t, Globals::PresMPa, start);
    ResultPV()->setText(Gui::NumberText(Globals::MolarVol));
    Density2()->setText(Globals::MolarVol > 0
                            ? Gui::DensityHint(Globals::MolarVol, Gui::DensityUnit::GPerCm3)
                            : QString());
  }

  if (RadioButtonTV()->isChecked()) {
    Globals::MolarVol = *second;
    // Outside the limits of the pressure step no pressure is computed, and
    // none is shown: PresMPa keeps what it was and "calculate" refuses.
    if (Globals::MolarVol >= kSmallestMolarVolume && t >= frame_.lowestPressureTemperature) {
      Globals::PresMPa = Globals::Span_Pressure(t, Globals::MolarVol);
      ResultPV()->setText(Gui::NumberText(Globals::PresMPa));
    } else {
      ResultPV()->setText(kNoResult);
    }
    Density2()->setText(QString());
  }
}

// ---- "calculate" -----------------------------------------------------------------------------

void PropertyWindow::calculate_Action() {
  const double completed = Gui::TextNumber(ResultPV()->text());
  const bool stateComplete = Globals::MolarVol > 0 && Globals::TempKelvin > 0 &&
                             Globals::PresMPa > 0 && completed > 0;
  if (!stateComplete) {
    warning()->setText(kStateMissing);
    FirstResult()->setText(QString());
    if (!frame_.refusalKeepsSecondResult) SecondResult()->setText(QString());
    return;
  }
  ComputeResults();
  warning()->setText(QString());
}
