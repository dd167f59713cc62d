#include "store/likepattern.h"

#include <QChar>
#include <QList>
#include <QStringView>
#include <algorithm>

namespace verbulon {

char32_t foldCase(char32_t c)
{
    if (c < 128)
        return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c;
    return QChar::toUpper(c);
}

namespace {

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

// The ASCII text folded byte for byte; false, with out left unfinished, at the first other byte.
bool foldAscii(std::string_view utf8, std::string &out)
{
    out.resize(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 128)
            return false;
        out[i] = char(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
    }
    return true;
}

char32_t codePoint(char c)
{
    return static_cast<unsigned char>(c);
}

char32_t codePoint(char32_t c)
{
    return c;
}

} // namespace

void foldInto(std::string_view utf8, std::u32string &out)
{
    out.clear();
    if (isAscii(utf8)) {
        for (char c : utf8)
            out.push_back(foldCase(static_cast<unsigned char>(c)));
        return;
    }
    const QList<uint> codePoints = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4();
    for (uint c : codePoints)
        out.push_back(foldCase(c));
}

bool LikePattern::Element::matches(char32_t c) const
{
    switch (kind) {
    case Kind::Char:
        return c == ch;
    case Kind::AnyChar:
        return true;
    case Kind::Set:
        return set.find(c) != std::u32string::npos;
    case Kind::AnyRun:
        break;
    }
    return false;
}

LikePattern LikePattern::compile(std::string_view utf8)
{
    std::u32string text;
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
            element.set = text.substr(i + 1, close - i - 1);
            std::sort(element.set.begin(), element.set.end());
            element.set.erase(std::unique(element.set.begin(), element.set.end()), element.set.end());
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
    if (runs == 0) {
        m_shape = Shape::Fixed;
        return;
    }

    // %E%E…%: some element E at least k times, anywhere ("%R%R%", "%_%", "%%%").
    if (isRun(m_elements.front()) && isRun(m_elements.back())) {
        bool alternating = true;
        for (std::size_t i = 1; i + 1 < m_elements.size(); ++i)
            alternating = alternating &&
                          (i % 2 == 1 ? !isRun(m_elements[i]) && m_elements[i] == m_elements[1] : isRun(m_elements[i]));
        if (alternating) {
            m_shape = Shape::AtLeast;
            m_count = m_elements.size() / 2;
            if (m_count > 0)
                m_counted = m_elements[1];
            return;
        }
    }

    // ABC%, %ABC, %ABC%: plain letters around the runs.
    const bool leading = isRun(m_elements.front());
    const bool trailing = isRun(m_elements.back());
    if (runs > 2 || (runs == 2 && !(leading && trailing)))
        return;
    const auto first = m_elements.begin() + (leading ? 1 : 0);
    const auto last = m_elements.end() - (trailing ? 1 : 0);
    if (!std::all_of(first, last, [](const Element &e) { return e.kind == Kind::Char; }))
        return;
    for (auto it = first; it != last; ++it)
        m_literal.push_back(it->ch);
    m_shape = leading && trailing ? Shape::Contains : leading ? Shape::Suffix : Shape::Prefix;
}

bool LikePattern::matches(std::string_view utf8) const
{
    // A store's words are nearly all plain ASCII: matched on their bytes, without decoding.
    if (foldAscii(utf8, m_asciiScratch))
        return matchesFolded(std::string_view(m_asciiScratch));
    foldInto(utf8, m_scratch);
    return matchesFolded(std::u32string_view(m_scratch));
}

template <typename Folded> bool LikePattern::matchesFolded(Folded word) const
{
    const auto equal = [](auto a, char32_t b) {
        return codePoint(a) == b;
    };
    switch (m_shape) {
    case Shape::Fixed:
        if (word.size() != m_elements.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (!m_elements[i].matches(codePoint(word[i])))
                return false;
        return true;
    case Shape::Prefix:
        return word.size() >= m_literal.size() && std::equal(m_literal.begin(), m_literal.end(), word.begin(),
                                                             [&](char32_t a, auto b) { return equal(b, a); });
    case Shape::Suffix:
        return word.size() >= m_literal.size() &&
               std::equal(m_literal.begin(), m_literal.end(), word.end() - std::ptrdiff_t(m_literal.size()),
                          [&](char32_t a, auto b) { return equal(b, a); });
    case Shape::Contains:
        return std::search(word.begin(), word.end(), m_literal.begin(), m_literal.end(), equal) != word.end() ||
               m_literal.empty();
    case Shape::AtLeast: {
        std::size_t found = 0;
        if (m_counted.kind == Element::Kind::Char) {
            for (auto c : word)
                found += codePoint(c) == m_counted.ch;
        } else {
            for (auto c : word)
                found += m_counted.matches(codePoint(c));
        }
        return found >= m_count;
    }
    case Shape::General:
        break;
    }
    return matchesGeneral(word);
}

// Greedy matching with one backtrack point: enough since every element other than "%"
// matches exactly one character.
template <typename Folded> bool LikePattern::matchesGeneral(Folded word) const
{
    constexpr std::size_t none = std::size_t(-1);
    std::size_t p = 0, w = 0, runAt = none, runFrom = 0;
    const std::size_t count = m_elements.size();
    while (w < word.size()) {
        if (p < count && m_elements[p].kind == Element::Kind::AnyRun) {
            runAt = p++;
            runFrom = w;
        } else if (p < count && m_elements[p].matches(codePoint(word[w]))) {
            ++p;
            ++w;
        } else if (runAt != none) {
            p = runAt + 1;
            w = ++runFrom;
        } else {
            return false;
        }
    }
    while (p < count && m_elements[p].kind == Element::Kind::AnyRun)
        ++p;
    return p == count;
}

} // namespace verbulon
