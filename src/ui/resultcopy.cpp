/*
 * Adds copying to an item view from outside, without subclassing it: an event filter catches the
 * copy key and a custom context menu offers the two commands. Both routes end in copySelected() or
 * copyAll(), which gather the display texts from the model in row order and hand them to the
 * clipboard joined by line feeds.
 */
#include "ui/resultcopy.h"

#include "ui/fonts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

namespace verbulon::ui {

const QString ResultCopy::CopyCaption = QStringLiteral("Copier");
const QString ResultCopy::CopyAllCaption = QStringLiteral("Copier tout");

namespace {

QString lineText(const QAbstractItemModel &model, int row)
{
    return model.index(row, 0).data().toString();
}

// No line leaves the clipboard as it was.
void toClipboard(const QStringList &lines)
{
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(lines.join(u'\n'));
}

} // namespace

// The list is the parent of this object and of the menu, so both are deleted with it and the
// caller keeps nothing.
ResultCopy::ResultCopy(QAbstractItemView *list) : QObject(list), m_list(list), m_menu(new QMenu(list))
{
    m_menu->setObjectName(QStringLiteral("menuCopie"));
    m_menu->setFont(designFont(Verdana, 9.75));
    const auto addItem = [this](const QString &caption, const char *name, void (ResultCopy::*copier)() const) {
        auto *item = new QAction(caption, m_menu);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, copier);
        m_menu->addAction(item);
        return item;
    };
    // Shown beside the item; the list's own key handling copies.
    addItem(CopyCaption, "copier", &ResultCopy::copySelected)->setShortcut(QKeySequence::Copy);
    addItem(CopyAllCaption, "copierTout", &ResultCopy::copyAll);
    // With this policy a right click emits the signal connected below instead of opening a menu of
    // the view's own.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &ResultCopy::showMenu);
    m_list->installEventFilter(this);
}

void ResultCopy::copySelected() const
{
    QModelIndexList picked = m_list->selectionModel()->selectedIndexes();
    // The selection model promises no order, and lines picked as 7, 2, 5 must come out as 2, 5, 7.
    std::sort(picked.begin(), picked.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList lines;
    lines.reserve(picked.size());
    for (const QModelIndex &index : picked)
        lines << index.data().toString();
    toClipboard(lines);
}

void ResultCopy::copyAll() const
{
    const QAbstractItemModel &model = *m_list->model();
    const int count = model.rowCount();
    QStringList lines;
    lines.reserve(count);
    for (int row = 0; row < count; ++row)
        lines << lineText(model, row);
    toClipboard(lines);
}

// The list's own Ctrl+C copies only its current line: the selected ones are copied instead.
bool ResultCopy::eventFilter(QObject *watched, QEvent *event)
{
    // ShortcutOverride arrives before the key press. Accepting it stops Qt from treating the key
    // as a shortcut, so the press reaches the list and is handled here; the copy is made on the
    // press alone, otherwise it would run twice.
    if (watched == m_list && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        if (event->type() == QEvent::KeyPress)
            copySelected();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ResultCopy::showMenu(const QPoint &where)
{
    const bool anyLine = m_list->model()->rowCount() > 0;
    // Positions 0 and 1 follow the order in which the constructor adds the items.
    m_menu->actions().at(0)->setEnabled(m_list->selectionModel()->hasSelection());
    m_menu->actions().at(1)->setEnabled(anyLine);
    // An item view gives the requested position in its viewport's coordinates, not in its own.
    m_menu->popup(m_list->viewport()->mapToGlobal(where));
}

} // namespace verbulon::ui
