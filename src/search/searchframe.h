#pragma once

#include <QString>
#include <QStringList>

namespace verbulon {

class BaseMots;
class SearchSurface;

// The condition that leaves conjugated verb forms out, appended to a statement.
inline const QString conjugatedFilter = QStringLiteral(" AND (fc IS NULL OR fc ='0')");

// What a search shows once its words are in: the result lines, and the count label's text
// (empty when nothing was found and the label stays hidden).
struct Listing
{
    QStringList lines;
    QString countText;
};

// The steps every letter-game search shares, in their order: start (busy label shown, painted
// at once when asked, count hidden, lists emptied, font back to 12), collection of a statement's
// words into the hidden list, and presentation of the listing.
void startSearch(SearchSurface &surface, bool paintBusyNow);
// Runs the statement on the open store; returns the hidden list's words, sorted.
QStringList collectSorted(SearchSurface &surface, BaseMots &base, const QString &statement);
void present(SearchSurface &surface, const Listing &listing);

} // namespace verbulon
