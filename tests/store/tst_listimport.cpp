/*
 * Qt tests that follow a word list from raw bytes to a written store: decoding and binary
 * detection, reading a file into kept words, dropped lines and errors, choosing the store's file
 * name, and writing the store. Reading and writing report through a BuildProgress: the tests look
 * at its done and total counters and set its cancelled flag, in one case while a write runs on
 * another thread. The tests that create files each do so in their own temporary folder, so those
 * about writing can compare its entries exactly and see that a failed write leaves nothing behind.
 */
#include "fixturestore.h"
#include "store/buildprogress.h"
#include "store/listimport.h"
#include "store/listinforce.h"
#include "store/storewriter.h"
#include "testfiles.h"

#include <verbulon/config.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace verbulon;

// QTest::addColumn and QFETCH pass values through Qt's metatype system, so the enum has to be
// known there to serve as a column type.
Q_DECLARE_METATYPE(wordlist::Encoding)

namespace {

// The words a whole list gives, in the window's way, or the refusal.
listimport::ReadOutcome readList(const QString &path)
{
    // The progress is discarded on return, so this helper suits only tests that neither cancel nor
    // look at the counters.
    BuildProgress progress;
    return listimport::readListFile(path, progress);
}

// Words enough for a build that lasts a while.
wordlist::Words manyWords(int count)
{
    QByteArray lines = generatedWordList(count);
    // QBuffer reads through the pointer without owning the array, so lines has to outlive list;
    // being declared first, it is destroyed last.
    QBuffer list(&lines);
    list.open(QIODevice::ReadOnly);
    // Only the kept words come back, so the result is as long as count only if the reader keeps
    // every generated line.
    return wordlist::read(list).words;
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills a table first, and its
// namesake then runs once per row, fetching the columns by name; a column's name and type must
// therefore agree in both.
class TestListImport : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void binary_data();
    void binary();
    void bothEncodingsGiveTheSameWords_data();
    void bothEncodingsGiveTheSameWords();
    void malformedLinesDroppedAndNamed();
    void refusals_data();
    void refusals();
    void cancelledReading();
    void storeNames_data();
    void storeNames();
    void cancelledWriteKeepsTheStore();
    void temporaryNameWhileWriting();
    void fullDiskKeepsTheStore();
};

void TestListImport::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<wordlist::Encoding>("encoding");

    QTest::newRow("plain ASCII is UTF-8") << QByteArray("arbre\n") << "arbre\n" << wordlist::Encoding::Utf8;
    QTest::newRow("UTF-8 accents") << QByteArray("\xc3\xa9l\xc3\xa8ve") << "élève" << wordlist::Encoding::Utf8;
    QTest::newRow("UTF-8 byte-order mark dropped")
        << QByteArray("\xef\xbb\xbf\xc5\x93uf") << "œuf" << wordlist::Encoding::Utf8;
    // 0x9c is œ in Windows-1252 but a control character in Latin-1, so this row also tells those
    // two encodings apart.
    QTest::newRow("Windows-1252 accents and oe")
        << QByteArray("\xe9l\xe8ve\n\x9cuf") << "élève\nœuf" << wordlist::Encoding::Windows1252;
    // One bad sequence anywhere makes the whole list Windows-1252, its valid pairs too.
    QTest::newRow("mixed: Windows-1252 throughout")
        << QByteArray("\xc3\xa9t\xc3\xa9\ncaf\xe9") << "Ã©tÃ©\ncafé" << wordlist::Encoding::Windows1252;
}

void TestListImport::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(wordlist::Encoding, encoding);
    wordlist::Encoding used{};
    QCOMPARE(wordlist::decode(bytes, &used), text);
    QCOMPARE(used, encoding);
}

void TestListImport::binary_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("binary");

    QTest::newRow("text with tabs and CR LF") << QByteArray("arbre\t0\r\nporte\t1\r\n") << false;
    // 0x1a is a control character, yet at the end of a text it does not make the list binary.
    QTest::newRow("DOS end-of-file mark") << QByteArray("arbre\r\n\x1a") << false;
    QTest::newRow("Windows-1252 bytes") << QByteArray("\xe9t\xe9\n") << false;
    // The length, 5 + 1 + 5 = 11, must be given: without it QByteArray would stop at the NUL and
    // the row would test plain "arbre".
    QTest::newRow("a NUL byte") << QByteArray("arbre\0porte", 11) << true;
    // The literal is split after \xfe because a hex escape takes in every hex digit that follows,
    // and "a" is one. The length is 2 bytes of mark plus 5 letters of 2 bytes, 12.
    QTest::newRow("UTF-16") << QByteArray("\xff\xfe"
                                          "a\0r\0b\0r\0e\0",
                                          12)
                            << true;
    QTest::newRow("a PNG picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
    QTest::newRow("an escape character") << QByteArray("arbre\x1b[31m") << true;
}

void TestListImport::binary()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, binary);
    QCOMPARE(wordlist::isBinary(bytes), binary);
}

