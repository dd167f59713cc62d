/*
 * Checks the search by criteria, from its parts up to whole runs. The first tests cover the parts:
 * the pattern read from a Panel, the range of word lengths, and the effect of a key on a box. The
 * later ones go through run(), which searches the fixture store on a FakeSurface and records the
 * SQL executed, so a row can fix both the statements and the lines listed. The helpers at the top
 * build panels by value and nest, as in bounds(cells(...), ...). Storeless cases point at an
 * absent database file.
 */
#include "search/criteria.h"
#include "search/searchrunner.h"

#include "fakesurface.h"
#include "fixturestore.h"

#include <QtTest>

#include <memory>

using namespace verbulon;
using criteria::Panel;

// These let the types travel in QTest data columns and come back through QFETCH. The macro has to
// stand outside every namespace, hence the full names.
Q_DECLARE_METATYPE(verbulon::criteria::Panel)
Q_DECLARE_METATYPE(verbulon::criteria::StructurePattern)
Q_DECLARE_METATYPE(verbulon::criteria::LengthRange)

namespace {

// Starts with a blank. A condition without letter clauses already ends with one, so the expected
// text then has two blanks in a row; the comparison is exact.
const QString filter = QStringLiteral(" AND (fc IS NULL OR fc ='0')");

// The structure filter on, one cell per item from cell 0.
Panel cells(const QStringList &texts)
{
    Panel panel;
    panel.structure = true;
    // Cells without an item keep the panel's default. The list must not hold more items than the
    // panel has cells.
    for (qsizetype i = 0; i < texts.size(); ++i)
        panel.cells[std::size_t(i)] = texts.at(i);
    return panel;
}

// The type filter on with that choice and text.
Panel type(int choice, const QString &text)
{
    // The structure flag keeps its default, which is off; that is what makes the type group the
    // one that is read.
    Panel panel;
    panel.typeChoice = choice;
    panel.typeText = text;
    return panel;
}

// Adds letters to a copy of the panel, from the first box of each kind. It writes both bounds
// every time, so bounds set earlier fall back to 2 and 15 unless they are passed again.
Panel with(Panel panel, const QStringList &mandatory, const QStringList &forbidden = {}, const QString &lower = "2",
           const QString &upper = "15")
{
    for (qsizetype i = 0; i < mandatory.size(); ++i)
        panel.mandatory[std::size_t(i)] = mandatory.at(i);
    for (qsizetype i = 0; i < forbidden.size(); ++i)
        panel.forbidden[std::size_t(i)] = forbidden.at(i);
    panel.lowerBound = lower;
    panel.upperBound = upper;
    return panel;
}

// Passes empty letter lists, so letters set earlier stay. Bounds therefore go on last:
// bounds(with(...)) keeps both, while with(bounds(...)) without bounds of its own loses them.
Panel bounds(Panel panel, const QString &lower, const QString &upper)
{
    return with(std::move(panel), {}, {}, lower, upper);
}

// One statement per length, from first to last, of the given condition.
QStringList statementsFor(int first, int last, const QString &condition)
{
    QStringList sql;
    // A first length above the last gives an empty list. The condition is put in last because it
    // is full of percent signs, which a later arg() could take for place markers.
    for (int n = first; n <= last; ++n)
        sql << QStringLiteral("Select * FROM tab%1 WHERE %2").arg(n).arg(condition);
    return sql;
}

QStringList withFilter(QStringList sql)
{
    for (QString &statement : sql)
        statement += filter;
    return sql;
}

} // namespace

class TestCriteria : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void patterns_data();
    void patterns();
    void lengthRanges_data();
    void lengthRanges();
    void keys_data();
    void keys();
    void retyping_data();
    void retyping();
    void search_data();
    void search();
    void letterClauses_data();
    void letterClauses();
    void mandatoryLettersAlone_data();
    void mandatoryLettersAlone();
    void quoteSwitchesToTypeFilter();
    void nothingToSearch_data();
    void nothingToSearch();
    void fullList_data();
    void fullList();
    void storeFailure();

private:
    // Runs the search on the fixture; statements gets the texts the store executed.
    std::unique_ptr<FakeSurface> run(const Panel &panel, bool exclude, QStringList *statements,
                                     int capacity = criteria::listCapacity);

    std::unique_ptr<FixtureStore> m_store;
};

void TestCriteria::initTestCase()
{
    m_store = std::make_unique<FixtureStore>(QStringLiteral("criteres.txt"));
}

std::unique_ptr<FakeSurface> TestCriteria::run(const Panel &panel, bool exclude, QStringList *statements, int capacity)
{
    // A copy of the location, so the observer set on it does not reach the other tests.
    StoreLocation location = m_store->location();
    // The observer keeps the caller's pointer, so the list must live as long as the surface.
    // Callers declare the list first, and it is therefore destroyed last.
    location.statementObserver = [statements](const QString &sql) {
        *statements << sql;
    };
    auto surface = std::make_unique<FakeSurface>(location);
    surface->panel = panel;
    surface->exclude = exclude;
    // runSearch() passes just the surface to the search; the lambda brings the capacity along,
    // which lets fullList() use a tiny one.
    runSearch(*surface, [capacity](SearchSurface &s) { criteria::search(s, capacity); });
    return surface;
}

