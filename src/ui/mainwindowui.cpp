#include "ui/mainwindowui.h"

#include "ui/accessiblenames.h"
#include "ui/checkmarkstyle.h"
#include "ui/entrylimit.h"
#include "ui/eventtap.h"
#include "ui/fonts.h"
#include "ui/framebox.h"
#include "ui/picturebox.h"
#include "ui/resultrowdelegate.h"
#include "ui/solidbutton.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleFactory>
#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace verbulon::ui {

namespace {

// Fixed colours of the window; the colour themes set the others.
const QColor DefaultText(0, 0, 128);
const QColor InitialBackground(166, 217, 128);
const QColor Maroon(128, 0, 0);
const QColor ResultText(64, 0, 0);
const QColor MenuBarBackground(255, 255, 255);

constexpr int ClientWidth = 732;
constexpr int MenuBarHeight = 22;

// Gives a widget its own colours for the given roles and lets it inherit every other role. A
// palette built from scratch carries only these roles as its own; a copy of the widget's current
// palette would also claim the roles it inherits, and later changes of the window (the theme's
// background) would no longer reach it.
void setOwnColours(QWidget *widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette palette;
    for (const auto &[role, colour] : colours)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

QString elementName(const char *array, int index)
{
    return QStringLiteral("_%1_%2").arg(QLatin1String(array)).arg(index);
}

QFont defaultFont()
{
    return designFont(Verdana, 9.75);
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                        Qt::Alignment captionAlignment = Qt::AlignCenter)
{
    auto *button = new SolidButton(caption, captionAlignment, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font, const QRect &geometry,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

// A label drawn as a sunken 3D rule or panel, two pixels of edge on every side. Its text keeps to
// the edges its alignment names: a label with a frame otherwise pushes it half an "x" away from
// them, which sinks top-aligned text in a 20-pixel panel until its descenders are cut.
void makeSunken(QLabel *label)
{
    label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    label->setIndent(0);
}

QLabel *makeRule(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *rule = new QLabel(parent);
    rule->setObjectName(QLatin1String(name));
    rule->setGeometry(geometry);
    makeSunken(rule);
    rule->setAutoFillBackground(true);
    setOwnColours(rule, {{QPalette::Window, QApplication::palette("QMenuBar").color(QPalette::Window)}});
    return rule;
}

QComboBox *makeComboBox(QWidget *parent, const char *name, const QFont &font, const QRect &geometry)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    // What the player types stays as typed: no completion from the list (it would complete "1" to
    // "10" in the letter-count box, for instance), and Return adds nothing to the list; the window
    // fills the lists itself.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFont(font);
    combo->setGeometry(geometry);
    return combo;
}

QLineEdit *makeLetterBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(1);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(geometry);
    return box;
}

// Shown as the bare box: no caption (a label beside it carries the words).
QCheckBox *makeCheckBox(QWidget *parent, const char *name, const QPoint &position, bool ticked)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(designFont(Verdana, 8.25));
    box->setChecked(ticked);
    box->setGeometry(QRect(position, QSize(15, 14)));
    return box;
}

PictureBox *makePictureBox(QWidget *parent, const char *name, const QString &resource, bool stretched,
                           const QRect &geometry, const QString &hoverText)
{
    auto *picture = new PictureBox(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(geometry);
    picture->setStretched(stretched);
    picture->setPicture(resource);
    picture->setToolTip(hoverText);
    return picture;
}

// An icon holding the picture at each of the given sizes.
QIcon pictureIcon(const QString &resource, std::initializer_list<QSize> sizes)
{
    QIcon icon;
    for (const QSize &size : sizes)
        icon.addPixmap(renderPicture(resource, size));
    return icon;
}

// Menu pictures at their own size, with a sharper copy for screens of double density.
QIcon menuIcon(const QString &resource)
{
    const QSize size = pictureSize(resource);
    QIcon icon;
    icon.addPixmap(renderPicture(resource, size, 1.0));
    icon.addPixmap(renderPicture(resource, size, 2.0));
    return icon;
}

QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption, const QString &picture = QString())
{
    QAction *item = picture.isEmpty() ? menu->addAction(caption) : menu->addAction(menuIcon(picture), caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

// Pop-up menus are windows of their own and do not take the fonts of the window they open from.
QMenu *finishMenu(QMenu *menu, const char *name)
{
    menu->setObjectName(QLatin1String(name));
    menu->setFont(defaultFont());
    return menu;
}

} // namespace

void MainWindowUi::setupUi(QWidget *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("FrmMain"));
    window->setWindowTitle(QStringLiteral("Verbulon"));
    window->setWindowIcon(pictureIcon(QStringLiteral(":/icons/verbulon.svg"),
                                      {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)}));
    window->setFont(defaultFont());
    window->setAutoFillBackground(true);
    setOwnColours(window, {{QPalette::WindowText, DefaultText}, {QPalette::Window, InitialBackground}});

