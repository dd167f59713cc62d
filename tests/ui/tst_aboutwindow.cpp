/*
 * Checks the about window: its year, its look, its keys, its place over its owner and its two
 * links. Each test gets a new owner and a new window from init(), with a clock fixed in 2025 so
 * that the year shown does not depend on the day of the run. The table tests look controls up by
 * object name and compare them with the designed values. Tests of keys and focus must first wait
 * until the window is active, since the focus widget is unknown before that.
 */
#include "ui/aboutwindow.h"
#include "ui/fonts.h"
#include "urlrecorder.h"

#include <verbulon/config.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using verbulon::ui::Form1;

namespace {

const QColor SaddleBrown(139, 69, 19);
const QColor Maroon(128, 0, 0);
const QColor LinkBlue(0, 0, 192);

// A day in the middle of the year, far from both ends, as only the year matters to the tests.
QDate dateIn(int year)
{
    return QDate(year, 6, 15);
}

} // namespace

class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownYear_data();
    void shownYear();
    void yearFromTheClock_data();
    void yearFromTheClock();
    void window();
    void controls_data();
    void controls();
    void pictures_data();
    void pictures();
    void handwritingFace();
    void onlyCloseTakesTheFocus();
    void keys_data();
    void keys();
    void centredOnItsOwner();
    void mailLabel();
    void webLabel();

private:
    // Finds a control of the window by object name; null when there is none of that name and type.
    // The plain QWidget default is enough for a mouse click.
    template <typename T = QWidget> T *child(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }

    std::unique_ptr<QWidget> m_owner;
    // Handed to its owner in init() and not deleted by the tests; not to be used after cleanup().
    Form1 *m_form = nullptr;
};

void TestAboutWindow::init()
{
    m_owner = std::make_unique<QWidget>();
    m_owner->setGeometry(200, 150, 600, 400);
    // The clock is passed in as a function, which is where the "2025" in the table of controls
    // comes from.
    m_form = new Form1(QStringLiteral("3.00"), m_owner.get(), [] { return dateIn(2025); });
}

void TestAboutWindow::cleanup()
{
    m_owner.reset();
}

void TestAboutWindow::shownYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("shown");

    // The year is held between 2023 and 2027: 1999 gives the lower bound and 2028 the upper one,
    // while the bounds themselves and the years between show as they are.
    QTest::newRow("long before") << 1999 << "2023";
    QTest::newRow("2023") << 2023 << "2023";
    QTest::newRow("2024") << 2024 << "2024";
    QTest::newRow("2027") << 2027 << "2027";
    QTest::newRow("2028") << 2028 << "2027";
}

void TestAboutWindow::shownYear()
{
    QFETCH(int, year);
    QFETCH(QString, shown);
    QCOMPARE(verbulon::ui::shownYear(year), shown);
}

void TestAboutWindow::yearFromTheClock_data()
{
    QTest::addColumn<int>("clockYear");
    QTest::addColumn<QString>("label");

    // The same bounds seen through the window's label: the clock's 2020 shows as 2023, and 2030 as
    // 2027.
    QTest::newRow("2020") << 2020 << "2023";
    QTest::newRow("2025") << 2025 << "2025";
    QTest::newRow("2030") << 2030 << "2027";
}

void TestAboutWindow::yearFromTheClock()
{
    QFETCH(int, clockYear);
    QFETCH(QString, label);
    // A window of its own, without an owner, because the one from init() already has its clock set
    // to 2025.
    Form1 form(QStringLiteral("3.00"), nullptr, [clockYear] { return dateIn(clockYear); });
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label8"))->text(), label);
}