void TestListImport::bothEncodingsGiveTheSameWords_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<wordlist::Encoding>("encoding");

    QTest::newRow("UTF-8") << "liste-utf8.txt" << wordlist::Encoding::Utf8;
    QTest::newRow("Windows-1252, CR LF") << "liste-windows1252.txt" << wordlist::Encoding::Windows1252;
}

void TestListImport::bothEncodingsGiveTheSameWords()
{
    QFETCH(QString, list);
    QFETCH(wordlist::Encoding, encoding);
    BuildProgress progress;
    const listimport::ReadOutcome read = listimport::readListFile(FixtureStore::dataPath(list), progress);
    QCOMPARE(read.refusal, QString());
    QCOMPARE(read.encoding, encoding);
    const wordlist::Words expected{{"AETHER", false}, {"AUJOURDHUI", false}, {"COEUR", false}, {"ELEVE", false},
                                   {"GARCON", false}, {"MANGEAMES", true},   {"NOEL", false}};
    QCOMPARE(read.list.words, expected);
    // Seven kept words and two dropped lines make up the nine lines that the counters must show
    // below.
    QCOMPARE(read.list.dropped, 2); // 1er, à
    QVERIFY(read.list.errors.isEmpty());
    // Every line counted once, the last one too.
    QCOMPARE(progress.total.load(), 9);
    QCOMPARE(progress.done.load(), 9);
}

// The window keeps the good lines of a list that has a few bad ones, and says which it dropped.
void TestListImport::malformedLinesDroppedAndNamed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.txt"));
    // One line per case: "arbre" is kept with its 0; "porte" has a flag other than 0 or 1; "mot"
    // has three columns; "zoo" has no second column, which counts as 0; "1er" has a digit. That
    // gives 2 kept, 1 dropped and 2 malformed, the malformed lines being counted apart from the
    // dropped ones and numbered from 1.
    QVERIFY(writeBytes(path, "arbre\t0\nporte\t2\nmot\t1\textra\nzoo\n1er\n"));
    const listimport::ReadOutcome read = readList(path);
    QCOMPARE(read.refusal, QString());
    QCOMPARE(read.list.words, (wordlist::Words{{"ARBRE", false}, {"ZOO", false}}));
    QCOMPARE(listimport::summary(read.list),
             QStringLiteral("2 mots gardés ; 1 lignes écartées (pas des mots de 2 à 15 lettres de A à Z) ; 2 lignes "
                            "mal formées écartées :\n"
                            "ligne 2 : la seconde colonne doit valoir 0 ou 1 : « porte\t2 »\n"
                            "ligne 3 : plus de deux colonnes : « mot\t1\textra »"));
}

void TestListImport::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "<folder>": the path is a folder; "<none>": no such file
    QTest::addColumn<QString>("refusal");

    QTest::newRow("empty file") << QByteArray() << "Le fichier « liste.txt » est vide.";
    // A line holding just a tab is blank, not a malformed two-column line.
    QTest::newRow("blank lines only") << QByteArray("\n  \r\n\t\n") << "Le fichier « liste.txt » est vide.";
    QTest::newRow("binary file") << QByteArray("\x7f"
                                               "ELF\x02\x01\x01\0\0\0",
                                               10)
                                 << "Le fichier « liste.txt » n'est pas un fichier texte : choisissez une liste de "
                                    "mots, un mot par ligne.";
    // "1er" has a digit and "à" is a single letter, so both are dropped. "&" is no word either,
    // but its line is reported for its second column and counted only as malformed.
    QTest::newRow("nothing kept") << QByteArray("1er\n&\tx\nà\n")
                                  << "Le fichier « liste.txt » ne donne aucun mot de 2 à 15 lettres de A à Z.\n"
                                     "0 mots gardés ; 2 lignes écartées (pas des mots de 2 à 15 lettres de A à Z) ; "
                                     "1 lignes mal formées écartées :\n"
                                     "ligne 2 : la seconde colonne doit valoir 0 ou 1 : « &\tx »";
    QTest::newRow("no such file") << QByteArray("<none>") << "Le fichier « liste.txt » ne peut pas être lu.";
    QTest::newRow("a folder") << QByteArray("<folder>") << "Le fichier « liste.txt » ne peut pas être lu.";
}

void TestListImport::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.txt"));
    // A folder under the list's name gives a path that exists but cannot be read as a file.
    if (bytes == "<folder>")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("liste.txt")));
    else if (bytes != "<none>")
        QVERIFY(writeBytes(path, bytes));
    const listimport::ReadOutcome read = readList(path);
    QCOMPARE(read.refusal, refusal);
    QVERIFY(read.list.words.empty() || bytes.isEmpty());
}

