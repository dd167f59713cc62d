#pragma once

#include <QWidget>

class QListView;
class QScrollArea;

namespace verbulon::ui {

class ResultCopy;

// Where the large view first opens, as a client area whose frame has the given margins: the frame
// beside its owner's, on the side with more room on the screen, level with it, the client area as
// high as preferred and as wide as that room allows; over the owner, within the screen, when
// neither side leaves minimumWidth.
QRect besideOwner(const QRect &ownerFrame, const QMargins &frame, const QRect &screen, QSize preferred,
                  int minimumWidth);

// The result list at large: a window of its own, resizable, that shows the lines of a list in as
// many columns as its width holds, filled column by column in the list's order and in the list's
// font. It follows the list (its lines and its font) and copies as the list does.
class LargeList : public QWidget
{
    Q_OBJECT

public:
    // source: the list shown, which must have its model; owner: the window this one stays with.
    LargeList(QListView *source, QWidget *owner);

    // Puts the window where it was saved, or beside its owner when nothing usable was.
    void place(const QByteArray &saved);

    QListView *view() const { return m_view; }
    ResultCopy &copier() const { return *m_copy; }

    static const QString Title;
    static constexpr QSize InitialSize{720, 480};
    static constexpr int MinimumWidth = 300;

signals:
    // Moved or resized while shown: its place is worth keeping.
    void placeChanged();
    void shownChanged(bool shown);

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void relayout();
    void followCurrent(const QModelIndex &current);

    QListView *m_source;
    QScrollArea *m_scroll;
    QListView *m_view;
    ResultCopy *m_copy;
};

} // namespace verbulon::ui