void TestAboutWindow::window()
{
    // showModal() has to return while the window is open, or none of the checks below would run.
    m_form->showModal();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));

    QCOMPARE(m_form->windowTitle(), QStringLiteral("A propos..."));
    QCOMPARE(m_form->size(), QSize(303, 263));
    // Smallest and largest size are the same, so the user cannot resize the window.
    QCOMPARE(m_form->minimumSize(), QSize(303, 263));
    QCOMPARE(m_form->maximumSize(), QSize(303, 263));
    QCOMPARE(m_form->palette().color(QPalette::Window), QColor(255, 250, 205));
    QVERIFY(m_form->isWindow());
    QCOMPARE(m_form->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), m_form);

    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    // No icon of its own in the title bar: not the owner's one either.
    const QImage icon = m_form->windowIcon().pixmap(16, 16).toImage();
    // The icon must exist and yet be transparent: with no icon set at all, Qt would fall back on
    // the application's.
    QVERIFY(!icon.isNull());
    QCOMPARE(qAlpha(icon.pixel(8, 8)), 0);
}

void TestAboutWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text"); // "" : checked apart
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("alignment");

    const int topCentre = Qt::AlignHCenter | Qt::AlignTop;
    const int topLeft = Qt::AlignLeft | Qt::AlignTop;
    QTest::newRow("name") << "Label1" << QRect(42, -1, 264, 43) << "Verbulon"
                          << "Segoe Print" << 24 << false << SaddleBrown << topCentre;
    QTest::newRow("version") << "Label9" << QRect(9, 42, 286, 14) << "v 3.00"
                             << "Verdana" << 9 << false << SaddleBrown << topCentre;
    QTest::newRow("maker") << "Label2" << QRect(13, 148, 277, 27) << "Brindova"
                           << "Verdana" << 9 << false << Maroon << topCentre;
    QTest::newRow("year") << "Label8" << QRect(11, 165, 279, 21) << "2025"
                          << "Verdana" << 9 << false << Maroon << topCentre;
    QTest::newRow("e-mail") << "Label4" << QRect(71, 186, 219, 21) << QString::fromUtf8(verbulon::config::supportEmail)
                            << "Verdana" << 9 << true << LinkBlue << topLeft;
    QTest::newRow("web site") << "Label5" << QRect(71, 207, 224, 21) << ""
                              << "Verdana" << 9 << true << LinkBlue << topLeft;
}

void TestAboutWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, underlined);
    QFETCH(QColor, colour);
    QFETCH(int, alignment);

    const auto *label = m_form->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->geometry(), geometry);
    if (!text.isEmpty())
        QCOMPARE(label->text(), text);
    // This is the family asked for, whether installed or not; handwritingFace() looks at the face
    // really drawn.
    QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().pointSize(), points);
    QVERIFY(!label->font().bold());
    QCOMPARE(label->font().underline(), underlined);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(int(label->alignment()), alignment);
    QVERIFY(!label->autoFillBackground()); // transparent: the window colour shows behind
    // The underlined labels are the two links, so the same column also tells which cursor to
    // expect.
    QCOMPARE(label->cursor().shape(), underlined ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TestAboutWindow::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QSize>("drawn");

    // The box is 43 by 65 but the picture stays 42 by 42, whereas the tiles below fill their box
    // exactly.
    QTest::newRow("light bulb, at its own size") << "PictureBox2" << QRect(12, 5, 43, 65) << QSize(42, 42);
    // A little smaller and lower than designed, under the line of the word list in force.
    QTest::newRow("letter tiles, stretched over the box") << "PictureBox1" << QRect(83, 70, 143, 78) << QSize(143, 78);
}

void TestAboutWindow::pictures()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(QSize, drawn);

    const auto *picture = m_form->findChild<QLabel *>(name);
    QVERIFY(picture);
    QCOMPARE(picture->geometry(), box);
    const QPixmap pixmap = picture->pixmap();
    QVERIFY(!pixmap.isNull());
    // Measured in logical pixels, so that a screen with a higher pixel density gives the same
    // size.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), drawn);
    QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // Something is drawn: the picture is not a blank square.
    const QImage image = pixmap.toImage();
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 0;
    // More than a quarter of the pixels must show something: for a picture of 42 by 42 pixels,
    // over 441 of its 1764.
    QVERIFY2(opaque > image.width() * image.height() / 4, qPrintable(QString::number(opaque)));
    QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
}

