#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace verbulon {

class BaseMots;
class SearchSurface;

// The count label's unit for the searches that count words.
inline const QString wordsUnit = QStringLiteral(" mot(s)");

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
// Tidies the entry; when it then holds at least minimum characters, starts the search (busy
// label not painted at once) and returns the entry in capitals. A shorter entry ends the search
// before anything has changed, and nothing is returned.
std::optional<QString> beginSearch(SearchSurface &surface, qsizetype minimum);
// Runs the statement on the open store; returns the hidden list's words, sorted.
QStringList collectSorted(SearchSurface &surface, BaseMots &base, const QString &statement);
// Reads the statements' words as readWords() does; every row's word, or the line that lineOf
// makes of it, goes into the hidden list. Returns the hidden list's lines, sorted.
QStringList collectSorted(SearchSurface &surface, const QStringList &statements,
                          const std::function<QString(const QString &word)> &lineOf = {});
// A refusal after the start: when message is not empty, the busy label is hidden and the
// message shown, and the search must end (true is returned). The result list stays empty.
bool refuse(SearchSurface &surface, const QString &message);
void present(SearchSurface &surface, const Listing &listing);

} // namespace verbulon
