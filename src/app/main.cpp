// Verbulon: a desktop aid for French letter games.

#include "app/frmmain.h"
#include "store/datafiles.h"

#include <verbulon/config.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    verbulon::FrmMain window(verbulon::locateStore(QCoreApplication::applicationDirPath(),
                                                   QString::fromLatin1(verbulon::config::storeFileName),
                                                   verbulon::config::databasePassword));
    window.show();
    return app.exec();
}