    const QFont verdana8 = designFont(Verdana, 8);
    const QFont verdana825 = designFont(Verdana, 8.25);
    const QFont verdana9 = designFont(Verdana, 9);
    const QFont verdana9Bold = designFont(Verdana, 9, true);

    // Entry column
    SaisieCBox = makeComboBox(window, "SaisieCBox", designFont(Arial, 12), QRect(7, 29, 135, 26));
    SaisieCBox->setValidator(new EntryLimit(SaisieCBox));
    Rverifier = makeButton(window, "Rverifier", QStringLiteral("Vérifier"), QRect(7, 59, 135, 23));
    RCommand7 = makeButton(window, "RCommand7", QStringLiteral("Anagrammes"), QRect(7, 86, 135, 24),
                           Qt::AlignTop | Qt::AlignHCenter);
    RCommand5 = makeButton(window, "RCommand5", QStringLiteral("N+1"), QRect(7, 113, 135, 23));
    RCommand11 = makeButton(window, "RCommand11", QStringLiteral("Rallonges"), QRect(7, 140, 135, 24));
    RCommand10 = makeButton(window, "RCommand10", QStringLiteral("Pivots"), QRect(7, 168, 135, 23));
    nblettre = makeComboBox(window, "nblettre", verdana825, QRect(7, 198, 41, 21));
    nblettre->setEditText(QStringLiteral("n"));
    RCommand9 = makeButton(window, "RCommand9", QStringLiteral("lettres"), QRect(51, 197, 91, 23));
    RImp = makeButton(window, "RImp", QStringLiteral("Imprimer"), QRect(148, 197, 110, 23));
    RCommand1 = makeButton(window, "RCommand1", QStringLiteral("Plus >>"), QRect(264, 197, 92, 23));
    PictureSite = makePictureBox(window, "PictureSite", QStringLiteral(":/pictures/site.svg"), true,
                                 QRect(14, 223, 29, 29), QStringLiteral("Site Web Reda Ze Rivuriv"));

    // Result area
    result = new QListView(window);
    result->setObjectName(QStringLiteral("result"));
    result->setFont(designFont(CourierNew, 12));
    setOwnColours(result, {{QPalette::Text, ResultText}});
    result->setFrameShape(QFrame::NoFrame);
    result->setUniformItemSizes(true);
    result->setItemDelegate(new ResultRowDelegate(result));
    // Lines are selected together to be copied; a single one picked is the next entry.
    result->setSelectionMode(QAbstractItemView::ExtendedSelection);
    result->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long lines are cut at the right edge, as they are printed: no scrolling sideways, no "…".
    result->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    result->setTextElideMode(Qt::ElideNone);
    result->setGeometry(148, 28, 208, 142);

    ChkFormesConjuguees = makeCheckBox(window, "ChkFormesConjuguees", QPoint(148, 176), false);
    Label1 = makeLabel(window, "Label1", QStringLiteral("Inclure les formes conjuguées"), verdana8,
                       QRect(162, 171, 194, 18), Qt::AlignLeft | Qt::AlignBottom);

