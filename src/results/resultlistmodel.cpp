/*
 * Buffers result lines in m_pending until flush() moves them to m_lines, the list that rowCount()
 * and data() expose to the view. line() indexes both as one sequence, shown lines first.
 */
#include "results/resultlistmodel.h"

namespace verbulon {

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_lines.at(index.row());
}

void ResultListModel::clear()
{
    m_pending.clear();
    if (m_lines.isEmpty())
        return;
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

void ResultListModel::add(const QString &line)
{
    m_pending.append(line);
}

QString ResultListModel::line(int index) const
{
    if (index < 0)
        return {};
    if (index < m_lines.size())
        return m_lines.at(index);
    // value() yields an empty string past the end, so too large an index needs no check.
    return m_pending.value(index - m_lines.size());
}

void ResultListModel::flush()
{
    if (m_pending.isEmpty())
        return;
    const int first = int(m_lines.size());
    // The last row is inclusive: 3 shown and 2 pending lines announce rows 3 to 4.
    beginInsertRows({}, first, first + int(m_pending.size()) - 1);
    m_lines.append(m_pending);
    m_pending.clear();
    endInsertRows();
}

} // namespace verbulon
