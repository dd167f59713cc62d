#pragma once

#include "ui/mainwindowui.h"

#include <QKeySequence>
#include <QString>
#include <array>

class QWidget;

namespace verbulon::ui {

// A key of the main window that presses one of its buttons, wherever the focus is in the window.
struct SearchKey
{
    QKeySequence key;
    QPushButton *MainWindowUi::*button;
    QString name; // what the hover text calls the button, its caption changing or not
    bool search;  // the focus then goes back to the entry, its text selected, for the next draw
};

// The keys, in the order of the function keys.
const std::array<SearchKey, 8> &searchKeys();

// The key that puts the focus in the entry with its text selected.
inline const QKeySequence entryKey{Qt::CTRL | Qt::Key_L};

// A hover text naming the key: the button's own hover text, or its name when it has none, then
// the key in brackets.
QString hoverWithKey(const QString &hover, const QString &name, const QKeySequence &key);

// Gives the window its keys and each button a hover text that names its key. A key does what a
// click on its button does: the focus leaves the box that holds it first.
void installSearchKeys(QWidget *window, const MainWindowUi &ui);

} // namespace verbulon::ui
