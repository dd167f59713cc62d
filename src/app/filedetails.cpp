#include "app/filedetails.h"

#include <QFileSystemModel>
#include <QLocale>

namespace verbulon {

namespace {
// The columns of Qt's file list.
constexpr int sizeColumn = 1;
constexpr int dateColumn = 3;
} // namespace

QVariant FileDetails::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    const int column = index.column();
    if (!files || role != Qt::DisplayRole || (column != sizeColumn && column != dateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    if (column == dateColumn)
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    // A folder shows no size.
    return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
}

} // namespace verbulon
