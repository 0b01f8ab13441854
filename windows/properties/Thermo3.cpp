/*
 * Builds the window for the speed of sound and the Joule-Thomson coefficient on the
 * property-window frame. Its record sets the lowest temperature for a pressure from temperature
 * and molar volume (210 K), a block top of 145 and a few placements and colours. Its layout adds a
 * second heading, two formula pictures and two result lines with the fixed units m/s and K/MPa.
 * Once the frame has completed the state, ComputeResults writes both results. Without unit
 * buttons, no shown number is rescaled.
 */
#include "windows/properties/Thermo3.h"

#include "eos/Globals.h"
#include "resources/Pictures.h"

// The base constructor checks the record whole, so a change that names no frame control throws
// std::logic_error at construction.
Thermo3::Thermo3() : PropertyWindow(WindowLayout(), Frame()) {}

::Thermo3* Windows::Thermo3() { return Gui::SharedWindowInstance<::Thermo3>(); }

// The panel's lines are red-orange here, and the Celsius caption has no
// leading blank.
const PropertyFrame& Thermo3::Frame() {
  // A block top of 145 leaves room for both headings and pictures above it: CanvasJoule ends at 90
  // + 45 = 135. The warning change sets only Left, so it keeps the frame table's top and height.
  static const PropertyFrame frame{"Result",
                                   "Result1",
                                   "sub-triple fluid conditions (solid CO2)",
                                   210,
                                   true,
                                   145,
                                   {{"Definition", {{"Width", 141}, {"Text", "Speed of Sound:"}}},
                                    {"Clear", {{"Left", 385}, {"Top", 0}}},
                                    {"GroupBox2", {{"Left", 360}, {"Top", 75}}},
                                    {"Kelvin", {{"Left", 367}, {"Top", 95}}},
                                    {"Celsius", {{"Left", 367}, {"Top", 115}, {"Width", 70}, {"Caption", "˚Celsius"}}},
                                    {"satliq", {{"TextColor", 0xFF2600}}},
                                    {"satvap", {{"TextColor", 0xFF2600}}},
                                    {"warning", {{"Left", 162}}}}};
  // Built once, on the first call; the constructor, FrameRecord and the layout's frame entries all
  // read this one record.
  return frame;
}

// Both depend on temperature and molar volume alone. Where the square of the
// speed of sound is not positive the equation gives 0, and 0 is shown.
void Thermo3::ComputeResults() {
  // Without the divergence flag, the speed of sound reads a number, or no result, even at the
  // critical point.
  Result()->setText(ResultText(Globals::Span_Sound(Globals::TempKelvin, Globals::MolarVol)));
  // The flag makes the Joule-Thomson coefficient read NaN at exactly the critical temperature and
  // molar volume.
  Result1()->setText(ResultText(Globals::Span_JouleThomson(Globals::TempKelvin, Globals::MolarVol), true));
}

// Focus order: clear, the two entries, the completion, the pair, the
// temperature unit, calculate.
const Gui::WindowDef& Thermo3::WindowLayout() {
  using Gui::Kind;
  using Gui::On;
  // Each entry takes the frame table's row with this record's changes and moves it down to the
  // GroupBox1 top of 145. A name the frame table lacks throws std::logic_error.
  const auto frame = [](const char* name, int tabIndex) { return FrameControl(Frame(), name, tabIndex); };
  // Tab indices 0 to 6 go to Clear, dataEntryT, dataEntryPV, PushButton1, GroupBox1, GroupBox2 and
  // calculate, and the rest count from 9. The entries listed right after GroupBox1, Rectangle1 and
  // GroupBox2 start again at 0.
  static const Gui::WindowDef def{
      Layout::WindowList({"Joule-Thomson Coefficient and Speed of Sound CO2", 460, 689, 460, 689, 460, 689, 2}),
      {
          frame("Clear", 0),
          frame("Definition", 9),
          frame("Parameter", 10),
          frame("dataEntryT", 1),
          frame("dataEntryPV", 2),
          frame("Parameter1", 11),
          frame("Unit1", 12),
          frame("PushButton1", 3),
          frame("Line1", 13),
          frame("GroupBox1", 4),
          frame("RadioButtonTP", 0),
          frame("RadioButtonTV", 1),
          frame("Unit0", 14),
          frame("ResultPV", 15),
          frame("Rectangle1", 16),
          frame("sat1", 0),
          frame("satliq", 1),
          frame("satvap", 2),
          frame("Temperature", 17),
          frame("StaticText1", 18),
          frame("GroupBox2", 5),
          frame("Kelvin", 0),
          frame("Celsius", 1),
          frame("Density1", 19),
          frame("Density2", 20),
          frame("warning", 21),
          frame("calculate", 6),
          {Kind::Label,
           {{"Name", "Result"}, {"Left", 244}, {"Top", 605}, {"Width", 110}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 22}}},
          {Kind::Label,
           {{"Name", "Textfunc"}, {"Left", 40}, {"Top", 605}, {"Width", 200}, {"Height", 25},
            {"Text", "Speed of Sound"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 23}}},
          {Kind::Canvas,
           {{"Name", "CanvasSound"}, {"Left", 170}, {"Top", 20}, {"Width", 95}, {"Height", 58},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false},
            {"TabIndex", 24}},
           nullptr, &Pictures::sound1},
          {Kind::Canvas,
           {{"Name", "CanvasJoule"}, {"Left", 230}, {"Top", 90}, {"Width", 82}, {"Height", 45},
            {"LockLeft", true}, {"LockTop", true}, {"AllowFocus", false},
            {"TabIndex", 25}},
           nullptr, &Pictures::joule1},
          {Kind::Label,
           {{"Name", "StaticText11"}, {"Left", 355}, {"Top", 605}, {"Width", 65}, {"Height", 25},
            {"Text", "m/s"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 26}}},
          {Kind::Label,
           {{"Name", "Definition1"}, {"Left", 20}, {"Top", 90}, {"Width", 193}, {"Height", 25},
            {"Text", "Joule-Thomson Coefficient:"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 27}}},
          {Kind::Label,
           {{"Name", "Result1"}, {"Left", 244}, {"Top", 640}, {"Width", 110}, {"Height", 25},
            {"Text", ""}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 28}}},
          {Kind::Label,
           {{"Name", "Textfunc1"}, {"Left", 40}, {"Top", 640}, {"Width", 200}, {"Height", 25},
            {"Text", "Joule-Thomson Coefficient"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 29}}},
          {Kind::Label,
           {{"Name", "Label01"}, {"Left", 355}, {"Top", 640}, {"Width", 65}, {"Height", 25},
            {"Text", "K/MPa"}, {"FontName", "Arial"}, {"FontSize", 16},
            {"TextColor", 0x000000}, {"Multiline", false}, {"TabIndex", 30}}},
      }};
  // If a FrameControl call throws while this static is built, it stays unbuilt and the next call
  // tries again. Once built, every Thermo3 shares this one table.
  return def;
}
