/*
 * Drives printing, PDF export and text export through the main window's buttons and menu items,
 * then checks the messages recorded, the files written and the state of the dialogs. QtTest runs
 * init() before each test and each data row, so every run starts with a new temporary folder, a
 * new window and print jobs sent to "job.pdf" in that folder. Answers to boxes and file names for
 * the save dialog are set before the action is triggered, and the messages are collected
 * afterwards. The tests on types and activation show real dialogs instead: two open the save
 * dialog themselves, and the last one lets ModalSteps act while the export waits.
 */
#include "app/frmmain.h"
#include "app/messagebox.h"
#include "app/printer.h"
#include "app/translations.h"
#include "fixturestore.h"
#include "pdftext.h"
#include "results/export.h"
#include "results/printlayout.h"
#include "testfiles.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace verbulon;
using messagebox::Icon;
using messagebox::Message;

namespace verbulon::messagebox {
// QCOMPARE finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// Message; elsewhere a failed comparison would not print the two messages. QtTest frees the
// returned text with delete[], which fits what QTest::toString() allocates.
char *toString(const Message &message)
{
    return QTest::toString(QStringLiteral("[%1] %2 (%3, %4)")
                               .arg(message.title, message.text, message.yesNo ? "Oui/Non" : "OK",
                                    message.icon == Icon::Exclamation ? "exclamation" : "sans icône"));
}
} // namespace verbulon::messagebox

namespace {

// Counting starts at zero: numbered(3) gives mot0, mot1 and mot2, so a list of 241 lines ends with
// mot240.
QStringList numbered(int count)
{
    return numberedLines(QStringLiteral("mot"), count);
}

// Plays the player's part in the modal windows to come, from a timer: each step acts on the next
// modal window that comes up, with the window left on top beforehand.
class ModalSteps : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    explicit ModalSteps(QList<Step> steps) : m_steps(std::move(steps))
    {
        // The timer also fires inside the event loop of a modal dialog, which is how a step gets
        // to run while the call that opened the dialog has not returned.
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(20);
    }

    // True as soon as the last step has been taken from the list, which is just before that step
    // runs.
    bool done() const { return m_steps.isEmpty(); }

private:
    // Hands the next step to a modal window that was not served yet. A window that stays up gets
    // one step however many times the timer fires; a question opened on top of it is a different
    // widget and gets the following step.
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || !modal->isVisible() || m_steps.isEmpty())
            return;
        // Noted before the step is scheduled, so that a later tick does not spend a second step on
        // the same window.
        m_last = modal;
        // Out of the timer's own call, which does not come again while a step waits in a
        // dialog of its own.
        QTimer::singleShot(0, this, [step = m_steps.takeFirst(), modal] { step(modal); });
    }

    QList<Step> m_steps;
    QTimer m_timer;
    // A QPointer goes null when the window is deleted, so a new dialog created at the same address
    // is not mistaken for the one already served.
    QPointer<QWidget> m_last;
};

// The rows of every printed page of the lines, as a PDF reader reads them back.
QList<QStringList> printedPages(const QStringList &lines)
{
    QList<QStringList> pages;
    // Pages are numbered from 1, hence the inclusive upper bound.
    for (int page = 1; page <= printlayout::pageCount(int(lines.size())); ++page) {
        QStringList rows;
        // Runs of blanks are reduced to one and the ends trimmed, since the column padding of the
        // layout is not to count when rows are compared with those read from the PDF.
        for (const printlayout::PrintedRow &row : printlayout::pageContent(lines, page).rows)
            rows << row.text.simplified();
        pages << rows;
    }
    return pages;
}

// The question expected before a print job. Only its title depends on the number of pages.
const Message question(int pages)
{
    return {printlayout::questionTitle(pages), printlayout::question, true, Icon::None};
}

} // namespace

