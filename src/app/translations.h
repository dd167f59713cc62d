#pragma once

class QCoreApplication;

namespace verbulon {

// Puts Qt's own French texts into the standard dialogs and buttons ("Oui", "Non", the save
// dialog), from the translations Qt is installed with. False when they are missing: the
// program then runs with Qt's English texts.
bool installFrenchQtTexts(QCoreApplication &app);

} // namespace verbulon