    // The count label first: the busy label, made after it, lies in front of it.
    nb_anag =
        makeLabel(window, "nb_anag", QString(), verdana9Bold, QRect(51, 228, 305, 20), Qt::AlignTop | Qt::AlignHCenter);
    makeSunken(nb_anag);
    nb_anag->hide();
    Label8 = makeLabel(window, "Label8", QStringLiteral("Recherche en cours...veuillez patienter SVP"), verdana8,
                       QRect(51, 224, 305, 28), Qt::AlignCenter);
    makeSunken(Label8);
    Label8->hide();

    // The vertical rule lies across the horizontal one.
    Line2 = makeRule(window, "Line2", QRect(0, 258, 365, 4));
    Label13 = makeRule(window, "Label13", QRect(363, 21, 4, 800));

    // Criteria panel, at its places in the wide layout
    Label7 =
        makeLabel(window, "Label7", QStringLiteral("Rechercher les mots de"), verdana9Bold, QRect(373, 30, 181, 18));
    Combo1 = makeComboBox(window, "Combo1", verdana9, QRect(537, 27, 44, 22));
    Combo1->setEditText(QStringLiteral("2"));
    Label6 = makeLabel(window, "Label6", QStringLiteral("à"), verdana9Bold, QRect(587, 30, 16, 17));
    Combo2 = makeComboBox(window, "Combo2", verdana9, QRect(607, 27, 42, 22));
    Label5 = makeLabel(window, "Label5", QStringLiteral("lettres"), verdana9Bold, QRect(653, 30, 52, 19));

    GroupBox1 = new FrameBox(window);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(377, 48, 342, 108);
    setOwnColours(GroupBox1, {{QPalette::WindowText, Maroon}});

    Label3 =
        makeLabel(window, "Label3", QStringLiteral("Lettres obligatoires"), verdana9Bold, QRect(380, 163, 147, 17));
    Label4 = makeLabel(window, "Label4", QStringLiteral("Lettres interdites"), verdana9Bold, QRect(555, 163, 147, 17));
    for (int i = 0; i < int(oblig.size()); ++i) {
        oblig[i] = makeLetterBox(window, elementName("oblig", i), QRect(380 + 22 * i, 181, 23, 23));
        setOwnColours(oblig[i], {{QPalette::Text, Maroon}});
    }
    for (int i = 0; i < int(interdit.size()); ++i) {
        interdit[i] = makeLetterBox(window, elementName("interdit", i), QRect(555 + 22 * i, 181, 23, 23));
        setOwnColours(interdit[i], {{QPalette::Text, Maroon}});
    }
    RCommand2 = makeButton(window, "RCommand2", QStringLiteral("Rechercher"), QRect(381, 221, 155, 23));
    RCommand3 = makeButton(window, "RCommand3", QStringLiteral("Effacer tout"), QRect(555, 221, 110, 23));
    PictureAide = makePictureBox(window, "PictureAide", QStringLiteral(":/pictures/aide.svg"), false,
                                 QRect(682, 217, 38, 35), QStringLiteral("Aide"));