// The fixture shared by all the tests. The helpers fill(), print() and exportList() act on the
// window that init() made, and an action's outcome is read back from the recorded messages and
// from the folder m_out.
class TestPrintExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printEmptyList_data();
    void printEmptyList();
    void printAfterQuestion_data();
    void printAfterQuestion();
    void printFailure();
    void noPrinter_data();
    void noPrinter();
    void exportPdf_data();
    void exportPdf();
    void boxesAsShown();
    void boxWideForTitle_data();
    void boxWideForTitle();

    void exportEmptyList();
    void exportWrites_data();
    void exportWrites();
    void exportFailure();
    void exportCancelled();
    void exportToSpecialFile();
    void saveDialogOffersTypesAndLastFile();
    void extensionFromType_data();
    void extensionFromType();
    void allFilesType();
    void activeAfterDialogs_data();
    void activeAfterDialogs();

private:
    void fill(const QStringList &lines);
    void print(const QString &trigger);
    void exportList();

    std::optional<WindowTest> m_test;
    // Replaced by init(), which deletes the folder of the previous run with its files; "the folder
    // is empty" is therefore a valid check that nothing was written.
    std::unique_ptr<QTemporaryDir> m_out;
    std::unique_ptr<FrmMain> m_window;
    // Not rebuilt by init(): all the windows of the run are opened on the same store.
    FixtureStore m_store;
};

void TestPrintExport::initTestCase()
{
    // The program's start-up does the same: the standard buttons and dialogs speak French.
    QVERIFY2(installFrenchQtTexts(*qApp), "Qt's French translations (qt6-translations-l10n) are missing");
}

void TestPrintExport::init()
{
    m_test.emplace();
    m_out = std::make_unique<QTemporaryDir>();
    // Without this, print() would go to the machine's default printer, or report that there is
    // none.
    printer::setPdfOutput(m_out->filePath(QStringLiteral("job.pdf")));
    m_window = std::make_unique<FrmMain>(m_store.location(), QString());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPrintExport::cleanup()
{
    // The window is destroyed before m_test, the reverse of the order in which init() made them.
    // The two settings cleared in between are global, so a file name or a PDF path left by one
    // test would otherwise reach the next.
    m_window.reset();
    printer::setPdfOutput({});
    SaveFileDialog::setNextFileName({});
    m_test.reset();
}

// Replaces the content of the list; an empty argument leaves it empty, which the empty-list cases
// rely on.
void TestPrintExport::fill(const QStringList &lines)
{
    m_window->clearResult();
    for (const QString &line : lines)
        m_window->addResult(line);
}

// Takes the menu item for "menu" and the button for any other value, so that both ways in can
// share one test body.
void TestPrintExport::print(const QString &trigger)
{
    if (trigger == u"menu")
        m_window->controls().ImprimerToolStripMenuItem->trigger();
    else
        QTest::mouseClick(m_window->controls().RImp, Qt::LeftButton);
}

void TestPrintExport::exportList()
{
    m_window->controls().EnregistrerSousToolStripMenuItem->trigger();
}

void TestPrintExport::printEmptyList_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("button") << "button";
    QTest::newRow("menu") << "menu";
}

void TestPrintExport::printEmptyList()
{
    QFETCH(QString, trigger);
    // A Yes is ready, yet no job may follow: the box expected here has only an OK button, and the
    // list has nothing to print.
    messagebox::setNextAnswer(true);
    print(trigger);
    QCOMPARE(messagebox::takeMessages(),
             (QList<Message>{{"Imprimer", "     La liste est vide !      ", false, Icon::None}}));
    QVERIFY(!QFile::exists(m_out->filePath(QStringLiteral("job.pdf"))));
}

void TestPrintExport::printAfterQuestion_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("title");

    // A page holds 240 lines, numbers 0 to 239, so 241 is the smallest list that needs a second
    // page. Yes and No are each tried with one page and with two, and each trigger gets both
    // answers.
    QTest::newRow("button, 1 line, No") << "button" << 1 << false << "Impression de  1 page(s)";
    QTest::newRow("menu, 241 lines, No") << "menu" << 241 << false << "Impression de  2 page(s)";
    QTest::newRow("button, 241 lines, Yes") << "button" << 241 << true << "Impression de  2 page(s)";
    QTest::newRow("menu, 1 line, Yes") << "menu" << 1 << true << "Impression de  1 page(s)";
}

