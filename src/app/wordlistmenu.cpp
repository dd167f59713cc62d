/*
 * Turns a text file into a word store in two background steps and puts it in force. A menu click
 * has run() start the reading; readEnded() judges the outcome and has run() start the writing;
 * writeEnded() saves the choice and switches lists through use(). Every end of a build, good or
 * bad, goes through finish(). The worker and the window share m_progress, which brings the counts
 * to the bar and the cancel request to the worker.
 */
#include "app/wordlistmenu.h"

#include "app/messagebox.h"
#include "app/settings.h"
#include "store/indexengine.h"
#include "store/storeerror.h"
#include "store/storewriter.h"
#include "ui/mainwindowui.h"

#include <verbulon/config.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

namespace verbulon {

const QStringList WordListMenu::fileTypes{QStringLiteral("Listes de mots (*.txt *.lst *.dic)"),
                                          QStringLiteral("Tous les fichiers (*)")};
const QString WordListMenu::dialogTitle = QStringLiteral("Liste de mots");

namespace {
// How often the progress bar follows the build.
constexpr int tickMilliseconds = 100;
} // namespace

WordListMenu::WordListMenu(QWidget *window, const ui::MainWindowUi &controls, Settings &settings, StoreLocation shipped,
                           std::function<void(const StoreLocation &)> inForce)
    : m_window(window), m_controls(controls), m_settings(settings), m_shipped(std::move(shipped)),
      m_inForce(std::move(inForce)), m_dialog(window, dialogTitle, fileTypes)
{
    m_list = {m_shipped, listinforce::shippedName};
    m_ticker.setInterval(tickMilliseconds);
    connect(&m_ticker, &QTimer::timeout, this, &WordListMenu::tick);
    connect(m_controls.ListeDeMotsToolStripMenuItem, &QAction::triggered, this,
            &WordListMenu::ListeDeMotsToolStripMenuItem_Click);
    connect(m_controls.ListeFournieToolStripMenuItem, &QAction::triggered, this,
            &WordListMenu::ListeFournieToolStripMenuItem_Click);
    connect(m_controls.AnnulerListe, &QPushButton::clicked, this, &WordListMenu::AnnulerListe_Click);
    // The player types on in the entry box while the list builds: a click on "Annuler" leaves the
    // focus where it is, Tab still reaches it.
    m_controls.ProgressListe->setFocusPolicy(Qt::NoFocus);
    m_controls.AnnulerListe->setFocusPolicy(Qt::TabFocus);
}

WordListMenu::~WordListMenu()
{
    // The worker's step uses members of this object, so they must not go before it ends. The
    // thread is deleted here because the queued handler that would do it is dropped with this
    // object.
    if (m_thread) {
        m_progress.cancelled = true;
        m_thread->wait();
        delete m_thread;
    }
}

StoreLocation WordListMenu::startUpStore()
{
    const listinforce::InForce list = listinforce::resolve(m_shipped, {m_settings.listeStore(), m_settings.listeNom()});
    if (!list.missing.isEmpty()) {
        m_startUpMessage = list.missing;
        m_settings.setListe({}, {});
    }
    m_list = list;
    // The engine goes with the store in force: the shipped store's index is not kept beside another.
    m_list.location.engine = std::exchange(m_shipped.engine, nullptr);
    // The count belongs to the list in force, so it is dropped with the old list and line() counts
    // again when asked.
    m_words.reset();
    showTicks();
    return m_list.location;
}

QString WordListMenu::line()
{
    // A failed count is not remembered: m_words stays empty and the next call tries again.
    if (!m_words) {
        try {
            m_words = listinforce::countWords(m_list.location);
        } catch (const StoreError &) {
            // Told by the searches, which read the same file.
            return QStringLiteral("Liste en service : %1").arg(m_list.name);
        }
    }
    return listinforce::line(m_list.name, *m_words);
}

void WordListMenu::waitForBuild()
{
    // A loop, because the end of the reading may start the writing. wait() only sees the thread
    // end; its finished handler is queued to this object, and sending the posted events runs it,
    // which clears m_thread or puts the next step's thread there.
    while (m_thread) {
        m_thread->wait();
        QCoreApplication::sendPostedEvents(this);
    }
}

void WordListMenu::ListeDeMotsToolStripMenuItem_Click()
{
    showTicks(); // the click toggled the tick
    const QString path = m_dialog.choose();
    if (path.isEmpty())
        return;
    m_listPath = path;
    m_read = {};
    // The step runs after this method has returned, so it works on members and not on locals.
    run([this] { m_read = listimport::readListFile(m_listPath, m_progress); }, &WordListMenu::readEnded,
        QStringLiteral("%1 / %2 mots lus"), 0);
}

void WordListMenu::ListeFournieToolStripMenuItem_Click()
{
    m_settings.setListe({}, {});
    // Compared by path. With the shipped store already in force there is nothing to switch, but
    // the click has changed the tick, which must be put back.
    if (m_list.location.filePath() == m_shipped.filePath())
        showTicks();
    else
        use({m_shipped, listinforce::shippedName}, std::nullopt);
}

void WordListMenu::AnnulerListe_Click()
{
    // This only raises the flag; the build ends later, when the step has returned and its end
    // handler has run.
    m_progress.cancelled = true;
    m_controls.AnnulerListe->setEnabled(false);
}

void WordListMenu::run(std::function<void()> step, void (WordListMenu::*then)(), const QString &format, qint64 total)
{
    m_progress.start(total);
    m_format = format;
    m_thread = QThread::create(std::move(step));
    // Giving this object as the context makes the handler run in its thread, not in the worker, so
    // that `then` may touch the widgets.
    connect(m_thread, &QThread::finished, this, [this, then] {
        m_thread->wait();
        // Emptied before `then` is called, because readEnded() may call run(), which stores the
        // next thread in the same member.
        delete std::exchange(m_thread, nullptr);
        (this->*then)();
    });
    showProgress();
    m_thread->start();
}

void WordListMenu::showProgress()
{
    // Both entries stay disabled through the two steps until finish(), so the paths, the outcome
    // and the thread serve one build at a time, and the list in force does not change from the
    // menu meanwhile.
    m_controls.ListeDeMotsToolStripMenuItem->setEnabled(false);
    m_controls.ListeFournieToolStripMenuItem->setEnabled(false);
    m_controls.AnnulerListe->setEnabled(!m_progress.cancelled);
    m_controls.ListeProgres->show();
    // Called once directly, as the timer's first tick comes only after its interval and the bar
    // would show old values until then.
    tick();
    m_ticker.start();
}

void WordListMenu::tick()
{
    // Read once, since the worker goes on counting. The total is raised to it where it lags: 120
    // done with a total of 100 shows as 120 / 120.
    const qint64 done = m_progress.done;
    const qint64 total = std::max<qint64>(m_progress.total, done);
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 turns into a busy
    // indicator.
    m_controls.ProgressListe->setMaximum(int(std::max<qint64>(total, 1)));
    m_controls.ProgressListe->setValue(int(done));
    // The lines are counted once the file is read.
    m_controls.ProgressListe->setFormat(total == 0
                                            ? QStringLiteral("Lecture du fichier...")
                                            : m_format.arg(listinforce::number(done), listinforce::number(total)));
}

void WordListMenu::readEnded()
{
    if (!m_read.refusal.isEmpty()) {
        finish(refused(m_read.refusal));
        return;
    }
    const QString name = QFileInfo(m_listPath).fileName();
    const qint64 kept = qint64(m_read.list.words.size());
    if (kept < listimport::fewWords) {
        // No step runs while the question is open; if the player accepts, run() starts the ticker
        // again through showProgress().
        m_ticker.stop();
        if (!messagebox::askYesNo(m_window,
                                  QStringLiteral("La liste « %1 » ne donne que %2 mots : est-ce bien une liste de "
                                                 "mots complète ?\n%3\n\nL'utiliser quand même ?")
                                      .arg(name, listinforce::number(kept), listimport::summary(m_read.list)),
                                  dialogTitle)) {
            // An empty message ends the build without a box: the player has just refused the list
            // and needs no telling.
            finish(QString());
            return;
        }
    }
    const QString folder = listimport::ownListsDirectory();
    if (!QDir().mkpath(folder)) {
        finish(refused(QStringLiteral("Le dossier « %1 » ne peut pas être créé.").arg(folder)));
        return;
    }
    // Kept in a member because the worker writes to this path and writeEnded() then saves it in
    // the settings.
    m_storePath = listimport::storePathFor(folder, m_listPath);
    m_writeFailure.clear();
    run([this] { m_writeFailure = writeStore(m_read.list.words, m_storePath, config::databasePassword, &m_progress); },
        &WordListMenu::writeEnded, QStringLiteral("%1 / %2 mots écrits"), qint64(m_read.list.words.size()));
}

void WordListMenu::writeEnded()
{
    // Tested before the failure text, so that a cancelled write is told as a cancel whatever
    // writeStore() returned.
    if (m_progress.cancelled) {
        finish(refused(listimport::cancelledMessage));
        return;
    }
    const QString name = QFileInfo(m_listPath).fileName();
    if (!m_writeFailure.isEmpty()) {
        finish(refused(
            QStringLiteral("La base de la liste « %1 » n'a pas pu être écrite : %2.").arg(name, m_writeFailure)));
        return;
    }
    m_settings.setListe(m_storePath, name);
    // The number of words is known from the reading, which spares line() a count in the new store.
    use(listinforce::resolve(m_shipped, {m_storePath, name}), qint64(m_read.list.words.size()));
    // line() must come after use(), since it names the list in force at that moment.
    finish(line() + QStringLiteral(".\n") + listimport::summary(m_read.list));
}

void WordListMenu::finish(const QString &message)
{
    m_ticker.stop();
    m_progress.cancelled = false;
    m_controls.ListeProgres->hide();
    m_controls.ListeDeMotsToolStripMenuItem->setEnabled(true);
    m_controls.ListeFournieToolStripMenuItem->setEnabled(true);
    // Frees the words, which only the build needed. The callers have already put what they tell
    // from m_read into the message.
    m_read = {};
    if (!message.isEmpty())
        messagebox::show(m_window, message);
    emit buildEnded();
}

void WordListMenu::use(const listinforce::InForce &list, std::optional<qint64> words)
{
    // A new engine, with the index of the new store only: the old one goes with its index.
    const bool indexed = m_list.location.engine != nullptr;
    // Replaces the old location together with its engine, so whether there was one had to be noted
    // before.
    m_list = list;
    m_words = words;
    // Working with or without an index carries over from one list to the next: where no engine was
    // in use, none is made.
    m_list.location.engine = indexed ? std::make_shared<IndexEngine>() : nullptr;
    if (indexed)
        m_list.location.engine->prepare(m_list.location);
    showTicks();
    // Called last, when the list, its engine and the ticks already agree on the new store.
    m_inForce(m_list.location);
}

void WordListMenu::showTicks()
{
    // The path decides, not the stored choice: if resolve() falls back to the shipped store,
    // "Liste fournie" gets the tick.
    const bool own = m_list.location.filePath() != m_shipped.filePath();
    m_controls.ListeDeMotsToolStripMenuItem->setChecked(own);
    m_controls.ListeFournieToolStripMenuItem->setChecked(!own);
}

QString WordListMenu::refused(const QString &why) const
{
    // m_list changes only in use(), which no refused build reaches, so its name is still that of
    // the list being searched.
    return why + QStringLiteral("\nLa liste en service reste « %1 ».").arg(m_list.name);
}

} // namespace verbulon
