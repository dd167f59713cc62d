#pragma once

#include "app/openfiledialog.h"
#include "store/buildprogress.h"
#include "store/listimport.h"
#include "store/listinforce.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

class QThread;
class QWidget;

namespace verbulon {

class Settings;

namespace ui {
struct MainWindowUi;
}

// The word list of the window: "Fichier > Liste de mots..." builds a store from the player's own
// list in the background, with its progress and "Annuler" in the menu bar, while the searches
// go on with the list in force; "Liste fournie" goes back to the store that ships. The choice
// is kept in the settings and followed at the next start.
class WordListMenu : public QObject
{
    Q_OBJECT

public:
    // shipped: the store that ships. inForce: called with each new store in force.
    WordListMenu(QWidget *window, const ui::MainWindowUi &controls, Settings &settings, StoreLocation shipped,
                 std::function<void(const StoreLocation &)> inForce);
    // A build under way is cancelled, and waited for.
    ~WordListMenu() override;

    // The list in force as the settings give it at start-up. When the stored choice's file has
    // gone, the shipped list, the choice forgotten and the message kept for startUpMessage().
    StoreLocation startUpStore();
    QString startUpMessage() const { return m_startUpMessage; }

    // "Liste en service : ods8.txt, 402 325 mots", or the failure to count its words.
    QString line();
    bool building() const { return m_thread != nullptr; }
    // Waits until the build under way, if any, has ended and told its end.
    void waitForBuild();

    void ListeDeMotsToolStripMenuItem_Click();
    void ListeFournieToolStripMenuItem_Click();
    void AnnulerListe_Click();

    static const QStringList fileTypes;
    static const QString dialogTitle;

signals:
    void buildEnded();

private:
    // Runs a step of the build on a worker thread, then `then`; the progress bar shows the format
    // with the units done and their total.
    void run(std::function<void()> step, void (WordListMenu::*then)(), const QString &format, qint64 total);
    void readEnded();
    void writeEnded();
    void finish(const QString &message);
    void use(const listinforce::InForce &list, std::optional<qint64> words);
    void showTicks();
    void showProgress();
    void tick();
    QString refused(const QString &why) const;

    QWidget *m_window;
    const ui::MainWindowUi &m_controls;
    Settings &m_settings;
    StoreLocation m_shipped;
    std::function<void(const StoreLocation &)> m_inForce;
    listinforce::InForce m_list;
    std::optional<qint64> m_words; // counted once per list in force
    QString m_startUpMessage;
    OpenFileDialog m_dialog;

    // The build under way
    QThread *m_thread = nullptr;
    BuildProgress m_progress;
    QString m_format; // the progress bar's text: done, then total
    QTimer m_ticker;
    QString m_listPath;
    QString m_storePath;
    listimport::ReadOutcome m_read;
    QString m_writeFailure;
};

} // namespace verbulon
