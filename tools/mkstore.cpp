// verbulon-mkstore: builds the word store from a word list, or dumps a store as a list.

#include "storewriter.h"
#include "wordlist.h"

#include <verbulon/config.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

using namespace verbulon;

namespace {

int build(const QString &out, const QString &listPath, QTextStream &err)
{
    QFile list;
    const bool opened = listPath.isEmpty() ? list.open(stdin, QIODevice::ReadOnly)
                                           : (list.setFileName(listPath), list.open(QIODevice::ReadOnly));
    if (!opened) {
        err << "verbulon-mkstore : impossible de lire " << listPath << "\n";
        return 1;
    }
    const wordlist::ReadResult list_ = wordlist::read(list);
    if (!list_.errors.isEmpty()) {
        for (const QString &error : list_.errors)
            err << "verbulon-mkstore : " << error << "\n";
        err << "verbulon-mkstore : liste refusée, aucune base écrite\n";
        return 1;
    }
    const QString reason = writeStore(list_.words, out, config::databasePassword);
    if (!reason.isEmpty()) {
        err << "verbulon-mkstore : " << reason << "\n";
        return 1;
    }
    const auto conjugated =
        std::count_if(list_.words.begin(), list_.words.end(), [](const auto &w) { return w.second; });
    err << "verbulon-mkstore : " << list_.words.size() << " mots écrits dans " << out << " (" << conjugated
        << " formes conjuguées, " << list_.dropped << " entrées écartées)\n";
    return 0;
}

int dump(const QString &path, QTextStream &out, QTextStream &err)
{
    QString error;
    const QStringList lines = dumpStore(path, config::databasePassword, &error);
    if (!error.isEmpty()) {
        err << "verbulon-mkstore : " << error << "\n";
        return 2;
    }
    for (const QString &line : lines)
        out << line << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Construit la base de mots à partir d'une liste (lignes « MOT<TAB>fc » ou un mot par "
                       "ligne, lue sur l'entrée standard sans LISTE), ou écrit une base sous forme de liste."));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Affiche cette aide."));
    parser.addOption(helpOption);
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Écrit la base dans FICHIER."),
                                       QStringLiteral("FICHIER"));
    const QCommandLineOption dumpOption(QStringLiteral("dump"), QStringLiteral("Écrit la base FICHIER en liste triée."),
                                        QStringLiteral("FICHIER"));
    parser.addOption(outOption);
    parser.addOption(dumpOption);
    parser.addPositionalArgument(QStringLiteral("LISTE"), QStringLiteral("La liste de mots (UTF-8)."),
                                 QStringLiteral("[LISTE]"));
    if (!parser.parse(QCoreApplication::arguments())) {
        err << "verbulon-mkstore : option inconnue ou sans sa valeur ; voir --help\n";
        return 1;
    }
    if (parser.isSet(helpOption)) {
        // Qt writes its headings in English.
        out << parser.helpText()
                   .replace(QStringLiteral("Usage:"), QStringLiteral("Usage :"))
                   .replace(QStringLiteral("Options:"), QStringLiteral("Options :"))
                   .replace(QStringLiteral("Arguments:"), QStringLiteral("Arguments :"));
        return 0;
    }

    const QStringList lists = parser.positionalArguments();
    if (parser.isSet(dumpOption) == parser.isSet(outOption) || lists.size() > 1 ||
        (parser.isSet(dumpOption) && !lists.isEmpty())) {
        err << "verbulon-mkstore : donner soit --out FICHIER [LISTE], soit --dump FICHIER\n";
        return 1;
    }
    if (parser.isSet(dumpOption))
        return dump(parser.value(dumpOption), out, err);
    return build(parser.value(outOption), lists.value(0), err);
}
