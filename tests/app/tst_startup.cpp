/*
 * Tests start-up decisions in two ways. The table-driven cases hand plain values to the deciding
 * functions, so their results do not depend on the session that runs them. The others start the
 * built programs as child processes in a bare environment and judge them by exit code, standard
 * output and standard error. Those need VERBULON_BIN_DIR to name the directory of the programs.
 */
#include "app/commandline.h"
#include "app/desktopidentity.h"
#include "app/dialogchoice.h"
#include "app/platformchoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSettings>
#include <QTest>

using namespace verbulon;

// What the program settles from its environment and command line: the platform, the request of
// its command line, the names the desktop knows it by, whose file dialog it shows.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void platform_data();
    void platform();
    void request_data();
    void request();
    void platformOptionOfQt_data();
    void platformOptionOfQt();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void fullOutput();
    void windowWithoutDisplay();
    void desktopEntryNamesTheWindow();
    void desktopDialog_data();
    void desktopDialog();
};

// The rows fix an order of precedence: a platform already set by the player wins, then an X server
// that answers, then Wayland, and with none of these there is no display. An empty chosen value
// therefore has two meanings, told apart by noDisplay: leave the player's setting alone, or give
// up.
void TestStartup::platform_data()
{
    QTest::addColumn<QByteArray>("qtPlatform");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<bool>("x11Answers");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<bool>("noDisplay");

    const QByteArray none;
    const QByteArray wayland("wayland-0");
    QTest::newRow("X11 session") << none << none << true << QByteArray("xcb") << false;
    // Both displays are present and xcb is preferred; Wayland is chosen only when the X server
    // does not answer, as in the next row.
    QTest::newRow("Wayland session with XWayland") << none << wayland << true << QByteArray("xcb") << false;
    QTest::newRow("Wayland, the X server silent") << none << wayland << false << QByteArray("wayland") << false;
    QTest::newRow("no display") << none << none << false << none << true;
    QTest::newRow("player's wayland") << QByteArray("wayland") << wayland << true << none << false;
    QTest::newRow("player's xcb") << QByteArray("xcb") << wayland << false << none << false;
    // A platform that needs no display must not be reported as lacking one, so the player's
    // setting is looked at before the displays.
    QTest::newRow("player's offscreen, no display") << QByteArray("offscreen") << none << false << none << false;
}

void TestStartup::platform()
{
    QFETCH(QByteArray, qtPlatform);
    QFETCH(QByteArray, wayland);
    QFETCH(bool, x11Answers);
    QFETCH(QByteArray, chosen);
    QFETCH(bool, noDisplay);
    // The three facts are passed in rather than read from the environment, which lets one machine
    // test every kind of session.
    const PlatformChoice choice = platformFor({qtPlatform, wayland, x11Answers});
    QCOMPARE(choice.platform, chosen);
    QCOMPARE(choice.noDisplay, noDisplay);
}

// The argument lists leave out the program's name. Scanning goes from left to right, stops at the
// first request it knows and passes over other options.
void TestStartup::request_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartRequest>("request");

    QTest::newRow("none") << QStringList() << StartRequest::Window;
    QTest::newRow("--help") << QStringList{"--help"} << StartRequest::Help;
    QTest::newRow("-h") << QStringList{"-h"} << StartRequest::Help;
    QTest::newRow("--version") << QStringList{"--version"} << StartRequest::Version;
    QTest::newRow("-v") << QStringList{"-v"} << StartRequest::Version;
    QTest::newRow("after Qt's options") << QStringList{"-platform", "xcb", "--version"} << StartRequest::Version;
    QTest::newRow("the first wins") << QStringList{"--version", "--help"} << StartRequest::Version;
    QTest::newRow("Qt's options only") << QStringList{"-platform", "wayland"} << StartRequest::Window;
    // A double dash ends the options, so the --help after it is no request and the window opens as
    // usual.
    QTest::newRow("after --") << QStringList{"--", "--help"} << StartRequest::Window;
}

void TestStartup::request()
{
    QFETCH(QStringList, arguments);
    QFETCH(StartRequest, request);
    QCOMPARE(startRequest(arguments), request);
}

// An empty result stands both for an absent option and for one given last without a value; the
// latter must not read past the end of the list.
void TestStartup::platformOptionOfQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("-platform wayland") << QStringList{"-platform", "wayland"} << "wayland";
    QTest::newRow("among others") << QStringList{"-style", "Fusion", "-platform", "offscreen"} << "offscreen";
    QTest::newRow("without its value") << QStringList{"-platform"} << QString();
}

void TestStartup::platformOptionOfQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QCOMPARE(platformOption(arguments), platform);
}

// Each row needs at least one argument, because answersWithoutDisplay() reads the first one.
void TestStartup::answersWithoutDisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("verbulon --version") << "verbulon" << QStringList{"--version"} << "verbulon 3.00";
    QTest::newRow("verbulon -v") << "verbulon" << QStringList{"-v"} << "verbulon 3.00";
    QTest::newRow("verbulon --help") << "verbulon" << QStringList{"--help"} << "Usage : verbulon [OPTION]";
    QTest::newRow("verbulon-cli --version") << "verbulon-cli" << QStringList{"--version"} << "verbulon-cli 3.00";
    QTest::newRow("verbulon-mkstore --version")
        << "verbulon-mkstore" << QStringList{"--version"} << "verbulon-mkstore 3.00";
    QTest::newRow("verbulon-mkstore --help")
        << "verbulon-mkstore" << QStringList{"--help"} << "Usage : verbulon-mkstore [OPTIONS] [LISTE]";
}

