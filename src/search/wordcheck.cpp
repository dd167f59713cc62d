#include "search/wordcheck.h"

#include "search/entry.h"
#include "search/searchframe.h"
#include "search/searchsurface.h"
#include "store/basemots.h"
#include "store/tables.h"

namespace verbulon {

QString wordcheck::statement(const QString &text, bool excludeConjugated)
{
    QString sql = QStringLiteral("Select * FROM tab") + QString::number(entryLength(text)) +
                  QStringLiteral(" WHERE mots = '") + text;
    // The closing quote and the filter come as one piece.
    sql += u'\'';
    if (excludeConjugated)
        sql += conjugatedFilter;
    return sql;
}

void verifierMot(SearchSurface &surface)
{
    const QString text = tidyEntry(surface);
    if (entryLength(text) < 2)
        return;
    surface.clearResult();
    // A count left by an earlier search would speak of a list no longer on screen.
    surface.hideCount();
    surface.setResultFontSize(12);
    if (text.contains(u'?')) {
        surface.showMessage(wordcheck::jokerRefused);
        return;
    }

    BaseMots base(surface.storeLocation());
    base.open();
    // No word of the store is longer than 15 letters.
    bool found = false;
    if (tables::exists(entryLength(text))) {
        LecteurMots reader = base.execute(wordcheck::statement(text, surface.excludeConjugated()));
        found = reader.hasRows();
        reader.close();
    }
    surface.addResult(found ? wordcheck::valid : wordcheck::invalid);
    base.close();
}

} // namespace verbulon
