#include "results/hiddenlist.h"

#include <QLocale>
#include <algorithm>

namespace verbulon {

namespace {

// Lines for which the user's collation and character-code order agree: capitals A to Z alone,
// and the "+LETTERS = WORD" lines of the N+1 search.
bool isPlainCapitals(const QString &line)
{
    return std::all_of(line.begin(), line.end(),
                       [](QChar c) { return (c >= u'A' && c <= u'Z') || c == u'+' || c == u' ' || c == u'='; });
}

void sortLines(QStringList &lines, const QCollator &collator)
{
    if (std::all_of(lines.cbegin(), lines.cend(), isPlainCapitals)) {
        std::stable_sort(lines.begin(), lines.end());
        return;
    }
    // Ties of the collation fall back to character codes, so the order stays total.
    std::stable_sort(lines.begin(), lines.end(), [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
}

} // namespace

HiddenList::HiddenList() : m_collator(QLocale())
{
    m_collator.setCaseSensitivity(Qt::CaseSensitive);
}

void HiddenList::clear()
{
    m_lines.clear();
    m_sorted = true;
}

void HiddenList::add(const QString &line)
{
    m_lines.append(line);
    m_sorted = m_lines.size() == 1;
}

QString HiddenList::line(int index) const
{
    sortIfNeeded();
    return m_lines.value(index);
}

void HiddenList::sortIfNeeded() const
{
    if (m_sorted)
        return;
    sortLines(m_lines, m_collator);
    m_sorted = true;
}

} // namespace verbulon