void TestPrintExport::printAfterQuestion()
{
    QFETCH(QString, trigger);
    QFETCH(int, lines);
    QFETCH(bool, yes);
    QFETCH(QString, title);

    fill(numbered(lines));
    messagebox::setNextAnswer(yes);
    print(trigger);
    const Message asked{title, "Veuillez vous assurer que votre imprimante est prête SVP \r\n Lancer l'impression ?",
                        true, Icon::None};
    QCOMPARE(messagebox::takeMessages(), QList<Message>{asked});

    const QString pdf = m_out->filePath(QStringLiteral("job.pdf"));
    if (!yes) {
        // A refusal must leave no file at all, not even an empty PDF.
        QVERIFY(!QFile::exists(pdf));
        // Asked again later, with the same page count.
        messagebox::setNextAnswer(false);
        print(trigger);
        QCOMPARE(messagebox::takeMessages(), QList<Message>{asked});
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    const QList<QStringList> pages = pdfRows(pdf);
    QCOMPARE(pages.size(), printlayout::pageCount(lines));
    // The last page holds a single word in both Yes cases, so its first row is complete: "MOT0 |"
    // for 1 line, (1 - 1) * 240, and "MOT240 |" for 241 lines, (2 - 1) * 240. The list has the
    // words in lower case and the pages show them in capitals.
    QCOMPARE(pages.last().first(), QStringLiteral("MOT%1 |").arg((pages.size() - 1) * 240));
    // The first page of a long list has several words in a row, so only the part before the first
    // blank is compared.
    QCOMPARE(pages.first().first().split(u' ').first(), QStringLiteral("MOT0"));
    // The list is untouched.
    QCOMPARE(m_window->resultModel().lines(), numbered(lines));
}

void TestPrintExport::printFailure()
{
    // The folder "absent" does not exist, so the job cannot create its file. The question still
    // comes first, then the failure message, and the folder must not be created on the way.
    printer::setPdfOutput(m_out->filePath(QStringLiteral("absent/job.pdf")));
    fill(numbered(3));
    messagebox::setNextAnswer(true);
    print(QStringLiteral("button"));
    QCOMPARE(messagebox::takeMessages(),
             (QList<Message>{question(1), {"Verbulon", printer::failedMessage, false, Icon::Exclamation}}));
    QVERIFY(!QFile::exists(m_out->filePath(QStringLiteral("absent"))));
}

void TestPrintExport::noPrinter_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("yes"); // the PDF is wanted
    QTest::newRow("button, no PDF") << "button" << false;
    QTest::newRow("menu, PDF") << "menu" << true;
}

// Nothing can print: said first, with no page count asked, and the same pages offered as a PDF.
void TestPrintExport::noPrinter()
{
    QFETCH(QString, trigger);
    QFETCH(bool, yes);
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer: the test would print on it");
    // Undoes what init() set: with a PDF output in place the job would have somewhere to go and
    // the missing printer would not be noticed.
    printer::setPdfOutput({});
    const QStringList lines = numbered(241);
    fill(lines);
    const QString path = m_out->filePath(QStringLiteral("liste.pdf"));
    messagebox::setNextAnswer(yes);
    // Set for the No answer as well: if a file were saved in spite of it, it would land in the
    // test's folder and the check for an empty folder would fail.
    SaveFileDialog::setNextFileName(path);
    print(trigger);
    QCOMPARE(messagebox::takeMessages(),
             (QList<Message>{{"Imprimer",
                              "Aucune imprimante n'est installée : la liste ne peut pas être imprimée.\r\n"
                              "Enregistrer les mêmes pages dans un fichier PDF ?",
                              true, Icon::None}}));
    if (!yes) {
        QVERIFY(QDir(m_out->path()).isEmpty());
        return;
    }
    // The expected rows are computed from the layout itself, so this holds for the page breaks as
    // well as for the text.
    QCOMPARE(pdfRows(path), printedPages(lines));
    QCOMPARE(m_window->pdfFileDialog().dialog().selectedNameFilter(), QStringLiteral("Document PDF (*.pdf)"));
    QCOMPARE(m_window->pdfFileDialog().dialog().defaultSuffix(), QStringLiteral("pdf"));
    QCOMPARE(m_window->resultModel().lines(), lines);
}

