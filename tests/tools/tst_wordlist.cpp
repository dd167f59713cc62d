/*
 * Checks the path of a word from a raw list to the store and back: how a written form becomes a
 * word of capitals, how the lines of a list are merged, dropped or refused, and how a store is
 * written and dumped. Lists are read from memory buffers, and stores go into a temporary folder
 * that each test makes for itself. The tests share no state and can run in any order.
 */
#include "storewriter.h"
#include "wordlist.h"

#include <verbulon/config.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

using namespace verbulon;

class TestWordList : public QObject
{
    Q_OBJECT

private slots:
    void normalise_data();
    void normalise();
    void read();
    void malformedLines();
    void writeAndDump();
    void failedWriteKeepsOldStore();
};

void TestWordList::normalise_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("word"); // empty: dropped

    QTest::newRow("capitals") << "maison"
                              << "MAISON";
    QTest::newRow("acute accent") << "été"
                                  << "ETE";
    QTest::newRow("cedilla") << "garçon"
                             << "GARCON";
    QTest::newRow("capital with accent") << "Élan"
                                         << "ELAN";
    // One character becomes two letters: five characters typed, six letters in the word.
    QTest::newRow("oe ligature") << "œuvre"
                                 << "OEUVRE";
    QTest::newRow("ae ligature") << "tænia"
                                 << "TAENIA";
    QTest::newRow("apostrophe between letters") << "aujourd'hui"
                                                << "AUJOURDHUI";
    QTest::newRow("typographic apostrophe") << "presqu’île"
                                            << "PRESQUILE";
    // Between letters an apostrophe is taken out, but at the end of a form it drops the whole
    // form.
    QTest::newRow("apostrophe at the end") << "entr'"
                                           << "";
    QTest::newRow("hyphen") << "arc-en-ciel"
                            << "";
    QTest::newRow("digit") << "1er"
                           << "";
    QTest::newRow("one letter") << "a"
                                << "";
    // The longest word kept; one letter more, in the next row, and the form is dropped.
    QTest::newRow("fifteen letters") << "anticonstitutio"
                                     << "ANTICONSTITUTIO";
    QTest::newRow("sixteen letters") << "anticonstitution"
                                     << "";
}

void TestWordList::normalise()
{
    QFETCH(QString, form);
    QFETCH(QString, word);
    // A dropped form has no value, which value_or turns into the empty string that the table uses
    // for it.
    QCOMPARE(wordlist::normalise(form).value_or(QString()), word);
}

void TestWordList::read()
{
    // Forms that give the same word are merged, and a single 0 wins: "pâte" 1 and "pate" 0 give
    // PATE false, while both forms of MANGEAIS have 1 and give true. A line without a second
    // column counts as 0. The blank line is skipped without being counted, so only "&" makes up
    // the one dropped.
    QByteArray text = "pâte\t1\npate\t0\nmangeais\t1\nmangeâis\t1\narbre\n\n&\t0\n";
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    const wordlist::ReadResult list = wordlist::read(buffer);
    QVERIFY(list.errors.isEmpty());
    const wordlist::Words expected{{"ARBRE", false}, {"MANGEAIS", true}, {"PATE", false}};
    QCOMPARE(list.words, expected);
    QCOMPARE(list.dropped, 1);
}

void TestWordList::malformedLines()
{
    QByteArray text = "arbre\t0\nporte\t2\n\tx\nmot\t1\textra\n";
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    const wordlist::ReadResult list = wordlist::read(buffer);
    QCOMPARE(list.errors.size(), 3);
    QVERIFY(list.errors.at(0).startsWith(QStringLiteral("ligne 2 :")));
    QVERIFY(list.errors.at(1).startsWith(QStringLiteral("ligne 3 :")));
    QVERIFY(list.errors.at(2).startsWith(QStringLiteral("ligne 4 :")));
}

void TestWordList::writeAndDump()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.db"));
    // Deliberately out of order: the dump below must give AI before ARBRE.
    const wordlist::Words words{{"ARBRE", false}, {"AI", false}, {"MANGEAIS", true}};
    // An empty string means success; a failure gives its message instead.
    QCOMPARE(writeStore(words, path, config::databasePassword), QString());
    QString error;
    QCOMPARE(dumpStore(path, config::databasePassword, &error), (QStringList{"AI\t0", "ARBRE\t0", "MANGEAIS\t1"}));
    QVERIFY(error.isEmpty());
    // A wrong password gives an empty list, as an empty store might, so the message is what tells
    // them apart.
    QVERIFY(dumpStore(path, "WRONGPASSWORD1", &error).isEmpty());
    QVERIFY(error.contains(QStringLiteral("mot de passe")));
    // Only the store is left in the folder: the temporary file was renamed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"store.db"});
}

void TestWordList::failedWriteKeepsOldStore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.db"));
    QCOMPARE(writeStore({{"ARBRE", false}}, path, config::databasePassword), QString());
    // The folder "absent" does not exist, so the write cannot succeed and must return a message.
    QVERIFY(!writeStore({{"ARBRE", false}}, dir.filePath(QStringLiteral("absent/store.db")), config::databasePassword)
                 .isEmpty());
    QString error;
    QCOMPARE(dumpStore(path, config::databasePassword, &error), QStringList{"ARBRE\t0"});
}

QTEST_GUILESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