// Each expected pattern holds the LIKE text, the number of characters that are certain, and
// whether a word may be longer than that.
void TestCriteria::patterns_data()
{
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<criteria::StructurePattern>("pattern");

    using P = criteria::StructurePattern;
    // Each ? becomes "_" and counts as a letter: five letters and one joker give length 6, and the
    // pattern is closed.
    QTest::newRow("letters and a joker") << cells({"M", "A", "?", "S", "O", "N"}) << P{"MA_SON", 6, false};
    // The star becomes "%" and adds nothing to the count: "A*" is sure of one letter only, and
    // longer words may match.
    QTest::newRow("a star is open-ended and counts nothing") << cells({"A", "*"}) << P{"A%", 1, true};
    QTest::newRow("empty cells skipped") << cells({"A", "", "", "B"}) << P{"AB", 2, false};
    QTest::newRow("last cell alone") << cells({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "Z"})
                                     << P{"Z", 1, false};
    QTest::newRow("small letters unchanged") << cells({"m", "a", "?"}) << P{"ma_", 3, false};
    // Of nine cells two count. "%" and "_" are wildcards in LIKE, so passing them over keeps a
    // cell from widening the pattern.
    QTest::newRow("accented letter without its accent, digit and signs passed over")
        << cells({"é", "T", "1", "%", "_", "[", "'", " ", "€"}) << P{"ET", 2, false};
    // The second cell holds two code points, an e and a combining accent, yet gives a single E.
    QTest::newRow("accented capital and decomposed accent") << cells({"È", "e\u0301"}) << P{"EE", 2, false};
    // Five cells but length 7, as both ligatures count double. Letters that come from an accent or
    // a ligature turn into capitals, while plain small letters stay small.
    QTest::newRow("oe and ae ligatures stand for two letters")
        << cells({"c", "œ", "u", "r", "Æ"}) << P{"cOEurAE", 7, false};
    QTest::newRow("star alone") << cells({"*"}) << P{"%", 0, true};
    QTest::newRow("no cell filled") << cells({}) << P{"", 0, false};
    // An empty type text gives an empty pattern rather than a lone "%", which would match every
    // word.
    Panel typeOn = type(criteria::startsWith, "");
    typeOn.cells[0] = QStringLiteral("A");
    QTest::newRow("cells ignored while the type filter is on") << typeOn << P{"", 0, false};
    QTest::newRow("Commence par") << type(criteria::startsWith, "MAI") << P{"MAI%", 3, true};
    QTest::newRow("Fini par") << type(criteria::endsWith, "TION") << P{"%TION", 4, true};
    QTest::newRow("Contient") << type(criteria::contains, "ASS") << P{"%ASS%", 3, true};
    // Without a choice the text is empty, though the count and the open end are still filled in.
    // Callers must therefore judge by the text whether there is a pattern.
    QTest::newRow("no type picked") << type(criteria::noChoice, "MAI") << P{"", 3, true};
    // Unlike the cells, the type text keeps wildcards and signs and counts each as a character;
    // only the closing "%" is added.
    QTest::newRow("type text taken as typed") << type(criteria::startsWith, "a*?%_") << P{"a*?%_%", 5, true};
    QTest::newRow("type text in the store's spelling") << type(criteria::endsWith, "cœur") << P{"%COEUR", 5, true};
    // The emoji takes two UTF-16 units but counts once, so the length is 2 and not 3.
    QTest::newRow("type text counted as the player sees it")
        << type(criteria::startsWith, QStringLiteral("A😀")) << P{QStringLiteral("A😀%"), 2, true};
    // With the structure filter off, cells A and B are ignored. No choice is set here, and the
    // result "ZO%" shows that the default one is startsWith.
    Panel structureOff = cells({"A", "B"});
    structureOff.structure = false;
    structureOff.typeText = QStringLiteral("ZO");
    QTest::newRow("type filter reads only its own group") << structureOff << P{"ZO%", 2, true};
}

void TestCriteria::patterns()
{
    QFETCH(Panel, panel);
    QFETCH(criteria::StructurePattern, pattern);
    const criteria::StructurePattern found = criteria::structurePattern(panel);
    QCOMPARE(found.text, pattern.text);
    QCOMPARE(found.fixedLength, pattern.fixedLength);
    QCOMPARE(found.openEnded, pattern.openEnded);
}

