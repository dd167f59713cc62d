#include "search/letters.h"

#include "search/searchframe.h"

#include <algorithm>

namespace verbulon {

QString trie(const QString &mot)
{
    // QChar compares by code unit, so this is the ordinal order; equal characters being
    // identical, the sort's stability cannot be seen.
    QString sorted = mot;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

qint64 letters::max(const qint64 &a, const qint64 &b)
{
    return a > b ? a : b;
}

qint64 letters::min(const qint64 &a, const qint64 &b)
{
    return a < b ? a : b;
}

QList<letters::LetterRun> letters::letterRuns(const QString &sorted)
{
    QList<LetterRun> runs;
    for (const QChar c : sorted) {
        if (!runs.isEmpty() && runs.last().letter == c)
            ++runs.last().length;
        else
            runs.append({c, 1});
    }
    return runs;
}

QString letters::runPattern(QChar letter, int copies)
{
    QString pattern;
    for (int i = 0; i < copies; ++i) {
        if (i > 0)
            pattern += u'%';
        pattern += letter;
    }
    return pattern;
}

QString letters::mustContainClause(const QString &pattern, bool first)
{
    return (first ? firstMustContain : mustContain) + pattern + patternClose;
}

QString letters::atMostClause(const QString &pattern)
{
    return atMostOpen + patternOpen + pattern + patternClose + atMostClose;
}

QString letters::mustContainStatement(qsizetype table, const QString &pattern, bool excludeConjugated)
{
    QString sql = selectMots + QString::number(table);
    bool first = true;
    for (const QString &run : groupes_lettres(trie(pattern), 0)) {
        sql += mustContainClause(run, first);
        first = false;
    }
    if (excludeConjugated)
        sql += conjugatedFilter;
    return sql;
}

QString letters::capitals(const QString &text)
{
    // Character by character, with each character's own capital: the full rules turn ß into SS
    // and ﬁ into FI, and an entry must not grow longer than the player typed it. French has no
    // letter whose capital depends on its neighbours.
    QString upper;
    upper.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            upper += QChar::fromUcs4(QChar::toUpper(QChar::surrogateToUcs4(unit, text.at(i + 1))));
            ++i;
        } else {
            upper += unit.toUpper();
        }
    }
    return upper;
}

QStringList groupes_lettres(const QString &sorted, int extraCopies)
{
    QStringList patterns;
    for (const letters::LetterRun &run : letters::letterRuns(sorted))
        patterns << letters::runPattern(run.letter, run.length + extraCopies);
    return patterns;
}

QString classe_lettres(const QString &lettres, int n)
{
    const QString oneClass = u'[' + lettres + u']';
    return oneClass.repeated(std::max(n, 0));
}

} // namespace verbulon
