#include "app/frmmain.h"
#include "app/messagebox.h"
#include "app/translations.h"
#include "fixturestore.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTreeView>
#include <QtTest>
#include <memory>

using namespace verbulon;

namespace {

// English words that Qt's dialogs show when a text is not translated or follows the desktop's
// locale; none of them is a French word.
const QRegularExpression englishWord(QStringLiteral(
    "\\b(Folder|Drive|bytes?|KiB|MiB|plain|text|Look|Files?|Save|Cancel|Yes|No|Name|Size|Modified|Open|Back|"
    "Forward|Parent|Directory|Create|New|Detail|View|List|Computer|Recent|Places|Unknown|Show|hidden|Rename|"
    "Delete|already|exists|replace|Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|Mon|Tue|Wed|Thu|Fri|Sat|Sun|"
    "AM|PM)\\b"));

// Every text a window shows or tells on hovering: captions, list and column texts, menu items.
QStringList textsOf(const QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        texts << widget->toolTip();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            texts << edit->placeholderText();
        if (const auto *list = qobject_cast<const QComboBox *>(widget))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
            const QAbstractItemModel *model = view->model();
            for (int column = 0; model && column < model->columnCount(view->rootIndex()); ++column) {
                texts << model->headerData(column, Qt::Horizontal).toString();
                for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                    texts << model->index(row, column, view->rootIndex()).data().toString();
            }
        }
    }
    for (const QAction *action : window->findChildren<QAction *>())
        texts << action->text() << action->toolTip();
    texts.removeAll(QString());
    return texts;
}

QStringList englishIn(const QStringList &texts)
{
    QStringList found;
    for (const QString &text : texts)
        if (text.contains(englishWord))
            found << text;
    return found;
}

} // namespace

// The standard dialogs speak French whatever language the desktop gives the program: CTest runs
// this under LANG=C, C.UTF-8 and fr_FR.UTF-8.
class TestFrenchDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveDialog();
    void messageBoxes();

private:
    FixtureStore m_store;
    QTemporaryDir m_home;
};

void TestFrenchDialogs::initTestCase()
{
    // The desktop's language as CTest set it: the dialogs must not follow it.
    const QByteArray lang = qgetenv("LANG");
    QCOMPARE(QLocale::system().name(), lang.startsWith("fr") ? QStringLiteral("fr_FR") : QStringLiteral("C"));
    QVERIFY2(installFrenchQtTexts(*qApp), "Qt's French translations (qt6-translations-l10n) are missing");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_home.path());
}

// The save dialog as the export shows it, in its detailed view: a folder, a small text file and a
// larger one, then the question before replacing a file.
void TestFrenchDialogs::saveDialog()
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/dialogue-XXXXXX"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sousdossier")));
    QVERIFY(writeBytes(folder.filePath(QStringLiteral("liste.txt")), QByteArray(27, 'a')));
    QVERIFY(writeBytes(folder.filePath(QStringLiteral("gros.bin")), QByteArray(6000, '\0')));

    FrmMain window(m_store.location(), QString());
    window.show();
    messagebox::setRecording(true);
    window.addResult(QStringLiteral("MAISON"));
    SaveFileDialog::setNextFileName({});
    window.controls().EnregistrerSousToolStripMenuItem->trigger(); // sets the dialog up
    messagebox::setRecording(false);
    QFileDialog &dialog = window.saveFileDialog().dialog();
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(folder.path());
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(details);
    const auto cell = [details](const QString &name, int column) {
        const QAbstractItemModel *model = details->model();
        for (int row = 0; row < model->rowCount(details->rootIndex()); ++row)
            if (model->index(row, 0, details->rootIndex()).data().toString() == name)
                return model->index(row, column, details->rootIndex()).data().toString();
        return QStringLiteral("<absent>");
    };
    // Every file listed (the dialog's type is "Tous les fichiers" once chosen; "*.txt" at first).
    dialog.selectNameFilter(QStringLiteral("Tous les fichiers (*.*)"));
    QTRY_COMPARE(cell(QStringLiteral("gros.bin"), 1), QStringLiteral("5,86 Kio"));
    QTRY_COMPARE(cell(QStringLiteral("sousdossier"), 2), QStringLiteral("Dossier"));
    QCOMPARE(cell(QStringLiteral("liste.txt"), 1), QStringLiteral("27 octets"));
    QCOMPARE(cell(QStringLiteral("liste.txt"), 2), QStringLiteral("Fichier TXT"));
    QCOMPARE(cell(QStringLiteral("gros.bin"), 2), QStringLiteral("Fichier BIN"));
    QCOMPARE(cell(QStringLiteral("sousdossier"), 1), QString());
    const QFileInfo listed(folder.filePath(QStringLiteral("liste.txt")));
    QCOMPARE(cell(QStringLiteral("liste.txt"), 3),
             QLocale(QLocale::French, QLocale::France).toString(listed.lastModified(), QLocale::ShortFormat));
    QCOMPARE(englishIn(textsOf(&dialog)), QStringList{});
    // Shown whole, not cut to "doc…rut".
    for (int column = 1; column <= 3; ++column)
        QTRY_VERIFY(details->columnWidth(column) >=
                    details->fontMetrics().horizontalAdvance(cell(QStringLiteral("liste.txt"), column)));

    // The question before replacing: read, then answered No.
    QStringList question;
    QTimer::singleShot(200, [&question] {
        if (QWidget *box = QApplication::activeModalWidget(); qobject_cast<QMessageBox *>(box)) {
            question = textsOf(box) << static_cast<QMessageBox *>(box)->text();
            static_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
        }
    });
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    name->setText(QStringLiteral("liste.txt"));
    QTest::keyClick(name, Qt::Key_Return);
    // Catalogues differ in their blanks (a no-break space before "?") and apostrophes.
    QStringList plainQuestion;
    for (const QString &text : std::as_const(question))
        plainQuestion << text.simplified().replace(u'\u2019', u'\'');
    QVERIFY2(plainQuestion.contains(QStringLiteral("Le fichier liste.txt existe déjà Voulez-vous l'écraser ?")),
             qPrintable(question.join(u'|')));
    QVERIFY(question.contains(QStringLiteral("&Oui")));
    QVERIFY(question.contains(QStringLiteral("&Non")));
    QCOMPARE(englishIn(question), QStringList{});
    dialog.reject();
}

// The program's own boxes: their buttons are Qt's.
void TestFrenchDialogs::messageBoxes()
{
    const auto asked = messagebox::build(nullptr, {QStringLiteral("Imprimer"), QStringLiteral("?"), true});
    const auto told = messagebox::build(nullptr, {QStringLiteral("Verbulon"), QStringLiteral("!"), false});
    QCOMPARE(asked->button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
    QCOMPARE(told->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(englishIn(textsOf(asked.get()) + textsOf(told.get())), QStringList{});
}

QTEST_MAIN(TestFrenchDialogs)
#include "tst_frenchdialogs.moc"