// The rows fit one rule. The lower end is the largest of 2, the lower bound and the pattern's
// count; the upper end is the smallest of 15, the upper bound and, for a closed pattern, its
// count. A lower end above the upper one is a valid answer that means no length at all.
void TestCriteria::lengthRanges_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<int>("fixed");
    QTest::addColumn<bool>("openEnded");
    QTest::addColumn<criteria::LengthRange>("range");

    using R = criteria::LengthRange;
    // A closed pattern of 6 pulls both ends to 6, whatever wider bounds the player gave.
    QTest::newRow("fixed pattern: its own length") << "2"
                                                   << "15" << 6 << false << R{6, 6};
    QTest::newRow("open-ended: from its count up") << "2"
                                                   << "15" << 4 << true << R{4, 15};
    QTest::newRow("open-ended, bounds narrower") << "2"
                                                 << "8" << 4 << true << R{4, 8};
    // The bound 4 wins at the lower end and the count 3 at the upper one: 4 to 3, an empty range.
    QTest::newRow("fixed length below the lower bound") << "4"
                                                        << "15" << 3 << false << R{4, 3};
    QTest::newRow("fixed length above the upper bound") << "2"
                                                        << "5" << 6 << false << R{6, 5};
    QTest::newRow("bounds crossed") << "8"
                                    << "5" << 1 << true << R{8, 5};
    QTest::newRow("number read from the start of the text") << "3 lettres"
                                                            << "7x" << 0 << true << R{3, 7};
    // Halves round to the even number: 2.5 to 2 and 6.5 to 6 here, 3.5 to 4 and 7.5 to 8 in the
    // next row.
    QTest::newRow("halves to the even neighbour") << "2.5"
                                                  << "6.5" << 0 << true << R{2, 6};
    QTest::newRow("halves to the even neighbour, upwards") << "3.5"
                                                           << "7.5" << 0 << true << R{4, 8};
    QTest::newRow("no number: 0, the lower bound kept at 2") << "abc"
                                                             << "15" << 0 << true << R{2, 15};
    // An unreadable bound counts as 0 at both ends, but just the lower end is raised to 2. An
    // unreadable upper bound therefore empties the range.
    QTest::newRow("no number as upper bound: nothing") << "2"
                                                       << "abc" << 0 << true << R{2, 0};
    QTest::newRow("negative lower bound") << "-5"
                                          << "15" << 0 << true << R{2, 15};
    QTest::newRow("one-letter pattern: no table below 2") << "0"
                                                          << "15" << 1 << false << R{2, 1};
    QTest::newRow("upper bound past the longest words") << "2"
                                                        << "99" << 0 << true << R{2, 15};
    QTest::newRow("bound too large for 16 bits") << "2"
                                                 << "99999999" << 0 << true << R{2, 15};
    // The value is held at 32767, the largest in 16 bits, instead of wrapping round to a small or
    // negative number that would let the search run.
    QTest::newRow("lower bound too large for 16 bits") << "99999999"
                                                       << "15" << 0 << true << R{32767, 15};
    QTest::newRow("bound too small for 16 bits") << "-99999999"
                                                 << "3" << 0 << true << R{2, 3};
    // Four hundred nines exceed the largest double, about 1.8e308, and must still end up at 32767.
    // The upper end then comes down to 15.
    QTest::newRow("digits beyond a double") << QString(400, u'9') << QString(400, u'9') << 0 << true << R{32767, 15};
}

void TestCriteria::lengthRanges()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(int, fixed);
    QFETCH(bool, openEnded);
    QFETCH(criteria::LengthRange, range);
    // The pattern text is left empty because the range depends on the count and the open end
    // alone.
    const criteria::LengthRange found = criteria::lengthRange(lower, upper, {QString(), qint16(fixed), openEnded});
    QCOMPARE(found.lower, range.lower);
    QCOMPARE(found.upper, range.upper);
}