void TestPrintExport::exportPdf_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("target"); // in the test's folder; "" for a cancel
    // The messages expected, where %1 stands for the full path. The folder is only created in
    // init(), after the data rows are built, so the test fills the path in.
    QTest::addColumn<QList<Message>>("told");

    QTest::newRow("empty list") << 0 << "liste.pdf"
                                << QList<Message>{
                                       {"Exporter en PDF", "     La liste est vide !      ", false, Icon::None}};
    QTest::newRow("cancelled") << 3 << "" << QList<Message>{};
    QTest::newRow("one page") << 3 << "liste.pdf" << QList<Message>{};
    QTest::newRow("two pages") << 241 << "liste.pdf" << QList<Message>{};
    QTest::newRow("missing folder") << 3 << "absent/liste.pdf"
                                    << QList<Message>{{"Verbulon", "Le fichier PDF « %1 » n'a pas pu être écrit.",
                                                       false, Icon::Exclamation}};
}

// "Exporter en PDF...", at any time: the pages that printing gives, drawn by the same code.
void TestPrintExport::exportPdf()
{
    QFETCH(int, lines);
    QFETCH(QString, target);
    QFETCH(QList<Message>, told);

    fill(numbered(lines));
    const QString path = target.isEmpty() ? QString() : m_out->filePath(target);
    SaveFileDialog::setNextFileName(path);
    m_window->controls().ExporterPdfToolStripMenuItem->trigger();
    for (Message &message : told)
        message.text = message.text.arg(path);
    QCOMPARE(messagebox::takeMessages(), told);
    // Three outcomes write nothing: an empty list, a cancel and a reported failure. The whole
    // folder is checked rather than the target alone, so a partial or temporary file left behind
    // would be seen too.
    if (lines == 0 || target.isEmpty() || !told.isEmpty()) {
        QVERIFY(QDir(m_out->path()).isEmpty());
        return;
    }
    // The printer's own job of the same list.
    messagebox::setNextAnswer(true);
    print(QStringLiteral("button"));
    QCOMPARE(messagebox::takeMessages(), QList<Message>{question(printlayout::pageCount(lines))});
    // Two comparisons on purpose: the first ties the export to the print job, the second ties it
    // to the layout, so an error common to both outputs is still caught.
    QCOMPARE(pdfRows(path), pdfRows(m_out->filePath(QStringLiteral("job.pdf"))));
    QCOMPARE(pdfRows(path), printedPages(numbered(lines)));
}

// The boxes themselves, as the player gets them: French buttons, Yes the default, the icons.
void TestPrintExport::boxesAsShown()
{
    // The box is built without being shown, so its properties can be read without an event loop.
    // The French button texts come from the translations installed in initTestCase().
    const auto asked = messagebox::build(m_window.get(), question(2));
    QCOMPARE(asked->windowTitle(), QStringLiteral("Impression de  2 page(s)"));
    QCOMPARE(asked->text(), printlayout::question);
    QCOMPARE(asked->icon(), QMessageBox::NoIcon);
    QCOMPARE(asked->buttons().size(), 2);
    QCOMPARE(asked->button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
    QCOMPARE(asked->button(QMessageBox::No)->text(), QStringLiteral("&Non"));
    QCOMPARE(asked->defaultButton(), asked->button(QMessageBox::Yes));

    const auto warned =
        messagebox::build(m_window.get(), {"Verbulon", exporter::failureWarning, false, Icon::Exclamation});
    QCOMPARE(warned->icon(), QMessageBox::Warning);
    QCOMPARE(warned->buttons().size(), 1);
    QVERIFY(warned->button(QMessageBox::Ok));

    // Reads the window's own save dialog, before any export has been made in this test.
    QFileDialog &dialog = m_window->saveFileDialog().dialog();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Enregistrer sous"));
    QCOMPARE(dialog.labelText(QFileDialog::Accept), QStringLiteral("&Enregistrer"));
    QCOMPARE(dialog.labelText(QFileDialog::Reject), QStringLiteral("Annuler"));
}

void TestPrintExport::boxWideForTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("export, empty list") << "Exporter dans un fichier"
                                        << "Aucun mot à importer";
    QTest::newRow("printing, empty list") << "Imprimer"
                                          << "     La liste est vide !      ";
    QTest::newRow("print question") << "Impression de  2 page(s)" << printlayout::question;
}

