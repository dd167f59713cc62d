// verbulon-cli: the searches of the main window, on the same word store, from a terminal.

#include "cli/clisurface.h"
#include "search/anagrams.h"
#include "search/searchrunner.h"
#include "search/subanagrams.h"
#include "search/wordcheck.h"
#include "store/datafiles.h"

#include <verbulon/config.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace verbulon;

namespace {

constexpr int longestEntry = 15;

const char *const usage = "Usage : verbulon-cli [OPTIONS] COMMANDE ARGUMENTS\n"
                          "\n"
                          "Lance une recherche de Verbulon et écrit les lignes de la liste de résultats,\n"
                          "une par ligne, sur la sortie standard ; le texte du compteur va sur la sortie\n"
                          "d'erreur.\n"
                          "\n"
                          "Commandes :\n"
                          "  verifier TEXTE          dit si TEXTE est un mot de la base\n"
                          "  anagrammes TEXTE        les anagrammes des lettres de TEXTE (jokers ? et *)\n"
                          "  lettres TEXTE N         les mots de N lettres formés avec les lettres de TEXTE\n"
                          "\n"
                          "TEXTE est le texte de la zone de saisie (15 caractères au plus) ; N est le nombre\n"
                          "de lettres tel qu'il serait tapé dans sa case, corrigé par les mêmes règles.\n"
                          "\n"
                          "Options :\n"
                          "  --sans-formes-conjuguees  laisse de côté les formes conjuguées des verbes\n"
                          "  --sql                     écrit chaque instruction SQL sur la sortie d'erreur\n"
                          "                            avant de l'exécuter\n"
                          "  --base FICHIER            lit la base de mots FICHIER au lieu de celle qui est\n"
                          "                            à côté du programme\n"
                          "  -h, --help                affiche cette aide\n"
                          "\n"
                          "Code de sortie : 0 recherche faite, 1 saisie refusée (message sur la sortie\n"
                          "d'erreur), 2 base de mots inutilisable.\n";

struct Command
{
    QString name;
    int arguments; // the entry text, then the letter count when there are two
    void (*run)(SearchSurface &);
};

const Command commands[] = {
    {QStringLiteral("verifier"), 1, verifierMot},
    {QStringLiteral("anagrammes"), 1, anagrammes},
    {QStringLiteral("lettres"), 2, lettres},
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    bool excludeConjugated = false;
    bool printStatements = false;
    QString storePath; // the program's own store unless --base names another
    QStringList words;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!words.isEmpty()) {
            words << argument; // after the command, everything is its arguments
        } else if (argument == u"-h" || argument == u"--help") {
            out << usage;
            return 0;
        } else if (argument == u"--sans-formes-conjuguees") {
            excludeConjugated = true;
        } else if (argument == u"--sql") {
            printStatements = true;
        } else if (argument == u"--base" && i + 1 < arguments.size()) {
            storePath = arguments.at(++i);
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            err << "verbulon-cli : option inconnue ou incomplète « " << argument << " »\n\n" << usage;
            return 1;
        } else {
            words << argument;
        }
    }

    const auto command = std::find_if(std::begin(commands), std::end(commands),
                                      [&](const Command &c) { return !words.isEmpty() && c.name == words.first(); });
    if (command == std::end(commands) || words.size() != command->arguments + 1) {
        err << (words.isEmpty() ? QStringLiteral("verbulon-cli : aucune commande donnée")
                                : QStringLiteral("verbulon-cli : commande inconnue ou arguments en nombre faux « %1 »")
                                      .arg(words.join(u' ')))
            << "\n\n"
            << usage;
        return 1;
    }
    const QString entry = words.at(1);
    if (entry.size() > longestEntry) {
        err << "La zone de saisie n'accepte que " << longestEntry << " caractères au plus.\n";
        return 1;
    }

    const QFileInfo store(storePath);
    StoreLocation location = storePath.isEmpty()
                                 ? locateStore(QCoreApplication::applicationDirPath(),
                                               QString::fromLatin1(config::storeFileName), config::databasePassword)
                                 : StoreLocation{store.absolutePath(), store.fileName(), config::databasePassword, {}};
    if (printStatements)
        location.statementObserver = [&err](const QString &statement) {
            err << statement << Qt::endl;
        };

    CliSurface surface(location, excludeConjugated);
    surface.setEntryText(entry);
    if (command->arguments == 2)
        surface.typeLetterCount(words.at(2));
    runSearch(surface, command->run);

    for (const QString &line : surface.resultLines())
        out << line << '\n';
    out.flush();
    if (const QString count = surface.shownCount(); !count.isEmpty())
        err << count << '\n';
    for (const QString &message : surface.messages())
        err << message << '\n';
    for (const QString &failure : surface.storeFailures())
        err << failure << '\n';
    if (!surface.storeFailures().isEmpty())
        return 2;
    return surface.messages().isEmpty() ? 0 : 1;
}
