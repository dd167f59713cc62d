/*
 * Turns the player's saved choice into the store that searches open, and words the status line
 * about it. resolve() yields a location and a display name, countWords() takes such a location and
 * counts its rows, and line() joins name and count through number(). Nothing is kept between
 * calls.
 */
#include "store/listinforce.h"

#include "store/basemots.h"
#include "store/tables.h"

#include <QFileInfo>

namespace verbulon::listinforce {

InForce resolve(const StoreLocation &shipped, const Choice &choice)
{
    if (choice.store.isEmpty())
        return {shipped, shippedName};
    const QFileInfo store(choice.store);
    if (!store.isFile())
        return {shipped, shippedName,
                QStringLiteral("La liste de mots « %1 » choisie la dernière fois est introuvable (le fichier « %2 » "
                               "n'existe plus) : Verbulon reprend la liste fournie.")
                    .arg(choice.name, choice.store)};
    // A copy of the shipped location, so the password and the other settings carry over to the
    // chosen file.
    StoreLocation location = shipped;
    location.directory = store.absolutePath();
    location.fileName = store.fileName();
    location.searchedDirectories = {};
    return {location, choice.name.isEmpty() ? store.fileName() : choice.name};
}

QString number(qint64 value)
{
    QString digits = QString::number(value);
    // Groups are cut from the right, and a separator is never put first or just after a minus
    // sign: 402325 is cut at 3 and stops at 0, -402325 is cut at 4 and stops at 1.
    for (qsizetype at = digits.size() - 3; at > (digits.startsWith(u'-') ? 1 : 0); at -= 3)
        digits.insert(at, QChar(0x00A0));
    return digits;
}

QString line(const QString &name, qint64 words)
{
    return QStringLiteral("Liste en service : %1, %2 mots").arg(name, number(words));
}

qint64 countWords(const StoreLocation &location)
{
    // Counted on a connection of its own to the file itself: the in-memory index answers word
    // patterns, not counts, and the searches' kept connection stays as it is.
    StoreLocation file = location;
    file.engine = nullptr;
    file.connections = nullptr;
    file.statementObserver = nullptr;
    BaseMots base(file);
    base.open();
    qint64 words = 0;
    for (int length = tables::shortest; length <= tables::longest; ++length) {
        LecteurMots reader = base.execute(QStringLiteral("Select count(*) FROM tab%1").arg(length));
        if (reader.advance())
            words += reader.integer(0);
    }
    base.close();
    return words;
}

} // namespace verbulon::listinforce
