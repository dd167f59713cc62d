/*
 * Ties the controls of the main window to the searches, the word store, the settings and the
 * result list. A search button goes through runInWindow, which hands the window itself to the
 * search: the search reads the entry and the criteria from it and writes lines, counts and
 * messages back. Added lines are handed to the view by a flush of the model, which has to come
 * before an event loop lets the view repaint. The window keeps its wanted size with the frame
 * included, and works its client size out again when the desktop's frame changes.
 */
#include "app/frmmain.h"

#include "app/layouttoggle.h"
#include "app/layoutunits.h"
#include "app/messagebox.h"
#include "app/printer.h"
#include "app/themes.h"
#include "app/windowframe.h"
#include "app/wordlistmenu.h"
#include "links/weblink.h"
#include "results/export.h"
#include "results/printlayout.h"
#include "search/anagrams.h"
#include "search/criteria.h"
#include "search/extensions.h"
#include "search/firstquery.h"
#include "search/nplusone.h"
#include "search/pivots.h"
#include "search/searchrunner.h"
#include "search/subanagrams.h"
#include "search/wordcheck.h"
#include "store/indexengine.h"
#include "store/memoryrelease.h"
#include "store/storeerror.h"
#include "store/tables.h"
#include "ui/aboutwindow.h"
#include "ui/criteriapanel.h"
#include "ui/entrybox.h"
#include "ui/eventtap.h"
#include "ui/helpwindow.h"
#include "ui/largelist.h"
#include "ui/pdfpages.h"
#include "ui/picturebox.h"
#include "ui/resultcopy.h"
#include "ui/searchkeys.h"
#include "ui/titlebar.h"
#include "ui/windowreturn.h"

#include <verbulon/config.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace verbulon {

namespace {
const QString pdfMenuTitle = QStringLiteral("Exporter en PDF");
}