    // Inside GroupBox1, placed from the frame's top-left corner
    ChkType = makeCheckBox(GroupBox1, "ChkType", QPoint(7, 18), true);
    Label9 = makeLabel(GroupBox1, "Label9", QStringLiteral("Type"), verdana9Bold, QRect(25, 17, 46, 23));
    ComboType = makeComboBox(GroupBox1, "ComboType", verdana825, QRect(85, 16, 118, 21));
    ComboType->addItems({QStringLiteral("Commence par"), QStringLiteral("Fini par"), QStringLiteral("Contient")});
    ComboType->setCurrentIndex(0);
    TextType = new QLineEdit(GroupBox1);
    TextType->setObjectName(QStringLiteral("TextType"));
    TextType->setMaxLength(10);
    setOwnColours(TextType, {{QPalette::Text, Maroon}});
    TextType->setGeometry(223, 16, 108, 23);
    ChkStructure = makeCheckBox(GroupBox1, "ChkStructure", QPoint(7, 54), false);
    Label2 = makeLabel(GroupBox1, "Label2", QStringLiteral("Structure"), verdana9Bold, QRect(23, 53, 154, 17));
    Button1 = makeButton(GroupBox1, "Button1", QStringLiteral("*"), QRect(286, 49, 23, 22));
    Button1->setToolTip(QStringLiteral("Etoile : remplace n'importe quel ensemble de lettres"));
    Button2 = makeButton(GroupBox1, "Button2", QStringLiteral("?"), QRect(308, 49, 23, 22));
    Button2->setToolTip(QStringLiteral("Point d'interrogation : remplace n'importe quelle lettre"));
    static constexpr std::array<int, 15> cellLefts{6, 28, 50, 71, 93, 114, 136, 158, 179, 201, 222, 244, 266, 287, 309};
    static_assert(cellLefts.size() == std::tuple_size_v<decltype(txtNumber)>);
    for (int i = 0; i < int(txtNumber.size()); ++i)
        txtNumber[i] = makeLetterBox(GroupBox1, elementName("txtNumber", i), QRect(cellLefts[i], 73, 23, 23));

    // Menu bar: a child of the window at the top of its client area, kept inside the window even
    // on desktops that offer a global menu.
    MainMenu1 = new QMenuBar(window);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    MainMenu1->setAutoFillBackground(true);
    setOwnColours(MainMenu1, {{QPalette::Window, MenuBarBackground}});
    MainMenu1->setGeometry(0, 0, ClientWidth, MenuBarHeight);

    FichierToolStripMenuItem = finishMenu(MainMenu1->addMenu(QStringLiteral("&Fichier")), "FichierToolStripMenuItem");
    EnregistrerSousToolStripMenuItem =
        addMenuItem(FichierToolStripMenuItem, "EnregistrerSousToolStripMenuItem",
                    QStringLiteral("&Exporter dans un fichier"), QStringLiteral(":/menu/exporter.svg"));
    // The printed pages, in a PDF file.
    ExporterPdfToolStripMenuItem =
        addMenuItem(FichierToolStripMenuItem, "ExporterPdfToolStripMenuItem", QStringLiteral("Exporter en PDF..."),
                    QStringLiteral(":/menu/imprimer.svg"));
    FichierToolStripMenuItem->addSeparator();
    ImprimerToolStripMenuItem = addMenuItem(FichierToolStripMenuItem, "ImprimerToolStripMenuItem",
                                            QStringLiteral("Im&primer"), QStringLiteral(":/menu/imprimer.svg"));
    FichierToolStripMenuItem->addSeparator();
    // The two word lists: the player's own, and the one that ships; the one in force is ticked.
    ListeDeMotsToolStripMenuItem =
        addMenuItem(FichierToolStripMenuItem, "ListeDeMotsToolStripMenuItem", QStringLiteral("&Liste de mots..."));
    ListeFournieToolStripMenuItem =
        addMenuItem(FichierToolStripMenuItem, "ListeFournieToolStripMenuItem", QStringLiteral("Liste &fournie"));
    for (QAction *item : {ListeDeMotsToolStripMenuItem, ListeFournieToolStripMenuItem})
        item->setCheckable(true);
    FichierToolStripMenuItem->addSeparator();
    QuitterToolStripMenuItem =
        addMenuItem(FichierToolStripMenuItem, "QuitterToolStripMenuItem", QStringLiteral("&Quitter"));

