#include <QProcess>
#include <QtTest>
#include <array>

namespace {

struct Run
{
    QStringList out;
    QString err;
    int exitCode = -1;
};

QString program(const QString &name)
{
    return qEnvironmentVariable("VERBULON_BIN_DIR") + u'/' + name;
}

Run run(const QString &name, const QStringList &arguments, const QString &outputFile = {})
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program(name), arguments);
    if (!process.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(name));
    Run result;
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith(u'\n'))
        out.chop(1);
    result.out = out.isEmpty() ? QStringList{} : out.split(u'\n');
    result.err = QString::fromUtf8(process.readAllStandardError());
    result.exitCode = process.exitCode();
    return result;
}

using Counts = std::array<int, 27>; // A to Z, then anything else

Counts countsOf(const QString &text)
{
    Counts counts{};
    for (QChar c : text)
        ++counts[c >= u'A' && c <= u'Z' ? std::size_t(c.unicode() - u'A') : 26];
    return counts;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wordCheck_data();
    void wordCheck();
    void anagramsAgreeWithLetterCounts_data();
    void anagramsAgreeWithLetterCounts();
    void lettresAgreeWithLetterCounts_data();
    void lettresAgreeWithLetterCounts();
    void playerText_data();
    void playerText();
    void failedOutput_data();
    void failedOutput();

private:
    QStringList m_words;
};

void TestCli::initTestCase()
{
    const Run dump = run(QStringLiteral("verbulon-mkstore"),
                         {QStringLiteral("--dump"), program(QStringLiteral("verbulonbd2pass4fc.db"))});
    QCOMPARE(dump.exitCode, 0);
    for (const QString &line : dump.out)
        m_words << line.section(u'\t', 0, 0);
    QVERIFY(m_words.size() > 400000);
}

void TestCli::wordCheck_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("a word") << QStringList{"verifier", "maison"} << QStringList{"   mot valable"} << "" << 0;
    QTest::newRow("a conjugated form left out")
        << QStringList{"--sans-formes-conjuguees", "verifier", "mangeais"} << QStringList{"mot non valide"} << "" << 0;
    QTest::newRow("a conjugated form included")
        << QStringList{"verifier", "mangeais"} << QStringList{"   mot valable"} << "" << 0;
    QTest::newRow("joker refused") << QStringList{"verifier", "MA?SON"} << QStringList{}
                                   << "La vérification de mot est impossible avec un joker\n"
                                   << 1;
    QTest::newRow("statements on standard error")
        << QStringList{"--sql", "--sans-formes-conjuguees", "verifier", "Maison"} << QStringList{"   mot valable"}
        << "Select * FROM tab6 WHERE mots = 'Maison' AND (fc IS NULL OR fc ='0')\n"
        << 0;
    QTest::newRow("more than 15 characters") << QStringList{"verifier", "anticonstitution"} << QStringList{}
                                             << "La zone de saisie n'accepte que 15 caractères au plus.\n"
                                             << 1;
    QTest::newRow("no store") << QStringList{"--base", "/nonexistent/store.db", "verifier", "maison"} << QStringList{}
                              << "Le fichier de mots « /nonexistent/store.db » est introuvable.\n"
                              << 2;
}

void TestCli::wordCheck()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);
    const Run result = run(QStringLiteral("verbulon-cli"), arguments);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.exitCode, exitCode);
}

void TestCli::anagramsAgreeWithLetterCounts_data()
{
    QTest::addColumn<QString>("draw");
    for (const char *draw : {"arbre", "raisons", "ab??", "cha*", "constitueras", "ZYX"})
        QTest::newRow(draw) << QString::fromLatin1(draw);
}

// Every word of the draw's length that the letters and jokers allow, sorted, in the listing's frame.
void TestCli::anagramsAgreeWithLetterCounts()
{
    QFETCH(QString, draw);
    const QString upper = draw.toUpper();
    const Counts drawn = countsOf(upper);
    const int jokers = drawn[26];
    QStringList found;
    for (const QString &word : std::as_const(m_words)) {
        if (word.size() != upper.size())
            continue;
        const Counts counts = countsOf(word);
        int missing = 0;
        for (std::size_t i = 0; i < 26; ++i)
            missing += std::max(0, counts[i] - drawn[i]);
        if (missing <= jokers)
            found << word;
    }
    const QStringList expected = found.isEmpty() ? QStringList{"     " + upper, "pas d'anagramme", ""}
                                                 : QStringList{upper + " =", ""} + found + QStringList{""};
    const Run result = run(QStringLiteral("verbulon-cli"), {QStringLiteral("anagrammes"), draw});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.err, found.isEmpty() ? QString() : QStringLiteral("%1 anagramme(s)\n").arg(found.size()));
}

