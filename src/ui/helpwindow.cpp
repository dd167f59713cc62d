/*
 * Shows the help file in a browser and swaps one of its lines for the word list in force.
 * showContents checks the file and gives its URL to the browser, which fetches the page through
 * HelpBrowser::loadResource; the swap happens there, on the text being loaded, so the file on disk
 * stays unchanged. setListLine may come before or after showContents.
 */
#include "ui/helpwindow.h"

#include "ui/fonts.h"
#include "ui/sidewindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace verbulon::ui {

const QString HelpWindow::Title = QStringLiteral("Aide de Verbulon");
const QString HelpWindow::ContentsAnchor = QStringLiteral("sommaire");
const QString HelpWindow::listLinePrefix = QStringLiteral("Liste en service :");

namespace {
constexpr QSize InitialSize(680, 600);
} // namespace

QString helpFileMissingMessage(const QString &path)
{
    return QStringLiteral("Impossible d'afficher l'aide : le fichier « %1 » est introuvable ou illisible.")
        .arg(QDir::toNativeSeparators(path));
}

// Escape closes it.
HelpWindow::HelpWindow(QWidget *owner) : QWidget(owner, sideWindowFlags), m_browser(new HelpBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(Title);
    setFont(designFont(Verdana, 10));
    m_browser->setObjectName(QStringLiteral("aideTexte"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(InitialSize);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

bool HelpWindow::showContents(const QString &path)
{
    const QFileInfo file(path);
    // The temporary QFile only tests that the file opens, and closes at once; the browser reads
    // the file itself later.
    if (!file.isFile() || !QFile(path).open(QIODevice::ReadOnly))
        return false;
    if (!isVisible() && parentWidget())
        move(parentWidget()->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    // Each opening starts at the contents, with no history of an earlier reading.
    QUrl contents = QUrl::fromLocalFile(file.absoluteFilePath());
    contents.setFragment(ContentsAnchor);
    show();
    m_browser->setSource(contents);
    m_browser->clearHistory();
    raise();
    activateWindow();
    return true;
}

void HelpWindow::setListLine(const QString &line)
{
    // An unchanged line spares the reader a reload of the page.
    if (line == m_browser->listLine())
        return;
    m_browser->setListLine(line);
    // Before the first showContents there is nothing to reload: the stored line is applied when
    // the page loads.
    if (!m_browser->source().isEmpty())
        m_browser->reload();
}

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent) {}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    const QVariant resource = QTextBrowser::loadResource(type, name);
    // Pictures and style sheets pass through untouched, and without a line the page keeps its own.
    if (type != QTextDocument::HtmlResource || m_listLine.isEmpty())
        return resource;
    // The file's own line names the shipped list; the window knows the one in force.
    static const QRegularExpression line(QRegularExpression::escape(HelpWindow::listLinePrefix) +
                                         QStringLiteral("[^<]*"));
    QString html =
        resource.typeId() == QMetaType::QString ? resource.toString() : QString::fromUtf8(resource.toByteArray());
    // The match runs from the prefix up to the next tag, so in "<p>Liste en service : abc</p>"
    // both tags survive. Escaping makes a "<" or "&" in the line show as text.
    return html.replace(line, m_listLine.toHtmlEscaped());
}

} // namespace verbulon::ui