void TestCriteria::keys_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cell");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("after");

    // The column holds plain integers, so the enum needs no metatype declaration of its own.
    const int write = int(criteria::KeyAction::Write);
    const int search = int(criteria::KeyAction::StartSearch);
    const int usual = int(criteria::KeyAction::AsUsual);
    QTest::newRow("letter key: its capital") << "" << int(Qt::Key_A) << false << "a" << true << write << "A";
    QTest::newRow("letter key replaces") << "B" << int(Qt::Key_Q) << false << "q" << true << write << "Q";
    // With Ctrl held the typed text is a control character, not "c". The capital therefore has to
    // come from the key code.
    QTest::newRow("letter key with Ctrl") << "" << int(Qt::Key_C) << false << "\x03" << true << write << "C";
    QTest::newRow("letter key in a letter box") << "" << int(Qt::Key_Z) << false << "z" << false << write << "Z";
    // The keypad star is a joker key for cells and replaces what is there, whereas the main star
    // further down is treated as a typed character.
    QTest::newRow("keypad multiply") << "K" << int(Qt::Key_Asterisk) << true << "*" << true << write << "*";
    // In a cell the comma key stands for the ? joker and replaces the K; in a letter box it is an
    // ordinary comma.
    QTest::newRow("comma key") << "K" << int(Qt::Key_Comma) << false << "," << true << write << "?";
    QTest::newRow("comma key with Shift") << "" << int(Qt::Key_Question) << false << "?" << true << write << "?";
    QTest::newRow("main star into an empty cell")
        << "" << int(Qt::Key_Asterisk) << false << "*" << true << write << "*";
    // A typed star does not replace a letter: the outcome is still Write, but with the old text.
    QTest::newRow("main star refused by a full cell")
        << "A" << int(Qt::Key_Asterisk) << false << "*" << true << write << "A";
    QTest::newRow("keypad multiply in a letter box is a character")
        << "" << int(Qt::Key_Asterisk) << true << "*" << false << write << "*";
    QTest::newRow("comma in a letter box is a character")
        << "" << int(Qt::Key_Comma) << false << "," << false << write << ",";
    // An accented letter has no letter key behind it, so it stays as typed, small and with its
    // accent. Accents are taken off later, when the pattern is read.
    QTest::newRow("accented letter as typed") << "" << int(Qt::Key_Eacute) << false << "é" << true << write << "é";
    QTest::newRow("accented letter refused by a full letter box")
        << "E" << int(Qt::Key_Eacute) << false << "é" << false << write << "E";
    QTest::newRow("ß kept by the code page") << "" << 0 << false << "ß" << true << write << "ß";
    // A character the code page cannot hold turns into "?", which in a cell is also the joker.
    QTest::newRow("emoji outside the code page") << "" << 0 << false << QStringLiteral("😀") << true << write << "?";
    QTest::newRow("euro sign in the code page") << "" << 0 << false << "€" << false << write << "€";
    QTest::newRow("digit") << "" << int(Qt::Key_5) << false << "5" << false << write << "5";
    // The outcome is still Write, with an unchanged text, rather than AsUsual.
    QTest::newRow("NUL dropped") << "" << 0 << false << QString(QChar(0)) << true << write << "";
    // For Enter and the editing keys the last column is there to read only: keys() compares the
    // text for Write alone.
    QTest::newRow("Enter") << "A" << int(Qt::Key_Return) << false << "\r" << true << search << "A";
    QTest::newRow("keypad Enter") << "" << int(Qt::Key_Enter) << true << "\r" << false << search << "";
    // Backspace and Delete also bring a control character as text; they must be recognised by
    // their key and left to the box's normal editing.
    QTest::newRow("Backspace") << "A" << int(Qt::Key_Backspace) << false << "\b" << true << usual << "A";
    QTest::newRow("Delete") << "A" << int(Qt::Key_Delete) << false << "\x7f" << true << usual << "A";
    QTest::newRow("arrow") << "A" << int(Qt::Key_Left) << false << "" << true << usual << "A";
}

void TestCriteria::keys()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, typed);
    QFETCH(bool, cell);
    QFETCH(int, action);
    QFETCH(QString, after);
    const criteria::KeyOutcome outcome =
        criteria::afterKey(box, key, keypad, typed, cell ? criteria::BoxKind::Cell : criteria::BoxKind::Letter);
    QCOMPARE(int(outcome.action), action);
    if (outcome.action == criteria::KeyAction::Write)
        QCOMPARE(outcome.text, after);
}

// The focus moves on when a character was typed into a full cell and its text stays the same,
// either because it already held that character or because it refused it. If the text changes,
// movesOn stays false.
void TestCriteria::retyping_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("movesOn");

    QTest::newRow("the letter the cell holds") << "B" << int(Qt::Key_B) << false << "b"
                                               << "B" << true;
    QTest::newRow("another letter: a change") << "B" << int(Qt::Key_C) << false << "c"
                                              << "C" << false;
    QTest::newRow("? over ?") << "?" << int(Qt::Key_Question) << false << "?"
                              << "?" << true;
    // The comparison is between the resulting texts: the comma becomes "?" first and then equals
    // what the cell holds.
    QTest::newRow("comma over ?") << "?" << int(Qt::Key_Comma) << false << ","
                                  << "?" << true;
    QTest::newRow("main * over *") << "*" << int(Qt::Key_Asterisk) << false << "*"
                                   << "*" << true;
    QTest::newRow("keypad * over *") << "*" << int(Qt::Key_Asterisk) << true << "*"
                                     << "*" << true;
    QTest::newRow("é over é") << "é" << int(Qt::Key_Eacute) << false << "é"
                              << "é" << true;
    QTest::newRow("main * refused by a letter, the focus moves on") << "A" << int(Qt::Key_Asterisk) << false << "*"
                                                                    << "A" << true;
    // A full cell refuses a digit but, as the next row shows, lets an accented letter replace its
    // content.
    QTest::newRow("digit refused by a letter, the focus moves on") << "A" << int(Qt::Key_5) << false << "5"
                                                                   << "A" << true;
    QTest::newRow("é replaces a letter") << "E" << int(Qt::Key_Eacute) << false << "é"
                                         << "é" << false;
    QTest::newRow("œ replaces a joker") << "?" << 0 << false << "œ"
                                        << "œ" << false;
    QTest::newRow("into an empty cell: a change") << "" << int(Qt::Key_A) << false << "a"
                                                  << "A" << false;
    // The text is unchanged here too, but no character was typed, so the focus must stay.
    QTest::newRow("NUL: nothing typed") << "A" << 0 << false << QString(QChar(0)) << "A" << false;
}

