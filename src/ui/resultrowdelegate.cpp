#include "ui/resultrowdelegate.h"

namespace verbulon::ui {

ResultRowDelegate::ResultRowDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void ResultRowDelegate::setRowHeight(int height)
{
    if (height == m_rowHeight)
        return;
    m_rowHeight = height;
    // Views cache the row sizes; this makes them ask again.
    emit sizeHintChanged(QModelIndex());
}

QSize ResultRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(m_rowHeight);
    return size;
}

} // namespace verbulon::ui