// The order counts: setupUi makes the controls the helpers are given, and the handlers are
// connected before di_Load, whose ticking of a box relies on them.
FrmMain::FrmMain(StoreLocation storeLocation, QString helpFile, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_storeLocation(std::move(storeLocation)), m_helpFile(std::move(helpFile)),
      VERSION_COURANTE(QString::fromLatin1(config::version))
{
    m_ui.setupUi(this);
    ui::giveOwnTitleBar(*this);
    m_ui.result->setModel(&m_resultModel);
    new ui::ResultCopy(m_ui.result);
    ui::installSearchKeys(this, m_ui);
    new ui::EntryBox(m_ui.SaisieCBox, m_ui.RCommand5, m_ui.nblettre, m_ui.result, this);
    m_criteria = new ui::CriteriaPanel(m_ui, this);
    new ui::WindowReturn(this);
    // The callback can come before the help window exists; showHelp gives the window its line when
    // it opens. While WordListMenu is still being constructed m_lists is empty, but so is m_help,
    // so m_lists is not touched.
    m_lists =
        std::make_unique<WordListMenu>(this, m_ui, m_settings, m_storeLocation, [this](const StoreLocation &store) {
            m_storeLocation = store;
            if (m_help)
                m_help->setListLine(m_lists->line());
        });
    // Must come before di_Load, which runs the first query on this store.
    m_storeLocation = m_lists->startUpStore();
    connectHandlers();
    di_Load();
    // A list chosen earlier that has gone is told first, before any failure of the store.
    if (const QString gone = m_lists->startUpMessage(); !gone.isEmpty())
        m_firstQueryFailure =
            m_firstQueryFailure.isEmpty() ? gone : gone + QStringLiteral("\n\n") + m_firstQueryFailure;
}

void FrmMain::prepareIndex()
{
    // A store location without an engine has nothing to prepare.
    if (m_storeLocation.engine)
        m_storeLocation.engine->prepare(m_storeLocation);
}

void FrmMain::connectHandlers()
{
    connect(m_ui.QuitterToolStripMenuItem, &QAction::triggered, this, &FrmMain::QuitterToolStripMenuItem_Click);
    // toggled is also sent when the program sets the box, as di_Load does; the triggered signal of
    // the menu actions is sent for the user's choice and not by setChecked.
    connect(m_ui.ChkFormesConjuguees, &QCheckBox::toggled, this, &FrmMain::ChkFormesConjuguees_CheckedChanged);
    // Each item passes on its own index, which is also the index of its theme and the value stored
    // in the settings.
    for (int i = 0; i < int(m_ui.aaa.size()); ++i)
        connect(m_ui.aaa[std::size_t(i)], &QAction::triggered, this, [this, i] { aaa_Click(i); });
    connect(m_ui.RCommand1, &QPushButton::clicked, this, &FrmMain::RCommand1_Click);
    connect(m_ui.Rverifier, &QPushButton::clicked, this, &FrmMain::Rverifier_Click);
    connect(m_ui.RCommand7, &QPushButton::clicked, this, &FrmMain::RCommand7_Click);
    connect(m_ui.RCommand9, &QPushButton::clicked, this, &FrmMain::RCommand9_Click);
    connect(m_ui.aide, &QAction::triggered, this, &FrmMain::aide_Click);
    connect(m_ui.PictureAide, &ui::PictureBox::clicked, this, &FrmMain::PictureBox2_Click_1);
    connect(m_ui.apropos, &QAction::triggered, this, &FrmMain::apropos_Click);
    connect(m_ui.PictureSite, &ui::PictureBox::clicked, this, &FrmMain::PictureBox1_Click);
    connect(m_ui.RImp, &QPushButton::clicked, this, &FrmMain::RImp_Click);
    connect(m_ui.ImprimerToolStripMenuItem, &QAction::triggered, this, &FrmMain::ImprimerToolStripMenuItem_Click);
    connect(m_ui.EnregistrerSousToolStripMenuItem, &QAction::triggered, this,
            &FrmMain::EnregistrerSousToolStripMenuItem_Click);
    connect(m_ui.ExporterPdfToolStripMenuItem, &QAction::triggered, this, &FrmMain::ExporterPdfToolStripMenuItem_Click);
    connect(m_ui.RCommand2, &QPushButton::clicked, this, &FrmMain::RCommand2_Click);
    // Enter in a pattern cell or a letter box: the same search as "Rechercher".
    connect(m_criteria, &ui::CriteriaPanel::searchRequested, this, &FrmMain::RCommand2_Click);
    connect(m_ui.RCommand3, &QPushButton::clicked, this, &FrmMain::RCommand3_Click);
    connect(m_ui.RCommand5, &QPushButton::clicked, this, &FrmMain::RCommand5_Click);
    connect(m_ui.RCommand10, &QPushButton::clicked, this, &FrmMain::RCommand10_Click);
    connect(m_ui.RCommand11, &QPushButton::clicked, this, &FrmMain::RCommand11_Click);
    connect(m_ui.ListeEnGrand, &QAction::triggered, this, &FrmMain::ListeEnGrand_Click);
}

void FrmMain::di_Load()
{
    // The size of this picture is the measure for the layout units, so it is read before the first
    // setOuterSize, which converts with them.
    LARGEUR_REF = qint16(m_ui.PictureSite->width());
    HAUTEUR_REF = qint16(m_ui.PictureSite->height());
    UNITE_H = layoutUnit(LARGEUR_REF);
    UNITE_V = layoutUnit(HAUTEUR_REF);

    // Any stored value other than 1 sets the flag.
    FLAG_EXCLURE_FC = m_settings.foc() != 1;
    // Ticking the box runs its handler, which writes foc = "1" again.
    m_ui.ChkFormesConjuguees->setChecked(!FLAG_EXCLURE_FC);

    // The stored number is used directly as an index into aaa, so asd() has to keep within it.
    // setChecked does not send triggered, hence the call of applyTheme here.
    const int stored = m_settings.asd();
    m_ui.aaa[std::size_t(stored)]->setChecked(true);
    applyTheme(stored);

    for (int length = tables::shortest; length <= tables::longest; ++length) {
        m_ui.Combo1->addItem(QString::number(length));
        m_ui.Combo2->addItem(QString::number(length));
    }
    // Filling the lists picks their first item; the texts shown stay 2 and 15.
    m_ui.Combo1->setEditText(QString::number(tables::shortest));
    m_ui.Combo2->setEditText(QString::number(tables::longest));

    setOuterSize(compactStartUnits);
    // Centre minus centre gives the top left corner: on a free area of 1920 by 1040 at the origin,
    // a window of 400 by 300 goes to 959 - 199 = 760 and 519 - 149 = 370.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The window is not on screen yet, so a failure is kept in m_firstQueryFailure, and
    // windowSystemEvent tells it at the first expose.
    try {
        runFirstQuery(m_storeLocation);
    } catch (const StoreError &error) {
        // Told once the window stands on screen.
        m_firstQueryFailure = error.message();
    }
}

FrmMain::~FrmMain()
{
    // Deleted here, while the members its callback uses still exist; after the destructor's body
    // they go. It is null if the window was never shown, which delete accepts.
    delete m_windowTap;
}

void FrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Done at the first show only: the native window the tap listens to does not exist in the
    // constructor, and a second show must not install a second tap.
    if (!m_shown) {
        m_shown = true;
        m_windowTap =
            new ui::EventTap(windowHandle(), [this](const QEvent *windowEvent) { windowSystemEvent(windowEvent); });
        fitToFrame();
        FrmMain_Shown();
    }
}

