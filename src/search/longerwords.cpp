#include "search/longerwords.h"

#include "search/entry.h"

namespace verbulon {

QString longerwords::refusal(const QString &prepared, const QString &tooLong, const QString &jokerRefused)
{
    if (entryLength(prepared) > longestEntry)
        return tooLong;
    if (!jokerRefused.isEmpty() && prepared.contains(u'?'))
        return jokerRefused;
    return {};
}

QString longerwords::alignedPart(const QString &part, qsizetype width)
{
    return QString(std::max<qsizetype>(width - part.size(), 0), u' ') + part;
}

} // namespace verbulon
