#include "app/filedetails.h"

#include "app/dialogchoice.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace verbulon {

namespace {
// The columns of Qt's file list.
constexpr int sizeColumn = 1;
constexpr int typeColumn = 2;
constexpr int dateColumn = 3;
} // namespace

QVariant FileDetails::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    const int column = index.column();
    if (!files || role != Qt::DisplayRole || (column != sizeColumn && column != typeColumn && column != dateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    // The system's kinds of file are not French everywhere (Debian 13 has no French "plain text
    // document"): a file's kind is named after its extension, as Qt names the kinds it does not know.
    if (column == typeColumn && !files->isDir(file)) {
        const QString suffix = files->fileInfo(file).suffix().toUpper();
        return suffix.isEmpty() ? QStringLiteral("Fichier") : QStringLiteral("Fichier %1").arg(suffix);
    }
    if (column == typeColumn)
        return QIdentityProxyModel::data(index, role);
    if (column == dateColumn)
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    // A folder shows no size.
    return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
}

void showInFrench(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog,
                     !desktopDialogSpeaksFrench(currentLanguageEnvironment(), gtkFrenchTextsInstalled()));
    dialog.setProxyModel(new FileDetails(&dialog));
    // The French kinds and dates are longer than Qt's columns ("doc…rut" said nothing): each
    // column is as wide as its texts, the name takes the rest.
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *columns = details->header();
        columns->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < columns->count(); ++column)
            columns->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

} // namespace verbulon
