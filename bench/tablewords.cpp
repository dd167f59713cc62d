/*
 * Reads a word table from the store at the first call for its length and serves it from a static
 * map afterwards; references handed out stay valid when other lengths are added. Letters are
 * counted at index letter minus A.
 */
#include "tablewords.h"

#include "store/basemots.h"

#include <map>

const QStringList &tableWords(const verbulon::StoreLocation &store, int length)
{
    static std::map<int, QStringList> tables;
    QStringList &words = tables[length];
    if (words.isEmpty()) {
        verbulon::BaseMots base(store);
        base.open();
        verbulon::LecteurMots reader = base.execute(QStringLiteral("Select mots FROM tab%1").arg(length));
        while (reader.advance())
            words << reader.word();
    }
    return words;
}

std::array<int, 26> letterCounts(const QString &word)
{
    std::array<int, 26> counts{};
    for (QChar c : word)
        if (c >= u'A' && c <= u'Z')
            ++counts[std::size_t(c.unicode() - u'A')];
    return counts;
}
