#pragma once

#include "app/savefiledialog.h"
#include "app/settings.h"
#include "results/hiddenlist.h"
#include "results/resultlistmodel.h"
#include "search/searchsurface.h"
#include "ui/mainwindowui.h"
#include "ui/outofsightfocus.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QPainter;

namespace verbulon {

namespace ui {
class CriteriaPanel;
class Form1;
class HelpWindow;
class LargeList;
} // namespace ui

class WordListMenu;

// The main window: it owns the controls, the result list and the settings, implements the
// search surface with its widgets, and wires every player action to its handler.
class FrmMain : public QWidget, public SearchSurface
{
    Q_OBJECT

public:
    // storeLocation: where the searches find the shipped word store; the player's own list, when
    // the settings name one, is used in its place.
    // helpFile: the help the window shows.
    FrmMain(StoreLocation storeLocation, QString helpFile, QWidget *parent = nullptr);
    ~FrmMain() override;

    const ui::MainWindowUi &controls() const { return m_ui; }
    const ResultListModel &resultModel() const { return m_resultModel; }
    const ui::CriteriaPanel &criteriaBoxes() const { return *m_criteria; }
    float uniteH() const { return UNITE_H; }
    float uniteV() const { return UNITE_V; }
    bool excludeConjugatedForms() const { return FLAG_EXCLURE_FC; }
    SaveFileDialog &saveFileDialog() { return SaveFileDialog1; }
    SaveFileDialog &pdfFileDialog() { return PdfFileDialog; }
    WordListMenu &wordLists() { return *m_lists; }
    // Starts building the in-memory index of the store in force.
    void prepareIndex();
    // Null until the large view first opens.
    const ui::LargeList *largeList() const { return m_largeList; }

    // SearchSurface
    QString entryText() const override;
    void setEntryText(const QString &text) override;
    QString letterCountText() const override;
    void setLetterCountText(const QString &text) override;
    criteria::Panel criteriaPanel() const override;
    void setCellText(int index, const QString &text) override;
    void setTypeText(const QString &text) override;
    void tickStructure() override;
    void clearResult() override;
    void addResult(const QString &line) override;
    void addResults(const QStringList &lines) override;
    int resultCount() const override;
    void setResultFontSize(int points) override;
    void clearHidden() override;
    void addHidden(const QString &line) override;
    QStringList hiddenLines() const override;
    void showBusy(bool paintNow) override;
    void hideBusy() override;
    void setCountText(const QString &text) override;
    void showCount() override;
    void hideCount() override;
    void showMessage(const QString &text) override;
    void reportStoreFailure(const QString &message) override;
    bool excludeConjugated() const override { return FLAG_EXCLURE_FC; }
    StoreLocation storeLocation() const override { return m_storeLocation; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectHandlers();
    void di_Load();
    void FrmMain_Shown();
    void di_Activated();
    void QuitterToolStripMenuItem_Click();
    void ChkFormesConjuguees_CheckedChanged();
    void aaa_Click(int index);
    void applyTheme(int index);
    void RCommand1_Click();
    void Rverifier_Click();
    void RCommand7_Click();
    void RCommand9_Click();
    void aide_Click();
    void PictureBox2_Click_1();
    void apropos_Click();
    void aprp();
    void PictureBox1_Click();
    void showHelp();
    void RImp_Click();
    void ImprimerToolStripMenuItem_Click();
    void Code_RImprimer();
    bool PrintDocument1_PrintPage(QPainter &painter);
    void EnregistrerSousToolStripMenuItem_Click();
    void ExporterPdfToolStripMenuItem_Click();
    void exportPdf();
    void CloseFile(const QString &FileName);
    void RCommand2_Click();
    void RCommand3_Click();
    void RCommand5_Click();
    void RCommand10_Click();
    void RCommand11_Click();
    void ListeEnGrand_Click();

    void runInWindow(const std::function<void(SearchSurface &)> &search);
    void setOuterSize(QSize units);
    void setOuterPixels(int width, int height);
    QMargins windowFrame() const;
    QSize outerPixels() const;
    void fitToFrame();
    void windowSystemEvent(const QEvent *event);
    void placeCriteriaPanel(QPoint base);

    ui::MainWindowUi m_ui;
    ui::CriteriaPanel *m_criteria = nullptr;
    ResultListModel m_resultModel;
    HiddenList m_hidden;
    Settings m_settings;
    StoreLocation m_storeLocation; // the store in force
    QString m_helpFile;

    const QString VERSION_COURANTE; // from the build settings, as every program prints it
    qint16 LARGEUR_REF = 0;
    qint16 HAUTEUR_REF = 0;
    float UNITE_H = 1;
    float UNITE_V = 1;
    bool FLAG_EXCLURE_FC = false;
    bool m_shown = false;
    // Watches the native window, which QWidget's destructor still hides and destroys after this
    // class is gone: the tap goes first.
    QPointer<QObject> m_windowTap;
    QSize m_outerSize;      // as last set; the client area follows from it and the frame
    QMargins m_fittedFrame; // the frame the client area was last fitted to
    QString m_firstQueryFailure;
    ui::Form1 *m_about = nullptr; // made at its first showing, then kept for the run
    ui::HelpWindow *m_help = nullptr;
    ui::LargeList *m_largeList = nullptr; // made at its first showing, then kept for the run
    // Pages of the current print job drawn so far.
    qint16 NB_DEJA_IMPRIME = 0;
    SaveFileDialog SaveFileDialog1{this};
    SaveFileDialog PdfFileDialog{this}; // keeps the PDF chosen last, apart from the text export's
    ui::OutOfSightFocus m_outOfSight{this};
    // Before the controls and the settings it uses: a build under way ends first.
    std::unique_ptr<WordListMenu> m_lists;
};

} // namespace verbulon
