/*
 * Checks the path from a raw French word list to a store on disk: spellings become plain capitals,
 * lines become words with one flag each, and the words are written to a database file and dumped
 * back. The reading tests feed bytes through an in-memory buffer. The writing tests each work in a
 * temporary folder and compare the files left in it as well as the store's contents. Errors are
 * matched by their French wording, so a change to those messages must be made here too.
 */
#include "store/storewriter.h"
#include "store/wordlist.h"
#include "testfiles.h"

#include <verbulon/config.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace verbulon;

// Lets the word list travel in a QVariant, which the test data table needs for its column of
// words. It has to stand outside any namespace and before the first use of that column type.
Q_DECLARE_METATYPE(wordlist::Words)

namespace {

// The list read as a stream, line after line, as the store builder reads its file.
wordlist::ReadResult readStream(QByteArray bytes)
{
    // QBuffer works on the caller's array without copying it, so the by-value parameter must stay
    // alive until the read is over.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return wordlist::read(buffer);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the rows that the slot of the same name then runs through, once per row.
class TestWordList : public QObject
{
    Q_OBJECT

private slots:
    void normalise_data();
    void normalise();
    void read();
    void malformedLines();
    void refusedLists_data();
    void refusedLists();
    void writeAndDump();
    void failedWriteKeepsOldStore_data();
    void failedWriteKeepsOldStore();
    void leftoversRemoved();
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
    // A ligature counts as two letters: five characters go in and six come out.
    QTest::newRow("oe ligature") << "œuvre"
                                 << "OEUVRE";
    QTest::newRow("ae ligature") << "tænia"
                                 << "TAENIA";
    // An apostrophe inside a word is taken out and the letters close up, whereas one at the end,
    // as in the entr' row below, drops the whole word.
    QTest::newRow("apostrophe between letters") << "aujourd'hui"
                                                << "AUJOURDHUI";
    QTest::newRow("typographic apostrophe") << "presqu’île"
                                            << "PRESQUILE";
    QTest::newRow("apostrophe at the end") << "entr'"
                                           << "";
    QTest::newRow("hyphen") << "arc-en-ciel"
                            << "";
    QTest::newRow("digit") << "1er"
                           << "";
    // Lower bound of the length: a word needs at least two letters.
    QTest::newRow("one letter") << "a"
                                << "";
    // Upper bound of the length: 15 letters pass, and the next row, with one more, is dropped.
    QTest::newRow("fifteen letters") << "anticonstitutio"
                                     << "ANTICONSTITUTIO";
    QTest::newRow("sixteen letters") << "anticonstitution"
                                     << "";
}

void TestWordList::normalise()
{
    QFETCH(QString, form);
    QFETCH(QString, word);
    // A dropped form gives no value. It is turned into an empty string here, which compares equal
    // to the empty column of the data rows.
    QCOMPARE(wordlist::normalise(form).value_or(QString()), word);
}

void TestWordList::read()
{
    // Two spellings that normalise to the same word give one entry. PATE is read with 1 and then 0
    // and ends up false, while MANGEAIS has 1 both times and stays true. A line without a second
    // column, like arbre, counts as false. The empty line is skipped without being counted, so the
    // lone & is the single dropped form.
    const wordlist::ReadResult list = readStream("pâte\t1\npate\t0\nmangeais\t1\nmangeâis\t1\narbre\n\n&\t0\n");
    QVERIFY(list.errors.isEmpty());
    const wordlist::Words expected{{"ARBRE", false}, {"MANGEAIS", true}, {"PATE", false}};
    QCOMPARE(list.words, expected);
    QCOMPARE(list.dropped, 1);
}

void TestWordList::malformedLines()
{
    const wordlist::ReadResult list = readStream("arbre\t0\nporte\t2\n\tx\nmot\t1\textra\n");
    QCOMPARE(list.errors.size(), 3);
    QVERIFY(list.errors.at(0).startsWith(QStringLiteral("ligne 2 :")));
    QVERIFY(list.errors.at(1).startsWith(QStringLiteral("ligne 3 :")));
    QVERIFY(list.errors.at(2).startsWith(QStringLiteral("ligne 4 :")));
}

void TestWordList::refusedLists_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error"); // the only error, from its start

    QTest::newRow("Latin-1: the first bad line, reading stops")
        << QByteArray("maison\n\xe9t\xe9\ncaf\xe9\n") << "ligne 2 : ce n'est pas du texte UTF-8";
    // The byte C3 opens a two-byte character and the input ends before the second byte, with no
    // newline to close the line.
    QTest::newRow("the last line ends inside a character")
        << QByteArray("maison\ncaf\xc3") << "ligne 2 : ce n'est pas du texte UTF-8";
    QTest::newRow("a lone continuation byte")
        << QByteArray("arbre\t0\nporte\t0\nma\x80son\t0\n") << "ligne 3 : ce n'est pas du texte UTF-8";
    // 7 characters, then 73 of the 200 x: 80 in all.
    QTest::newRow("a long bad line quoted by its first 80 characters")
        << QByteArray("arbre\t2") + QByteArray(200, 'x')
        << "ligne 1 : la seconde colonne doit valoir 0 ou 1 : « arbre\t2" + QString(73, u'x') + "… »";
}

void TestWordList::refusedLists()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    const wordlist::ReadResult list = readStream(text);
    // QCOMPARE leaves the function when it fails, so first() below is not reached with an empty
    // list.
    QCOMPARE(list.errors.size(), 1);
    QVERIFY2(list.errors.first().startsWith(error), qPrintable(list.errors.first()));
}

