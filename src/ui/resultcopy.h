#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;
class QMenu;

namespace verbulon::ui {

// Copying from a list of result lines to the clipboard, as plain text, one line each: Ctrl+C and
// the context menu's "Copier" take the selected lines, "Copier tout" every line, always in the
// list's order.
class ResultCopy : public QObject
{
    Q_OBJECT

public:
    explicit ResultCopy(QAbstractItemView *list);

    void copySelected() const;
    void copyAll() const;

    static const QString CopyCaption;
    static const QString CopyAllCaption;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMenu(const QPoint &where);

    QAbstractItemView *m_list;
    QMenu *m_menu;
};

} // namespace verbulon::ui
