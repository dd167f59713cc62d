#include "store/listimport.h"

#include "store/buildprogress.h"
#include "store/listinforce.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace verbulon::listimport {

namespace {

// Far beyond any word list (the French ones hold well under a million words, about 10 MB):
// a larger file is another kind of file, which need not be read into memory to be refused.
constexpr qint64 largestList = 256LL * 1024 * 1024;
// The start of the file that shows a binary file before the whole of it is read.
constexpr qint64 probedBytes = 64 * 1024;
// Malformed lines the summary quotes; the others are counted.
constexpr int quotedErrors = 5;

QString quoted(const QString &path)
{
    return QStringLiteral("« %1 »").arg(QFileInfo(path).fileName());
}

QString binaryRefusal(const QString &path)
{
    return QStringLiteral("Le fichier %1 n'est pas un fichier texte : choisissez une liste de mots, un mot par "
                          "ligne.")
        .arg(quoted(path));
}

} // namespace

QString ownListsDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("verbulon"));
}

QString storePathFor(const QString &directory, const QString &listPath)
{
    // Letters, digits, "-", "_" and "." only: the name is safe in any file system and shell.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    QString stem = QFileInfo(listPath).completeBaseName().replace(unsafe, QStringLiteral("_"));
    if (stem.isEmpty() || stem.startsWith(u'.'))
        stem.prepend(u'_');
    return QDir(directory).filePath(QStringLiteral("liste-%1.db").arg(stem));
}

ReadOutcome readListFile(const QString &path, BuildProgress &progress)
{
    ReadOutcome outcome;
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        outcome.refusal = QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(quoted(path));
        return outcome;
    }
    if (wordlist::isBinary(file.peek(probedBytes))) {
        outcome.refusal = binaryRefusal(path);
        return outcome;
    }
    if (file.size() > largestList) {
        outcome.refusal =
            QStringLiteral("Le fichier %1 est bien trop gros pour une liste de mots (%2 Mo) : choisissez une liste "
                           "de mots, un mot par ligne.")
                .arg(quoted(path))
                .arg(file.size() / (1024 * 1024));
        return outcome;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        outcome.refusal = QStringLiteral("La lecture du fichier %1 a échoué.").arg(quoted(path));
        return outcome;
    }
    if (bytes.trimmed().isEmpty()) {
        outcome.refusal = QStringLiteral("Le fichier %1 est vide.").arg(quoted(path));
        return outcome;
    }
    if (wordlist::isBinary(bytes)) {
        outcome.refusal = binaryRefusal(path);
        return outcome;
    }

    outcome.list = wordlist::read(wordlist::decode(bytes, &outcome.encoding), progress);
    if (progress.cancelled)
        outcome.refusal = cancelledMessage;
    else if (outcome.list.words.empty())
        outcome.refusal = QStringLiteral("Le fichier %1 ne donne aucun mot de 2 à 15 lettres de A à Z.\n%2")
                              .arg(quoted(path), summary(outcome.list));
    return outcome;
}

QString summary(const wordlist::ReadResult &list)
{
    const qsizetype malformed = list.errors.size();
    QString text = QStringLiteral("%1 mots gardés").arg(listinforce::number(qint64(list.words.size())));
    if (list.dropped > 0)
        text += QStringLiteral(" ; %1 lignes écartées (pas des mots de 2 à 15 lettres de A à Z)")
                    .arg(listinforce::number(list.dropped));
    if (malformed == 0)
        return text + u'.';
    text += QStringLiteral(" ; %1 lignes mal formées écartées :").arg(listinforce::number(malformed));
    for (const QString &error : list.errors.mid(0, quotedErrors))
        text += QStringLiteral("\n") + error;
    if (malformed > quotedErrors)
        text += QStringLiteral("\n…");
    return text;
}

} // namespace verbulon::listimport
