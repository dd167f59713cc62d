#include "ui/largelist.h"

#include "results/columnlayout.h"
#include "ui/eventtap.h"
#include "ui/resultcopy.h"
#include "ui/resultrowdelegate.h"
#include "ui/sidewindow.h"

#include <QEvent>
#include <QListView>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace verbulon::ui {

const QString LargeList::Title = QStringLiteral("Liste en grand");

namespace {

// Blank between two columns, in characters of the list's font.
constexpr int ColumnGap = 2;

// The width of the longest line. The list's font is fixed-pitch: the line with the most
// characters is the widest.
int widestLine(const QAbstractItemModel &model, const QFontMetrics &metrics)
{
    QString widest;
    for (int row = 0, count = model.rowCount(); row < count; ++row) {
        const QString line = model.index(row, 0).data().toString();
        if (line.size() > widest.size())
            widest = line;
    }
    return metrics.horizontalAdvance(widest);
}

// Between the window and its owner, and from the screen's edge.
constexpr int Gap = 8;

} // namespace

QRect besideOwner(const QRect &ownerFrame, const QMargins &frame, const QRect &screen, QSize preferred,
                  int minimumWidth)
{
    // Worked out for the window's frame, the client area given back within it.
    const QSize outer = preferred.grownBy(frame);
    const int rightRoom = screen.right() - ownerFrame.right() - 2 * Gap;
    const int leftRoom = ownerFrame.left() - screen.left() - 2 * Gap;
    const int height = std::min(outer.height(), screen.height());
    const int top = std::clamp(ownerFrame.top(), screen.top(), screen.bottom() + 1 - height);
    QRect place;
    if (std::max(rightRoom, leftRoom) < minimumWidth + frame.left() + frame.right()) {
        const int width = std::min(outer.width(), screen.width());
        const int left = std::clamp(ownerFrame.center().x() - width / 2, screen.left(), screen.right() + 1 - width);
        place = {left, top, width, height};
    } else if (rightRoom >= leftRoom) {
        place = {ownerFrame.right() + 1 + Gap, top, std::min(outer.width(), rightRoom), height};
    } else {
        const int width = std::min(outer.width(), leftRoom);
        place = {ownerFrame.left() - Gap - width, top, width, height};
    }
    return place.marginsRemoved(frame);
}

// The lines are a list view as tall as its columns, in an area that scrolls them up and down: the
// view wraps its lines into columns of its own height.
LargeList::LargeList(QListView *source, QWidget *owner)
    : QWidget(owner, sideWindowFlags), m_source(source), m_scroll(new QScrollArea(this)), m_view(new QListView)
{
    setObjectName(QStringLiteral("ListeEnGrand"));
    setWindowTitle(Title);
    // Shown beside the main window without taking the keyboard from it: the player types on.
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_view->setObjectName(QStringLiteral("grandeListe"));
    m_view->setModel(source->model());
    m_view->setPalette(source->palette());
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFlow(QListView::TopToBottom);
    m_view->setWrapping(true);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setUniformItemSizes(true);
    // Rows as high as the list's, which are the grid's: a taller item would wrap a row early.
    m_view->setItemDelegate(new ResultRowDelegate(m_view));
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTextElideMode(Qt::ElideNone);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_copy = new ResultCopy(m_view);

    m_scroll->setObjectName(QStringLiteral("defilement"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The keyboard goes to the lines.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(false);
    // Always there, so that its showing never narrows the room the columns were counted for.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_view);
    m_scroll->setBackgroundRole(QPalette::Base);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    resize(InitialSize);

    const QAbstractItemModel *model = source->model();
    connect(model, &QAbstractItemModel::modelReset, this, &LargeList::relayout);
    connect(model, &QAbstractItemModel::rowsInserted, this, &LargeList::relayout);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &LargeList::relayout);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &LargeList::followCurrent);
    new EventTap(source, [this](const QEvent *event) {
        if (event->type() == QEvent::FontChange)
            relayout();
    });
    new EventTap(m_scroll->viewport(), [this](const QEvent *event) {
        if (event->type() == QEvent::Resize)
            relayout();
    });
    // Escape closes it, and so does F11, the key that opens it.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F11})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &QWidget::close);
}

void LargeList::relayout()
{
    // Hidden, it costs the searches nothing; it lays the lines out when it shows again.
    if (!isVisible())
        return;
    m_view->setFont(m_source->font());
    const QFontMetrics metrics(m_view->font());
    const int rowHeight = ResultRowDelegate::DesignedRowHeight;
    const int columnWidth =
        widestLine(*m_view->model(), metrics) + ColumnGap * metrics.horizontalAdvance(QLatin1Char(' '));
    const int width = m_scroll->viewport()->width();
    const columns::Layout layout = columns::layout(m_view->model()->rowCount(), width, columnWidth);
    m_view->setGridSize(QSize(columnWidth, rowHeight));
    // As tall as a column: the view wraps its lines there. It wraps a line whose bottom passes its
    // last row of pixels, which is one short of its height.
    m_view->resize(width, layout.rows * rowHeight + 1);
}

void LargeList::place(const QByteArray &saved)
{
    if (restoreGeometry(saved) || !parentWidget())
        return;
    const QWidget &owner = *parentWidget();
    // Its own frame is not known before it shows: the owner's is the best guess.
    const QRect ownerFrame = owner.frameGeometry();
    const QRect ownerClient = owner.geometry();
    const QMargins frame(ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
                         ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
    setGeometry(besideOwner(ownerFrame, frame, owner.screen()->availableGeometry(), InitialSize, MinimumWidth));
}

void LargeList::followCurrent(const QModelIndex &current)
{
    const QRect place = m_view->visualRect(current);
    if (place.isValid())
        m_scroll->ensureVisible(place.center().x(), place.center().y(), place.width() / 2, place.height());
}

void LargeList::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (isVisible())
        emit placeChanged();
}

void LargeList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        emit placeChanged();
}

void LargeList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    relayout();
    emit shownChanged(true);
}

void LargeList::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit shownChanged(false);
}

} // namespace verbulon::ui
