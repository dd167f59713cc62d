#pragma once

#include "app/frmmain.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QComboBox;
class QWidget;

// What a test of the main window stands on, made in init() and dropped in cleanup(): the
// settings in a temporary folder of the test's own, the message boxes recorded instead of shown,
// and the window once opened, which goes before the message boxes show again.
class WindowTest
{
public:
    WindowTest();
    ~WindowTest();
    WindowTest(const WindowTest &) = delete;
    WindowTest &operator=(const WindowTest &) = delete;

    // A window over the store in place of the one before (which goes first), shown; true once it
    // is the active window.
    [[nodiscard]] bool open(const verbulon::StoreLocation &store, const QString &helpFile = {});
    // The window goes; its settings stay for the next one.
    void close() { m_window.reset(); }

    verbulon::FrmMain &window() const { return *m_window; }
    // The file the window keeps its settings in.
    QString settingsFile() const;

    // Replaces the entry's text by typing, as the player would.
    void type(const QString &text) const;

private:
    QTemporaryDir m_home;
    std::unique_ptr<verbulon::FrmMain> m_window;
};

// The texts of a drop-down list's items, in order.
QStringList itemsOf(const QComboBox *combo);

// Types where the cursor stands. QTest::keyClick knows only ASCII keys: any other character
// comes as the text of a key press, a surrogate pair as one.
void typeAtCursor(QWidget *target, const QString &text);
