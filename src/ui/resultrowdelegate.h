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

    explicit ResultRowDelegate(QObject *parent = nullptr);

    // In pixels; the window scales it with the screen resolution.
    void setRowHeight(int height);
    int rowHeight() const { return m_rowHeight; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_rowHeight = DesignedRowHeight;
};

} // namespace verbulon::ui
