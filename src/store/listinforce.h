#pragma once

#include "store/storelocation.h"

#include <QString>

namespace verbulon {

// Which word list the searches use: the store that ships with the program, or the store built
// from the player's own list, as chosen in the window and kept in the settings. The window and
// the command line both follow that choice.
namespace listinforce {

inline const QString shippedName = QStringLiteral("liste fournie");

// The choice as the settings keep it: the store file and the name of the list it was built from.
// No store: the shipped list.
struct Choice
{
    QString store;
    QString name;
};

struct InForce
{
    StoreLocation location;
    QString name;
    // Set when the chosen store has gone: the French message telling so; the shipped list is
    // then in force.
    QString missing = {};
};

// The list in force for the choice; the shipped store is at `shipped`.
InForce resolve(const StoreLocation &shipped, const Choice &choice);

// A count as French text shows it: "402 325" (no-break spaces between the groups of digits).
QString number(qint64 value);

// "Liste en service : ods8.txt, 402 325 mots"
QString line(const QString &name, qint64 words);

// How many words the store holds, in all its tables. Raises StoreError.
qint64 countWords(const StoreLocation &location);

} // namespace listinforce

} // namespace verbulon
