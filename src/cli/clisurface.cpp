#include "cli/clisurface.h"

namespace verbulon {

CliSurface::CliSurface(StoreLocation location, bool excludeConjugated)
    : m_location(std::move(location)), m_excludeConjugated(excludeConjugated)
{
}

void CliSurface::typeEntry(const QString &text)
{
    setEntryText(text);
}

void CliSurface::typeLetterCount(const QString &text)
{
    setLetterCount(text);
}

void CliSurface::setEntryText(const QString &text)
{
    if (text == m_entry)
        return;
    m_entry = text;
}

void CliSurface::setLetterCount(const QString &text)
{
    m_letterCount = text;
}

} // namespace verbulon
