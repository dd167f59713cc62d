#include "search/criteria.h"

#include "search/entry.h"
#include "search/letters.h"
#include "search/numbers.h"
#include "search/searchframe.h"
#include "search/searchsurface.h"
#include "store/parallelreads.h"
#include "store/tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace verbulon::criteria {

namespace {

const QString selectAll = QStringLiteral("Select * FROM tab");
const QString structureOpen = QStringLiteral(" WHERE (mots Like '");
const QString structureClose = QStringLiteral("') ");

QString lettersOf(const std::array<QString, letterBoxCount> &boxes)
{
    QString letters;
    for (const QString &box : boxes)
        letters += storeLetters(box);
    return letters;
}

// A bound as the 16-bit number it is held in: a typed number too large for it stops at its limit.
qint64 bound(const QString &text)
{
    const double typed = leadingNumber(text);
    using Limits = std::numeric_limits<qint16>;
    const double held = std::isnan(typed) ? 0.0 : std::clamp(typed, double(Limits::min()), double(Limits::max()));
    return roundHalfEven(held);
}

} // namespace

QString withoutQuotes(const QString &text)
{
    QString result = text;
    return result.remove(u'\'');
}

StructurePattern structurePattern(const Panel &panel)
{
    StructurePattern pattern;
    if (panel.structure) {
        for (const QString &cell : panel.cells) {
            if (cell == anyRun) {
                pattern.openEnded = true;
                pattern.text += u'%';
            } else if (cell == oneLetter) {
                ++pattern.fixedLength;
                pattern.text += u'_';
            } else {
                const QString letters = storeLetters(cell);
                pattern.fixedLength = qint16(pattern.fixedLength + letters.size());
                pattern.text += letters;
            }
        }
        return pattern;
    }
    const QString text = storeSpelling(panel.typeText);
    if (text.isEmpty())
        return pattern;
    // The text is taken as typed, its accented letters aside: its "*" and "?" match only
    // themselves, its "%" and "_" are the dialect's wildcards.
    pattern.fixedLength = qint16(std::min<qsizetype>(entryLength(text), std::numeric_limits<qint16>::max()));
    pattern.openEnded = true;
    switch (panel.typeChoice) {
    case startsWith:
        pattern.text = text + u'%';
        break;
    case endsWith:
        pattern.text = u'%' + text;
        break;
    case contains:
        pattern.text = u'%' + text + u'%';
        break;
    default:
        break;
    }
    return pattern;
}

QString mandatoryLetters(const Panel &panel)
{
    return trie(lettersOf(panel.mandatory));
}

QString forbiddenLetters(const Panel &panel)
{
    return lettersOf(panel.forbidden);
}

QString mandatoryClauses(const QString &sortedMandatory)
{
    QString clauses;
    for (const QString &run : groupes_lettres(sortedMandatory, 0))
        clauses += letters::mustContainClause(run, false);
    return clauses;
}

QString forbiddenClauses(const QString &forbidden)
{
    // The runs are those of the box order, not sorted: E, A, E forbids E and A, E, E at most one E.
    QString clauses;
    for (const QString &run : groupes_lettres(forbidden, 0))
        clauses += letters::atMostClause(run);
    return clauses;
}

LengthRange lengthRange(const QString &lowerText, const QString &upperText, const StructurePattern &pattern)
{
    const qint64 fixed = pattern.fixedLength;
    qint64 lower = bound(lowerText);
    qint64 upper = bound(upperText);
    if (!pattern.openEnded)
        upper = letters::min(fixed, upper);
    lower = letters::max(fixed, lower);
    // Tables exist for these lengths only.
    // The words exist for these lengths only; the range is kept between them.
    lower = letters::max(lower, tables::shortest);
    upper = letters::min(upper, tables::longest);
    return {qint16(lower), qint16(upper)};
}

QStringList statements(const Panel &panel, bool excludeConjugated)
{
    const StructurePattern pattern = structurePattern(panel);
    const QString clauses = mandatoryClauses(mandatoryLetters(panel)) + forbiddenClauses(forbiddenLetters(panel));
    const LengthRange range = lengthRange(panel.lowerBound, panel.upperBound, pattern);
    QStringList sql;
    for (int n = range.lower; n <= range.upper; ++n) {
        QString statement = selectAll + QString::number(n) + structureOpen + pattern.text + structureClose + clauses;
        if (excludeConjugated)
            statement += conjugatedFilter;
        sql << statement;
    }
    return sql;
}

QString countText(int words)
{
    return QString::number(words) + wordsUnit;
}

void search(SearchSurface &surface, int capacity)
{
    // A quote removed from the type text is an edit of it, which switches the type filter on.
    const QString typeText = surface.criteriaPanel().typeText;
    if (const QString unquoted = withoutQuotes(typeText); unquoted != typeText)
        surface.setTypeText(unquoted);

    startSearch(surface, true);

    Panel panel = surface.criteriaPanel();
    if (structurePattern(panel).text.isEmpty()) {
        if (mandatoryLetters(panel).isEmpty()) {
            // Forbidden letters and bounds alone search nothing.
            surface.hideBusy();
            return;
        }
        // Mandatory letters alone: any word holding them.
        surface.setCellText(0, anyRun);
        surface.tickStructure();
        panel = surface.criteriaPanel();
    }

    const QStringList sql = statements(panel, surface.excludeConjugated());
    bool full = false;
    readWords(surface.storeLocation(), sql, [&](const QString &word) {
        full = surface.resultCount() >= capacity;
        if (!full)
            surface.addResult(word);
        return !full;
    });

    const int listed = surface.resultCount();
    if (full) {
        surface.hideBusy();
        surface.setCountText(countText(listed));
        surface.showCount();
        surface.showMessage(listFull);
        return;
    }
    present(surface, listed == 0 ? Listing{{noResult}, {}} : Listing{{}, countText(listed)});
}

} // namespace verbulon::criteria

namespace verbulon {

void Code_RCommand2(SearchSurface &surface)
{
    criteria::search(surface, criteria::listCapacity);
}

} // namespace verbulon
