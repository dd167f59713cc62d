/*
 * Builds the "A propos..." dialog, a small window of fixed size whose labels, pictures and button
 * are placed by hand, and shows it centred over its owner. The constructor creates the widgets,
 * connects the clicks, then fills in the version and year, which stay as they were at that moment.
 * The word list's line remains empty until setListLine is called. The links show the mail address
 * and the site's host name from the configuration, and clicks hand the work to the links
 * functions.
 */
#include "ui/aboutwindow.h"

#include "links/maillink.h"
#include "links/weblink.h"
#include "ui/fonts.h"
#include "ui/linklabel.h"
#include "ui/picturebox.h"
#include "ui/solidbutton.h"
#include "ui/titlebar.h"

#include <verbulon/config.h>

#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QWindow>
#include <algorithm>

namespace verbulon::ui {

const QString Form1::Title = QStringLiteral("A propos...");
const QString Form1::ProgramName = QStringLiteral("Verbulon");
const QString Form1::MakerName = QStringLiteral("Brindova");
const QString Form1::CloseCaption = QStringLiteral("Fermer");
const QString Form1::MailSubject = QStringLiteral("Verbulon");

namespace {

const QColor LemonChiffon(255, 250, 205);
const QColor SaddleBrown(139, 69, 19);
const QColor Maroon(128, 0, 0);
const QColor LinkBlue(0, 0, 192);
const QColor Gainsboro(220, 220, 220);

// The area inside the frame, to which the rectangles below are fitted: the button, the lowest
// widget, ends at 232 + 25 = 257 of 263.
constexpr QSize ClientSize(303, 263);

// Takes a label already made, so that a LinkLabel can be set up like a plain one. The parent owns
// it from then on.
QLabel *makeLabel(QWidget *parent, QLabel *label, const char *name, const QRect &geometry, const QFont &font,
                  const QColor &colour, Qt::Alignment alignment)
{
    label->setParent(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A picture that reacts to nothing, drawn at the given size in the top-left corner of its box.
QLabel *makePicture(QWidget *parent, const char *name, const QRect &geometry, const QString &resource, QSize drawn)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(geometry);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Rendered for the parent's pixel ratio as it is at this call, so that the picture has enough
    // pixels on a dense screen.
    picture->setPixmap(renderPicture(resource, drawn, parent->devicePixelRatioF()));
    return picture;
}

// The host name of a web address: what the web label shows.
QString hostName(const QString &address)
{
    // Only an address with its scheme has a host here; without one the text parses as a path and
    // the result is empty.
    return QUrl(address, QUrl::TolerantMode).host();
}

} // namespace

// A clock set wrongly cannot show an absurd year: anything outside the two bounds becomes the
// nearer bound.
QString shownYear(int year)
{
    return QString::number(std::clamp(year, firstShownYear, lastShownYear));
}

Form1::Form1(const QString &version, QWidget *parent, Clock clock)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Title);
    // A window without an icon of its own would show its owner's: give it a blank one.
    QPixmap blank(16, 16);
    // A new pixmap's pixels are undefined, so the fill is what makes it blank.
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));
    setFixedSize(ClientSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, LemonChiffon);
    setPalette(palette);
    setAutoFillBackground(true);

    const QFont verdana9 = designFont(Verdana, 9);
    QFont underlined = verdana9;
    underlined.setUnderline(true);
    const Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;

    makeLabel(this, new QLabel(ProgramName), "Label1", QRect(42, -1, 264, 43), designFont(SegoePrint, 24), SaddleBrown,
              topCentre);
    makePicture(this, "PictureBox2", QRect(12, 5, 43, 65), QStringLiteral(":/pictures/ampoule.svg"), QSize(42, 42));
    Label9 = makeLabel(this, new QLabel, "Label9", QRect(9, 42, 286, 14), verdana9, SaddleBrown, topCentre);
    // Sits directly under the version line, which ends at 42 + 14 = 56.
    LabelListe = makeLabel(this, new QLabel, "LabelListe", QRect(9, 56, 286, 13), designFont(Verdana, 7.5), SaddleBrown,
                           topCentre);
    // The tiles make room for the line of the word list in force: a little smaller, same centre
    // across, ending where they did.
    makePicture(this, "PictureBox1", QRect(83, 70, 143, 78), QStringLiteral(":/pictures/lettres.svg"), QSize(143, 78));
    makeLabel(this, new QLabel(MakerName), "Label2", QRect(13, 148, 277, 27), verdana9, Maroon, topCentre);
    Label8 = makeLabel(this, new QLabel, "Label8", QRect(11, 165, 279, 21), verdana9, Maroon, topCentre);
    // Stored before makeLabel, which returns a plain QLabel; the connection below needs the
    // LinkLabel type for its clicked signal.
    Label4 = new LinkLabel;
    makeLabel(this, Label4, "Label4", QRect(71, 186, 219, 21), underlined, LinkBlue, topLeft);
    Label4->setText(QString::fromUtf8(config::supportEmail));
    Label5 = new LinkLabel;
    makeLabel(this, Label5, "Label5", QRect(71, 207, 224, 21), underlined, LinkBlue, topLeft);
    Label5->setText(hostName(QString::fromUtf8(config::webSite)));

    Command1 = new SolidButton(CloseCaption, Qt::AlignCenter, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(160, 232, 130, 25);
    Command1->setFont(verdana9);
    QPalette buttonColours = Command1->palette();
    buttonColours.setColor(QPalette::Button, Gainsboro);
    Command1->setPalette(buttonColours);
    // As the dialog's default button it also answers Enter.
    Command1->setDefault(true);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Label4, &LinkLabel::clicked, this, &Form1::Label4_Click);
    connect(Label5, &LinkLabel::clicked, this, &Form1::Label5_Click);
    giveOwnTitleBar(*this);

    // Comes last because it writes into Label8 and Label9, which must exist by then.
    Form1_Load(version, clock);
}

void Form1::Form1_Load(const QString &version, const Clock &clock)
{
    Label9->setText(QStringLiteral("v ") + version);
    Label8->setText(shownYear(clock().year()));
}

void Form1::setListLine(const QString &line)
{
    LabelListe->setText(line);
}

QString Form1::listLine() const
{
    return LabelListe->text();
}

// Returns at once, unlike exec(): the caller goes on while the dialog is open. Without an owner
// the window is not moved, and its place is left to the window system.
void Form1::showModal()
{
    if (const QWidget *owner = parentWidget()) {
        // The desktop tells the frame's size only once the window has been shown; until then the
        // owner's frame is the best guess.
        QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        // Null margins mean that the window has no native handle yet or that its frame is not
        // known.
        if (frame.isNull() && owner->windowHandle())
            frame = owner->windowHandle()->frameMargins();
        // move() places the outer frame, so the frame is added before centring. With margins of 8
        // left, right and below and 31 above, 303 by 263 becomes 319 by 302; an owner centred on
        // (500, 400) then puts the corner at (341, 250).
        QRect outer = QRect(QPoint(), size()).marginsAdded(frame);
        outer.moveCenter(owner->frameGeometry().center());
        move(outer.topLeft());
    }
    // Must precede show(), as a change of modality has no effect on a window already visible.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    Command1->setFocus();
}

void Form1::Command1_Click()
{
    close();
}

void Form1::Label4_Click()
{
    links::SendMail(QString::fromUtf8(config::supportEmail), {}, {}, MailSubject, {});
}

// Opens the full configured address, of which the label shows only the host.
void Form1::Label5_Click()
{
    links::LancerPageWeb3(QString::fromUtf8(config::webSite));
}

} // namespace verbulon::ui
