/*
 * Takes a search from the typed entry to the shown listing, keeping its state in the surface.
 * Collected words pass through the surface's hidden list, which sorts them and is returned whole,
 * so startSearch must have emptied it first or an earlier search's lines would come back too.
 */
#include "search/searchframe.h"

#include "search/entry.h"
#include "search/letters.h"
#include "search/searchsurface.h"
#include "store/basemots.h"
#include "store/parallelreads.h"

namespace verbulon {

namespace {

constexpr int resultFontSize = 12;

} // namespace

void startSearch(SearchSurface &surface, bool paintBusyNow)
{
    surface.showBusy(paintBusyNow);
    surface.hideCount();
    surface.clearResult();
    surface.clearHidden();
    // Undoes the size an earlier search may have set, as N+1 does.
    surface.setResultFontSize(resultFontSize);
}

std::optional<QString> beginSearch(SearchSurface &surface, qsizetype minimum)
{
    const QString entry = tidyEntry(surface);
    if (entryLength(entry) < minimum)
        return std::nullopt;
    startSearch(surface, false);
    return letters::capitals(entry);
}

QStringList collectSorted(SearchSurface &surface, BaseMots &base, const QString &statement)
{
    LecteurMots reader = base.execute(statement);
    while (reader.advance())
        surface.addHidden(reader.word());
    reader.close();
    return surface.hiddenLines();
}

QStringList collectSorted(SearchSurface &surface, const QStringList &statements,
                          const std::function<QString(const QString &word)> &lineOf)
{
    readWords(surface.storeLocation(), statements, [&](const QString &word) {
        // A default lineOf is an empty function, which tests false, so the word itself is added.
        surface.addHidden(lineOf ? lineOf(word) : word);
        return true;
    });
    return surface.hiddenLines();
}

bool refuse(SearchSurface &surface, const QString &message)
{
    if (message.isEmpty())
        return false;
    surface.hideBusy();
    surface.showMessage(message);
    return true;
}

void present(SearchSurface &surface, const Listing &listing)
{
    surface.addResults(listing.lines);
    surface.hideBusy();
    // An empty text leaves the label as startSearch put it, hidden.
    if (!listing.countText.isEmpty()) {
        surface.setCountText(listing.countText);
        surface.showCount();
    }
}

} // namespace verbulon