void FrmMain::FrmMain_Shown()
{
    m_ui.SaisieCBox->setFocus();
}

// The desktop puts its frame around the window once it has mapped it, and reports it with the
// window's next move or resize, before the first expose; the client area is fitted to it there,
// and again should the frame ever change. Maximised or full screen, the window has no frame of
// its own (Qt's Wayland title bar goes): fitted then, it would keep that size once back.
void FrmMain::windowSystemEvent(const QEvent *event)
{
    // The type decides both jobs below, the fitting and the message. The message is taken out of
    // m_firstQueryFailure as it is queued, so later exposes do not tell it again.
    const QEvent::Type type = event->type();
    if (!isImposedState(windowState())) {
        // fitToFrame records the frame it has fitted, so the events its own resizing brings do not
        // count as another change of frame.
        const bool frameChanged = (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose) &&
                                  windowFrame() != m_fittedFrame;
        // A size the window did not choose (a border dragged under Wayland) gives way to its own.
        if (frameChanged || (type == QEvent::Resize && size() != minimumSize()))
            fitToFrame();
    }
    // A failure of the first query is told over the window: the expose paints it once this
    // returns, the message box comes after.
    if (type == QEvent::Expose && windowHandle()->isExposed() && !m_firstQueryFailure.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, message = std::exchange(m_firstQueryFailure, {})] { showMessage(message); },
            Qt::QueuedConnection);
}

// The return from an imposed state is queued, so showNormal runs once the current state change has
// been handled and not in the middle of it.
void FrmMain::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // This event comes both when the window gains and when it loses activation; only the gain
    // moves the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        di_Activated();
    // The window has one size per layout: maximised by the desktop, it comes back to it.
    if (event->type() == QEvent::WindowStateChange && isImposedState(windowState()))
        QMetaObject::invokeMethod(this, &QWidget::showNormal, Qt::QueuedConnection);
}

void FrmMain::di_Activated()
{
    m_ui.SaisieCBox->setFocus();
}

void FrmMain::QuitterToolStripMenuItem_Click()
{
    close();
}

void FrmMain::ChkFormesConjuguees_CheckedChanged()
{
    // The flag is the reverse of the box, and the setting holds the state of the box, which
    // di_Load turns round again when it reads it.
    FLAG_EXCLURE_FC = !m_ui.ChkFormesConjuguees->isChecked();
    m_settings.setFoc(!FLAG_EXCLURE_FC);
}