// What a character typed into a full cell does: its text, and whether the focus moves on though
// the text stays.
void TestCriteria::retyping()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, movesOn);
    const criteria::KeyOutcome outcome = criteria::afterKey(box, key, keypad, typed, criteria::BoxKind::Cell);
    // Even a refused character gives Write with the old text. A caller that needs to know about a
    // refusal has to look at movesOn or compare the texts.
    QCOMPARE(int(outcome.action), int(criteria::KeyAction::Write));
    QCOMPARE(outcome.text, after);
    QCOMPARE(outcome.movesOn, movesOn);
    // A letter box never moves on by itself; it takes or refuses the character alone.
    const criteria::KeyOutcome inLetterBox = criteria::afterKey(box, key, keypad, typed, criteria::BoxKind::Letter);
    QVERIFY(!inLetterBox.movesOn);
}

void TestCriteria::search_data()
{
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("lines");

    // Each case in both states of the conjugated forms.
    const auto both = [](const char *name, const Panel &panel, const QStringList &sql, const QStringList &included,
                         const QStringList &excluded) {
        QTest::newRow(qPrintable(QLatin1String(name) + QLatin1String(", conjugated forms in")))
            << panel << false << sql << included;
        // Leaving out conjugated forms adds the filter to each statement and changes nothing else
        // in the SQL; the expected words may be fewer.
        QTest::newRow(qPrintable(QLatin1String(name) + QLatin1String(", left out")))
            << panel << true << withFilter(sql) << excluded;
    };
    // A search that ran and found nothing puts this one line in the list, which is not the same as
    // the empty list of nothingToSearch().
    const QStringList none{QStringLiteral("Aucune solution")};

    both("MA?SON", cells({"M", "A", "?", "S", "O", "N"}), statementsFor(6, 6, "(mots Like 'MA_SON') "), {"MAISON"},
         {"MAISON"});
    // The mandatory letters E, S, E are grouped as two E and one S. "A%" is sure of one letter,
    // but tables start at 2, so lengths 2 to 15 are all read.
    both("A* with E, S, E and not Z", with(cells({"A", "*"}), {"E", "S", "E"}, {"Z"}),
         statementsFor(2, 15, "(mots Like 'A%')  and mots like '%E%E%' and mots like '%S%' and not(mots like '%Z%')"),
         {"AVERSE"}, {"AVERSE"});
    // TION has four letters, so the tables run from 4 and not from the lower bound 2. The upper
    // bound 8 keeps the nine-letter ATTENTION out.
    both("Fini par TION over 2 to 8", bounds(type(criteria::endsWith, "TION"), "2", "8"),
         statementsFor(4, 8, "(mots Like '%TION') "), {"ACTION", "NATION", "STATION"}, {"ACTION", "NATION", "STATION"});
    // The closed pattern of 3 against a lower bound of 4 leaves no length to read, yet the player
    // still gets the line saying that nothing was found.
    both("A, B, C from 4 letters: no statement", bounds(cells({"A", "B", "C"}), "4", "15"), {}, none, none);
    both("bounds crossed: no statement", bounds(cells({"A", "*"}), "8", "5"), {}, none, none);
    // With no pattern at all, mandatory letters start a search of every word: a star goes into
    // cell 0 and yields the "%" seen here.
    both("mandatory R, R without a pattern", with(type(criteria::startsWith, ""), {"R", "R"}),
         statementsFor(2, 15, "(mots Like '%')  and mots like '%R%R%'"), {"ARBRE"}, {"ARBRE"});
    // Words come table by table, so the six-letter MANGER precedes the eight-letter MANGEAIS
    // although the alphabet says otherwise. MANGEAIS is the conjugated form that the filter
    // removes.
    both("Commence par MANGE", type(criteria::startsWith, "MANGE"), statementsFor(5, 15, "(mots Like 'MANGE%') "),
         {"MANGER", "MANGEAIS"}, {"MANGER"});
    // The pattern mixes folded capitals with small letters as typed, "El_v%", and still finds
    // ELEVE: LIKE disregards the case of plain letters.
    both("accented cells and letters like plain ones", with(cells({"é", "l", "?", "v", "*"}), {"è"}, {"ç"}),
         statementsFor(4, 15, "(mots Like 'El_v%')  and mots like '%E%' and not(mots like '%C%')"), {"ELEVE"},
         {"ELEVE"});
    both("Commence par with accents", type(criteria::startsWith, "mângé"),
         statementsFor(5, 15, "(mots Like 'MANGE%') "), {"MANGER", "MANGEAIS"}, {"MANGER"});
    both("small letters like capitals", cells({"m", "a", "?", "s", "o", "n"}),
         statementsFor(6, 6, "(mots Like 'ma_son') "), {"MAISON"}, {"MAISON"});
    both("star alone over 3 to 4", bounds(cells({"*"}), "3", "4"), statementsFor(3, 4, "(mots Like '%') "),
         {"BAR", "EAU", "ETE", "RIZ", "ZOO", "MAIS", "RATE"}, {"BAR", "EAU", "ETE", "RIZ", "ZOO", "MAIS", "RATE"});
    both("?, ?, ?: the three-letter words", cells({"?", "?", "?"}), statementsFor(3, 3, "(mots Like '___') "),
         {"BAR", "EAU", "ETE", "RIZ", "ZOO"}, {"BAR", "EAU", "ETE", "RIZ", "ZOO"});
    // LIKE gives "*" no special meaning, so this asks for words that really begin with "A*".
    both("a star in the type text is no joker", type(criteria::startsWith, "A*"),
         statementsFor(2, 15, "(mots Like 'A*%') "), none, none);
    both("structure and forbidden letters", with(cells({"?", "A", "*"}), {}, {"I"}),
         statementsFor(2, 15, "(mots Like '_A%')  and not(mots like '%I%')"), {"BAR", "EAU", "RATE", "MANGER"},
         {"BAR", "EAU", "RATE", "MANGER"});
}

