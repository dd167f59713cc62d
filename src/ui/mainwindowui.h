#pragma once

#include <QString>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QWidget;

namespace verbulon::ui {

class PictureBox;

// Every control of the main window, created at its designed place (layout units at 96 dpi,
// one unit a pixel), with its caption, font, fixed colours, hover text and the tab order.
// Theme colours, the criteria panel's moves and all behaviour belong to the window class.
struct MainWindowUi
{
    void setupUi(QWidget *window);

    // Entry column
    QComboBox *SaisieCBox = nullptr;
    QPushButton *Rverifier = nullptr;
    QPushButton *RCommand7 = nullptr;
    QPushButton *RCommand5 = nullptr;
    QPushButton *RCommand11 = nullptr;
    QPushButton *RCommand10 = nullptr;
    QComboBox *nblettre = nullptr;
    QPushButton *RCommand9 = nullptr;
    QPushButton *RImp = nullptr;
    QPushButton *RCommand1 = nullptr;
    PictureBox *PictureSite = nullptr;

    // Result area
    QListView *result = nullptr;
    QCheckBox *ChkFormesConjuguees = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *nb_anag = nullptr;
    QLabel *Line2 = nullptr;
    QLabel *Label13 = nullptr;

    // Criteria panel
    QLabel *Label7 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Label6 = nullptr;
    QComboBox *Combo2 = nullptr;
    QLabel *Label5 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    std::array<QLineEdit *, 7> oblig{};
    std::array<QLineEdit *, 7> interdit{};
    QPushButton *RCommand2 = nullptr;
    QPushButton *RCommand3 = nullptr;
    PictureBox *PictureAide = nullptr;

    // Inside GroupBox1
    QCheckBox *ChkType = nullptr;
    QLabel *Label9 = nullptr;
    QComboBox *ComboType = nullptr;
    QLineEdit *TextType = nullptr;
    QCheckBox *ChkStructure = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    std::array<QLineEdit *, 15> txtNumber{};

    // Menu bar
    QMenuBar *MainMenu1 = nullptr;
    QMenu *FichierToolStripMenuItem = nullptr;
    QAction *EnregistrerSousToolStripMenuItem = nullptr;
    QAction *ExporterPdfToolStripMenuItem = nullptr;
    QAction *ImprimerToolStripMenuItem = nullptr;
    QAction *ListeDeMotsToolStripMenuItem = nullptr;
    QAction *ListeFournieToolStripMenuItem = nullptr;
    QAction *QuitterToolStripMenuItem = nullptr;
    QMenu *options = nullptr;
    QMenu *couleur = nullptr;
    std::array<QAction *, 6> aaa{};
    QAction *ListeEnGrand = nullptr;
    QMenu *inte = nullptr;
    QAction *aide = nullptr;
    QAction *apropos = nullptr;

    // The build of a word list, at the right end of the menu bar while it runs
    QWidget *ListeProgres = nullptr;
    QProgressBar *ProgressListe = nullptr;
    QPushButton *AnnulerListe = nullptr;
};

} // namespace verbulon::ui
