/*
 * Answers LIKE patterns and equality on a table's words with bit sets instead of reading each
 * word. Builder::add() collects the rows and finish() indexes them by length, by character at each
 * position and by number of copies of a character, all on folded text. A query starts from a set
 * of rows and intersects it with those sets, so rows are only ever taken out. The helpers return
 * whether what is left is exact; when it is not, it still holds each match, and keepMatching()
 * tests the remaining words one by one.
 */
#include "store/tableindex.h"

#include <algorithm>
#include <limits>
#include <set>

namespace verbulon {

namespace {

using Kind = LikePattern::Element::Kind;

bool isRun(const LikePattern::Element &element)
{
    return element.kind == Kind::AnyRun;
}

} // namespace

TableIndex::Builder::Builder(std::string name, std::string declaration)
    : m_name(std::move(name)), m_declaration(std::move(declaration))
{}

// Returns false when the row does not fit the compact form: a 256th distinct fc value, or text
// that would outgrow 32-bit offsets. Code 0 is a null fc, and the value at index i gets code i +
// 1, so 255 values fill a byte.
bool TableIndex::Builder::add(qint64 rowid, std::string_view word, std::optional<std::string_view> fc)
{
    std::uint8_t code = 0;
    if (fc) {
        auto known = std::find(m_fcValues.begin(), m_fcValues.end(), *fc);
        if (known == m_fcValues.end()) {
            if (m_fcValues.size() == std::numeric_limits<std::uint8_t>::max())
                return false;
            known = m_fcValues.insert(known, std::string(*fc));
        }
        code = std::uint8_t(1 + (known - m_fcValues.begin()));
    }
    if (m_text.size() + word.size() + 1 > std::numeric_limits<std::uint32_t>::max())
        return false;
    // A NUL inside a value would make the terminator ambiguous; finish() passes this on as
    // m_terminated.
    m_nulInside =
        m_nulInside || word.find('\0') != std::string_view::npos || (fc && fc->find('\0') != std::string_view::npos);
    m_rowids.push_back(rowid);
    m_text.append(word);
    m_text.push_back('\0');
    m_offsets.push_back(std::uint32_t(m_text.size()));
    m_fcCodes.push_back(code);
    return true;
}

TableIndex TableIndex::Builder::finish()
{
    TableIndex table;
    const std::size_t rows = m_fcCodes.size();
    table.m_name = std::move(m_name);
    table.m_declaration = std::move(m_declaration);

    // Consecutive rowids are implied by the first: 5, 6, 7 keep just 5, while 5, 6, 8 keep the
    // whole list.
    bool runOn = true;
    for (std::size_t row = 0; row < rows && runOn; ++row)
        runOn = m_rowids[row] == m_rowids.front() + qint64(row);
    table.m_firstRowid = rows > 0 ? m_rowids.front() : 0;
    if (!runOn)
        table.m_rowids = std::move(m_rowids);

    // Words of one table usually share their length: then their offsets are implied.
    const std::size_t stride = rows > 0 ? m_offsets[1] : 0;
    // The stride counts bytes and includes the NUL: three-letter ASCII words give 4, and row 2
    // starts at byte 8. It is at least 1 once there is a row, which leaves 0 free to mean that
    // offsets are stored.
    bool sameLength = rows > 0;
    for (std::size_t row = 0; row < rows && sameLength; ++row)
        sameLength = m_offsets[row + 1] - m_offsets[row] == stride;
    table.m_stride = sameLength ? stride : 0;
    if (!sameLength)
        table.m_offsets = std::move(m_offsets);
    table.m_text = std::move(m_text);
    table.m_terminated = !m_nulInside;
    table.m_fcCodes = std::move(m_fcCodes);
    table.m_fcValues = std::move(m_fcValues);

    // Every word folded once, into one buffer.
    std::u32string folded;
    std::vector<std::size_t> foldedStart{0};
    std::u32string scratch;
    for (std::size_t row = 0; row < rows; ++row) {
        foldInto(table.word(row), scratch);
        folded += scratch;
        foldedStart.push_back(folded.size());
    }

    // Symbols are the distinct folded characters, numbered in rising order: ASCII first, then the
    // sorted set. symbolOf() relies on that order for its binary search.
    std::array<bool, 128> ascii{};
    std::set<char32_t> others;
    for (const char32_t c : folded) {
        if (c < 128)
            ascii[c] = true;
        else
            others.insert(c);
    }
    for (char32_t c = 0; c < 128; ++c)
        if (ascii[c])
            table.m_symbols.push_back(c);
    table.m_symbols.insert(table.m_symbols.end(), others.begin(), others.end());
    table.m_asciiSymbols.fill(-1);
    for (std::size_t i = 0; i < table.m_symbols.size() && table.m_symbols[i] < 128; ++i)
        table.m_asciiSymbols[table.m_symbols[i]] = std::int16_t(i);

    std::size_t longest = 0;
    for (std::size_t row = 0; row < rows; ++row)
        longest = std::max(longest, foldedStart[row + 1] - foldedStart[row]);
    // Positions from positionLimit on get no sets, which is what makes keepElement() inexact
    // there.
    table.m_atPosition.assign(std::min(longest, positionLimit), std::vector<RowBits>(table.m_symbols.size()));
    table.m_atLeast.assign(table.m_symbols.size(), {});

    std::vector<std::size_t> copies(table.m_symbols.size(), 0);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::u32string_view word(folded.data() + foldedStart[row], foldedStart[row + 1] - foldedStart[row]);
        table.m_lengths[word.size()].set(row);
        for (std::size_t position = 0; position < word.size(); ++position) {
            const auto symbol = std::size_t(table.symbolOf(word[position]));
            if (position < positionLimit)
                table.m_atPosition[position][symbol].set(row);
            // In ELLE the second L is copy 2 and sets the row in counts[1], after the first set it
            // in counts[0]. The sets are thus nested: counts[k - 1] holds the words with k copies
            // or more.
            const std::size_t k = ++copies[symbol];
            if (k <= countLimit) {
                std::vector<RowBits> &counts = table.m_atLeast[symbol];
                if (counts.size() < k)
                    counts.resize(k);
                counts[k - 1].set(row);
            }
        }
        for (const char32_t c : word)
            copies[std::size_t(table.symbolOf(c))] = 0;
    }
    for (auto &[length, bits] : table.m_lengths)
        bits.shrink();
    for (auto *sets : {&table.m_atPosition, &table.m_atLeast})
        for (std::vector<RowBits> &bySymbol : *sets)
            for (RowBits &bits : bySymbol)
                bits.shrink();
    return table;
}

