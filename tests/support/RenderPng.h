// Renders a window to a PNG file so that a test run leaves pictures of the
// windows to look at.
#pragma once

#include <QString>
#include <QWidget>

namespace Gui::Test {

// Shows `w` if it is hidden, lets it paint, grabs the whole window (menu bar
// included) and writes it to $CO2_PNG_DIR/<baseName>.png (the current
// directory when CO2_PNG_DIR is not set). Returns the path of the file, or an
// empty string when it could not be written.
QString RenderToPng(QWidget* w, const QString& baseName);

}  // namespace Gui::Test
