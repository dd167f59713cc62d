#pragma once

#include "store/likepattern.h"
#include "store/rowbits.h"

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verbulon {

// One stored table held in memory, rows in store order: the words and their fc values as the
// file holds them, and, as sets of rows, what decides the dialect's patterns without reading
// every word: the folded character at each position, at least k copies of a character, the
// length. Immutable once built, so any thread may read it.
class TableIndex
{
public:
    // Collects the rows in store order, then builds the sets once.
    class Builder
    {
    public:
        // declaration: the table's CREATE TABLE text, which the shadowing table repeats.
        Builder(std::string name, std::string declaration);
        // False when the table holds something the index cannot keep (too many fc values).
        bool add(qint64 rowid, std::string_view word, std::optional<std::string_view> fc);
        TableIndex finish();

    private:
        std::string m_name;
        std::string m_declaration;
        std::vector<qint64> m_rowids;
        std::string m_text;
        std::vector<std::uint32_t> m_offsets{0};
        std::vector<std::uint8_t> m_fcCodes;
        std::vector<std::string> m_fcValues;
        bool m_nulInside = false;
    };

    const std::string &name() const { return m_name; }
    const std::string &declaration() const { return m_declaration; }
    std::size_t rowCount() const { return m_fcCodes.size(); }
    qint64 rowid(std::size_t row) const;
    // The word as UTF-8, exactly as stored, followed in memory by a NUL.
    std::string_view word(std::size_t row) const;
    // The fc value as stored, followed in memory by a NUL; none for NULL.
    std::optional<std::string_view> fc(std::size_t row) const;
    // True when no word or fc value holds a NUL itself, so that each ends at its first NUL.
    bool terminated() const { return m_terminated; }

    RowBits allRows() const { return RowBits(rowCount(), true); }
    // Keeps in rows exactly those whose word matches the pattern: the sets decide the shapes
    // they can, the pattern's own matcher checks what they only narrow down.
    void keepMatching(RowBits &rows, const LikePattern &pattern) const;
    // Keeps in rows every row whose word equals the text without regard to case, and possibly
    // a few more (letters outside ASCII fold here, not in SQLite's NOCASE): SQLite checks the
    // equality itself on what is left.
    void keepEqualCandidates(RowBits &rows, std::string_view utf8) const;

    std::size_t memoryBytes() const;

    // Positions and copy counts beyond these are not indexed; patterns that reach them are
    // checked word by word.
    static constexpr std::size_t positionLimit = 32;
    static constexpr std::size_t countLimit = 16;

private:
    using Element = LikePattern::Element;
    using Elements = std::vector<Element>;

    TableIndex() = default;
    int symbolOf(char32_t folded) const;
    RowBits lengthsFrom(std::size_t shortest) const;
    // Each returns true when rows now hold exactly the rows that meet its condition.
    bool narrow(RowBits &rows, const Elements &elements) const;
    bool keepFixed(RowBits &rows, const Elements &elements) const;
    bool keepAt(RowBits &rows, const Element *first, const Element *last, std::size_t position) const;
    bool keepSuffix(RowBits &rows, const Element *first, const Element *last) const;
    bool keepContaining(RowBits &rows, const Element *first, const Element *last) const;
    bool keepAtLeast(RowBits &rows, char32_t folded, std::size_t copies) const;
    // The rows whose character at the position the element accepts; false when the position is
    // not indexed (rows left as they were).
    bool keepElement(RowBits &rows, const Element &element, std::size_t position) const;
    void keepLetterCounts(RowBits &rows, const Elements &elements) const;

    std::string m_name;
    std::string m_declaration;
    qint64 m_firstRowid = 0;
    std::vector<qint64> m_rowids;         // empty when the rowids run on from m_firstRowid
    std::string m_text;                   // the words, each followed by a NUL
    std::size_t m_stride = 0;             // bytes per word and its NUL when they all have as many
    std::vector<std::uint32_t> m_offsets; // otherwise where each word starts, and the end
    bool m_terminated = true;
    std::vector<std::uint8_t> m_fcCodes; // 0 NULL, else 1 + index in m_fcValues
    std::vector<std::string> m_fcValues;

    std::vector<char32_t> m_symbols; // folded characters found, sorted
    std::array<std::int16_t, 128> m_asciiSymbols{};
    std::map<std::size_t, RowBits> m_lengths;       // length in characters → rows
    std::vector<std::vector<RowBits>> m_atPosition; // [position][symbol]
    std::vector<std::vector<RowBits>> m_atLeast;    // [symbol][copies − 1]
};

} // namespace verbulon
