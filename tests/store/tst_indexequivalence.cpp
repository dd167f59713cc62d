// Every statement kind of every search, run once on the file and once through the in-memory
// index: the same rows with the same columns, in the same order, or the same failure.

#include "fixturestore.h"
#include "search/anagrams.h"
#include "search/entry.h"
#include "search/letters.h"
#include "search/searchframe.h"
#include "search/subanagrams.h"
#include "search/wordcheck.h"
#include "store/basemots.h"
#include "store/indexengine.h"
#include "storequery.h"

#include <verbulon/config.h>

#include <QFileInfo>
#include <QtTest>

using namespace verbulon;

namespace {

constexpr int shortestWord = 2;
constexpr int longestWord = 15;

struct Statement
{
    QString text;
    // An OR that SQLite splits returns one branch's rows after the other's: the same rows, in
    // another order. Only the pivot search writes one, and it sorts its words.
    bool ordered = true;
};

QString mandatoryClauses(const QString &letters)
{
    QString clauses;
    for (const QString &run : groupes_lettres(trie(letters), 0))
        clauses += QStringLiteral(" and mots like '%") + run + QStringLiteral("%'");
    return clauses;
}

QString forbiddenClauses(const QString &letters)
{
    QString clauses;
    for (const letters::LetterRun &run : letters::letterRuns(letters))
        clauses += QStringLiteral(" and not(mots like '%") + letters::runPattern(run.letter, run.length) +
                   QStringLiteral("%')");
    return clauses;
}

// The criteria search's statement for one length (structure or type pattern, letter clauses).
QString criteria(int length, const QString &pattern, const QString &mandatory, const QString &forbidden, bool fc)
{
    return QStringLiteral("Select * FROM tab%1 WHERE (mots Like '%2') ").arg(length).arg(pattern) +
           mandatoryClauses(mandatory) + forbiddenClauses(forbidden) + (fc ? conjugatedFilter : QString());
}

// Every statement the searches write for the entry as the player typed it, in both states of
// the conjugated-forms filter. The searches that do not build their statements here yet are
// written out in their exact shapes.
QList<Statement> statementsFor(const QString &typed)
{
    const QString tidied = trimBlanks(withoutApostrophes(typed));
    const QString w = letters::capitals(tidied);
    const auto n = int(w.size());
    QList<Statement> out;
    for (const bool fc : {false, true}) {
        const QString filter = fc ? conjugatedFilter : QString();
        if (n >= shortestWord) {
            out.append({anagrams::statement(w, fc)});
            out.append({wordcheck::statement(tidied, fc)});
            if (!w.contains(u'?'))
                for (int k = shortestWord; k < n; ++k)
                    out.append({subanagrams::statement(w, qint16(k), fc)});
        }
        // N+1: every joker one letter, the table one longer.
        QString jokers = w;
        jokers.replace(u'?', u'_').replace(u'*', u'_');
        QString nPlusOne = letters::selectMots + QString::number(n + 1);
        bool first = true;
        for (const QString &run : groupes_lettres(trie(jokers), 0)) {
            nPlusOne += letters::mustContainClause(run, first);
            first = false;
        }
        out.append({nPlusOne + filter});
        if (w.contains(u'?'))
            continue;
        // Pivots, both forms.
        const QString table = QStringLiteral("Select * FROM tab") + QString::number(n + 1);
        out.append({fc ? table + QStringLiteral(" WHERE ((mots Like '_%1') or (mots Like '%1_'))  AND (fc IS NULL "
                                                "OR fc ='0')")
                                     .arg(w)
                       : table + QStringLiteral(" WHERE (mots Like '_%1') or (mots Like '%1_')").arg(w),
                    false});
        // Rallonges: one statement per longer length.
        for (int length = n + 1; length <= longestWord; ++length)
            out.append({QStringLiteral("Select * FROM tab%1 WHERE (mots Like '%%2%')").arg(length).arg(w) + filter});
        // Criteria: the entry as structure cells with every other cell a joker, as the text of
        // each type choice, as mandatory letters under "*", and around a "*" in the cells.
        QString cells = w;
        for (int i = 1; i < cells.size(); i += 2)
            cells[i] = u'_';
        if (n >= shortestWord && n <= longestWord)
            out.append({criteria(n, cells, QString(), QString(), fc)});
        for (int length = std::max(n, shortestWord); length <= longestWord; ++length) {
            out.append({criteria(length, w + u'%', QString(), QString(), fc)});
            out.append({criteria(length, u'%' + w, QString(), QStringLiteral("E"), fc)});
            out.append({criteria(length, u'%' + w + u'%', QString(), QString(), fc)});
            out.append({criteria(length, QStringLiteral("%"), w, QStringLiteral("EEZ"), fc)});
        }
        if (n >= shortestWord)
            for (int length = shortestWord; length <= longestWord; ++length)
                out.append({criteria(length, w.left(1) + u'%' + w.right(1), w.mid(1, 2), QStringLiteral("EAE"), fc)});
    }
    return out;
}

// What one statement gives: its rows, every column as text ("∅" for NULL), or its failure.
struct Outcome
{
    QList<QStringList> rows;
    QString failure;