namespace {

// As `env -i LANG=C`: no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM.
void startBare(QProcess &process, const QString &program, const QStringList &arguments)
{
    // Starts empty instead of copying the current environment, so a display variable set in the
    // tester's own session does not reach the child.
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    process.setProcessEnvironment(bare);
    // Only launches the program; the caller must wait for it and check the outcome. Anything to be
    // set on the process, such as a redirection, has to be set before this call.
    process.start(QDir(qEnvironmentVariable("VERBULON_BIN_DIR")).filePath(program), arguments);
}

} // namespace

// Started by its full path, each program still names itself.
void TestStartup::answersWithoutDisplay()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);

    QProcess process;
    startBare(process, program, arguments);
    // Fails if the program cannot be started or does not end within the default delay, as would
    // happen if it stayed open instead of answering.
    QVERIFY(process.waitForFinished());
    // Reading empties the buffer, so the text is kept for the two checks that use it.
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    // Only the first line is compared, so the rest of the help can be reworded without touching
    // the table.
    QCOMPARE(out.section(u'\n', 0, 0), firstLine);
    // The help of the windowed program must also mention the variable that selects the platform,
    // and XWayland. The command-line tools are exempt.
    if (program == u"verbulon" && arguments.constFirst() == u"--help")
        QVERIFY2(out.contains(QStringLiteral("QT_QPA_PLATFORM")) && out.contains(QStringLiteral("XWayland")),
                 qPrintable(out));
}

// Every write to /dev/full fails as on a full disk. The program must notice that its answer was
// lost and end with code 3, not report success.
void TestStartup::fullOutput()
{
    // The device does not exist on every system; without it the case is skipped rather than
    // failed.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    for (const char *argument : {"--version", "--help"}) {
        QProcess process;
        // Set before startBare(), since the redirection takes effect when the process starts.
        // Standard error is not redirected, so the complaint can still be read.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        startBare(process, QStringLiteral("verbulon"), {QLatin1String(argument)});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 3);
        QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("sortie standard")));
    }
}

// Without arguments the request is for the window, and the bare environment offers no display.
// This is the "no display" row of platform_data() played out by the real program.
void TestStartup::windowWithoutDisplay()
{
    QProcess process;
    startBare(process, QStringLiteral("verbulon"), {});
    QVERIFY(process.waitForFinished());
    // Qt aborts when it cannot load a platform, which would count as a crash here. A normal exit
    // with code 1 shows that the program stopped by itself first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    // An exact comparison: any further line on standard error, such as a warning from Qt, fails
    // the test.
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), noDisplayMessage);
}

// Docks and task switchers find the desktop entry by the application's desktop file name (the
// app_id on Wayland) and by the X11 window class the entry names.
void TestStartup::desktopEntryNamesTheWindow()
{
    // The path is a string literal supplied by the build, so the entry checked is the one the
    // build points to.
    const QString entryPath = QStringLiteral(VERBULON_DESKTOP_ENTRY);
    // A desktop entry has the layout of an INI file, so QSettings can read it; the group must be
    // opened before its keys are looked up.
    QSettings entry(entryPath, QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    // Must run before the comparisons, as it sets the application-wide names they read.
    setDesktopIdentity();
    // The name given to Qt has no suffix, so ".desktop" is added before it is compared with the
    // file's name.
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), QFileInfo(entryPath).fileName());
    // A missing key reads as an empty string and so fails the comparison.
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")).toString(), QCoreApplication::applicationName());
    // Fixes the name itself; the line above would still pass if the entry and the program were
    // both changed to another one.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("verbulon"));
}

// The desktop's own dialog is expected only when three things agree: GTK has its French texts, the
// locale for messages is French, and LANGUAGE is either empty or begins with French. Any region
// and spelling of the encoding will do, as fr_CA.utf8 shows.
void TestStartup::desktopDialog_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("locale"); // in force for messages
    QTest::addColumn<bool>("gtkFrench");
    QTest::addColumn<bool>("desktops");

    const QByteArray none;
    QTest::newRow("French session") << none << QByteArray("fr_FR.UTF-8") << true << true;
    QTest::newRow("Canadian French") << none << QByteArray("fr_CA.utf8") << true << true;
    QTest::newRow("French session, GTK's French missing") << none << QByteArray("fr_FR.UTF-8") << false << false;
    QTest::newRow("C: LANG=C, or a French locale not installed") << none << QByteArray("C") << true << false;
    QTest::newRow("C.UTF-8") << none << QByteArray("C.UTF-8") << true << false;
    QTest::newRow("English session") << none << QByteArray("en_GB.UTF-8") << true << false;
    // French in LANGUAGE does not make up for an English locale.
    QTest::newRow("English session, French in LANGUAGE")
        << QByteArray("fr") << QByteArray("en_GB.UTF-8") << true << false;
    // The reverse case: the locale is French, but English comes first in LANGUAGE, and the first
    // language decides.
    QTest::newRow("English first in LANGUAGE") << QByteArray("en:fr") << QByteArray("fr_FR.UTF-8") << true << false;
    QTest::newRow("French first in LANGUAGE") << QByteArray("fr_BE:en") << QByteArray("fr_BE.UTF-8") << true << true;
}

void TestStartup::desktopDialog()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, locale);
    QFETCH(bool, gtkFrench);
    QFETCH(bool, desktops);
    // Both settings and the GTK answer are passed as values, so no French locale has to be
    // installed to run these rows.
    QCOMPARE(desktopDialogSpeaksFrench({language, locale}, gtkFrench), desktops);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
