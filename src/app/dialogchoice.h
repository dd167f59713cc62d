#pragma once

#include <QByteArray>

namespace verbulon {

// The language settings of the process, as gettext reads them for the desktop's own dialogs.
struct LanguageEnvironment
{
    QByteArray language;       // LANGUAGE: a list of languages, the first one tried first
    QByteArray messagesLocale; // the locale in force for messages ("C" when the one asked for is missing)
};

LanguageEnvironment currentLanguageEnvironment();

// Whether the desktop's own file dialog (GTK's chooser under GNOME, through Qt's GTK platform
// theme) would speak French: only in a French locale that is installed, with no other language
// put first, and with GTK's French texts installed. Otherwise the program shows Qt's own dialog, which speaks
// the program's French.
bool desktopDialogSpeaksFrench(const LanguageEnvironment &environment, bool gtkFrenchTexts);

// Whether GTK's French texts are installed.
bool gtkFrenchTextsInstalled();

} // namespace verbulon