// A window manager's title bar holds the title in bold beside an icon and three buttons, each
// about as wide as the title bar is high: the box leaves room for all of them.
void TestPrintExport::boxWideForTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    const auto box = messagebox::build(m_window.get(), {title, text, false, Icon::None});
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QFont bold = box->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The 4 stands for the icon and the three buttons, each counted as one line height of the bold
    // font.
    QVERIFY2(box->width() >= metrics.horizontalAdvance(title) + 4 * metrics.height(),
             qPrintable(QString::number(box->width())));
    // Still sized by its text when that is the wider.
    QVERIFY(box->width() >= QFontMetrics(box->font()).horizontalAdvance(text.split(u'\r').first()));
}

void TestPrintExport::exportEmptyList()
{
    const QString path = m_out->filePath(QStringLiteral("liste.txt"));
    // A usable name is ready, so the absence of the file shows that the empty list stopped the
    // export, not a cancelled dialog.
    SaveFileDialog::setNextFileName(path);
    exportList();
    QCOMPARE(messagebox::takeMessages(),
             (QList<Message>{{"Exporter dans un fichier", "Aucun mot à importer", false, Icon::None}}));
    QVERIFY(!QFile::exists(path));
}

void TestPrintExport::exportWrites_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("fileLines");
    QTest::addColumn<bool>("notice");

    // At most 500 lines are written. 500 is the last count without a notice; with 501 the file
    // still gets 500 and the notice appears.
    QTest::newRow("3 lines") << 3 << 3 << false;
    QTest::newRow("500 lines") << 500 << 500 << false;
    QTest::newRow("501 lines: the notice") << 501 << 500 << true;
}

void TestPrintExport::exportWrites()
{
    QFETCH(int, lines);
    QFETCH(int, fileLines);
    QFETCH(bool, notice);

    const QString path = m_out->filePath(QStringLiteral("liste.txt"));
    fill(numbered(lines));
    SaveFileDialog::setNextFileName(path);
    exportList();
    const QList<Message> told =
        notice ? QList<Message>{{"Verbulon", "les 500 premiers mots de la liste ont été importés", false, Icon::None}}
               : QList<Message>{};
    QCOMPARE(messagebox::takeMessages(), told);
    QCOMPARE(fileBytes(path), exporter::fileContent(numbered(fileLines)));
    // The expected content above comes from the exporter itself, so the line ends are also counted
    // independently: one "\r\n" for each line, the last included.
    QCOMPARE(fileBytes(path).count("\r\n"), fileLines);
}

void TestPrintExport::exportFailure()
{
    fill(numbered(3));
    SaveFileDialog::setNextFileName(m_out->filePath(QStringLiteral("absent/liste.txt")));
    exportList();
    QCOMPARE(messagebox::takeMessages(),
             (QList<Message>{{"Verbulon", "Erreur lors d'une tentative de fermeture de fichier, réessayez.", false,
                              Icon::Exclamation}}));
    QVERIFY(QDir(m_out->path()).isEmpty());
    // The list is unchanged and a second try can succeed.
    QCOMPARE(m_window->resultModel().lines(), numbered(3));
    // A preset name serves for one export only, so the second try needs its own.
    SaveFileDialog::setNextFileName(m_out->filePath(QStringLiteral("liste.txt")));
    exportList();
    QVERIFY(messagebox::takeMessages().isEmpty());
    // Written out in full rather than built with fileContent(), so that the file format itself is
    // pinned down: one word a line, each ended by "\r\n".
    QCOMPARE(fileBytes(m_out->filePath(QStringLiteral("liste.txt"))), QByteArray("mot0\r\nmot1\r\nmot2\r\n"));
}

