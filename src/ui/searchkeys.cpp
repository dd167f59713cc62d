/*
 * Binds window-wide shortcuts to existing buttons by way of one table, so that the key, the button
 * and the hover text stay together. installSearchKeys() walks the table once, after the controls
 * have been created, and each shortcut then clicks its button rather than calling a search itself.
 * One further shortcut only moves the focus to the entry.
 */
#include "ui/searchkeys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace verbulon::ui {

namespace {

void focusEntry(QComboBox *entry)
{
    // The box must be editable, since lineEdit() is null otherwise.
    entry->setFocus(Qt::ShortcutFocusReason);
    entry->lineEdit()->selectAll();
}

} // namespace

const std::array<SearchKey, 8> &searchKeys()
{
    static const std::array<SearchKey, 8> keys{{
        {QKeySequence(Qt::Key_F2), &MainWindowUi::Rverifier, QStringLiteral("Vérifier"), true},
        {QKeySequence(Qt::Key_F3), &MainWindowUi::RCommand7, QStringLiteral("Anagrammes"), true},
        {QKeySequence(Qt::Key_F4), &MainWindowUi::RCommand5, QStringLiteral("N+1"), true},
        {QKeySequence(Qt::Key_F5), &MainWindowUi::RCommand11, QStringLiteral("Rallonges"), true},
        {QKeySequence(Qt::Key_F6), &MainWindowUi::RCommand10, QStringLiteral("Pivots"), true},
        {QKeySequence(Qt::Key_F7), &MainWindowUi::RCommand9, QStringLiteral("lettres"), true},
        {QKeySequence(Qt::Key_F8), &MainWindowUi::RCommand2, QStringLiteral("Rechercher"), true},
        {QKeySequence(Qt::Key_F9), &MainWindowUi::RCommand1, QStringLiteral("Plus >> / Moins <<"), false},
    }};
    return keys;
}

QString hoverWithKey(const QString &hover, const QString &name, const QKeySequence &key)
{
    // An empty hover text with the name "N+1" and F4 gives "N+1 (F4)".
    return (hover.isEmpty() ? name : hover) + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')';
}

void installSearchKeys(QWidget *window, const MainWindowUi &ui)
{
    for (const SearchKey &entry : searchKeys()) {
        QPushButton *button = ui.*entry.button;
        // The new text is built on the present one, so a second call for the same window would
        // append the key again.
        button->setToolTip(hoverWithKey(button->toolTip(), entry.name, entry.key));
        auto *shortcut = new QShortcut(entry.key, window);
        // A key held down runs its search once.
        shortcut->setAutoRepeat(false);
        // The button is the context object, so the connection ends with it. click() does nothing
        // on a disabled button, yet the focus still returns to the entry for a search key.
        QObject::connect(
            shortcut, &QShortcut::activated, button, [button, box = ui.SaisieCBox, search = entry.search, window] {
                // As a click would, the focus leaves the box first: the entry puts
                // its text into the history.
                if (QWidget *focused = QApplication::focusWidget(); focused && window->isAncestorOf(focused))
                    focused->clearFocus();
                button->click();
                if (search)
                    focusEntry(box);
            });
    }
    auto *entry = new QShortcut(entryKey, window);
    QObject::connect(entry, &QShortcut::activated, ui.SaisieCBox, [box = ui.SaisieCBox] { focusEntry(box); });
}

} // namespace verbulon::ui