qint64 TableIndex::rowid(std::size_t row) const
{
    return m_rowids.empty() ? m_firstRowid + qint64(row) : m_rowids[row];
}

std::string_view TableIndex::word(std::size_t row) const
{
    if (m_stride > 0)
        return std::string_view(m_text).substr(row * m_stride, m_stride - 1);
    return std::string_view(m_text).substr(m_offsets[row], m_offsets[row + 1] - m_offsets[row] - 1);
}

std::optional<std::string_view> TableIndex::fc(std::size_t row) const
{
    const std::uint8_t code = m_fcCodes[row];
    if (code == 0)
        return std::nullopt;
    return m_fcValues[code - 1];
}

// A result of -1 means that no word of the table holds the character, so callers can drop every
// row that needs it.
int TableIndex::symbolOf(char32_t folded) const
{
    if (folded < 128)
        return m_asciiSymbols[folded];
    const auto found = std::lower_bound(m_symbols.begin(), m_symbols.end(), folded);
    return found != m_symbols.end() && *found == folded ? int(found - m_symbols.begin()) : -1;
}

RowBits TableIndex::lengthsFrom(std::size_t shortest) const
{
    RowBits rows;
    for (auto it = m_lengths.lower_bound(shortest); it != m_lengths.end(); ++it)
        rows |= it->second;
    return rows;
}

void TableIndex::keepMatching(RowBits &rows, const LikePattern &pattern) const
{
    if (narrow(rows, pattern.elements()))
        return;
    for (std::size_t row = rows.next(0); row != RowBits::npos; row = rows.next(row + 1))
        if (!pattern.matches(word(row)))
            rows.reset(row);
}

// Leaves every row whose folded text equals the given text, and perhaps more: keepElement() cannot
// check positions from positionLimit on, and its answer is not passed back. The caller still has
// to compare.
void TableIndex::keepEqualCandidates(RowBits &rows, std::string_view utf8) const
{
    std::u32string text;
    foldInto(utf8, text);
    const auto length = m_lengths.find(text.size());
    if (length == m_lengths.end()) {
        rows.clear();
        return;
    }
    rows &= length->second;
    for (std::size_t position = 0; position < text.size() && !rows.none(); ++position) {
        Element letter;
        letter.ch = text[position];
        keepElement(rows, letter, position);
    }
}

