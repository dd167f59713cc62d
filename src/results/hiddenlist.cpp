#include "results/hiddenlist.h"

#include "results/inparts.h"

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
// With a comparison that any thread may run, parts of the list are searched for runs at once,
// and the merges of one round, which touch separate stretches of the list, run at once.
template <typename Less> void mergeRuns(QStringList &lines, Less less, bool anyThread)
{
    const qsizetype mostParts = anyThread ? inparts::count(lines.size(), 8192) : 1;
    const std::vector<std::vector<qsizetype>> partStarts =
        inparts::map(mostParts, lines.size(), [&](qsizetype first, qsizetype last) {
            std::vector<qsizetype> found;
            for (qsizetype i = std::max<qsizetype>(first, 1); i < last; ++i)
                if (less(lines.at(i), lines.at(i - 1)))
                    found.push_back(i);
            return found;
        });
    std::vector<qsizetype> starts{0};
    for (const std::vector<qsizetype> &part : partStarts)
        starts.insert(starts.end(), part.begin(), part.end());
    starts.push_back(lines.size());
    QString *const data = lines.data(); // detached here, before any thread sees the list
    // Neighbouring runs merged pairwise, so that every line takes part in log(runs) merges.
    while (starts.size() > 2) {
        const qsizetype merges = qsizetype(starts.size() - 1) / 2;
        const qsizetype parts = std::min(merges, mostParts);
        inparts::run(parts, [&](qsizetype part) {
            for (std::size_t i = 2 * std::size_t(part); i + 2 < starts.size(); i += 2 * std::size_t(parts))
                std::inplace_merge(data + starts[i], data + starts[i + 1], data + starts[i + 2], less);
        });
        std::vector<qsizetype> merged;
        for (std::size_t i = 0; i + 2 < starts.size(); i += 2)
            merged.push_back(starts[i]);
        if (starts.size() % 2 == 0)
            merged.push_back(starts[starts.size() - 2]);
        merged.push_back(lines.size());
        starts = std::move(merged);
    }
}

// Whether every line is of plain capitals, the parts of a long list looked at at once.
bool allPlainCapitals(const QStringList &lines)
{
    const std::vector<char> plain =
        inparts::map(inparts::count(lines.size(), 8192), lines.size(), [&](qsizetype first, qsizetype last) {
            return char(std::all_of(lines.cbegin() + first, lines.cbegin() + last, isPlainCapitals));
        });
    return std::all_of(plain.begin(), plain.end(), [](char part) { return part != 0; });
}

void sortLines(QStringList &lines, const QCollator &collator)
{
    if (allPlainCapitals(lines)) {
        // Character-code order, compared inline: a call per comparison would cost more.
        mergeRuns(
            lines,
            [](const QString &a, const QString &b) {
                return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
            },
            true);
        return;
    }
    // Ties of the collation fall back to character codes, so the order stays total.
    // The collator sets itself up on its first comparison: one thread only.
    mergeRuns(
        lines,
        [&collator](const QString &a, const QString &b) {
            const int order = collator.compare(a, b);
            return order != 0 ? order < 0 : a < b;
        },
        false);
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

const QStringList &HiddenList::lines() const
{
    sortIfNeeded();
    return m_lines;
}

void HiddenList::sortIfNeeded() const
{
    if (m_sorted)
        return;
    sortLines(m_lines, m_collator);
    m_sorted = true;
}

} // namespace verbulon