void TestCriteria::search()
{
    QFETCH(Panel, panel);
    QFETCH(bool, exclude);
    QFETCH(QStringList, statements);
    QFETCH(QStringList, lines);

    QStringList executed;
    const auto surface = run(panel, exclude, &executed);
    // The whole list is compared, so an extra table, a wrong order or a repeated statement fails
    // too. For the rows with an empty range it proves that the store was not queried.
    QCOMPARE(executed, statements);
    QCOMPARE(surface->result, lines);
    // The line that reports no solution is not a word: the count must stay hidden then, and
    // otherwise equal the number of lines.
    const bool found = lines != QStringList{QStringLiteral("Aucune solution")};
    QCOMPARE(surface->countShown, found);
    if (found)
        QCOMPARE(surface->countText, QStringLiteral("%1 mot(s)").arg(lines.size()));
    QVERIFY(!surface->busy);
    QVERIFY(surface->busyPainted);
    QCOMPARE(surface->fontSize, 12);
    QVERIFY(surface->messages.isEmpty());
    QVERIFY(surface->storeFailures.isEmpty());
}

// Mandatory and forbidden letters, each as a table of their boxes, with the words they leave of a
// search for every word.
void TestCriteria::letterClauses_data()
{
    QTest::addColumn<QStringList>("mandatory");
    QTest::addColumn<QStringList>("forbidden");
    QTest::addColumn<QString>("clauses");
    QTest::addColumn<QStringList>("words");

    // Letters are grouped by character, so "a" and "A" make separate clauses. Case does not count
    // in LIKE, so a single A such as the one in BAR meets both, unlike two equal letters, which
    // ask for two.
    QTest::newRow("A and a: two runs, both met by one A")
        << QStringList{"a", "A"} << QStringList{} << " and mots like '%A%' and mots like '%a%'"
        << QStringList{"AI",     "BAR",    "EAU",    "MAIS",   "RATE",    "ARBRE",   "ASSEZ",    "ACTION",
                       "AVERSE", "MAISON", "MANGER", "NATION", "MAISONS", "STATION", "MANGEAIS", "ATTENTION"};
    QTest::newRow("E and E: at least two E") << QStringList{"E", "", "E"} << QStringList{} << " and mots like '%E%E%'"
                                             << QStringList{"ETE", "ELEVE", "AVERSE"};
    // Sorting brings equal mandatory letters together wherever their boxes are, so they always end
    // up in one clause.
    QTest::newRow("mandatory letters sorted")
        << QStringList{"Z", "A", "S"} << QStringList{} << " and mots like '%A%' and mots like '%S%' and mots like '%Z%'"
        << QStringList{"ASSEZ"};
    // Two equal neighbours forbid the pair, not the letter: ARBRE with its one E stays, while ETE,
    // ELEVE and AVERSE go.
    QTest::newRow("forbidden E, E: at most one E")
        << QStringList{} << QStringList{"E", "E"} << " and not(mots like '%E%E%')"
        << QStringList{"AI",     "BAR",    "EAU",    "RIZ",    "ZOO",     "MAIS",    "RATE",     "ARBRE",    "ASSEZ",
                       "ACTION", "MAISON", "MANGER", "NATION", "MAISONS", "STATION", "MANGEAIS", "ATTENTION"};
    // An empty box does not part equal letters: the two E still count as neighbours.
    QTest::newRow("forbidden E, empty, E: at most one E")
        << QStringList{} << QStringList{"E", "", "E"} << " and not(mots like '%E%E%')"
        << QStringList{"AI",     "BAR",    "EAU",    "RIZ",    "ZOO",     "MAIS",    "RATE",     "ARBRE",    "ASSEZ",
                       "ACTION", "MAISON", "MANGER", "NATION", "MAISONS", "STATION", "MANGEAIS", "ATTENTION"};
    // Forbidden letters are not sorted, so the A parts the two E. Each E then gets a clause of its
    // own, and a single E is enough to rule a word out. Sorting them would change the words found.
    QTest::newRow("forbidden E, A, E: neither E nor A")
        << QStringList{} << QStringList{"E", "A", "E"}
        << " and not(mots like '%E%') and not(mots like '%A%') and not(mots like '%E%')" << QStringList{"RIZ", "ZOO"};
    // Accents are taken off before grouping, so é and È form one run that asks for two E.
    QTest::newRow("accented letters without their accents")
        << QStringList{"é", "È"} << QStringList{"ç"} << " and mots like '%E%E%' and not(mots like '%C%')"
        << QStringList{"ETE", "ELEVE", "AVERSE"};
    // The two letters become separate clauses, so a word falls with either of them: EAU goes for
    // its E though it has no O.
    QTest::newRow("a ligature forbids its two letters")
        << QStringList{} << QStringList{"Œ"} << " and not(mots like '%O%') and not(mots like '%E%')"
        << QStringList{"AI", "BAR", "RIZ", "MAIS"};
    // The word list is empty because it is not compared: the test stops after the clauses.
    QTest::newRow("boxes without a letter passed over")
        << QStringList{"€", "1", "?"} << QStringList{"*", "%", "'"} << "" << QStringList{};
}

