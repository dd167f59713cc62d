// verbulon-cli: the searches of the main window, on the same word store, from a terminal.

#include "app/settings.h"
#include "cli/clifiles.h"
#include "cli/clisurface.h"
#include "cli/criteriaoptions.h"
#include "cli/terminal.h"
#include "search/anagrams.h"
#include "search/criteria.h"
#include "search/entry.h"
#include "search/extensions.h"
#include "search/nplusone.h"
#include "search/pivots.h"
#include "search/searchrunner.h"
#include "search/subanagrams.h"
#include "search/wordcheck.h"
#include "store/datafiles.h"
#include "store/listinforce.h"
#include "store/storeerror.h"

#include <verbulon/config.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <unistd.h>

using namespace verbulon;

namespace {

// The limits in this text are written out by hand: a change to longestEntry,
// criteria::typeTextLimit or the exit statuses must be carried over here too.
const char *const usage = "Usage : verbulon-cli [OPTIONS] COMMANDE ARGUMENTS\n"
                          "        verbulon-cli [--base FICHIER] --liste\n"
                          "\n"
                          "Lance une recherche de Verbulon et écrit les lignes de la liste de résultats,\n"
                          "une par ligne, sur la sortie standard ; le texte du compteur va sur la sortie\n"
                          "d'erreur.\n"
                          "\n"
                          "Commandes :\n"
                          "  verifier TEXTE          dit si TEXTE est un mot de la base\n"
                          "  anagrammes TEXTE        les anagrammes des lettres de TEXTE (jokers ? et *)\n"
                          "  lettres TEXTE N         les mots de N lettres formés avec les lettres de TEXTE\n"
                          "  n+1 TEXTE               les mots faits des lettres de TEXTE et d'une lettre de\n"
                          "                          plus, avec la lettre ajoutée (jokers ? et *)\n"
                          "  pivots TEXTE            les mots faits de TEXTE et d'une lettre ajoutée devant\n"
                          "                          ou derrière\n"
                          "  rallonges TEXTE         les mots plus longs, jusqu'à 15 lettres, qui contiennent\n"
                          "                          TEXTE d'un seul tenant\n"
                          "  criteres CRITÈRES       les mots qui répondent aux critères de la recherche par\n"
                          "                          critères, longueur par longueur\n"
                          "\n"
                          "TEXTE est le texte de la zone de saisie (15 caractères au plus) ; N est le nombre\n"
                          "de lettres tel qu'il serait tapé dans sa case, corrigé par les mêmes règles.\n"
                          "\n"
                          "Critères (après « criteres », remplis dans l'ordre donné, comme dans la fenêtre) :\n"
                          "  --structure CASES       un caractère par case, 15 au plus : une lettre, * (des\n"
                          "                          lettres en nombre quelconque) ou ? (une lettre, que la\n"
                          "                          virgule donne aussi) ; un blanc laisse sa case vide ;\n"
                          "                          coche le filtre Structure\n"
                          "  --commence TEXTE        filtre Type « Commence par », « Fini par » ou\n"
                          "  --finit TEXTE           « Contient » TEXTE (10 caractères au plus, pris tels\n"
                          "  --contient TEXTE        quels) ; coche le filtre Type\n"
                          "  --obligatoires LETTRES  lettres obligatoires, une par case, 7 au plus\n"
                          "  --interdites LETTRES    lettres interdites, une par case, 7 au plus\n"
                          "  --longueur L-U          longueurs des mots cherchés, de L à U (2-15 par défaut) ;\n"
                          "                          la recherche s'en tient aux longueurs de 2 à 15\n"
                          "Sans --structure ni option de type, le filtre Type reste coché avec un texte vide :\n"
                          "seules des lettres obligatoires lancent alors une recherche. Une liste pleine\n"
                          "(plus de 32736 mots) garde ses 32736 premiers mots et écrit son message sur la\n"
                          "sortie d'erreur.\n"
                          "\n"
                          "Options (avant la commande) :\n"
                          "  --sans-formes-conjuguees  laisse de côté les formes conjuguées des verbes\n"
                          "  --sql                     écrit chaque instruction SQL sur la sortie d'erreur\n"
                          "                            avant de l'exécuter\n"
                          "  --base FICHIER            lit la base de mots FICHIER au lieu de celle de la\n"
                          "                            liste en service ; sans --base, la base est celle de\n"
                          "                            la fenêtre : la liste fournie, ou celle choisie par\n"
                          "                            « Fichier > Liste de mots... »\n"
                          "  --liste                   écrit la liste en service, son fichier et son nombre\n"
                          "                            de mots, sans lancer de recherche\n"
                          "  --exporter FICHIER        écrit aussi les lignes dans FICHIER comme l'export de\n"
                          "                            la fenêtre : les 500 premières, en Windows-1252, une\n"
                          "                            fin de ligne CR LF après chacune ; un fichier de ce nom\n"
                          "                            est remplacé\n"
                          "  --imprimer-pdf FICHIER    imprime aussi les lignes dans le PDF FICHIER, pages\n"
                          "                            comme l'impression de la fenêtre (4 colonnes de\n"
                          "                            60 lignes, en capitales)\n"
                          "  -h, --help                affiche cette aide\n"
                          "  --version                 affiche la version\n"
                          "\n"
                          "Code de sortie : 0 recherche faite, 1 saisie refusée, liste pleine ou aucune ligne\n"
                          "à exporter ou à imprimer (message sur la sortie d'erreur), 2 base de mots inutilisable,\n"
                          "3 sortie standard impossible à écrire en entier, ou fichier demandé impossible à écrire\n"
                          "ou qui n'est pas un fichier ordinaire (rien n'est laissé à sa place).\n"
                          "\n"
                          "Les caractères de contrôle (saut de ligne, échappement…) du texte tapé sont écrits\n"
                          "\\xHH (\\x0A, \\x1B…).\n"
                          "\n"
                          "Chaque commande lit le fichier de mots lui-même, sans l'index en mémoire de la\n"
                          "fenêtre : construire cet index lit toute la base, ce qui coûte autant ou plus\n"
                          "qu'une recherche, même des plus longues (rallonges de deux lettres).\n";

// Standard output did not reach its destination.
int outputFailed(QTextStream &err)
{
    // Told on err, since standard output is what failed. The callers return this status as their
    // own.
    err << "verbulon-cli : " << terminal::outputFailed << '\n';
    return cli::writeFailed;
}

// The list in force: the window's choice, or the store --base names. A chosen store that has gone
// is told, and the shipped one read instead.
listinforce::InForce storeInForce(const QString &storePath, QTextStream &err)
{
    // With --base neither the settings nor the shipped store is looked at, and the file name
    // doubles as the list's name. The path is only split here, not checked: "data/mots" gives the
    // absolute path of data as folder and "mots" as file.
    if (!storePath.isEmpty()) {
        const QFileInfo store(storePath);
        return {StoreLocation{store.absolutePath(), store.fileName(), config::databasePassword, {}}, store.fileName()};
    }
    // applicationDirPath needs the application object, so this function can be called only once
    // main has made it.
    const StoreLocation shipped = locateStore(QCoreApplication::applicationDirPath(),
                                              QString::fromLatin1(config::storeFileName), config::databasePassword);
    const Settings settings;
    listinforce::InForce list = listinforce::resolve(shipped, {settings.listeStore(), settings.listeNom()});
    // Only a notice: the exit status does not change, and the search goes on with the list that
    // resolve returned.
    if (!list.missing.isEmpty())
        err << "verbulon-cli : " << terminal::printable(list.missing) << '\n';
    return list;
}

// --liste: the list in force, its file and its word count.
int printList(const listinforce::InForce &list, QTextStream &out, QTextStream &err)
{
    qint64 words = 0;
    try {
        // Counted before anything is written, so an unusable store leaves standard output empty
        // and gives 2, the status of a search that met a store failure.
        words = listinforce::countWords(list.location);
    } catch (const StoreError &failure) {
        err << terminal::printable(failure.message()) << '\n';
        return 2;
    }
    out << terminal::printable(listinforce::line(list.name, words)) << '\n'
        << "Fichier : " << terminal::printable(list.location.filePath()) << '\n';
    // The stream buffers its text, so a full disk or a closed pipe may show only at the flush.
    return terminal::flushed(out) ? 0 : outputFailed(err);
}

// Ties a command's name to the search it runs and to the number of arguments it takes. The
// searches see only the SearchSurface interface, so main can hand them a CliSurface. A new command
// needs a row in the table below and its lines in the usage text.
struct Command
{
    QString name;
    int arguments; // the entry text, then the letter count when there are two; -1: criteria options
    void (*run)(SearchSurface &);
};

// One command a line.
// clang-format off
const Command commands[] = {
    {QStringLiteral("verifier"), 1, verifierMot},
    {QStringLiteral("anagrammes"), 1, anagrammes},
    {QStringLiteral("lettres"), 2, lettres},
    {QStringLiteral("n+1"), 1, nPlusUn},
    {QStringLiteral("pivots"), 1, chercherPivots},
    {QStringLiteral("rallonges"), 1, rallonges},
    {QStringLiteral("criteres"), -1, Code_RCommand2},
};
// clang-format on

} // namespace

