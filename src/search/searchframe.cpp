#include "search/searchframe.h"

#include "search/searchsurface.h"
#include "store/basemots.h"

namespace verbulon {

namespace {
constexpr int resultFontSize = 12;
}

void startSearch(SearchSurface &surface, bool paintBusyNow)
{
    surface.showBusy(paintBusyNow);
    surface.hideCount();
    surface.clearResult();
    surface.clearHidden();
    surface.setResultFontSize(resultFontSize);
}

QStringList collectSorted(SearchSurface &surface, BaseMots &base, const QString &statement)
{
    return collectSorted(surface, base, QStringList{statement});
}

QStringList collectSorted(SearchSurface &surface, BaseMots &base, const QStringList &statements,
                          const std::function<QString(const QString &word)> &lineOf)
{
    for (const QString &statement : statements) {
        LecteurMots reader = base.execute(statement);
        while (reader.advance())
            surface.addHidden(lineOf ? lineOf(reader.word()) : reader.word());
        reader.close();
    }
    QStringList sorted;
    sorted.reserve(surface.hiddenCount());
    for (int i = 0; i < surface.hiddenCount(); ++i)
        sorted << surface.hiddenLine(i);
    return sorted;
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