void TestListImport::cancelledReading()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.txt"));
    // The list has to be long enough for the reader to look at the flag before the last line, or
    // done would reach total.
    QVERIFY(writeBytes(path, generatedWordList(20000)));
    BuildProgress progress;
    // Set before the call, so the outcome does not depend on timing and no second thread is
    // needed.
    progress.cancelled = true;
    const listimport::ReadOutcome read = listimport::readListFile(path, progress);
    QCOMPARE(read.refusal, listimport::cancelledMessage);
    // It stopped at its first look at the cancel, well before the end.
    QVERIFY(progress.done < progress.total);
}

void TestListImport::storeNames_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("store");

    QTest::newRow("a plain name") << "/home/joueur/ods8.txt"
                                  << "liste-ods8.db";
    // The blank, the accented letter and the next blank form one run, which becomes a single
    // underscore.
    QTest::newRow("blanks and accents") << "/tmp/ma liste à moi.txt"
                                        << "liste-ma_liste_moi.db";
    QTest::newRow("only the last extension goes") << "mots.2024.txt"
                                                  << "liste-mots.2024.db";
    // The prefix keeps such a list from taking the file name of the shipped store.
    QTest::newRow("the shipped store's own name") << "verbulonbd2pass4fc.db"
                                                  << "liste-verbulonbd2pass4fc.db";
    // Nothing is left before the last dot, so an underscore stands for the name.
    QTest::newRow("a hidden file") << "/tmp/.mots"
                                   << "liste-_.db";
}

void TestListImport::storeNames()
{
    QFETCH(QString, list);
    QFETCH(QString, store);
    QCOMPARE(listimport::storePathFor(QStringLiteral("/data/verbulon"), list),
             QStringLiteral("/data/verbulon/") + store);
}

void TestListImport::cancelledWriteKeepsTheStore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste-x.db"));
    // writeStore returns an empty string on success and the reason otherwise. This first store is
    // the one that must survive.
    QCOMPARE(writeStore({{"ARBRE", false}}, path, config::databasePassword), QString());
    BuildProgress progress;
    progress.cancelled = true;
    const QString reason = writeStore(manyWords(5000), path, config::databasePassword, &progress);
    QVERIFY2(reason.contains(QStringLiteral("la construction a été annulée")), qPrintable(reason));
    // The writer counts one step before it notices the cancel, hence exactly 1 and not 0.
    QCOMPARE(progress.done.load(), 1);
    QString error;
    QCOMPARE(dumpStore(path, config::databasePassword, &error), QStringList{"ARBRE\t0"});
    // The temporary file must be gone too, not just the old store intact.
    QCOMPARE(folderEntries(dir.path()), QStringList{"liste-x.db"});
}

// While the words are written, the folder holds the store only under its temporary name.
void TestListImport::temporaryNameWhileWriting()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste-x.db"));
    BuildProgress progress;
    QString reason;
    // The lambda works on this function's locals by reference, so the thread must be joined before
    // the function returns. The QtTest checks return early when they fail, which is why they all
    // come after the join; destroying a joinable std::thread would end the program.
    std::thread build([&] { reason = writeStore(manyWords(300000), path, config::databasePassword, &progress); });
    while (progress.done == 0)
        std::this_thread::yield();
    const QStringList during = folderEntries(dir.path());
    // Read after the folder: if words still remain now, the listing was surely taken during the
    // write. The other order would prove nothing.
    const bool stillWriting = progress.done < progress.total;
    // Cancelling spares the wait for the rest of the 300000 words, and gives the refusal checked
    // below.
    progress.cancelled = true;
    build.join();
    if (!stillWriting)
        QSKIP("the build ended before the folder was read");
    QCOMPARE(during.size(), 1);
    QVERIFY2(
        QRegularExpression(QStringLiteral("^liste-x\\.db\\.en-construction-\\w{6}$")).match(during.first()).hasMatch(),
        qPrintable(during.first()));
    QVERIFY(reason.contains(QStringLiteral("annulée")));
    // No store existed beforehand, so a cancelled build must leave the folder empty.
    QCOMPARE(folderEntries(dir.path()), QStringList{});
}

void TestListImport::fullDiskKeepsTheStore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste-x.db"));
    QCOMPARE(writeStore({{"ARBRE", false}}, path, config::databasePassword), QString());
    // A cap of 64 * 1024 = 65536 bytes per file plays the full disk. It comes after the first
    // store is written, so only the second write meets it.
    const rlim_t before = limitFileSize(64 * 1024);
    BuildProgress progress;
    const QString reason = writeStore(manyWords(50000), path, config::databasePassword, &progress);
    // Put back before any check, since a failing check returns at once and would leave the cap on
    // for what runs next.
    limitFileSize(before);
    QVERIFY2(reason.contains(QStringLiteral("disque")), qPrintable(reason));
    QString error;
    QCOMPARE(dumpStore(path, config::databasePassword, &error), QStringList{"ARBRE\t0"});
    QCOMPARE(folderEntries(dir.path()), QStringList{"liste-x.db"});
}

// The guiless main creates a QCoreApplication, so no display is needed. The .moc file is included
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestListImport)
#include "tst_listimport.moc"
