#include <QProcess>
#include <QSet>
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

Run run(const QString &name, const QStringList &arguments)
{
    QProcess process;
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

// The whole output of a command: its lines, the error text and the exit status.
void compareRun(const QStringList &arguments, const QStringList &out, const QString &err, int exitCode)
{
    const Run result = run(QStringLiteral("verbulon-cli"), arguments);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.exitCode, exitCode);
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
    void nPlusOneAgreesWithLetterCounts_data();
    void nPlusOneAgreesWithLetterCounts();
    void pivotsAgreeWithWordEnds_data();
    void pivotsAgreeWithWordEnds();
    void rallongesAgreeWithWordParts_data();
    void rallongesAgreeWithWordParts();
    void longerSearchRefusals_data();
    void longerSearchRefusals();

private:
    QStringList m_words;
    QSet<QString> m_conjugated;
};

void TestCli::initTestCase()
{
    const Run dump = run(QStringLiteral("verbulon-mkstore"),
                         {QStringLiteral("--dump"), program(QStringLiteral("verbulonbd2pass4fc.db"))});
    QCOMPARE(dump.exitCode, 0);
    for (const QString &line : dump.out) {
        m_words << line.section(u'\t', 0, 0);
        const QString fc = line.section(u'\t', 1, 1);
        if (!fc.isEmpty() && fc != u"0")
            m_conjugated.insert(m_words.last());
    }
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
    compareRun(arguments, out, err, exitCode);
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

void TestCli::nPlusOneAgreesWithLetterCounts_data()
{
    QTest::addColumn<QString>("draw");
    for (const char *draw : {"arbre", "ru?e", "?", "aeinrst", "cha*", "zzzz", "a"})
        QTest::newRow(draw) << QString::fromLatin1(draw);
}

// Every word one letter longer that holds each letter of the draw at least as often, with the
// letters it holds beyond the draw's, one line each, sorted.
void TestCli::nPlusOneAgreesWithLetterCounts()
{
    QFETCH(QString, draw);
    const QString upper = draw.toUpper();
    const Counts drawn = countsOf(upper);
    QStringList found;
    for (const QString &word : std::as_const(m_words)) {
        if (word.size() != upper.size() + 1)
            continue;
        const Counts counts = countsOf(word);
        QString added;
        bool holds = true;
        for (std::size_t i = 0; i < 26; ++i) {
            holds = holds && counts[i] >= drawn[i];
            added += QString(QChar(u'A' + int(i))).repeated(std::max(0, counts[i] - drawn[i]));
        }
        if (holds)
            found << "+" + added + " = " + word;
    }
    std::sort(found.begin(), found.end());
    const QStringList expected =
        found.isEmpty() ? QStringList{upper, QStringLiteral("pas de %1+1").arg(upper.size()), ""} : found;
    const Run result = run(QStringLiteral("verbulon-cli"), {QStringLiteral("n+1"), draw});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.err, found.isEmpty() ? QString() : QStringLiteral("%1 mot(s)\n").arg(found.size()));
}

void TestCli::pivotsAgreeWithWordEnds_data()
{
    QTest::addColumn<QString>("entry");
    for (const char *entry : {"art", "aa", "ion", "maison", "zzq", "a_t"})
        QTest::newRow(entry) << QString::fromLatin1(entry);
}

// Every word one letter longer that starts with the entry, then every one that ends with it.
void TestCli::pivotsAgreeWithWordEnds()
{
    QFETCH(QString, entry);
    const QString upper = entry.toUpper();
    QStringList behind, front;
    int counted = 0;
    for (const QString &word : std::as_const(m_words)) {
        if (word.size() != upper.size() + 1)
            continue;
        if (word.startsWith(upper))
            behind << "    " + upper + "-" + word.right(1);
        if (word.endsWith(upper))
            front << "  " + word.left(1) + "-" + upper;
        counted += word.startsWith(upper) || word.endsWith(upper);
    }
    const QStringList expected = QStringList{"    pivots ", "---(derriere)---"} + behind +
                                 QStringList{"----(devant)----"} + front +
                                 (counted == 0 ? QStringList{"(aucune solution)"} : QStringList{});
    const Run result = run(QStringLiteral("verbulon-cli"), {QStringLiteral("pivots"), entry});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.err, counted == 0 ? QString() : QStringLiteral("%1 mot(s)\n").arg(counted));
}

