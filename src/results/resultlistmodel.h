#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace verbulon {

// The lines of the result list. Lines added during a search wait aside and reach the view in
// one insertion at flush(), so tens of thousands of lines list at once.
class ResultListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void clear();
    void add(const QString &line);
    // Every line, pending ones included; line(count()) is the empty text.
    int count() const { return int(m_lines.size() + m_pending.size()); }
    QString line(int index) const;
    QStringList lines() const { return m_lines + m_pending; }
    // Hands the pending lines to the view.
    void flush();

private:
    QStringList m_lines;
    QStringList m_pending;
};

} // namespace verbulon
