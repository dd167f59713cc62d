/*
 * Takes the base delegate's size hint and replaces its height, leaving the width as computed.
 */
#include "ui/resultrowdelegate.h"

namespace verbulon::ui {

QSize ResultRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(DesignedRowHeight);
    return size;
}

} // namespace verbulon::ui