// Reads the options up to the first word that is not one, then takes that word as the command and
// the rest as its arguments. A CliSurface is filled from them, runSearch works on it, and only
// then are the lines, the count and the messages read back and written. Refusals on the way return
// 1 before any search; a run that reaches the search ends in _Exit with the gravest status met.
int main(int argc, char *argv[])
{
    // Before the application object, whose set-up already warns.
    terminal::keepQtMessagesOff();
    // Only a PDF needs more of Qt than its core.
    const std::unique_ptr<const cli::PdfModule> pdf =
        cli::printsPdf(argc, argv) ? std::make_unique<const cli::PdfModule>() : nullptr;
    // Qt keeps the reference to argc and the argv pointer for the life of the object, so both must
    // be main's own. It may also take out arguments meant for itself, which is why the options are
    // read from arguments() below and not from argv.
    const std::unique_ptr<QCoreApplication> app =
        pdf ? pdf->makeApplication(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // Used only by the branches that return early. Result lines go straight to the descriptor, so
    // no buffered text can land among them.
    QTextStream out(stdout);
    QTextStream err(stderr);

    bool excludeConjugated = false;
    bool printStatements = false;
    bool listWanted = false;
    QString storePath; // the program's own store unless --base names another
    // Optional, unlike storePath, so that an empty name still counts as a file asked for.
    std::optional<QString> exportPath;
    std::optional<QString> pdfPath;
    QStringList words;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Options count only before the command: in "anagrammes chat --sql" the last word is a third
    // entry of words, and the count check below refuses the line.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!words.isEmpty()) {
            words << argument; // after the command, everything is its arguments
        } else if (argument == u"-h" || argument == u"--help") {
            // Ends the run at once, so options already read have no effect, and a wrong one
            // further along goes unnoticed.
            out << usage;
            return terminal::flushed(out) ? 0 : outputFailed(err);
        } else if (argument == u"--version") {
            out << terminal::versionLine("verbulon-cli");
            return terminal::flushed(out) ? 0 : outputFailed(err);
        } else if (argument == u"--sans-formes-conjuguees") {
            excludeConjugated = true;
        } else if (argument == u"--sql") {
            printStatements = true;
        } else if (argument == u"--liste") {
            listWanted = true;
        } else if (argument == u"--base" && i + 1 < arguments.size()) {
            // The value is taken whatever it looks like, even with a leading dash, and a repeated
            // option keeps its last value. As the last argument, --base fails the test on i + 1
            // and ends in the unknown or incomplete option message.
            storePath = arguments.at(++i);
        } else if (argument == u"--exporter" && i + 1 < arguments.size()) {
            exportPath = arguments.at(++i);
        } else if (argument == u"--imprimer-pdf" && i + 1 < arguments.size()) {
            pdfPath = arguments.at(++i);
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            // A lone "-" does not come here: it goes into words and is then refused as an unknown
            // command.
            err << "verbulon-cli : option inconnue ou incomplète « " << terminal::printable(argument) << " »\n\n"
                << usage;
            return 1;
        } else {
            words << argument;
        }
    }

    // Decided after the loop, so --base counts whether it stands before or after --liste.
    if (listWanted) {
        if (!words.isEmpty()) {
            err << "verbulon-cli : --liste ne lance aucune recherche, la commande « "
                << terminal::printable(words.join(u' ')) << " » est de trop\n\n"
                << usage;
            return 1;
        }
        return printList(storeInForce(storePath, err), out, err);
    }

    // The emptiness test comes first because first() must not be called on an empty list; with no
    // words the search runs to the end and gives the same "not found" result.
    const auto command = std::find_if(std::begin(commands), std::end(commands),
                                      [&](const Command &c) { return !words.isEmpty() && c.name == words.first(); });
    // The end is tested before command is dereferenced. The + 1 is the command's own name:
    // "lettres chat 3" has 3 words for 2 arguments and passes, "lettres chat" has 2 and is
    // refused. A negative count skips the check, as fillCriteria judges those options itself.
    if (command == std::end(commands) || (command->arguments >= 0 && words.size() != command->arguments + 1)) {
        err << (words.isEmpty() ? QStringLiteral("verbulon-cli : aucune commande donnée")
                                : QStringLiteral("verbulon-cli : commande inconnue ou arguments en nombre faux « %1 »")
                                      .arg(terminal::printable(words.join(u' '))))
            << "\n\n"
            << usage;
        return 1;
    }
    // The criteria command has options instead of an entry.
    const QString entry = command->arguments > 0 ? words.at(1) : QString();
    // Measured with entryLength, as CliSurface does for the letter count. The criteria command has
    // an empty entry here.
    if (entryLength(entry) > longestEntry) {
        err << "La zone de saisie n'accepte que " << longestEntry << " caractères au plus.\n";
        return 1;
    }

    // Left until the command line has been accepted, so a usage error is not mixed with a notice
    // about a list that has gone.
    StoreLocation location = storeInForce(storePath, err).location;
    // Set before the surface is built, since CliSurface keeps its own copy of the location and
    // would miss a later change. The observer holds err by reference, which is sound because err
    // lives as long as main. Qt::endl flushes, so each statement is visible as soon as it is
    // reported, even if it then runs for long.
    if (printStatements)
        location.statementObserver = [&err](const QString &statement) {
            err << terminal::printable(statement) << Qt::endl;
        };

    CliSurface surface(location, excludeConjugated);
    // Must come before typeLetterCount: a new entry rebuilds the letter count, which would wipe
    // out a typed N, and N is corrected for the length of the entry already in place.
    surface.setEntryText(entry);
    if (command->arguments == 2)
        surface.typeLetterCount(words.at(2));
    if (command->arguments < 0) {
        // Works on the surface's own panel, by reference. A refusal may leave it partly filled,
        // which does no harm as the run ends here.
        if (const QString refused = cli::fillCriteria(surface.panel(), words.mid(1)); !refused.isEmpty()) {
            err << terminal::printable(refused) << '\n';
            return 1;
        }
    }
    // Store failures met by the search are read from the surface afterwards; they decide the
    // status and whether files are written.
    runSearch(surface, command->run);

    // The lines hold the entry: written so that each stays one line and none drives the terminal.
    const bool written = terminal::writeAll(STDOUT_FILENO, terminal::printableLines(surface.resultLines()));
    // A failed write to standard output does not stop the run: the count, the messages and the
    // requested files still follow, and the failure is told last.
    if (const QString count = surface.shownCount(); !count.isEmpty())
        err << count << '\n';
    // The searches' messages are the program's own texts, line breaks included; a store failure
    // quotes a file name and a statement, which hold what the player typed.
    for (const QString &message : surface.messages())
        err << message << '\n';
    for (const QString &failure : surface.storeFailures())
        err << terminal::printable(failure) << '\n';
    // Stays 2 after a store failure, and then neither the export nor the PDF is attempted, so
    // existing files of those names are not replaced by a partial result.
    int status = 2;
    if (surface.storeFailures().isEmpty()) {
        status = surface.messages().isEmpty() ? 0 : 1;
        // The larger status wins: a search with a message (1) and a good export (0) gives 1, while
        // a failed export gives 3. The PDF is still tried after a failed export.
        if (exportPath)
            status = std::max(status, cli::exportLines(*exportPath, surface.resultLines(), err));
        // pdf is not null here: pdfPath is set only by an argument that printsPdf, looking for the
        // same text in argv, has found already.
        if (pdfPath)
            status = std::max(status, pdf->printLines(*pdfPath, surface.resultLines(), err));
    }
    // Replaces whatever status was reached, since 3 is the highest of those in use.
    if (!written)
        status = outputFailed(err);
    // What the search built is left to the system, which frees it all at once.
    err.flush();
    // Needed before _Exit, which runs no destructors and does not promise to flush the C streams:
    // text still held in err or stderr could be lost.
    std::fflush(stderr);
    // No destructor of main's objects runs and no exit handler is called, so work that must happen
    // at the end has to be done above this line.
    std::_Exit(status);
}