void FrmMain::aaa_Click(int index)
{
    for (std::size_t i = 0; i < m_ui.aaa.size(); ++i)
        if (int(i) != index)
            m_ui.aaa[i]->setChecked(false);
    // Clicking the theme already in use unticks its item, so the tick is put back: one item stays
    // ticked.
    m_ui.aaa[std::size_t(index)]->setChecked(true);
    applyTheme(index);
    m_settings.setAsd(index);
}

void FrmMain::applyTheme(int index)
{
    const Theme &colours = theme(index);
    // Changes one role in a copy of the widget's palette, so its other colours stay as they are.
    const auto setColour = [](QWidget *widget, QPalette::ColorRole role, const QColor &colour) {
        QPalette palette = widget->palette();
        palette.setColor(role, colour);
        widget->setPalette(palette);
    };
    setColour(this, QPalette::Window, colours.window);
    const std::array<QPushButton *, 12> buttons{m_ui.Rverifier,  m_ui.RCommand7, m_ui.RCommand5, m_ui.RCommand11,
                                                m_ui.RCommand10, m_ui.RCommand9, m_ui.RImp,      m_ui.RCommand1,
                                                m_ui.RCommand2,  m_ui.RCommand3, m_ui.Button1,   m_ui.Button2};
    for (QPushButton *button : buttons)
        setColour(button, QPalette::Button, colours.buttonBackground);
    for (QPushButton *button : buttons)
        setColour(button, QPalette::ButtonText, colours.buttonText);
    // The order is part of the data: each label takes the entry of labelText at its own position,
    // Label9 for instance the one at index 1. Moving a label here changes its colour.
    const std::array<QLabel *, 10> labels{m_ui.Label1, m_ui.Label9, m_ui.Label7, m_ui.Label5, m_ui.Label6,
                                          m_ui.Label2, m_ui.Label3, m_ui.Label4, m_ui.Label8, m_ui.nb_anag};
    for (std::size_t i = 0; i < labels.size(); ++i)
        setColour(labels[i], QPalette::WindowText, colours.labelText[i]);
}

void FrmMain::setOuterSize(QSize units)
{
    // Width and height have separate scales, taken from the two sides of the reference picture.
    setOuterPixels(toPixels(float(units.width()), UNITE_H), toPixels(float(units.height()), UNITE_V));
}

void FrmMain::setOuterPixels(int width, int height)
{
    // Stored first, because fitToFrame works the client size out from it.
    m_outerSize = {width, height};
    fitToFrame();
    // Grown by the layout toggle, the window keeps the criteria panel on the screen (where the
    // desktop lets it place itself: not under Wayland).
    if (const QScreen *screen = this->screen(); screen && isVisible()) {
        // pos() is the corner of the frame and m_outerSize includes the frame, so this is the
        // rectangle of the whole window. Before the first show this step is skipped, and di_Load
        // centres the window itself.
        const QPoint place = placeWithin(QRect(pos(), m_outerSize), screen->availableGeometry());
        if (place != pos())
            move(place);
    }
}

QMargins FrmMain::windowFrame() const
{
    const QWindow *handle = windowHandle();
    // Before the first show there is no native window, and the frame counts as zero: di_Load fits
    // the window without one, and showEvent fits it again.
    return handle ? frameOf(*handle) : QMargins();
}

QSize FrmMain::outerPixels() const
{
    // A client area of 400 by 300 in a frame of 1 left, 30 top, 1 right and 1 bottom gives 402 by
    // 331.
    return size().grownBy(windowFrame());
}

void FrmMain::fitToFrame()
{
    // Kept so that windowSystemEvent can tell a new frame from the one already allowed for.
    m_fittedFrame = windowFrame();
    holdClientSize(*this, clientSizeFor(m_outerSize, m_fittedFrame));
    m_outOfSight.update();
}

void FrmMain::placeCriteriaPanel(QPoint base)
{
    // Controls are found by their object name, and a name not found is passed over without a word:
    // a control renamed in the form would stay where it is when the layout changes.
    for (const Placement &place : criteriaPlacement(base))
        if (auto *control = findChild<QWidget *>(place.control))
            control->move(toPixels(float(place.units.x()), UNITE_H), toPixels(float(place.units.y()), UNITE_V));
    m_outOfSight.update();
}

