/*
 * Works out from the arguments alone whether help, the version or the window is wanted, and picks
 * out the value of Qt's -platform option. It prints and opens nothing itself: the caller acts on
 * the answer and on the help text returned.
 */
#include "app/commandline.h"

namespace verbulon {

StartRequest startRequest(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        // A bare -- ends the options: "-- --help" still asks for the window.
        if (argument == u"--")
            break;
        if (argument == u"-h" || argument == u"--help")
            return StartRequest::Help;
        if (argument == u"-v" || argument == u"--version")
            return StartRequest::Version;
    }
    // Arguments not known here are no error; they lead to the window like an empty command line.
    return StartRequest::Window;
}

QString platformOption(const QStringList &arguments)
{
    const qsizetype option = arguments.indexOf(QStringLiteral("-platform"));
    // With -platform as the last argument, value() finds nothing at the next index and gives an
    // empty string, the same answer as without the option.
    return option >= 0 ? arguments.value(option + 1) : QString();
}

QString windowHelpText()
{
    return QStringLiteral("Usage : verbulon [OPTION]\n"
                          "\n"
                          "Ouvre la fenêtre de Verbulon, aide aux jeux de lettres en français : anagrammes,\n"
                          "tirages, N+1, pivots, rallonges, vérification d'un mot et recherche par critères.\n"
                          "\n"
                          "Options :\n"
                          "  -h, --help     affiche cette aide\n"
                          "  -v, --version  affiche la version\n"
                          "\n"
                          "Affichage : sans QT_QPA_PLATFORM, la fenêtre passe par X11 quand DISPLAY est donné\n"
                          "(XWayland dans une session Wayland), car sa taille et sa place sur l'écran sont les\n"
                          "siennes sous X11 et celles du compositeur sous Wayland ; elle passe par Wayland quand\n"
                          "aucun serveur X ne répond. QT_QPA_PLATFORM (par exemple QT_QPA_PLATFORM=wayland) ou\n"
                          "l'option -platform de Qt choisit à sa place, et c'est alors ce choix qui vaut.\n"
                          "\n"
                          "Les mêmes recherches en ligne de commande : verbulon-cli --help.\n");
}

} // namespace verbulon