void TestCriteria::letterClauses()
{
    QFETCH(QStringList, mandatory);
    QFETCH(QStringList, forbidden);
    QFETCH(QString, clauses);
    QFETCH(QStringList, words);

    const Panel panel = with(cells({"*"}), mandatory, forbidden);
    // Mandatory clauses come first and forbidden ones after them, the order they have in a full
    // statement.
    QCOMPARE(criteria::mandatoryClauses(criteria::mandatoryLetters(panel)) +
                 criteria::forbiddenClauses(criteria::forbiddenLetters(panel)),
             clauses);
    if (clauses.isEmpty())
        return; // a search for every word: the clause texts are all there is to see
    QStringList executed;
    const auto surface = run(panel, false, &executed);
    QCOMPARE(surface->result, words);
}

void TestCriteria::mandatoryLettersAlone_data()
{
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<QStringList>("cellsAfter");
    QTest::addColumn<QString>("firstStatement");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("cell 0 receives the star")
        << with(type(criteria::startsWith, ""), {"R", "R"}) << QStringList{"*"}
        << "Select * FROM tab2 WHERE (mots Like '%')  and mots like '%R%R%'" << QStringList{"ARBRE"};
    // Cell 0 already holds the star, so nothing is replaced; the two ? jokers behind it now count
    // and give '%__'.
    Panel held = with(type(criteria::startsWith, ""), {"Z"});
    held.cells = {"*", "?", "?"};
    QTest::newRow("cell 0 already holding the star: the other cells count")
        << held << QStringList{"*", "?", "?"} << "Select * FROM tab2 WHERE (mots Like '%__')  and mots like '%Z%'"
        << QStringList{"RIZ", "ZOO", "ASSEZ"};
    // The text MAI gives no pattern without a choice, so the mandatory letter takes over. The star
    // overwrites the Q, the O stays, and '%O' leaves ZOO as the one word with a Z.
    Panel replaced = with(type(criteria::noChoice, "MAI"), {"Z"});
    replaced.cells = {"Q", "O"};
    QTest::newRow("no type picked: the star replaces cell 0")
        << replaced << QStringList{"*", "O"} << "Select * FROM tab2 WHERE (mots Like '%O')  and mots like '%Z%'"
        << QStringList{"ZOO"};
}

void TestCriteria::mandatoryLettersAlone()
{
    QFETCH(Panel, panel);
    QFETCH(QStringList, cellsAfter);
    QFETCH(QString, firstStatement);
    QFETCH(QStringList, lines);

    QStringList executed;
    const auto surface = run(panel, false, &executed);
    QVERIFY(surface->panel.structure);
    // The structure filter must be switched on once, not once for each statement or letter.
    QCOMPARE(surface->structureTicks, 1);
    // value() returns an empty text past the end of the list, so the loop also checks that the
    // remaining cells are empty.
    for (int i = 0; i < criteria::cellCount; ++i)
        QCOMPARE(surface->panel.cells[std::size_t(i)], cellsAfter.value(i));
    QVERIFY(!executed.isEmpty());
    QCOMPARE(executed.first(), firstStatement);
    QCOMPARE(surface->result, lines);
}

// A quote removed from the type text is an edit of it: the type filter goes on before the pattern
// is read.
void TestCriteria::quoteSwitchesToTypeFilter()
{
    Panel panel = cells({"Z", "Z", "Z"});
    // The cells and the structure filter are set as a decoy: if the switch came too late, the
    // pattern would be ZZZ.
    panel.typeText = QStringLiteral("MA'IS'");
    QStringList executed;
    const auto surface = run(panel, false, &executed);
    // Both quotes go in a single write of the cleaned text.
    QCOMPARE(surface->typeTextWrites, QStringList{QStringLiteral("MAIS")});
    QVERIFY(!surface->panel.structure);
    // The count is taken from the cleaned text, so MAIS starts at tab4; with the quotes counted it
    // would be six and MAIS would be passed over.
    QCOMPARE(executed.first(), QStringLiteral("Select * FROM tab4 WHERE (mots Like 'MAIS%') "));
    QCOMPARE(surface->result, QStringList({"MAIS", "MAISON", "MAISONS"}));
}