    options = finishMenu(MainMenu1->addMenu(QStringLiteral("&Options")), "options");
    couleur = finishMenu(options->addMenu(menuIcon(QStringLiteral(":/menu/couleur.svg")), QStringLiteral("&Couleur")),
                         "couleur");
    // The window keeps exactly one theme ticked; none is ticked until it applies the stored theme.
    // Only the ticked one shows a mark.
    // The window owns the style and deletes it after the menu.
    auto *marks = new CheckMarkStyle(QStyleFactory::create(QApplication::style()->name()));
    marks->setParent(window);
    couleur->setStyle(marks);
    FichierToolStripMenuItem->setStyle(marks);
    const std::array<QString, 6> themeCaptions{QStringLiteral("&Saumon"),       QStringLiteral("&Gris-Vert"),
                                               QStringLiteral("B&eige"),        QStringLiteral("&Rouille"),
                                               QStringLiteral("&Bleu de gris"), QStringLiteral("&Printemps")};
    for (int i = 0; i < int(aaa.size()); ++i) {
        aaa[i] = couleur->addAction(themeCaptions[i]);
        aaa[i]->setObjectName(elementName("aaa", i));
        aaa[i]->setCheckable(true);
        aaa[i]->setChecked(false);
    }
    // Ticked while the large view of the results is open.
    ListeEnGrand = addMenuItem(options, "ListeEnGrand", QStringLiteral("&Liste en grand"));
    ListeEnGrand->setCheckable(true);
    ListeEnGrand->setShortcut(QKeySequence(Qt::Key_F11));

    inte = finishMenu(MainMenu1->addMenu(QStringLiteral("&?")), "inte");
    aide = addMenuItem(inte, "aide", QStringLiteral("&Aide"), QStringLiteral(":/menu/aide.svg"));
    inte->addSeparator();
    apropos = addMenuItem(inte, "apropos", QStringLiteral("A &propos"), QStringLiteral(":/menu/apropos.svg"));

    ListeProgres = new QWidget(window);
    ListeProgres->setObjectName(QStringLiteral("ListeProgres"));
    ProgressListe = new QProgressBar(ListeProgres);
    ProgressListe->setObjectName(QStringLiteral("ProgressListe"));
    ProgressListe->setFont(designFont(Verdana, 7));
    ProgressListe->setAlignment(Qt::AlignCenter);
    ProgressListe->setAccessibleName(QStringLiteral("Construction de la liste de mots"));
    ProgressListe->setGeometry(0, 2, 150, 18);
    AnnulerListe = makeButton(ListeProgres, "AnnulerListe", QStringLiteral("Annuler"), QRect(153, 1, 54, 20));
    AnnulerListe->setFont(verdana8);
    ListeProgres->resize(207, MenuBarHeight);
    ListeProgres->hide();

    // Full width in every layout, the window's width changing with the layout; the progress of a
    // word list's build at its right end, in front of it.
    new EventTap(window, [bar = MainMenu1, progress = ListeProgres, window](const QEvent *event) {
        if (event->type() == QEvent::Resize) {
            bar->resize(window->width(), bar->height());
            progress->move(window->width() - progress->width() - 4, 0);
        }
    });

    // Stacking where controls overlap
    Label8->raise();
    Label13->raise();
    MainMenu1->raise();
    ListeProgres->raise();

    // Tab order. The entry box is not first: the window gives it the focus when it is shown.
    std::vector<QWidget *> tabOrder{nblettre, Combo1, Combo2};
    tabOrder.insert(tabOrder.end(), oblig.begin(), oblig.end());
    tabOrder.insert(tabOrder.end(), interdit.begin(), interdit.end() - 1);
    tabOrder.insert(tabOrder.end(),
                    {result, Rverifier, RCommand7, RCommand5, RCommand11, RCommand10, RCommand9, RImp, RCommand1,
                     RCommand2, RCommand3, SaisieCBox, ChkFormesConjuguees, interdit.back()});
    tabOrder.insert(tabOrder.end(), txtNumber.begin(), txtNumber.end());
    tabOrder.insert(tabOrder.end(), {ChkStructure, ComboType, ChkType, TextType, Button1, Button2});
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    setAccessibleNames(*this);
}

} // namespace verbulon::ui
