// Conversion of text to the Windows ANSI code page (Windows-1252), the
// encoding of the files the calculator writes.
#pragma once

#include <QByteArray>
#include <QString>

namespace Gui {

// One byte per character: ASCII and Latin-1 (U+00A0 to U+00FF) as they are,
// the Windows-1252 specials (euro sign, typographic quotes and dashes, ...)
// as their bytes 0x80 to 0x9F, and every other character (C1 controls, a
// surrogate pair counted once) as '?'.
QByteArray AnsiText(const QString& text);

}  // namespace Gui
