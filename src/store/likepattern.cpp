/*
 * Compiles LIKE patterns and tests words against them, with both sides folded to capitals by the
 * same rules so that comparing code points is enough. compile cuts the folded text into elements,
 * then classify looks for a simple shape among them. matches reads an ASCII word in place and
 * decodes any other into a scratch buffer; matchesFolded then runs the test for the shape, leaving
 * to matchesGeneral the patterns that fit none.
 */
#include "store/likepattern.h"

#include "store/asciitext.h"

#include <QChar>
#include <QList>
#include <QStringView>
#include <algorithm>

namespace verbulon {

namespace {

// The case fold of an ASCII character: a to z in capitals, the others as they are.
constexpr char32_t foldAsciiCase(char32_t c)
{
    // The two cases lie 32 apart in ASCII: 'e' (101) becomes 'E' (69).
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
}

// An ASCII word, folded as it is read: no copy.
struct AsciiFolded
{
    std::string_view bytes;

    std::size_t size() const { return bytes.size(); }
    char32_t operator[](std::size_t i) const { return foldAsciiCase(static_cast<unsigned char>(bytes[i])); }
};

// Folded code points, already decoded.
struct CodePoints
{
    // A view of the caller's buffer, valid until that buffer is filled again.
    std::u32string_view points;