void FrmMain::RCommand1_Click()
{
    // The layout is not stored anywhere but recognised from the present outer size. Successive
    // clicks lead from Compact to Wide, to Tall and back to Compact; a size that fits no layout
    // gives None, and the click does nothing.
    const QSize outer = outerPixels();
    switch (currentLayout(outer.width(), outer.height(), UNITE_H, UNITE_V)) {
    case Layout::Compact:
        m_ui.RCommand1->setText(lessCaption);
        placeCriteriaPanel(wideBase);
        // Only the width changes. The height is already in pixels, so setOuterPixels is called and
        // not setOuterSize, which takes units.
        setOuterPixels(toPixels(float(wideUnits.width()), UNITE_H), outer.height());
        break;
    case Layout::Wide:
        m_ui.RCommand1->setText(lessCaption);
        placeCriteriaPanel(tallBase);
        setOuterSize(tallUnits);
        break;
    case Layout::Tall:
        setOuterSize(compactUnits);
        // Back at its start-up places, right of the narrow window: at its tall-layout places
        // the panel's top row would still show in the client area of a thin or missing frame.
        placeCriteriaPanel(wideBase);
        m_ui.SaisieCBox->setFocus();
        m_ui.RCommand1->setText(moreCaption);
        return;
    case Layout::None:
        return;
    }
    // Reached from Compact and Wide, where the criteria have just been shown or moved: the focus
    // goes to the current pattern cell or to the type box, whichever the tick makes the active
    // one.
    if (m_ui.ChkStructure->isChecked())
        m_ui.txtNumber[std::size_t(m_criteria->currentCell())]->setFocus();
    else
        m_ui.TextType->setFocus();
}

void FrmMain::runInWindow(const std::function<void(SearchSurface &)> &search)
{
    // The search has ended when this returns, so the flush covers its last lines. Lines listed
    // before a message were flushed earlier by showMessage.
    runSearch(*this, search);
    m_resultModel.flush();
    // A long list's working copies are gone once it is listed; handing their memory back waits
    // until the list is painted.
    QTimer::singleShot(0, this, releaseFreedMemory);
}

void FrmMain::Rverifier_Click()
{
    runInWindow(verifierMot);
}

void FrmMain::RCommand7_Click()
{
    runInWindow(anagrammes);
}

void FrmMain::RCommand9_Click()
{
    runInWindow(lettres);
}

void FrmMain::aide_Click()
{
    showHelp();
}

void FrmMain::PictureBox2_Click_1()
{
    showHelp();
}

void FrmMain::showHelp()
{
    // Made at the first request and used again afterwards. The list line is set at each call,
    // since another word list may have been chosen in between.
    if (!m_help)
        m_help = new ui::HelpWindow(this);
    m_help->setListLine(m_lists->line());
    if (!m_help->showContents(m_helpFile))
        showMessage(ui::helpFileMissingMessage(m_helpFile));
}

void FrmMain::apropos_Click()
{
    aprp();
}

void FrmMain::aprp()
{
    if (!m_about)
        m_about = new ui::Form1(VERSION_COURANTE, this);
    // Set at each opening, because the window is kept while the word list can change.
    m_about->setListLine(m_lists->line());
    m_about->showModal();
}

void FrmMain::PictureBox1_Click()
{
    links::LancerPageWeb3(QString::fromUtf8(config::webSite));
}

void FrmMain::RImp_Click()
{
    Code_RImprimer();
}

void FrmMain::ImprimerToolStripMenuItem_Click()
{
    Code_RImprimer();
}

