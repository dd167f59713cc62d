// Verbulon: a desktop aid for French letter games.

#include "app/frmmain.h"
#include "app/translations.h"
#include "store/datafiles.h"

#include <verbulon/config.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (!verbulon::installFrenchQtTexts(app))
        qWarning("verbulon: Qt's French translations are missing; standard dialogs stay in English");
    const QString programDirectory = QCoreApplication::applicationDirPath();
    verbulon::FrmMain window(
        verbulon::locateStore(programDirectory, QString::fromLatin1(verbulon::config::storeFileName),
                              verbulon::config::databasePassword),
        verbulon::findDataFile(programDirectory, QString::fromLatin1(verbulon::config::helpFileName)));
    window.show();
    return app.exec();
}
