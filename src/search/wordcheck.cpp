#include "search/wordcheck.h"

#include "search/entry.h"
#include "search/searchframe.h"
#include "search/searchsurface.h"
#include "store/basemots.h"

namespace verbulon {

QString wordcheck::statement(const QString &text, bool excludeConjugated)
{
    QString sql =
        QStringLiteral("Select * FROM tab") + QString::number(text.size()) + QStringLiteral(" WHERE mots = '") + text;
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
    surface.setResultFontSize(12);
    if (text.contains(u'?')) {
        surface.showMessage(wordcheck::jokerRefused);
        return;
    }

    BaseMots base(surface.storeLocation());
    base.open();
    LecteurMots reader = base.execute(wordcheck::statement(text, surface.excludeConjugated()));
    surface.addResult(reader.hasRows() ? wordcheck::valid : wordcheck::invalid);
    reader.close();
    base.close();
}

} // namespace verbulon