void FrmMain::Code_RImprimer()
{
    // The checks run from the cheapest to the last question: an empty list, then a missing printer
    // with the PDF offered instead, then the number of pages to confirm. A "no" ends it without
    // printing.
    const int lineCount = m_resultModel.count();
    if (lineCount == 0) {
        messagebox::show(this, printlayout::emptyListMessage, printlayout::emptyListTitle);
        return;
    }
    // Told before any page count is asked; the same pages can go to a PDF instead.
    if (!printer::available()) {
        if (messagebox::askYesNo(this, printer::noPrinterOffer, printer::noPrinterTitle))
            exportPdf();
        return;
    }
    if (!messagebox::askYesNo(this, printlayout::question,
                              printlayout::questionTitle(printlayout::pageCount(lineCount))))
        return;
    // Each page is printed with this counter, so it goes back to 0 before a job; otherwise a
    // second job would begin with the value the first one left.
    NB_DEJA_IMPRIME = 0;
    const QString failure = printer::printOnDefaultPrinter(
        messagebox::programTitle, [this](QPainter &painter) { return PrintDocument1_PrintPage(painter); });
    if (!failure.isEmpty())
        messagebox::show(this, failure, messagebox::programTitle, messagebox::Icon::Exclamation);
}

bool FrmMain::PrintDocument1_PrintPage(QPainter &painter)
{
    return ui::printListPage(painter, m_resultModel.lines(), NB_DEJA_IMPRIME);
}

void FrmMain::EnregistrerSousToolStripMenuItem_Click()
{
    if (m_resultModel.count() == 0) {
        messagebox::show(this, exporter::nothingToExport, exporter::menuTitle);
        return;
    }
    SaveFileDialog1.setFileTypes(exporter::fileTypes, exporter::initialFileType);
    const QString FileName = SaveFileDialog1.choose();
    // An empty name means that no file was chosen, and nothing is written or said.
    if (!FileName.isEmpty())
        CloseFile(FileName);
}

void FrmMain::ExporterPdfToolStripMenuItem_Click()
{
    if (m_resultModel.count() == 0) {
        messagebox::show(this, printlayout::emptyListMessage, pdfMenuTitle);
        return;
    }
    exportPdf();
}

// Does not test for an empty list itself: the menu handler and the print handler both do so before
// they call it.
void FrmMain::exportPdf()
{
    PdfFileDialog.setFileTypes({ui::pdfFileType}, 0);
    const QString FileName = PdfFileDialog.choose();
    if (!FileName.isEmpty() && !ui::writeListPdf(FileName, m_resultModel.lines()))
        messagebox::show(this, ui::pdfFailedMessage(QDir::toNativeSeparators(FileName)), messagebox::programTitle,
                         messagebox::Icon::Exclamation);
}

void FrmMain::CloseFile(const QString &FileName)
{
    // Despite the method's name, this is where the list is written. A complete file is not
    // announced, a shortened one gets a plain notice, and the two cases without a usable file get
    // a warning.
    switch (exporter::writeFile(FileName, m_resultModel.lines())) {
    case exporter::Outcome::Written:
        break;
    case exporter::Outcome::FirstLinesWritten:
        messagebox::show(this, exporter::truncatedNotice);
        break;
    case exporter::Outcome::Failed:
        messagebox::show(this, exporter::failureWarning, messagebox::programTitle, messagebox::Icon::Exclamation);
        break;
    case exporter::Outcome::SpecialFile:
        messagebox::show(this, exporter::specialFileRefused.arg(QDir::toNativeSeparators(FileName)),
                         messagebox::programTitle, messagebox::Icon::Exclamation);
        break;
    }
}

void FrmMain::RCommand2_Click()
{
    runInWindow(Code_RCommand2);
}

void FrmMain::RCommand3_Click()
{
    // The visible and the hidden lines are separate lists, so both are emptied.
    clearResult();
    clearHidden();
    // Emptied, but shown or hidden as it was.
    setCountText(QString());
    m_criteria->clearCriteria();
}

void FrmMain::RCommand5_Click()
{
    runInWindow(nPlusUn);
}

void FrmMain::RCommand10_Click()
{
    runInWindow(chercherPivots);
}

void FrmMain::RCommand11_Click()
{
    runInWindow(rallonges);
}

