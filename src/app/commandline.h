#pragma once

#include <QStringList>

namespace verbulon {

// What the program's command line asks for. Qt's own options (-platform, -display…) are left to Qt.
enum class StartRequest
{
    Window,
    Help,
    Version,
};

// arguments: the command line without the program's name; the first request for help or
// version wins.
StartRequest startRequest(const QStringList &arguments);

// The platform named by Qt's own -platform option, empty without one.
QString platformOption(const QStringList &arguments);

// The French text of verbulon --help.
QString windowHelpText();

// Told when no display can show the window and the player chose no platform.
inline const QString noDisplayMessage =
    QStringLiteral("verbulon : aucun affichage pour ouvrir la fenêtre : aucun serveur X ne répond (DISPLAY) et\n"
                   "aucun compositeur Wayland n'est donné (WAYLAND_DISPLAY). QT_QPA_PLATFORM choisit une\n"
                   "autre plateforme de Qt ; voir verbulon --help.\n");

} // namespace verbulon
