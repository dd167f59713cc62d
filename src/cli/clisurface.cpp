#include "cli/clisurface.h"

#include "search/entry.h"
#include "search/entryrules.h"

namespace verbulon {

CliSurface::CliSurface(StoreLocation location, bool excludeConjugated)
    : m_location(std::move(location)), m_excludeConjugated(excludeConjugated)
{}

void CliSurface::setEntryText(const QString &text)
{
    if (text == m_entry)
        return;
    m_entry = text;
    // As in the window, the entry's length rebuilds the letter-count box.
    typeLetterCount(entryrules::letterCountBox(entryLength(m_entry)).text);
}

void CliSurface::typeLetterCount(const QString &text)
{
    m_letterCount = entryrules::correctedLetterCount(text, entryLength(m_entry));
}

} // namespace verbulon
