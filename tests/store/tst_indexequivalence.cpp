// Every statement kind of every search, run once on the file and once through the in-memory
// index: the same rows with the same columns, in the same order, or the same failure.

#include "fixturestore.h"
#include "search/anagrams.h"
#include "search/criteria.h"
#include "search/entry.h"
#include "search/extensions.h"
#include "search/letters.h"
#include "search/nplusone.h"
#include "search/pivots.h"
#include "search/subanagrams.h"
#include "search/wordcheck.h"
#include "store/basemots.h"
#include "store/indexengine.h"
#include "store/parallelreads.h"
#include "store/tables.h"
#include "storequery.h"

#include <verbulon/config.h>

#include <QFileInfo>
#include <QtTest>

using namespace verbulon;

namespace {

struct Statement
{
    QString text;
    // An OR that SQLite splits returns one branch's rows after the other's: the same rows, in
    // another order. Only the pivot search writes one, and it sorts its words.
    bool ordered = true;
};

// The criteria panel with the type filter on, choice and text given.
criteria::Panel typePanel(int choice, const QString &text, const QString &forbidden = {})
{
    criteria::Panel panel;
    panel.typeChoice = choice;
    panel.typeText = text;
    for (int i = 0; i < int(forbidden.size()) && i < criteria::letterBoxCount; ++i)
        panel.forbidden[std::size_t(i)] = forbidden.at(i);
    return panel;
}

// The criteria panel with the structure filter on: one cell a character, then the letter boxes.
criteria::Panel structurePanel(const QString &cells, const QString &mandatory = {}, const QString &forbidden = {})
{
    criteria::Panel panel;
    panel.structure = true;
    for (int i = 0; i < int(cells.size()) && i < criteria::cellCount; ++i)
        panel.cells[std::size_t(i)] = cells.at(i);
    for (int i = 0; i < int(mandatory.size()) && i < criteria::letterBoxCount; ++i)
        panel.mandatory[std::size_t(i)] = mandatory.at(i);
    for (int i = 0; i < int(forbidden.size()) && i < criteria::letterBoxCount; ++i)
        panel.forbidden[std::size_t(i)] = forbidden.at(i);
    return panel;
}

// Criteria panels made of an entry in capitals: in the cells with every other cell a joker, as
// the text of each type choice, as mandatory letters under "*", and around a "*" in the cells;
// only those that search.
QList<criteria::Panel> panelsFor(const QString &w)
{
    QString cells = w;
    for (int i = 1; i < cells.size(); i += 2)
        cells[i] = u'?';
    QList<criteria::Panel> panels{
        structurePanel(cells),
        typePanel(criteria::startsWith, w),
        typePanel(criteria::endsWith, w, QStringLiteral("E")),
        typePanel(criteria::contains, w),
        structurePanel(QStringLiteral("*"), w, QStringLiteral("EEZ")),
        structurePanel(w.left(1) + u'*' + w.right(1), w.mid(1, 2), QStringLiteral("EAE")),
    };
    panels.removeIf([](const criteria::Panel &panel) { return criteria::structurePattern(panel).text.isEmpty(); });
    return panels;
}

// Every statement the searches write for the entry as the player typed it, in both states of
// the conjugated-forms filter, and the criteria panels made of it.
QList<Statement> statementsFor(const QString &typed)
{
    const QString tidied = trimBlanks(withoutApostrophes(typed));
    const QString w = letters::capitals(tidied);
    const auto n = int(w.size());
    QList<Statement> out;
    for (const bool fc : {false, true}) {
        if (n >= tables::shortest) {
            out.append({anagrams::statement(w, fc)});
            out.append({wordcheck::statement(tidied, fc)});
            if (!w.contains(u'?'))
                for (int k = tables::shortest; k < n; ++k)
                    out.append({subanagrams::statement(w, qint16(k), fc)});
        }
        out.append({nplusone::statement(w, fc)});
        if (!w.contains(u'?')) {
            out.append({pivots::statement(w, fc), false});
            for (const QString &statement : extensions::statements(w, fc))
                out.append({statement});
        }
        for (const criteria::Panel &panel : panelsFor(w))
            for (const QString &statement : criteria::statements(panel, fc))
                out.append({statement});
    }
    return out;
}

// The searches that run several statements, one after the other: the rallonges of the entry
// and its criteria panels, in both states of the conjugated-forms filter.
QList<QStringList> statementGroupsFor(const QString &typed)
{
    const QString w = letters::capitals(trimBlanks(withoutApostrophes(typed)));
    QList<QStringList> groups;
    for (const bool fc : {false, true}) {
        if (!w.contains(u'?'))
            groups << extensions::statements(w, fc);
        for (const criteria::Panel &panel : panelsFor(w))
            groups << criteria::statements(panel, fc);
    }
    return groups;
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

// What a search of several statements gets from the store: the words in order, the statements
// its observer saw, and the failure that ended it. limit, when not negative, is the number of
// words after which the search stops reading (a full list).
struct GroupOutcome
{
    QStringList words;
    QStringList observed;
    QString failure;

    bool operator==(const GroupOutcome &other) const = default;
};

GroupOutcome readGroup(StoreLocation location, const QStringList &statements, qsizetype limit, bool parallel)
{
    GroupOutcome outcome;
    location.statementObserver = [&outcome](const QString &statement) {
        outcome.observed << statement;
    };
    const auto take = [&](const QString &word) {
        outcome.words << word;
        return outcome.words.size() != limit;
    };
    try {
        if (parallel) {
            readWords(location, statements, take);
        } else {
            // One connection, one statement after the other.
            BaseMots base(location);
            base.open();
            bool more = true;
            for (qsizetype i = 0; i < statements.size() && more; ++i) {
                LecteurMots reader = base.execute(statements.at(i));
                while (more && reader.advance())
                    more = take(reader.word());
            }
        }
    } catch (const StoreError &error) {
        outcome.failure = error.message();
    }
    return outcome;
}

// Each group of statements read at once on several connections gives what one connection gives,
// read whole and stopped half-way. Returns the number of groups that failed.
int compareGroups(const StoreLocation &store, const QStringList &entries)
{
    int compared = 0;
    int failed = 0;
    for (const QString &entry : entries) {
        for (const QStringList &group : statementGroupsFor(entry)) {
            const GroupOutcome whole = readGroup(store, group, -1, false);
            for (const qsizetype limit : {qsizetype(-1), whole.words.size() / 2}) {
                const GroupOutcome expected = limit < 0 ? whole : readGroup(store, group, limit, false);
                const GroupOutcome found = readGroup(store, group, limit, true);
                if (found != expected) {
                    qWarning("%s\none connection: %lld words, %lld statements, %s\nparallel: %lld words, %lld "
                             "statements, %s",
                             qPrintable(group.join(u'\n')), qlonglong(expected.words.size()),
                             qlonglong(expected.observed.size()), qPrintable(expected.failure),
                             qlonglong(found.words.size()), qlonglong(found.observed.size()),
                             qPrintable(found.failure));
                    return -1;
                }
                ++compared;
            }
            failed += !whole.failure.isEmpty();
        }
    }
    qInfo("%d groups compared, %d failing", compared, failed);
    return failed;
}

QFileInfo realStoreFile()
{
    return QFileInfo(qEnvironmentVariable("VERBULON_BIN_DIR") + u'/' + QString::fromLatin1(config::storeFileName));
}

} // namespace

class TestIndexEquivalence : public QObject
{
    Q_OBJECT

private slots:
    void fixtureStore();
    void realStore();
    void parallelReadsFixture();
    void parallelReadsRealStore();
    void parallelReadsDamagedStore();
};

void TestIndexEquivalence::fixtureStore()
{
    const FixtureStore store(QStringLiteral("equivalence.txt"));
    QStringList entries = signEntries;
    // And every stored word as an entry.
    BaseMots base(store.location());
    base.open();
    for (int length = tables::shortest; length <= tables::longest; ++length) {
        LecteurMots reader = base.execute(QStringLiteral("Select mots FROM tab%1").arg(length));
        while (reader.advance())
            entries << reader.word();
    }
    compareAll(store.location(), entries);
}

// On the real store, the entries of the benchmarks and a few signs, and a sample of its words.
void TestIndexEquivalence::realStore()
{
    const QFileInfo file = realStoreFile();
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    const StoreLocation store{file.absolutePath(), file.fileName(), config::databasePassword, {}};
    QStringList entries{"arbre",        "RA",   "rat",  "art", "Maison", "ma?son", "AEINRST", "ANAGRAMME",
                        "CONSTITUERAS", "cha*", "ab??", "A%B", "R_T",    "[AB]",   "élan",    "aujourd'hui"};
    BaseMots base(store);
    base.open();
    for (int length = tables::shortest + 1; length <= tables::longest; length += 3) {
        LecteurMots reader = base.execute(QStringLiteral("Select mots FROM tab%1").arg(length));
        for (int row = 0; reader.advance(); ++row)
            if (row % 20011 == 13)
                entries << reader.word();
    }
    compareAll(store, entries);
}

void TestIndexEquivalence::parallelReadsFixture()
{
    const FixtureStore store(QStringLiteral("equivalence.txt"));
    QCOMPARE(compareGroups(store.location(), signEntries), 0);
}

void TestIndexEquivalence::parallelReadsRealStore()
{
    const QFileInfo file = realStoreFile();
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    const StoreLocation store{file.absolutePath(), file.fileName(), config::databasePassword, {}};
    QCOMPARE(compareGroups(store, {"RA", "élan"}), 0);
}

// The real store cut short at a page boundary: the tables past the cut fail while others are read
// on other connections; the same words come before the same failure.
void TestIndexEquivalence::parallelReadsDamagedStore()
{
    QFile whole(realStoreFile().filePath());
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    QFile cut(dir.filePath(QStringLiteral("coupe.db")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    QVERIFY(cut.write(whole.read(whole.size() * 3 / 5 / 1024 * 1024)) > 0);
    cut.close();
    const StoreLocation store{dir.path(), QStringLiteral("coupe.db"), config::databasePassword, {}};
    QVERIFY(compareGroups(store, {"RA", "E"}) > 0);
}

QTEST_GUILESS_MAIN(TestIndexEquivalence)
#include "tst_indexequivalence.moc"
