#include "app/dialogchoice.h"

#include <QFile>
#include <QtGlobal>
#include <clocale>

namespace verbulon {

LanguageEnvironment currentLanguageEnvironment()
{
    // Qt has set the locale from the environment.
    const char *messages = std::setlocale(LC_MESSAGES, nullptr);
    return {qgetenv("LANGUAGE"), QByteArray(messages ? messages : "C")};
}

bool desktopDialogSpeaksFrench(const LanguageEnvironment &environment, bool gtkFrenchTexts)
{
    const QByteArray &locale = environment.messagesLocale;
    // LANGUAGE, when set, goes before the locale's own language (outside the C locale).
    const QByteArray first = environment.language.split(':').constFirst();
    const bool french = locale.startsWith("fr") && (first.isEmpty() || first.startsWith("fr"));
    return french && gtkFrenchTexts;
}

bool gtkFrenchTextsInstalled()
{
    return QFile::exists(QStringLiteral("/usr/share/locale/fr/LC_MESSAGES/gtk30.mo"));
}

} // namespace verbulon