// True means that the rows left are exactly the matches; false means that they still need testing.
// Patterns are split at the runs (%): the prefix before the first, the suffix after the last, and
// the stretches between them.
bool TableIndex::narrow(RowBits &rows, const Elements &elements) const
{
    const auto firstRun = std::find_if(elements.begin(), elements.end(), isRun);
    if (firstRun == elements.end())
        return keepFixed(rows, elements);

    const std::size_t letters =
        std::size_t(std::count_if(elements.begin(), elements.end(), [](const Element &e) { return !isRun(e); }));
    // Each element other than a run takes one character. The minimum also keeps prefix and suffix
    // from sharing letters: AB%BC needs four, so ABC is out although it begins with AB and ends
    // with BC.
    rows &= lengthsFrom(letters);
    const auto lastRun = std::find_if(elements.rbegin(), elements.rend(), isRun).base() - 1;
    const Element *begin = elements.data();
    const Element *end = begin + elements.size();
    const Element *prefixEnd = begin + (firstRun - elements.begin());
    const Element *suffixBegin = begin + (lastRun - elements.begin()) + 1;

    bool exact = keepAt(rows, begin, prefixEnd, 0);
    // keepSuffix() comes first in the && so that it narrows the rows even when the prefix was
    // inexact.
    exact = keepSuffix(rows, suffixBegin, end) && exact;

    // The fixed stretches between the first "%" and the last.
    std::vector<std::pair<const Element *, const Element *>> middles;
    for (const Element *it = prefixEnd; it < suffixBegin - 1;) {
        // Adjacent runs leave an empty stretch, which is skipped: %AB%%C% gives AB and C.
        const Element *stop = std::find_if(it + 1, suffixBegin, isRun);
        if (stop > it + 1)
            middles.emplace_back(it + 1, stop);
        it = stop;
    }
    if (middles.empty())
        return exact;
    const bool bare = prefixEnd == begin && suffixBegin == end;
    if (bare && middles.size() == 1) // %ABC%
        return keepContaining(rows, middles.front().first, middles.front().second) && exact;
    const bool repeated = std::all_of(middles.begin(), middles.end(), [&](const auto &middle) {
        return middle.second - middle.first == 1 && *middle.first == *middles.front().first;
    });
    if (bare && repeated) { // %E%E%…%: at least that many copies of E
        const Element &counted = *middles.front().first;
        if (counted.kind == Kind::AnyChar)
            return exact; // the length already says it
        if (counted.kind == Kind::Char)
            return keepAtLeast(rows, counted.ch, middles.size()) && exact;
    }
    // The order and overlap of several stretches are not checked with bit sets, so this thins the
    // candidates by letter counts and leaves the rest to matches().
    keepLetterCounts(rows, elements);
    return false;
}

bool TableIndex::keepFixed(RowBits &rows, const Elements &elements) const
{
    const auto length = m_lengths.find(elements.size());
    if (length == m_lengths.end()) {
        rows.clear();
        return true;
    }
    rows &= length->second;
    // [set][set]…[set], the same set everywhere: the words with no character outside it.
    const bool oneSet = !elements.empty() && std::all_of(elements.begin(), elements.end(), [&](const Element &e) {
        return e.kind == Kind::Set && e.set == elements.front().set;
    });
    // Works from the copies sets, so it needs no position and stays exact for words longer than
    // positionLimit. For [AB][AB], the two-letter words holding a character other than A or B go.
    if (oneSet) {
        const std::u32string &set = elements.front().set;
        for (std::size_t symbol = 0; symbol < m_symbols.size(); ++symbol)
            if (set.find(m_symbols[symbol]) == std::u32string::npos && !m_atLeast[symbol].empty())
                rows.subtract(m_atLeast[symbol].front());
        return true;
    }
    return keepAt(rows, elements.data(), elements.data() + elements.size(), 0);
}

bool TableIndex::keepAt(RowBits &rows, const Element *first, const Element *last, std::size_t position) const
{
    bool exact = true;
    for (const Element *it = first; it != last && !rows.none(); ++it, ++position)
        exact = keepElement(rows, *it, position) && exact;
    return exact;
}

