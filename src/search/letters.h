#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace verbulon {

// The characters of the text in ascending order of their UTF-16 code units, repeats kept:
// ARBRE gives ABERR, zA gives Az, B?A* gives *?AB.
QString trie(const QString &mot);

namespace letters {

// Statement pieces shared by the letter-game searches.
inline const QString selectMots = QStringLiteral("Select mots FROM tab");
inline const QString firstMustContain = QStringLiteral(" WHERE mots like '%");
inline const QString mustContain = QStringLiteral(" and mots like '%");
inline const QString patternOpen = QStringLiteral("'%");
inline const QString patternClose = QStringLiteral("%'");
inline const QString atMostOpen = QStringLiteral(" and not(mots like ");
inline const QString atMostClose = QStringLiteral(")");

// The greater of a and b; b when they are equal.
qint64 max(const qint64 &a, const qint64 &b);
// The smaller of a and b; b when they are equal.
qint64 min(const qint64 &a, const qint64 &b);

// A longest stretch of one character in a sorted letter string.
struct LetterRun
{
    QChar letter;
    int length = 0;

    bool operator==(const LetterRun &other) const = default;
};

// The runs of a sorted string, in its order (so in ascending order of their letter).
QList<LetterRun> letterRuns(const QString &sorted);

// The run's letter written copies times with "%" between the copies: R, 3 gives R%R%R.
QString runPattern(QChar letter, int copies);

// The must-contain clause of a run pattern: words holding its letter at least as often as the
// pattern writes it. The first clause of a statement opens its WHERE.
QString mustContainClause(const QString &pattern, bool first);
// The at-most clause of a run pattern written with one copy more than allowed.
QString atMostClause(const QString &pattern);

// The words of the table of that length that hold every letter of the pattern text at least as
// often as it does (one must-contain clause per run of its sorted letters).
QString mustContainStatement(qsizetype table, const QString &pattern, bool excludeConjugated);

// The entry in capitals, one character for one: a character without a capital of its own
// (ß, ﬁ) stays as it is, so the prepared entry is as long as the entry.
QString capitals(const QString &text);

} // namespace letters

// One run pattern per run of the sorted string, each run of length m written m + extraCopies
// times: ABERR with 0 gives A, B, E, R%R; with 1 it gives A%A, B%B, E%E, R%R%R.
QStringList groupes_lettres(const QString &sorted, int extraCopies);

// The class "[" + letters + "]" written n times, one position of an n-letter word each.
QString classe_lettres(const QString &lettres, int n);

} // namespace verbulon