    std::size_t size() const { return points.size(); }
    char32_t operator[](std::size_t i) const { return points[i]; }
};

// Whether literal stands in word from position at.
template <typename Folded> bool holdsAt(const Folded &word, std::size_t at, const std::u32string &literal)
{
    // There is no bounds check: the caller makes sure that at plus the literal's length stays
    // within the word. An empty literal holds anywhere.
    for (std::size_t i = 0; i < literal.size(); ++i)
        if (word[at + i] != literal[i])
            return false;
    return true;
}

} // namespace

char32_t foldCase(char32_t c)
{
    // One code point gives exactly one, so folding never changes how many characters "_" has to
    // cover.
    return c < 128 ? foldAsciiCase(c) : QChar::toUpper(c);
}

void foldInto(std::string_view utf8, std::u32string &out)
{
    out.clear();
    if (isAscii(utf8)) {
        for (char c : utf8)
            out.push_back(foldCase(static_cast<unsigned char>(c)));
        return;
    }
    // Code points rather than UTF-16 units, so that an emoji outside the basic plane counts as one
    // character for "_".
    const QList<uint> codePoints = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4();
    for (uint c : codePoints)
        out.push_back(foldCase(c));
}

bool LikePattern::Element::matchesByKind(char32_t c) const
{
    switch (kind) {
    case Kind::Char:
        return c == ch;
    case Kind::AnyChar:
        return true;
    case Kind::Set:
        return set.find(c) != std::u32string::npos;
    case Kind::AnyRun:
        // A run has no single character to compare; matchesGeneral handles it before it would ask
        // here.
        break;
    }
    return false;
}

LikePattern LikePattern::compile(std::string_view utf8)
{
    std::u32string text;
    // Folding before parsing is harmless to the signs, as "%", "_", "[" and "]" have no case.
    foldInto(utf8, text);

    LikePattern pattern;
    for (std::size_t i = 0; i < text.size(); ++i) {
        Element element;
        switch (text[i]) {
        case U'%':
            element.kind = Element::Kind::AnyRun;
            break;
        case U'_':
            element.kind = Element::Kind::AnyChar;
            break;
        case U'[': {
            const std::size_t close = text.find(U']', i + 1);
            // A "[" that no "]" closes is player text, not a set: it stands for itself.
            if (close == std::u32string::npos) {
                element.ch = text[i];
                break;
            }
            element.kind = Element::Kind::Set;
            // Everything between the brackets is taken as letters, with no ranges: "[a-c]" holds
            // "-", "A" and "C". "[]" gives an empty set, which no character matches.
            element.set = text.substr(i + 1, close - i - 1);
            // A single order without repeats makes equal sets compare equal, so classify sees
            // "%[ab]%[ba]%" as one element wanted twice.
            std::sort(element.set.begin(), element.set.end());
            element.set.erase(std::unique(element.set.begin(), element.set.end()), element.set.end());
            // The loop's own increment then steps past the "]".
            i = close;
            break;
        }
        default:
            element.ch = text[i];
            break;
        }
        // "%%" means the same as "%".
        if (element.kind == Element::Kind::AnyRun && !pattern.m_elements.empty() &&
            pattern.m_elements.back().kind == Element::Kind::AnyRun)
            continue;
        pattern.m_elements.push_back(std::move(element));
    }
    pattern.classify();
    return pattern;
}

void LikePattern::classify()
{
    using Kind = Element::Kind;
    const auto isRun = [](const Element &e) {
        return e.kind == Kind::AnyRun;
    };
    const auto runs = std::count_if(m_elements.begin(), m_elements.end(), isRun);
    // An empty pattern ends here too, before front() and back() are called below; it matches only
    // the empty word.
    if (runs == 0) {
        m_shape = Shape::Fixed;
        return;
    }

    // %E%E…%: some element E at least k times, anywhere ("%R%R%", "%_%", "%%%").
    if (isRun(m_elements.front()) && isRun(m_elements.back())) {
        bool alternating = true;
        // Odd positions must all equal the first element and even ones be runs. This relies on
        // compile having merged neighbouring runs.
        for (std::size_t i = 1; i + 1 < m_elements.size(); ++i)
            alternating = alternating &&
                          (i % 2 == 1 ? !isRun(m_elements[i]) && m_elements[i] == m_elements[1] : isRun(m_elements[i]));
        if (alternating) {
            m_shape = Shape::AtLeast;
            // "%R%R%" has 5 elements, so 2 are needed. "%" alone has 1, which gives 0: every word
            // matches, the empty one included.
            m_count = m_elements.size() / 2;
            if (m_count > 0)
                m_counted = m_elements[1];
            return;
        }
    }

    // ABC%, %ABC, %ABC%: plain letters around the runs.
    const bool leading = isRun(m_elements.front());
    const bool trailing = isRun(m_elements.back());
    // Returning early leaves the shape at General.
    if (runs > 2 || (runs == 2 && !(leading && trailing)))
        return;
    const auto first = m_elements.begin() + (leading ? 1 : 0);
    const auto last = m_elements.end() - (trailing ? 1 : 0);
    // This also turns away "A%B", whose single run passes the count above but stands in the
    // middle.
    if (!std::all_of(first, last, [](const Element &e) { return e.kind == Kind::Char; }))
        return;
    for (auto it = first; it != last; ++it)
        m_literal.push_back(it->ch);
    m_shape = leading && trailing ? Shape::Contains : leading ? Shape::Suffix : Shape::Prefix;
}

bool LikePattern::matches(std::string_view utf8) const
{
    // A store's words are nearly all plain ASCII: matched on their bytes, without decoding.
    if (isAscii(utf8))
        return matchesFolded(AsciiFolded{utf8});
    // The buffer is reused from word to word although the method is const, so one pattern must not
    // match on two threads at once.
    foldInto(utf8, m_scratch);
    return matchesFolded(CodePoints{m_scratch});
}

template <typename Folded> bool LikePattern::matchesFolded(const Folded &word) const
{
    const std::size_t size = word.size();
    switch (m_shape) {
    case Shape::Fixed:
        if (size != m_elements.size())
            return false;
        for (std::size_t i = 0; i < size; ++i)
            if (!m_elements[i].matches(word[i]))
                return false;
        return true;
    case Shape::Prefix:
        return size >= m_literal.size() && holdsAt(word, 0, m_literal);
    case Shape::Suffix:
        // The length test comes first because the subtraction would wrap round on a shorter word.
        return size >= m_literal.size() && holdsAt(word, size - m_literal.size(), m_literal);
    case Shape::Contains:
        // Written as a sum so that a word shorter than the literal ends the loop at once instead
        // of wrapping below zero.
        for (std::size_t at = 0; at + m_literal.size() <= size; ++at)
            if (holdsAt(word, at, m_literal))
                return true;
        return false;
    case Shape::AtLeast: {
        // Stops at the last occurrence it needs: most words hold the letter early.
        std::size_t found = 0;
        for (std::size_t i = 0; i < size && found < m_count; ++i)
            found += m_counted.matches(word[i]);
        return found >= m_count;
    }
    case Shape::General:
        break;
    }
    return matchesGeneral(word);
}

// Greedy matching with one backtrack point: enough since every element other than "%"
// matches exactly one character.
template <typename Folded> bool LikePattern::matchesGeneral(const Folded &word) const
{
    // "A%BC" on "ABBC": A matches, the run starts empty at position 1, B matches, then C fails on
    // the second B. The run takes one character, matching resumes at position 2, and B and C reach
    // the end.
    constexpr std::size_t none = std::size_t(-1);
    std::size_t p = 0, w = 0, runAt = none, runFrom = 0;
    const std::size_t count = m_elements.size();
    while (w < word.size()) {
        if (p < count && m_elements[p].kind == Element::Kind::AnyRun) {
            runAt = p++;
            runFrom = w;
        } else if (p < count && m_elements[p].matches(word[w])) {
            ++p;
            ++w;
        } else if (runAt != none) {
            // The last run swallows one more character and the elements after it start over.
            p = runAt + 1;
            w = ++runFrom;
        } else {
            return false;
        }
    }
    // Runs left over may stand for nothing, as in "A_%" on "AB"; any other element left means the
    // word was too short.
    while (p < count && m_elements[p].kind == Element::Kind::AnyRun)
        ++p;
    return p == count;
}

} // namespace verbulon