bool TableIndex::keepSuffix(RowBits &rows, const Element *first, const Element *last) const
{
    if (first == last)
        return true;
    const auto size = std::size_t(last - first);
    bool exact = true;
    RowBits found;
    // The suffix starts at a different place for each length: two characters begin at 5 in a
    // seven-letter word. Starting from size keeps the subtraction from going below zero.
    for (auto it = m_lengths.lower_bound(size); it != m_lengths.end(); ++it) {
        RowBits ofLength = it->second;
        ofLength &= rows;
        exact = keepAt(ofLength, first, last, it->first - size) && exact;
        found |= ofLength;
    }
    rows &= found;
    return exact;
}

bool TableIndex::keepContaining(RowBits &rows, const Element *first, const Element *last) const
{
    const auto size = std::size_t(last - first);
    const std::size_t longest = m_lengths.empty() ? 0 : m_lengths.rbegin()->first;
    bool exact = true;
    RowBits found;
    // Tries each start and joins the results: three characters in words of up to five start at 0,
    // 1 or 2. When the stretch is longer than the longest word, the loop does not run and the rows
    // end up empty.
    for (std::size_t start = 0; start + size <= longest; ++start) {
        RowBits here = rows;
        exact = keepAt(here, first, last, start) && exact;
        found |= here;
    }
    rows &= found;
    return exact;
}

// copies must be at least 1, as both callers ensure. Beyond countLimit the highest indexed set is
// used, which may keep too many rows, hence the false.
bool TableIndex::keepAtLeast(RowBits &rows, char32_t folded, std::size_t copies) const
{
    const int symbol = symbolOf(folded);
    if (symbol < 0) {
        rows.clear();
        return true;
    }
    const std::vector<RowBits> &counts = m_atLeast[std::size_t(symbol)];
    const std::size_t indexed = std::min(copies, countLimit);
    if (counts.size() < indexed) {
        rows.clear();
        return true;
    }
    rows &= counts[indexed - 1];
    return copies <= countLimit;
}

bool TableIndex::keepElement(RowBits &rows, const Element &element, std::size_t position) const
{
    if (position >= positionLimit)
        return false;
    // Null when no word reaches this position: a character or a set then leaves no row.
    const std::vector<RowBits> *bySymbol = position < m_atPosition.size() ? &m_atPosition[position] : nullptr;
    switch (element.kind) {
    case Kind::Char: {
        const int symbol = symbolOf(element.ch);
        if (!bySymbol || symbol < 0)
            rows.clear();
        else
            rows &= (*bySymbol)[std::size_t(symbol)];
        return true;
    }
    case Kind::Set: {
        RowBits any;
        for (const char32_t c : element.set)
            if (const int symbol = symbolOf(c); bySymbol && symbol >= 0)
                any |= (*bySymbol)[std::size_t(symbol)];
        rows &= any;
        return true;
    }
    case Kind::AnyChar:
        rows &= lengthsFrom(position + 1);
        return true;
    case Kind::AnyRun:
        break;
    }
    return false;
}

// A necessary condition only: %A%BA% needs two A and one B, in whatever order. The answer of
// keepAtLeast() is ignored because narrow() returns false after this.
void TableIndex::keepLetterCounts(RowBits &rows, const Elements &elements) const
{
    std::map<char32_t, std::size_t> copies;
    for (const Element &element : elements)
        if (element.kind == Kind::Char)
            ++copies[element.ch];
    for (const auto &[folded, count] : copies)
        keepAtLeast(rows, folded, count);
}

// Uses capacities, since that is what the vectors hold; the nodes of the map are not counted.
std::size_t TableIndex::memoryBytes() const
{
    std::size_t total = sizeof(*this) + m_text.capacity() + m_rowids.capacity() * sizeof(qint64) +
                        m_offsets.capacity() * sizeof(std::uint32_t) + m_fcCodes.capacity() +
                        m_symbols.capacity() * sizeof(char32_t);
    for (const std::string &value : m_fcValues)
        total += sizeof(value) + value.capacity();
    for (const auto &[length, bits] : m_lengths)
        total += sizeof(length) + sizeof(bits) + bits.memoryBytes();
    for (const auto *sets : {&m_atPosition, &m_atLeast})
        for (const std::vector<RowBits> &bySymbol : *sets)
            for (const RowBits &bits : bySymbol)
                total += sizeof(bits) + bits.memoryBytes();
    return total;
}

} // namespace verbulon
