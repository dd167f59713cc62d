#include "search/longerwords.h"

#include "search/entry.h"

#include <algorithm>

namespace verbulon {

QString longerwords::refusal(const QString &prepared, const QString &tooLong, const QString &jokerRefused)
{
    if (entryLength(prepared) > longestEntry)
        return tooLong;
    if (!jokerRefused.isEmpty() && prepared.contains(u'?'))
        return jokerRefused;
    return {};
}

QString longerwords::hyphenated(QStringView word, qsizetype at, qsizetype n, qsizetype entryColumn)
{
    const QStringView before = word.first(at);
    const QStringView after = word.sliced(at + n);
    const qsizetype lead = before.isEmpty() ? 0 : before.size() + 1;
    const qsizetype blanks = std::max<qsizetype>(entryColumn - lead, 0);

    // Built in one piece: the rallonges of a short entry make tens of thousands of lines.
    QString line;
    line.reserve(blanks + lead + n + (after.isEmpty() ? 0 : after.size() + 1));
    line.resize(blanks, u' ');
    if (!before.isEmpty())
        line.append(before).append(joint);
    line.append(word.sliced(at, n));
    if (!after.isEmpty())
        line.append(joint).append(after);
    return line;
}

} // namespace verbulon
