/*
 * Runs a statement on a store and reports either the words it returns or whether its query plan
 * goes through a virtual table.
 */
#include "storequery.h"

#include "store/basemots.h"

QStringList wordsOf(const verbulon::StoreLocation &location, const QString &statement)
{
    // Declared before the reader, so that the reader is destroyed while the base still exists.
    verbulon::BaseMots base(location);
    base.open();
    verbulon::LecteurMots reader = base.execute(statement);
    QStringList words;
    while (reader.advance())
        words << reader.word();
    return words;
}

bool readsIndex(verbulon::BaseMots &base, const QString &statement)
{
    verbulon::LecteurMots plan = base.execute(QStringLiteral("EXPLAIN QUERY PLAN ") + statement);
    // Column 3 of SQLite's query plan holds the readable description of a step.
    while (plan.advance())
        if (plan.column(3).contains(QStringLiteral("VIRTUAL TABLE")))
            return true;
    return false;
}

bool readsIndex(const verbulon::StoreLocation &location, const QString &statement)
{
    verbulon::BaseMots base(location);
    base.open();
    return readsIndex(base, statement);
}
