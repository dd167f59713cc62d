/*
 * Checks the conversion of text to single bytes and the round trip that shows which typed
 * characters survive it. Both tests are driven by data rows and call plain functions without
 * shared state. A character the code page lacks becomes one question mark.
 */
#include "results/codepage.h"

#include <QtTest>

using namespace verbulon;

class TestCodePage : public QObject
{
    Q_OBJECT

private slots:
    void encode_data();
    void encode();
    void throughCodePage_data();
    void throughCodePage();
};

void TestCodePage::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain capitals") << "ARBRE" << QByteArray("ARBRE");
    QTest::newRow("accented heading") << "--(postérieures)--" << QByteArray("--(post\xe9rieures)--");
    // Both bytes lie in the range 0x80 to 0x9f, where Latin-1 has control characters, so a plain
    // Latin-1 conversion would fail this row.
    QTest::newRow("ligature and euro sign") << "œ€" << QByteArray("\x9c\x80");
    QTest::newRow("letter outside the code page") << "ęa" << QByteArray("?a");
    // The emoji takes two UTF-16 units in a QString, so replacing unit by unit would give two
    // question marks.
    QTest::newRow("emoji is one question mark") << QString::fromUtf8("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("empty") << "" << QByteArray();
}

void TestCodePage::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(codepage::encode(text), bytes);
    QCOMPARE(codepage::encode(text).size(), bytes.size());
}

void TestCodePage::throughCodePage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("small accented letter kept") << "é"
                                                << "é";
    QTest::newRow("sharp s kept") << "ß"
                                  << "ß";
    QTest::newRow("polish letter lost") << "ł"
                                        << "?";
    QTest::newRow("emoji lost") << QString::fromUtf8("\U0001F600") << "?";
}

void TestCodePage::throughCodePage()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(codepage::throughCodePage(typed), kept);
}

QTEST_APPLESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
