// verbulon-mkstore: builds the word store from a word list, or dumps a store as a list.

#include "cli/terminal.h"
#include "store/storewriter.h"
#include "store/wordlist.h"

#include <verbulon/config.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <sys/stat.h>

using namespace verbulon;

namespace {

// Standard output did not reach its destination.
constexpr int outputFailedStatus = 3;

// Every message goes out through here: it may quote a list line or a file name.
void tell(QTextStream &err, const QString &message)
{
    err << "verbulon-mkstore : " << terminal::printable(message) << '\n';
}

// Returns the status as well as reporting, so that callers can end with it in one expression. The
// message goes to standard error because standard output is the stream that has just failed.
int outputFailed(QTextStream &err)
{
    tell(err, terminal::outputFailed);
    return outputFailedStatus;
}

// Whether the open file is the one at path (the same file under another name counts).
bool isSameFile(const QFile &open, const QString &path)
{
    // Device and inode together identify a file, so links to the list are recognised too. Asking
    // the open descriptor also covers a list redirected to standard input, which has no name here.
    // If nothing exists at path yet, stat fails and the answer is false, which lets a new store be
    // created.
    struct stat opened = {}, named = {};
    return fstat(open.handle(), &opened) == 0 && stat(QFile::encodeName(path).constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Returns 0 once the store is written and 1 for any refusal. Nothing is written before the whole
// list has been read and accepted. The closing summary also goes to err, like every other message
// of this function.
int build(const QString &out, const QString &listPath, QTextStream &err)
{
    QFile list;
    // An empty listPath means standard input. In the other branch the comma operator sets the name
    // first and then yields the result of open().
    const bool opened = listPath.isEmpty() ? list.open(stdin, QIODevice::ReadOnly)
                                           : (list.setFileName(listPath), list.open(QIODevice::ReadOnly));
    const QString listName = listPath.isEmpty() ? QStringLiteral("l'entrée standard") : listPath;
    if (!opened) {
        tell(err, QStringLiteral("impossible de lire %1").arg(listName));
        return 1;
    }
    // The store replaces the file named by --out: the list would be lost.
    if (isSameFile(list, out)) {
        tell(err, QStringLiteral("--out %1 désigne la liste elle-même : la base la remplacerait ; aucune base écrite")
                      .arg(out));
        return 1;
    }
    const wordlist::ReadResult list_ = wordlist::read(list);
    // Tested before the list's own errors: a read cut short between two lines can leave a list
    // that looks valid, and the store would then silently lack the remaining words.
    if (list.error() != QFileDevice::NoError) {
        tell(err, QStringLiteral("lecture de %1 interrompue : aucune base écrite").arg(listName));
        return 1;
    }
    // All faulty lines are reported in one run, followed by the refusal, so the list can be
    // corrected in one go.
    if (!list_.errors.isEmpty()) {
        for (const QString &error : list_.errors)
            tell(err, error);
        tell(err, QStringLiteral("liste refusée, aucune base écrite"));
        return 1;
    }
    // An empty reason means success; otherwise it is the text to show.
    const QString reason = writeStore(list_.words, out, config::databasePassword);
    if (!reason.isEmpty()) {
        tell(err, reason);
        return 1;
    }
    const auto conjugated =
        std::count_if(list_.words.begin(), list_.words.end(), [](const auto &w) { return w.second; });
    tell(err, QStringLiteral("%1 mots écrits dans %2 (%3 formes conjuguées, %4 entrées écartées)")
                  .arg(list_.words.size())
                  .arg(out)
                  .arg(conjugated)
                  .arg(list_.dropped));
    return 0;
}

// Returns 0, 2 for a store that can't be read, or 3 when the output can't be written. The lines
// are collected before the first one is printed, so a store that fails midway leaves nothing on
// standard output.
int dump(const QString &path, QTextStream &out, QTextStream &err)
{
    QString error;
    const QStringList lines = dumpStore(path, config::databasePassword, &error);
    // The error text decides, not the number of lines: a store without words gives an empty list
    // and is no failure.
    if (!error.isEmpty()) {
        tell(err, error);
        return 2;
    }
    for (const QString &line : lines)
        out << line << '\n';
    // The text stream buffers what it is given, so a full disk or a closed pipe may show only at
    // the flush. Returning 0 without checking it could hide a truncated list.
    return terminal::flushed(out) ? 0 : outputFailed(err);
}

} // namespace

int main(int argc, char *argv[])
{
    // Standard error carries the builder's own French lines, not Qt's notices (a C locale's, say).
    terminal::keepQtMessagesOff();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Construit la base de mots à partir d'une liste (lignes « MOT<TAB>fc » ou un mot par "
                       "ligne, lue sur l'entrée standard sans LISTE), ou écrit une base sous forme de liste.\n"
                       "Code de sortie : 0 fait, 1 liste ou options refusées (aucune base écrite), 2 base "
                       "illisible, 3 sortie standard impossible à écrire en entier."));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Affiche cette aide."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("Affiche la version."));
    parser.addOption(versionOption);
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Écrit la base dans FICHIER."),
                                       QStringLiteral("FICHIER"));
    const QCommandLineOption dumpOption(QStringLiteral("dump"), QStringLiteral("Écrit la base FICHIER en liste triée."),
                                        QStringLiteral("FICHIER"));
    parser.addOption(outOption);
    parser.addOption(dumpOption);
    parser.addPositionalArgument(QStringLiteral("LISTE"), QStringLiteral("La liste de mots (UTF-8)."),
                                 QStringLiteral("[LISTE]"));
    // parse() only reports failure, whereas process() would print Qt's own message and end the
    // program itself. That keeps the wording and the exit status here, and is why help and version
    // are handled by hand below.
    if (!parser.parse(QCoreApplication::arguments())) {
        tell(err, QStringLiteral("option inconnue ou sans sa valeur ; voir --help"));
        return 1;
    }
    // Comes before the check on --out and --dump, so --help works alone or beside them. An unknown
    // option has already been refused above, even next to --help.
    if (parser.isSet(helpOption)) {
        // Qt writes its headings in English, and the program by the path it was started with.
        out << parser.helpText()
                   .replace(QStringLiteral("Usage: ") + QCoreApplication::arguments().constFirst(),
                            QStringLiteral("Usage : verbulon-mkstore"))
                   .replace(QStringLiteral("[options]"), QStringLiteral("[OPTIONS]"))
                   .replace(QStringLiteral("Options:"), QStringLiteral("Options :"))
                   .replace(QStringLiteral("Arguments:"), QStringLiteral("Arguments :"));
        return terminal::flushed(out) ? 0 : outputFailed(err);
    }

    if (parser.isSet(versionOption)) {
        out << terminal::versionLine("verbulon-mkstore");
        return terminal::flushed(out) ? 0 : outputFailed(err);
    }

    const QStringList lists = parser.positionalArguments();
    // The two isSet values are equal when both options or neither is given, so this lets through
    // exactly one of them. For example, --out B L gives false == true and one list, and passes;
    // --dump B L is stopped by the last condition.
    if (parser.isSet(dumpOption) == parser.isSet(outOption) || lists.size() > 1 ||
        (parser.isSet(dumpOption) && !lists.isEmpty())) {
        tell(err, QStringLiteral("donner soit --out FICHIER [LISTE], soit --dump FICHIER"));
        return 1;
    }
    if (parser.isSet(dumpOption))
        return dump(parser.value(dumpOption), out, err);
    // Only --out can be set here. value(0) gives an empty string when no list was named, which
    // build takes as standard input.
    return build(parser.value(outOption), lists.value(0), err);
}
