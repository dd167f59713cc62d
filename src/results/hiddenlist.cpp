#include "results/hiddenlist.h"

#include <QLocale>
#include <algorithm>
#include <vector>

namespace verbulon {

namespace {

// Lines for which the user's collation and character-code order agree: capitals A to Z alone,
// and the "+LETTERS = WORD" lines of the N+1 search.
bool isPlainCapitals(const QString &line)
{
    return std::all_of(line.begin(), line.end(),
                       [](QChar c) { return (c >= u'A' && c <= u'Z') || c == u'+' || c == u' ' || c == u'='; });
}

// A stable sort that finds the runs already in order and merges them: the lines of a search
// come table by table, each table's words in order, so a few merges do what a whole sort would.
template <typename Less> void mergeRuns(QStringList &lines, Less less)
{
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (less(lines.at(i), lines.at(i - 1)))
            starts.push_back(i);
    starts.push_back(lines.size());
    // Neighbouring runs merged pairwise, so that every line takes part in log(runs) merges.
    while (starts.size() > 2) {
        std::vector<qsizetype> merged;
        for (std::size_t i = 0; i + 2 < starts.size(); i += 2) {
            std::inplace_merge(lines.begin() + starts[i], lines.begin() + starts[i + 1], lines.begin() + starts[i + 2],
                               less);
            merged.push_back(starts[i]);
        }
        if (starts.size() % 2 == 0)
            merged.push_back(starts[starts.size() - 2]);
        merged.push_back(lines.size());
        starts = std::move(merged);
    }
}

void sortLines(QStringList &lines, const QCollator &collator)
{
    if (std::all_of(lines.cbegin(), lines.cend(), isPlainCapitals)) {
        // Character-code order, compared inline: a call per comparison would cost more.
        mergeRuns(lines, [](const QString &a, const QString &b) {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
        });
        return;
    }
    // Ties of the collation fall back to character codes, so the order stays total.
    mergeRuns(lines, [&collator](const QString &a, const QString &b) {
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