void TestCriteria::nothingToSearch_data()
{
    QTest::addColumn<Panel>("panel");

    QTest::newRow("start-up panel") << Panel();
    // Unlike mandatory letters, forbidden ones do not start a search by themselves, and neither do
    // bounds.
    QTest::newRow("forbidden letters alone") << with(type(criteria::startsWith, ""), {}, {"Z", "E"});
    QTest::newRow("bounds alone") << bounds(type(criteria::startsWith, ""), "3", "4");
    // The pattern here has a count of 3 but no text; the empty text decides.
    QTest::newRow("type text without a picked type") << type(criteria::noChoice, "MAI");
    QTest::newRow("structure cells without a letter or joker") << cells({"€", "1", "%"});
    // Once the quotes are removed the text is empty, which must count as no pattern rather than as
    // "%".
    QTest::newRow("type text of quotes only") << type(criteria::startsWith, "''");
}

// The lists are emptied and nothing else happens: no statement, no line, no count, no message.
void TestCriteria::nothingToSearch()
{
    QFETCH(Panel, panel);

    // Opening this location fails, as storeFailure() shows. An empty storeFailures at the end
    // therefore means that the search stopped before it opened the store.
    StoreLocation absent = m_store->location();
    absent.fileName = QStringLiteral("absent.db");
    QStringList executed;
    absent.statementObserver = [&executed](const QString &sql) {
        executed << sql;
    };
    FakeSurface surface(absent);
    surface.panel = panel;
    // An earlier outcome, put there so that the checks show it being cleared even though no search
    // follows.
    surface.result = QStringList{"MAISON"};
    surface.countText = QStringLiteral("1 mot(s)");
    surface.countShown = true;
    runSearch(surface, Code_RCommand2);

    QVERIFY(executed.isEmpty());
    QVERIFY(surface.result.isEmpty());
    QVERIFY(!surface.countShown);
    QVERIFY(!surface.busy);
    QVERIFY(surface.messages.isEmpty());
    QVERIFY(surface.storeFailures.isEmpty());
}

void TestCriteria::fullList_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("statementsRun");
    QTest::addColumn<bool>("full");

    // "*" over 3 to 5 lists BAR EAU ETE RIZ ZOO, MAIS RATE, ARBRE ASSEZ ELEVE.
    const QStringList all{"BAR", "EAU", "ETE", "RIZ", "ZOO", "MAIS", "RATE", "ARBRE", "ASSEZ", "ELEVE"};
    // Ten words fill the capacity of 10 exactly. That alone is not overflow: the message needs a
    // word that finds no room.
    QTest::newRow("room for every word") << 10 << all << 3 << false;
    // MAIS takes the sixth place and RATE is refused, so tab5 is not queried: two statements
    // instead of three.
    QTest::newRow("one word too many: the next lengths are not read") << 6 << all.mid(0, 6) << 2 << true;
    // The list is full after tab3, but this shows only when tab4 offers MAIS, hence the second
    // statement.
    QTest::newRow("full at the end of a length: the next one refuses its first word")
        << 5 << all.mid(0, 5) << 2 << true;
}

void TestCriteria::fullList()
{
    QFETCH(int, capacity);
    QFETCH(QStringList, lines);
    QFETCH(int, statementsRun);
    QFETCH(bool, full);

    QStringList executed;
    const auto surface = run(bounds(cells({"*"}), "3", "5"), false, &executed, capacity);
    QCOMPARE(surface->result, lines);
    QCOMPARE(executed.size(), statementsRun);
    QVERIFY(surface->countShown);
    // A list cut short still gets its count, which gives the words listed and not the number that
    // match.
    QCOMPARE(surface->countText, QStringLiteral("%1 mot(s)").arg(lines.size()));
    QVERIFY(!surface->busy);
    // The figure in the message is fixed text and does not follow the capacity passed in, here 5
    // or 6.
    QCOMPARE(surface->messages,
             full ? QStringList{QStringLiteral(
                        "Impossible d'afficher plus de 32736 mots\r\nVeuillez affiner vos critères SVP")}
                  : QStringList{});
}

void TestCriteria::storeFailure()
{
    StoreLocation missing = m_store->location();
    missing.fileName = QStringLiteral("absent.db");
    FakeSurface surface(missing);
    // The panel needs a real pattern; an empty one would end the search before the store is
    // opened, and no failure would be reported.
    surface.panel = cells({"M", "A", "?", "S", "O", "N"});
    runSearch(surface, Code_RCommand2);

    QCOMPARE(surface.storeFailures.size(), 1);
    QVERIFY(!surface.busy);
    QVERIFY(surface.result.isEmpty());
    QVERIFY(!surface.countShown);
}

QTEST_GUILESS_MAIN(TestCriteria)
#include "tst_criteria.moc"