    bool operator==(const Outcome &other) const = default;
};

QString columnText(const LecteurMots &reader, int index)
{
    const std::optional<std::string_view> text = reader.utf8(index);
    return text ? QString::fromUtf8(text->data(), qsizetype(text->size())) : QStringLiteral("∅");
}

Outcome run(BaseMots &base, const QString &statement)
{
    Outcome outcome;
    try {
        LecteurMots reader = base.execute(statement);
        while (reader.advance())
            outcome.rows << QStringList{columnText(reader, 0), columnText(reader, 1)};
    } catch (const StoreError &error) {
        outcome.failure = error.message();
    }
    return outcome;
}

// Entries with letters, jokers, repeats, signs the dialect reads as wildcards or a class, a
// quote turned into a blank, accents and letters outside French; short and long.
const QStringList signEntries{"arbre",
                              "ARBRE",
                              "Maison",
                              "maison",
                              "rat",
                              "RA",
                              "art",
                              "aa",
                              "AAA",
                              "a",
                              "?",
                              "ab??",
                              "cha*",
                              "RUSE?",
                              "ma?son",
                              "aujourd'hui",
                              "%",
                              "_",
                              "[",
                              "A%B",
                              "R_T",
                              "[AB]",
                              "MAI[",
                              "*",
                              "E*",
                              "é",
                              "élan",
                              "ÉTÉ",
                              "straße",
                              "😀A",
                              "AEINRST",
                              "ANAGRAMME",
                              "CONSTITUERAS",
                              "INCONSTITUTION",
                              "CONSTITUTIONNEL",
                              "   TION  "};

void compareAll(const StoreLocation &store, const QStringList &entries)
{
    const auto engine = std::make_shared<IndexEngine>();
    StoreLocation indexed = store;
    indexed.engine = engine;
    engine->prepare(indexed);
    engine->waitForBuilds();
    QVERIFY(engine->indexFor(indexed));

    BaseMots plain(store);
    plain.open();
    BaseMots fromIndex(indexed);
    fromIndex.open();
    QList<Statement> statements{{QStringLiteral("Select * FROM tab2 WHERE mots = 'AI'")}};
    for (const QString &entry : entries)
        statements << statementsFor(entry);

    int compared = 0;
    int withRows = 0;
    for (const Statement &statement : std::as_const(statements)) {
        Outcome expected = run(plain, statement.text);
        Outcome found = run(fromIndex, statement.text);
        if (!statement.ordered) {
            std::sort(expected.rows.begin(), expected.rows.end());
            std::sort(found.rows.begin(), found.rows.end());
        }
        if (found != expected)
            QFAIL(qPrintable(QStringLiteral("%1\nfile: %2 rows %3\nindex: %4 rows %5")
                                 .arg(statement.text)
                                 .arg(expected.rows.size())
                                 .arg(expected.failure)
                                 .arg(found.rows.size())
                                 .arg(found.failure)));
        if (expected.failure.isEmpty())
            QVERIFY2(readsIndex(fromIndex, statement.text), qPrintable(statement.text));
        ++compared;
        if (!expected.rows.isEmpty())
            ++withRows;
    }
    qInfo("%d statements compared, %d with rows", compared, withRows);
}

} // namespace

class TestIndexEquivalence : public QObject
{
    Q_OBJECT

private slots:
    void fixtureStore();
    void realStore();
};

void TestIndexEquivalence::fixtureStore()
{
    const FixtureStore store(QStringLiteral("equivalence.txt"));
    QStringList entries = signEntries;
    // And every stored word as an entry.
    BaseMots base(store.location());
    base.open();
    for (int length = shortestWord; length <= longestWord; ++length) {
        LecteurMots reader = base.execute(QStringLiteral("Select mots FROM tab%1").arg(length));
        while (reader.advance())
            entries << reader.word();
    }
    compareAll(store.location(), entries);
}

// On the real store, the entries of the benchmarks and a few signs, and a sample of its words.
void TestIndexEquivalence::realStore()
{
    const QFileInfo file(qEnvironmentVariable("VERBULON_BIN_DIR") + u'/' + QString::fromLatin1(config::storeFileName));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    const StoreLocation store{file.absolutePath(), file.fileName(), config::databasePassword, {}};
    QStringList entries{"arbre",        "RA",   "rat",  "art", "Maison", "ma?son", "AEINRST", "ANAGRAMME",
                        "CONSTITUERAS", "cha*", "ab??", "A%B", "R_T",    "[AB]",   "élan",    "aujourd'hui"};
    BaseMots base(store);
    base.open();
    for (int length = shortestWord + 1; length <= longestWord; length += 3) {
        LecteurMots reader = base.execute(QStringLiteral("Select mots FROM tab%1").arg(length));
        for (int row = 0; reader.advance(); ++row)
            if (row % 20011 == 13)
                entries << reader.word();
    }
    compareAll(store, entries);
}

QTEST_GUILESS_MAIN(TestIndexEquivalence)
#include "tst_indexequivalence.moc"
