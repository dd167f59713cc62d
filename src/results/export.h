#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace verbulon::exporter {

// At most the first 500 lines of the list are written.
inline constexpr int maxLines = 500;

// The messages and the file types of the export.
inline const QString nothingToExport = QStringLiteral("Aucun mot à importer");
inline const QString menuTitle = QStringLiteral("Exporter dans un fichier");
inline const QString truncatedNotice = QStringLiteral("les 500 premiers mots de la liste ont été importés");
inline const QString failureWarning = QStringLiteral("Erreur lors d'une tentative de fermeture de fichier, réessayez.");
// The target named with %1.
inline const QString specialFileRefused =
    QStringLiteral("« %1 » n'est pas un fichier ordinaire (tube nommé, périphérique...) : rien n'y a été écrit. "
                   "Choisissez un autre nom de fichier.");
// The save dialog's types, in their order; the pattern of each stands in its brackets.
inline const QStringList fileTypes{QStringLiteral("Tous les fichiers (*.*)"), QStringLiteral("Texte seulement(*.txt)"),
                                   QStringLiteral("Texte mis en forme (*.rtf)")};
inline constexpr int initialFileType = 1;

// The file's bytes: the first 500 lines as the list shows them, in Windows-1252, each one ended
// by CR LF. The type chosen in the dialog changes nothing.
QByteArray fileContent(const QStringList &lines);

enum class Outcome
{
    Written,
    FirstLinesWritten, // the list was longer than 500 lines: the notice is due
    Failed,            // nothing written; an existing file is unchanged
    SpecialFile,       // the target is a named pipe, a device or the like: nothing written
};

// Writes the list to the file at path, replacing a file of that name.
Outcome writeFile(const QString &path, const QStringList &lines);

} // namespace verbulon::exporter
