#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verbulon {

// A LIKE pattern of the word store's dialect, compiled once and matched against many words:
// "%" any run of characters, "_" one character, "[letters]" one of the letters, anything
// else itself, a "[" that no "]" closes included. The whole word must match; letters compare
// without regard to case. Every text is a pattern.
class LikePattern
{
public:
    static LikePattern compile(std::string_view utf8);

    // The word as UTF-8, as the store hands it over.
    bool matches(std::string_view utf8) const;

    // One position of the pattern: a character, "_", a "[set]" or "%".
    struct Element
    {
        enum class Kind
        {
            Char,
            AnyChar,
            Set,
            AnyRun
        };
        Kind kind = Kind::Char;
        char32_t ch = 0;
        std::u32string set; // folded, sorted, without repeats

        // A plain character, by far the most frequent element, is compared in place.
        bool matches(char32_t c) const { return kind == Kind::Char ? c == ch : matchesByKind(c); }
        bool operator==(const Element &other) const = default;

    private:
        bool matchesByKind(char32_t c) const;
    };

    // The compiled positions, "%%" already merged into "%"; characters folded.
    const std::vector<Element> &elements() const { return m_elements; }

private:
    // Shapes the searches emit, each with a cheaper test than the general matcher.
    enum class Shape
    {
        General,
        Fixed,
        Prefix,
        Suffix,
        Contains,
        AtLeast
    };

    void classify();
    // The word folded: its code points, or its own bytes folded as read when all are ASCII.
    template <typename Folded> bool matchesFolded(const Folded &word) const;
    template <typename Folded> bool matchesGeneral(const Folded &word) const;

    std::vector<Element> m_elements;
    Shape m_shape = Shape::General;
    std::u32string m_literal; // Prefix, Suffix, Contains
    Element m_counted;        // AtLeast: the element that must match at least m_count times
    std::size_t m_count = 0;
    mutable std::u32string m_scratch;
};

// Case folding shared by patterns and words.
char32_t foldCase(char32_t c);
// The UTF-8 text as code points, each folded.
void foldInto(std::string_view utf8, std::u32string &out);

} // namespace verbulon
