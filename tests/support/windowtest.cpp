/*
 * Drives the main window from tests with settings kept in a temporary folder and message boxes
 * recorded. open() must come before type(), which uses the window it creates.
 */
#include "windowtest.h"

#include "app/messagebox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

using namespace verbulon;

WindowTest::WindowTest()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_home.path());
    messagebox::setRecording(true);
}

WindowTest::~WindowTest()
{
    // The window goes first, so that a message raised while it closes is still recorded.
    m_window.reset();
    messagebox::setRecording(false);
}

bool WindowTest::open(const StoreLocation &store, const QString &helpFile)
{
    // Assigning alone would build the new window while the old one still exists.
    m_window.reset();
    m_window = std::make_unique<FrmMain>(store, helpFile);
    m_window->show();
    return QTest::qWaitForWindowActive(m_window.get());
}

QString WindowTest::settingsFile() const
{
    return m_home.filePath(QStringLiteral("zidadi.ini"));
}

void WindowTest::type(const QString &text) const
{
    QComboBox *entry = m_window->controls().SaisieCBox;
    entry->setFocus();
    entry->lineEdit()->selectAll();
    QTest::keyClick(entry, Qt::Key_Delete);
    typeAtCursor(entry, text);
}

QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

void typeAtCursor(QWidget *target, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString character = text.mid(i, pair ? 2 : 1);
        // ASCII characters go as ordinary key clicks. Others, such as é, are sent as text with an
        // unknown key.
        if (character.at(0).unicode() < 0x80)
            QTest::keyClick(target, character.at(0).toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, character, Qt::NoModifier);
        // Skips the second half of a surrogate pair, which was already sent with the first.
        i += pair ? 1 : 0;
    }
}
