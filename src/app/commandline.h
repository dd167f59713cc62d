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

// The French text of verbulon --help.
QString windowHelpText();

} // namespace verbulon