// A named pipe chosen as the file (no program reads it): refused at once with a message, and it
// stays a pipe.
void TestPrintExport::exportToSpecialFile()
{
    fill(numbered(3));
    const QString pipe = m_out->filePath(QStringLiteral("tube"));
    // Opening a pipe for writing normally waits until some program reads it, so an export that
    // simply opened this one could hang the test. The refusal has to come before such an open.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    SaveFileDialog::setNextFileName(pipe);
    exportList();
    QCOMPARE(messagebox::takeMessages(),
             (QList<Message>{{"Verbulon",
                              QStringLiteral("« %1 » n'est pas un fichier ordinaire (tube nommé, périphérique...) : "
                                             "rien n'y a été écrit. Choisissez un autre nom de fichier.")
                                  .arg(pipe),
                              false, Icon::Exclamation}}));
    // Had the export replaced the pipe by a file of the same name, isFile() would be true.
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    // QDir::System is what makes Qt list pipes on Unix; without it the folder would look empty.
    QCOMPARE(QDir(m_out->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"tube"});
}

void TestPrintExport::exportCancelled()
{
    fill(numbered(3));
    // An empty name plays the part of a cancelled dialog.
    SaveFileDialog::setNextFileName({});
    exportList();
    QVERIFY(messagebox::takeMessages().isEmpty());
    QVERIFY(QDir(m_out->path()).isEmpty());
}

// One dialog for the whole run: its three types, "*.txt" selected again at every export, and
// the file chosen last offered next time.
void TestPrintExport::saveDialogOffersTypesAndLastFile()
{
    fill(numbered(3));
    const QString first = m_out->filePath(QStringLiteral("premier.rtf"));
    SaveFileDialog::setNextFileName(first);
    exportList();
    QFileDialog *dialog = &m_window->saveFileDialog().dialog();
    // Moves the dialog away from "*.txt" so that the next export has something to reset; otherwise
    // the check on the selected type would pass without proving it.
    dialog->selectNameFilter(exporter::fileTypes.at(2));

    SaveFileDialog::setNextFileName({});
    exportList();
    QCOMPARE(&m_window->saveFileDialog().dialog(), dialog);
    // The labels as the player reads them; the first type matches every name.
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QCOMPARE(itemsOf(types),
             (QStringList{"Tous les fichiers (*.*)", "Texte seulement(*.txt)", "Texte mis en forme (*.rtf)"}));
    // The labels say "*.*" but the filter behind the first one is "*", because "*.*" would leave
    // out names without a dot.
    QCOMPARE(dialog->nameFilters(),
             (QStringList{"Tous les fichiers (*)", "Texte seulement(*.txt)", "Texte mis en forme (*.rtf)"}));
    QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Texte seulement(*.txt)"));
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("txt"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
    // The second export was cancelled, so the file offered is still the one chosen in the first.
    QCOMPARE(dialog->selectedFiles(), QStringList{first});
}

void TestPrintExport::extensionFromType_data()
{
    QTest::addColumn<int>("type"); // index in the dialog's list of types
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("text, no extension typed") << 1 << "liste"
                                              << "liste.txt";
    QTest::newRow("formatted text") << 2 << "liste"
                                    << "liste.rtf";
    QTest::newRow("all files: nothing added") << 0 << "liste"
                                              << "liste";
    QTest::newRow("an extension typed stays") << 2 << "liste.txt"
                                              << "liste.txt";
}

// The real dialog, driven as the player does: pick a type, type a name, press Enter.
void TestPrintExport::extensionFromType()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);

    fill(numbered(3));
    SaveFileDialog::setNextFileName({});
    exportList(); // sets the dialog up as for every export
    QFileDialog &dialog = m_window->saveFileDialog().dialog();
    dialog.setDirectory(m_out->path());
    // open() returns at once, unlike exec(), so the test can send the keys itself without
    // ModalSteps.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(types && name);
    QCOMPARE(types->currentIndex(), 1);
    // Keys are used because a combo box sends activated() for a user's choice and not for
    // setCurrentIndex(). From index 1, type 2 takes one Down and type 0 one Up; for type 1 neither
    // loop runs.
    for (int i = types->currentIndex(); i < type; ++i)
        QTest::keyClick(types, Qt::Key_Down);
    for (int i = types->currentIndex(); i > type; --i)
        QTest::keyClick(types, Qt::Key_Up);
    QCOMPARE(types->currentIndex(), type);
    // The dialog may already offer a name, and the typed text would be added to it.
    name->clear();
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedFiles(), QStringList{m_out->filePath(chosen)});
}