void TestWordList::writeAndDump()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.db"));
    const wordlist::Words words{{"ARBRE", false}, {"AI", false}, {"MANGEAIS", true}};
    // writeStore returns the reason of a failure, and an empty string means success.
    QCOMPARE(writeStore(words, path, config::databasePassword), QString());
    QString error;
    // The dump comes in alphabetical order, AI before ARBRE, although the words were given the
    // other way round.
    QCOMPARE(dumpStore(path, config::databasePassword, &error), (QStringList{"AI\t0", "ARBRE\t0", "MANGEAIS\t1"}));
    QVERIFY(error.isEmpty());
    // With a wrong password the dump is empty, and the error text is what tells this from a store
    // without words.
    QVERIFY(dumpStore(path, "WRONGPASSWORD1", &error).isEmpty());
    QVERIFY(error.contains(QStringLiteral("mot de passe")));
    // Only the store is left in the folder: the temporary file was renamed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"store.db"});
}

void TestWordList::failedWriteKeepsOldStore_data()
{
    QTest::addColumn<QString>("target"); // beside the old store
    QTest::addColumn<wordlist::Words>("words");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a missing folder") << "absent/store.db" << wordlist::Words{{"ABRI", false}}
                                      << "impossible d'écrire dans le dossier";
    // This row aims at the old store itself, so it would be the one to lose its contents if the
    // empty list were noticed too late.
    QTest::newRow("no word: the old store stays")
        << "store.db" << wordlist::Words{} << "la liste ne donne aucun mot de 2 à 15 lettres : aucune base écrite";
    QTest::newRow("a folder as the store") << "dossier" << wordlist::Words{{"ABRI", false}} << "est un dossier";
}

void TestWordList::failedWriteKeepsOldStore()
{
    QFETCH(QString, target);
    QFETCH(wordlist::Words, words);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.db"));
    // The store that has to survive: every row starts from a valid file holding ARBRE alone.
    QCOMPARE(writeStore({{"ARBRE", false}}, path, config::databasePassword), QString());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dossier")));
    const QString why = writeStore(words, dir.filePath(target), config::databasePassword);
    QVERIFY2(why.contains(reason), qPrintable(why));
    QString error;
    QCOMPARE(dumpStore(path, config::databasePassword, &error), QStringList{"ARBRE\t0"});
    // Folders are listed too, which shows that the missing folder was not created and that no
    // temporary file was left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{"dossier", "store.db"}));
}

// A build killed outright leaves its temporary file; the next build of the same store removes
// it, and leaves alone what a running build holds and every other file.
void TestWordList::leftoversRemoved()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const auto touch = [&](const QString &name) {
        return writeBytes(folder.filePath(name), "x");
    };
    QVERIFY(touch(QStringLiteral("store.db.en-construction-aB3dE9")));
    QVERIFY(touch(QStringLiteral("store.db.en-construction-Running")));
    QVERIFY(touch(QStringLiteral("store.db.backup")));
    QVERIFY(touch(QStringLiteral("autre.db.en-construction-aB3dE9")));
    // The lock belongs to this open descriptor, so it also conflicts with a descriptor that
    // writeStore opens on the same file within this process. It must stay open until the build
    // below has returned.
    const int running = ::open(
        QFile::encodeName(folder.filePath(QStringLiteral("store.db.en-construction-Running"))).constData(), O_RDONLY);
    QVERIFY(running >= 0);
    // LOCK_NB makes the test fail at once instead of waiting if the lock cannot be had.
    QCOMPARE(flock(running, LOCK_EX | LOCK_NB), 0);

    QCOMPARE(writeStore({{"ARBRE", false}}, folder.filePath(QStringLiteral("store.db")), config::databasePassword),
             QString());
    ::close(running);
    // Only the unlocked leftover of store.db is gone. The locked one, the backup and the leftover
    // of autre.db do not meet both conditions, the store's own prefix and no holder.
    QCOMPARE(folder.entryList(QDir::Files), (QStringList{"autre.db.en-construction-aB3dE9", "store.db",
                                                         "store.db.backup", "store.db.en-construction-Running"}));
}

QTEST_GUILESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