void TestCli::rallongesAgreeWithWordParts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("exclude");
    QTest::newRow("rat") << "rat" << false;
    QTest::newRow("rat, conjugated forms left out") << "rat" << true;
    QTest::newRow("ra: the longest listing") << "ra" << false;
    QTest::newRow("an") << "an" << false;
    QTest::newRow("ee") << "ee" << true;
    QTest::newRow("constitution") << "constitution" << false;
    QTest::newRow("r_t: wildcard rows neither listed nor counted") << "r_t" << false;
}

// Every longer word that holds the entry: at the front, at the back, and once per inner place.
void TestCli::rallongesAgreeWithWordParts()
{
    QFETCH(QString, entry);
    QFETCH(bool, exclude);
    const QString upper = entry.toUpper();
    const qsizetype n = upper.size();
    QStringList words;
    for (const QString &word : std::as_const(m_words))
        if (word.size() > n && word.contains(upper) && !(exclude && m_conjugated.contains(word)))
            words << word;
    std::sort(words.begin(), words.end());

    const auto part = [](const QString &before) {
        return QString(std::max<qsizetype>(0, 2 - before.size()), u' ') + before;
    };
    QStringList behind, front, inside;
    for (const QString &word : std::as_const(words)) {
        if (word.startsWith(upper))
            behind << "   " + upper + "-" + word.mid(n);
        if (word.endsWith(upper))
            front << part(word.left(word.size() - n)) + "-" + upper;
        for (qsizetype at = word.indexOf(upper, 1); at != -1 && at < word.size() - n; at = word.indexOf(upper, at + 1))
            inside << part(word.left(at)) + "-" + upper + "-" + word.mid(at + n);
    }
    const QStringList expected = QStringList{"rallonges de", "2 à 15 lettres :", "--(postérieures)--"} + behind +
                                 QStringList{"--(antérieures)--"} + front + QStringList{"--(intégrales)--"} + inside +
                                 (words.isEmpty() ? QStringList{"pas de rallonge", "possible"} : QStringList{});
    QStringList arguments{QStringLiteral("rallonges"), entry};
    if (exclude)
        arguments.prepend(QStringLiteral("--sans-formes-conjuguees"));
    const Run result = run(QStringLiteral("verbulon-cli"), arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out.size(), expected.size());
    QCOMPARE(result.out, expected);
    QCOMPARE(result.err, words.isEmpty() ? QString() : QStringLiteral("%1 rallonges\n").arg(words.size()));
}

void TestCli::longerSearchRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");

    QTest::newRow("n+1, 15 letters") << QStringList{"n+1", "anticonstitutio"}
                                     << "La recherche N+1 n'est disponible que pour les mots de 1 à 14 lettres\n";
    QTest::newRow("pivots, 15 letters")
        << QStringList{"pivots", "anticonstitutio"}
        << "La recherche de pivots n'est disponible que pour les mots de 2 à 14 lettres\n";
    QTest::newRow("pivots, a joker") << QStringList{"pivots", "a?t"}
                                     << "La recherche de pivots n'est pas possible avec un jocker\n";
    QTest::newRow("rallonges, 15 letters")
        << QStringList{"rallonges", "anticonstitutio"}
        << "La recherche de rallonges n'est disponible que pour les mots de 2 à 14 lettres\n";
    QTest::newRow("rallonges, a joker") << QStringList{"rallonges", "r?t"}
                                        << "La recherche de rallonges est impossible avec un joker\n";
}

void TestCli::longerSearchRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    compareRun(arguments, {}, err, 1);
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
