// Conversion of text to the Windows ANSI code page (Windows-1252).
#include <QTest>

#include "app/AnsiText.h"

class TestAnsiText : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a text with the exact bytes expected; characters outside the code page come out
  // as one '?' apiece.
  void convert_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ASCII") << QStringLiteral("Gas: CO2, (MPa)\t~") << QByteArray("Gas: CO2, (MPa)\t~");
    QTest::newRow("control and DEL") << QString::fromLatin1("a\x01\x7f") << QByteArray("a\x01\x7f");
    QTest::newRow("Latin-1") << QStringLiteral("cm³ °C µ é ÿ \u00A0")
                             << QByteArray("cm\xB3 \xB0" "C \xB5 \xE9 \xFF \xA0");
    QTest::newRow("1252 specials") << QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
                                   << QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                                                 "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
    // Code points U+0080 to U+009F are not passed through as their byte values; each becomes '?'.
    QTest::newRow("C1 controls") << QStringLiteral("\u0080\u0081\u009F") << QByteArray("???");
    QTest::newRow("ring above") << QStringLiteral("˚C") << QByteArray("?C");
    QTest::newRow("Greek and CJK") << QStringLiteral("αβ中") << QByteArray("???");
    // A surrogate pair is converted as one code point, so it yields a single '?', and an unpaired
    // surrogate also yields exactly one.
    QTest::newRow("surrogate pair is one character") << QStringLiteral("x\U0001F600y") << QByteArray("x?y");
    QTest::newRow("lone surrogate") << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"))
                                    << QByteArray("a?b");
  }

  void convert() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // QCOMPARE on QByteArray compares byte by byte, so an extra or missing '?' fails the row.
    QCOMPARE(Gui::AnsiText(text), bytes);
  }

  // Every byte but the five that Windows-1252 leaves undefined comes back
  // from the character it stands for.
  void everyByteRoundTrips() {
    const QByteArray undefined("\x81\x8D\x8F\x90\x9D");
    const QString specials = QStringLiteral("€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ");
    for (int b = 1; b < 256; ++b) {
      if (undefined.contains(char(b))) continue;
      // Bytes 0x80 to 0x9F take their character from specials at offset b - 0x80, whose '?'
      // entries sit at the undefined positions the skip above never reaches; every other byte maps
      // to the character with the same code point, and byte 0 is left out by starting at 1.
      const QChar c = (b >= 0x80 && b < 0xA0) ? specials[b - 0x80] : QChar(b);
      QCOMPARE(Gui::AnsiText(QString(c)), QByteArray(1, char(b)));
    }
  }
};

// QTEST_MAIN supplies main, builds the application object and runs every private slot; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestAnsiText)
#include "test_ansitext.moc"
