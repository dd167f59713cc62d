#pragma once

class QCoreApplication;

namespace verbulon {

// Makes French the language of the standard dialogs and buttons ("Oui", "Non", the save
// dialog): French as the default locale, Qt's own French texts from the translations Qt is
// installed with, and the program's own translations of the few texts those lack. False when
// Qt's translations are missing: most texts of the standard dialogs then stay in English.
bool installFrenchQtTexts(QCoreApplication &app);

} // namespace verbulon