// The name is drawn with a handwriting face when one of the designed stand-ins is installed.
void TestAboutWindow::handwritingFace()
{
    // QFontInfo describes the font that was matched, not the one requested.
    const QFontInfo drawn(child<QLabel>("Label1")->font());
    QVERIFY2(verbulon::ui::fallbackFamilies(verbulon::ui::SegoePrint).contains(drawn.family()),
             qPrintable(drawn.family()));
}

void TestAboutWindow::onlyCloseTakesTheFocus()
{
    auto *close = child<QPushButton>("Command1");
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Fermer"));
    QCOMPARE(close->geometry(), QRect(160, 232, 130, 25));
    QCOMPARE(close->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(close->font().pointSize(), 9);
    QCOMPARE(close->palette().color(QPalette::Button), QColor(220, 220, 220));
    QCOMPARE(close->palette().color(QPalette::ButtonText), QApplication::palette().color(QPalette::ButtonText));

    // Covers every descendant of the window, so a new control that accepts the focus fails here
    // under its object name.
    for (const QWidget *widget : m_form->findChildren<QWidget *>())
        if (widget != close)
            QVERIFY2(widget->focusPolicy() == Qt::NoFocus, qPrintable(widget->objectName()));
    QVERIFY(close->focusPolicy() != Qt::NoFocus);

    m_form->showModal();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QCOMPARE(QApplication::focusWidget(), close);
    // With no other control to go to, Tab leaves the focus where it was.
    QTest::keyClick(m_form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
}

void TestAboutWindow::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
}

void TestAboutWindow::keys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);

    m_form->showModal();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // The key goes to the control with the focus, the close button, as it would from a real
    // keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(m_form->isVisible(), !closes);
    // Hidden, not destroyed: the same window opens again.
    m_form->showModal();
    QVERIFY(m_form->isVisible());
    QCOMPARE(child<QLabel>("Label9")->text(), QStringLiteral("v 3.00"));
}

void TestAboutWindow::centredOnItsOwner()
{
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    m_form->showModal();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    const QPoint offset = m_form->frameGeometry().center() - m_owner->frameGeometry().center();
    // One pixel is allowed because widths such as 303 and 600 have no common middle pixel.
    QVERIFY2(offset.manhattanLength() <= 1, qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));

    // Closed and shown again after the owner has moved: the place must be worked out at each
    // opening, not just at the first.
    m_form->close();
    m_owner->move(20, 30);
    m_form->showModal();
    const QPoint moved = m_form->frameGeometry().center() - m_owner->frameGeometry().center();
    QVERIFY(moved.manhattanLength() <= 1);
}

void TestAboutWindow::mailLabel()
{
    // Collects the addresses opened under this scheme, so that the click can be checked by what it
    // asked for.
    UrlRecorder desktop({QStringLiteral("mailto")});
    m_form->showModal();
    QTest::mouseClick(child("Label4"), Qt::LeftButton);

    QCOMPARE(desktop.urls.size(), 1);
    QCOMPARE(desktop.urls.first().toString(), QStringLiteral("mailto:") +
                                                  QString::fromUtf8(verbulon::config::supportEmail) +
                                                  QStringLiteral("?Subject=Verbulon"));
    QVERIFY(m_form->isVisible());
}

void TestAboutWindow::webLabel()
{
    // Scheme and address both come from the configuration, so the test still holds when the site
    // changes.
    const QUrl site(QString::fromUtf8(verbulon::config::webSite));
    UrlRecorder desktop({site.scheme()});
    m_form->showModal();

    // The host name alone: no scheme, no path.
    const QString shown = child<QLabel>("Label5")->text();
    // Needed for the last check on the text: an empty label would pass it, since "://" alone is in
    // the address.
    QVERIFY(!shown.isEmpty());
    QVERIFY2(!shown.contains(u'/') && !shown.contains(u':'), qPrintable(shown));
    QVERIFY(QString::fromUtf8(verbulon::config::webSite).contains(QStringLiteral("://") + shown));

    QTest::mouseClick(child("Label5"), Qt::LeftButton);
    // The label shows the host name, but the click must open the full configured address, and just
    // once.
    QCOMPARE(desktop.urls, QList<QUrl>{site});
    QVERIFY(m_form->isVisible());
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