// "Tous les fichiers (*.*)", picked with the keyboard in the real dialog: every file is listed,
// with or without a dot, and the offered name keeps its extension (it was turned into a literal
// "export2.*", and saved so).
void TestPrintExport::allFilesType()
{
    // Kept in alphabetical order, since it is compared as it stands with the sorted names of
    // listed().
    const QStringList files{"export1.txt", "notes.rtf", "sansextension"};
    for (const QString &file : files)
        QVERIFY(writeBytes(m_out->filePath(file), "x"));
    fill(numbered(3));
    SaveFileDialog::setNextFileName({});
    exportList();
    QFileDialog &dialog = m_window->saveFileDialog().dialog();
    dialog.setDirectory(m_out->path());
    dialog.selectFile(QStringLiteral("export2.txt"));
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    QVERIFY(types && name && list);
    const auto listed = [list] {
        QStringList names;
        // Rows are counted under the root index, which is the folder on display; the model itself
        // holds the whole file system tree.
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        names.sort();
        return names;
    };
    // The file system model fills in the background, so the list is polled until it matches. With
    // "*.txt" selected only one of the three files shows.
    QTRY_COMPARE(listed(), QStringList{"export1.txt"});

    types->setFocus();
    QTest::keyClick(types, Qt::Key_Up);
    QCOMPARE(types->currentText(), QStringLiteral("Tous les fichiers (*.*)"));
    QTRY_COMPARE(listed(), files);
    // Changing the type must leave the name field alone; the name accepted below is taken from it.
    QCOMPARE(name->text(), QStringLiteral("export2.txt"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedFiles(), QStringList{m_out->filePath(QStringLiteral("export2.txt"))});
}

void TestPrintExport::activeAfterDialogs_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("replace"); // the file exists and the player replaces it
    // No lines means the empty-list message, so the save dialog is not reached; the other two rows
    // have lines and go through it.
    QTest::newRow("message box") << 0 << false;
    QTest::newRow("save dialog cancelled") << 3 << false;
    QTest::newRow("replace question answered Yes") << 3 << true;
}

// The real dialogs: as each closes, a stray window has the activation (as a window manager may
// leave it); the main window must be active again afterwards, the focus in the entry box.
void TestPrintExport::activeAfterDialogs()
{
    QFETCH(int, lines);
    QFETCH(bool, replace);

    QWidget stray;
    stray.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stray));
    // Called just before a dialog is closed, so that the dialog closes while another window is
    // active. A QVERIFY that fails in here marks the test as failed but returns from the lambda
    // only.
    const auto strayActive = [&stray](QWidget *) {
        stray.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&stray));
    };
    const QString path = m_out->filePath(QStringLiteral("liste.txt"));
    if (replace)
        QVERIFY(writeBytes(path, "old"));
    fill(numbered(lines));
    // The boxes have to appear for real from here on, or the steps would have no window to act on.
    messagebox::setRecording(false);
    SaveFileDialog::setNextFileName({});
    if (lines > 0)
        exportList(); // takes the cancel set by cleanup(): the next export shows the dialog

    QList<ModalSteps::Step> steps;
    if (lines == 0) {
        steps << [&](QWidget *box) {
            strayActive(box);
            static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
        };
    } else if (!replace) {
        steps << [&](QWidget *dialog) {
            strayActive(dialog);
            static_cast<QFileDialog *>(dialog)->reject();
        };
    } else {
        // No stray window in this step: the dialog does not close yet. Return on an existing file
        // opens the replace question, and the key click comes back only once the next step has
        // answered it.
        steps << [&](QWidget *dialog) {
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        };
        steps << [&](QWidget *box) {
            strayActive(box);
            static_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
        };
    }
    // Has to exist before exportList(), which does not return until the dialogs are closed. The
    // steps refer to local variables, which outlive that call.
    ModalSteps player(steps);
    exportList();
    QVERIFY(player.done());
    // Activation comes from the window system with some delay, so it is waited for before the
    // focus is read.
    QTRY_VERIFY(m_window->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), m_window->controls().SaisieCBox);
    // The file held "old"; equality with the full content shows that it was replaced and not added
    // to.
    if (replace)
        QCOMPARE(fileBytes(path), exporter::fileContent(numbered(lines)));
}

QTEST_MAIN(TestPrintExport)
#include "tst_printexport.moc"
