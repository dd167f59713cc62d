// Verbulon: a desktop aid for French letter games.

#include "app/commandline.h"
#include "app/desktopidentity.h"
#include "app/frmmain.h"
#include "app/platformchoice.h"
#include "app/translations.h"
#include "cli/terminal.h"
#include "store/connectioncache.h"
#include "store/datafiles.h"
#include "store/indexengine.h"
#include "ui/dialogtitles.h"

#include <verbulon/config.h>

#include <QApplication>
#include <QTextStream>
#include <QTimer>

namespace {

// Help and version need no display: answered before Qt looks for one.
int answerRequest(verbulon::StartRequest request)
{
    QTextStream out(stdout);
    out << (request == verbulon::StartRequest::Help ? verbulon::windowHelpText()
                                                    : verbulon::terminal::versionLine("verbulon"));
    if (verbulon::terminal::flushed(out))
        return 0;
    QTextStream(stderr) << "verbulon : " << verbulon::terminal::outputFailed << '\n';
    return 3;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const verbulon::StartRequest request = verbulon::startRequest(arguments);
        request != verbulon::StartRequest::Window)
        return answerRequest(request);

    const verbulon::PlatformChoice platform =
        verbulon::platformFor(verbulon::currentDisplayEnvironment(verbulon::platformOption(arguments).toLocal8Bit()));
    if (platform.noDisplay) {
        QTextStream(stderr) << verbulon::noDisplayMessage;
        return 1;
    }
    if (!platform.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.platform);
    QApplication app(argc, argv);
    // The programs the window starts (browser, mail) choose their own platform.
    if (!platform.platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    verbulon::setDesktopIdentity();
    QApplication::setStyle(QStringLiteral("Fusion"));
    verbulon::ui::keepDialogTitlesWhole();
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
    // A bare X server has no window manager to give the new window the keyboard: asked for, Qt
    // takes it itself, and the shortcuts and the menu's access keys work from the first key.
    window.activateWindow();
    // Built on worker threads once the window stands, so that start-up does not wait for it.
    QTimer::singleShot(0, &window, &verbulon::FrmMain::prepareIndex);
    return app.exec();
}
