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

    // Written in place into one allocation: the rallonges of a short entry make tens of thousands
    // of lines, and each append would check the room left.
    QString line(blanks + lead + n + (after.isEmpty() ? 0 : after.size() + 1), Qt::Uninitialized);
    QChar *out = std::fill_n(line.data(), blanks, u' ');
    if (!before.isEmpty()) {
        out = std::copy(before.begin(), before.end(), out);
        *out++ = joint;
    }
    out = std::copy_n(word.begin() + at, n, out);
    if (!after.isEmpty()) {
        *out++ = joint;
        std::copy(after.begin(), after.end(), out);
    }
    return line;
}

} // namespace verbulon