void TestCli::lettresAgreeWithLetterCounts_data()
{
    QTest::addColumn<QString>("draw");
    QTest::addColumn<int>("n");
    QTest::newRow("arbre 3") << "arbre" << 3;
    QTest::newRow("arbre 4") << "arbre" << 4;
    QTest::newRow("constitueras 9") << "constitueras" << 9;
    QTest::newRow("abc* 3") << "abc*" << 3;
    QTest::newRow("zzzz 3, none") << "zzzz" << 3;
}

void TestCli::lettresAgreeWithLetterCounts()
{
    QFETCH(QString, draw);
    QFETCH(int, n);
    const Counts drawn = countsOf(draw.toUpper());
    QStringList found;
    for (const QString &word : std::as_const(m_words)) {
        if (word.size() != n)
            continue;
        const Counts counts = countsOf(word);
        bool fits = true;
        for (std::size_t i = 0; i < 26; ++i)
            fits = fits && counts[i] <= drawn[i];
        if (fits)
            found << "     " + word;
    }
    const QStringList expected =
        found.isEmpty() ? QStringList{" aucune solution ", QStringLiteral(" en %1 lettres").arg(n)}
                        : QStringList{QStringLiteral("   %1 lettres :").arg(n)} + found + QStringList{"     "};
    const Run result = run(QStringLiteral("verbulon-cli"), {QStringLiteral("lettres"), draw, QString::number(n)});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.err, found.isEmpty() ? QString() : QStringLiteral("%1 mot(s)\n").arg(found.size()));
}

// Text that is no French word, and control characters, which come out as escapes.
void TestCli::playerText_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    const QString emoji = QStringLiteral("\U0001F600");
    const QString sharpS8 = QStringLiteral("ßßßßßßßß");
    QTest::newRow("anagrams of eight sharp s")
        << QStringList{"anagrammes", sharpS8} << QStringList{"     " + sharpS8, "pas d'anagramme", ""} << "" << 0;
    QTest::newRow("lettres of eight sharp s")
        << QStringList{"lettres", sharpS8, "7"} << QStringList{" aucune solution ", " en 7 lettres"} << "" << 0;
    QTest::newRow("anagrams with [") << QStringList{"anagrammes", "ab[c"}
                                     << QStringList{"     AB[C", "pas d'anagramme", ""} << "" << 0;
    QTest::newRow("check with [") << QStringList{"verifier", "[maison"} << QStringList{"mot non valide"} << "" << 0;
    QTest::newRow("fifteen emoji fit") << QStringList{"verifier", emoji.repeated(15)} << QStringList{"mot non valide"}
                                       << "" << 0;
    QTest::newRow("sixteen emoji do not") << QStringList{"verifier", emoji.repeated(16)} << QStringList{}
                                          << "La zone de saisie n'accepte que 15 caractères au plus.\n"
                                          << 1;
    QTest::newRow("escape in the entry") << QStringList{"anagrammes", "ab\x1b[2J"}
                                         << QStringList{"     AB\\x1B[2J", "pas d'anagramme", ""} << "" << 0;
    QTest::newRow("new line in the entry: one line")
        << QStringList{"--sql", "verifier", "ab\ncd"} << QStringList{"mot non valide"}
        << "Select * FROM tab5 WHERE mots = 'ab\\x0Acd'\n"
        << 0;
    QTest::newRow("escape in an unknown command")
        << QStringList{"verifie\x1b]0;x\x07", "maison"} << QStringList{}
        << "verbulon-cli : commande inconnue ou arguments en nombre faux « verifie\\x1B]0;x\\x07 maison »" << 1;
}

void TestCli::playerText()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);
    const Run result = run(QStringLiteral("verbulon-cli"), arguments);
    QCOMPARE(result.out, out);
    // A message comes first; the usage may follow it.
    QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.err.startsWith(err), qPrintable(result.err));
    QCOMPARE(result.exitCode, exitCode);
}

void TestCli::failedOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a word check") << QStringList{"verifier", "maison"};
    QTest::newRow("anagrams") << QStringList{"anagrammes", "arbre"};
    QTest::newRow("a refusal still fails the write") << QStringList{"lettres", "arbre", "2"};
    QTest::newRow("--help") << QStringList{"--help"};
}

// Standard output on a full disk: the program says so and ends with its own status.
void TestCli::failedOutput()
{
    QFETCH(QStringList, arguments);
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    const Run result = run(QStringLiteral("verbulon-cli"), arguments, QStringLiteral("/dev/full"));
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(result.err.endsWith(QStringLiteral("verbulon-cli : la sortie standard n'a pas pu être écrite en entier "
                                                "(disque plein ou sortie fermée) : le résultat est incomplet\n")),
             qPrintable(result.err));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
