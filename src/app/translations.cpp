#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace verbulon {

bool installFrenchQtTexts(QCoreApplication &app)
{
    // The program speaks French whatever the user's own language, in the numbers, dates, sizes
    // and file kinds of the standard dialogs too.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Asked after Qt's catalogue (the last installed is asked first): it only fills its gaps.
    auto *gaps = new QTranslator(&app);
    if (gaps->load(QStringLiteral(":/translations/verbulon_qtbase_fr.qm")))
        QCoreApplication::installTranslator(gaps);
    else
        delete gaps;
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace verbulon
