#pragma once

#include <QStyledItemDelegate>

namespace verbulon::ui {

// Gives every row of the result list the same height, whatever the size of the list's font (the
// searches change it between 10 and 12 points), so the list shows the same number of lines.
class ResultRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int DesignedRowHeight = 18;

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace verbulon::ui