// The menu item is ticked while the large view is shown, and shows or hides it.
void FrmMain::ListeEnGrand_Click()
{
    if (!m_largeList) {
        m_largeList = new ui::LargeList(m_ui.result, this);
        // The stored place is applied before placeChanged is connected, so restoring it does not
        // write the setting again.
        m_largeList->place(m_settings.largeListPlace());
        connect(m_largeList, &ui::LargeList::placeChanged, this,
                [this] { m_settings.setLargeListPlace(m_largeList->saveGeometry()); });
        // Keeps the tick right when the view is hidden by other means than the menu. setChecked
        // does not send triggered, so this does not come back into the handler.
        connect(m_largeList, &ui::LargeList::shownChanged, m_ui.ListeEnGrand, &QAction::setChecked);
    }
    m_largeList->setVisible(m_ui.ListeEnGrand->isChecked());
}

QString FrmMain::entryText() const
{
    return m_ui.SaisieCBox->currentText();
}

void FrmMain::setEntryText(const QString &text)
{
    // Setting even the same text would move the cursor to the end and drop the selection, so an
    // unchanged text is left alone.
    if (m_ui.SaisieCBox->currentText() != text)
        m_ui.SaisieCBox->setEditText(text);
}

QString FrmMain::letterCountText() const
{
    return m_ui.nblettre->currentText();
}

void FrmMain::setLetterCountText(const QString &text)
{
    if (m_ui.nblettre->currentText() != text)
        m_ui.nblettre->setEditText(text);
}

criteria::Panel FrmMain::criteriaPanel() const
{
    return m_criteria->contents();
}

void FrmMain::setCellText(int index, const QString &text)
{
    // The index is not checked: it must be that of an existing pattern cell.
    m_ui.txtNumber[std::size_t(index)]->setText(text);
}

void FrmMain::setTypeText(const QString &text)
{
    m_ui.TextType->setText(text);
}

void FrmMain::tickStructure()
{
    m_ui.ChkStructure->setChecked(true);
}

void FrmMain::clearResult()
{
    m_resultModel.clear();
}

void FrmMain::addResult(const QString &line)
{
    m_resultModel.add(line);
}

void FrmMain::addResults(const QStringList &lines)
{
    // The lines are only added; the flush is left to runInWindow or showMessage, so that a long
    // list reaches the view in one go.
    for (const QString &line : lines)
        m_resultModel.add(line);
}

int FrmMain::resultCount() const
{
    return m_resultModel.count();
}

void FrmMain::setResultFontSize(int points)
{
    // Starts from the list's present font, so the family and style stay and only the size changes.
    QFont font = m_ui.result->font();
    font.setPointSize(points);
    m_ui.result->setFont(font);
}

void FrmMain::clearHidden()
{
    m_hidden.clear();
}

void FrmMain::addHidden(const QString &line)
{
    m_hidden.add(line);
}

QStringList FrmMain::hiddenLines() const
{
    return m_hidden.lines();
}

void FrmMain::showBusy(bool paintNow)
{
    m_ui.Label8->show();
    // show() only schedules the painting, which would wait until the search gives the event loop
    // back; repaint() draws the label at once.
    if (paintNow)
        m_ui.Label8->repaint();
}

void FrmMain::hideBusy()
{
    m_ui.Label8->hide();
}

void FrmMain::setCountText(const QString &text)
{
    m_ui.nb_anag->setText(text);
}

void FrmMain::showCount()
{
    m_ui.nb_anag->show();
}

void FrmMain::hideCount()
{
    m_ui.nb_anag->hide();
}

void FrmMain::showMessage(const QString &text)
{
    // The box runs an event loop: the lines listed so far must be the view's before it repaints.
    m_resultModel.flush();
    messagebox::show(this, text);
}

void FrmMain::reportStoreFailure(const QString &message)
{
    // Goes the way of any other message, so the lines found before the failure are flushed and
    // stay in the list.
    showMessage(message);
}

} // namespace verbulon
