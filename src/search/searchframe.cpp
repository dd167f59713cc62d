#include "search/searchframe.h"

#include "search/entry.h"
#include "search/letters.h"
#include "search/searchsurface.h"
#include "store/basemots.h"
#include "store/parallelreads.h"

namespace verbulon {

namespace {

constexpr int resultFontSize = 12;

void collectInto(SearchSurface &surface, BaseMots &base, const QString &statement,
                 const std::function<QString(const QString &word)> &lineOf)
{
    LecteurMots reader = base.execute(statement);
    while (reader.advance())
        surface.addHidden(lineOf ? lineOf(reader.word()) : reader.word());
    reader.close();
}

QStringList hiddenLines(const SearchSurface &surface)
{
    QStringList sorted;
    sorted.reserve(surface.hiddenCount());
    for (int i = 0; i < surface.hiddenCount(); ++i)
        sorted << surface.hiddenLine(i);
    return sorted;
}

} // namespace

void startSearch(SearchSurface &surface, bool paintBusyNow)
{
    surface.showBusy(paintBusyNow);
    surface.hideCount();
    surface.clearResult();
    surface.clearHidden();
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
    collectInto(surface, base, statement, {});
    return hiddenLines(surface);
}

QStringList collectSorted(SearchSurface &surface, const QStringList &statements,
                          const std::function<QString(const QString &word)> &lineOf)
{
    readWords(surface.storeLocation(), statements, [&](const QString &word) {
        surface.addHidden(lineOf ? lineOf(word) : word);
        return true;
    });
    return hiddenLines(surface);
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
    for (const QString &line : listing.lines)
        surface.addResult(line);
    surface.hideBusy();
    if (!listing.countText.isEmpty()) {
        surface.setCountText(listing.countText);
        surface.showCount();
    }
}

} // namespace verbulon
