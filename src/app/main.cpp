// Verbulon: a desktop aid for French letter games.

#include "app/frmmain.h"
#include "app/translations.h"
#include "store/connectioncache.h"
#include "store/datafiles.h"
#include "store/indexengine.h"

#include <verbulon/config.h>

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (!verbulon::installFrenchQtTexts(app))
        qWarning("verbulon: Qt's French translations are missing; standard dialogs stay in English");
    const QString programDirectory = QCoreApplication::applicationDirPath();
    verbulon::StoreLocation store = verbulon::locateStore(
        programDirectory, QString::fromLatin1(verbulon::config::storeFileName), verbulon::config::databasePassword);
    // The searches read the store's in-memory index once it is built; the file until then.
    store.engine = std::make_shared<verbulon::IndexEngine>();
    // One connection serves the searches one after the other while the file stands as it was.
    store.connections = std::make_shared<verbulon::ConnectionCache>();
    verbulon::FrmMain window(
        store, verbulon::findDataFile(programDirectory, QString::fromLatin1(verbulon::config::helpFileName)));
    window.show();
    // Built on worker threads once the window stands, so that start-up does not wait for it.
    QTimer::singleShot(0, &window, &verbulon::FrmMain::prepareIndex);
    return app.exec();
}
