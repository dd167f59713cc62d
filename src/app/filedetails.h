#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace verbulon {

// What the file dialog shows of its files, with the sizes ("5,86 Kio", "27 octets") and the dates
// of the program's own locale, French: Qt's file list writes both in the desktop's locale, in
// English under LANG=C. A file's kind is "Fichier TXT", whatever the system's kinds speak.
// Everything else, the order of the files included, is the file list's.
class FileDetails : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;
};

// Makes the dialog Qt's own, whose texts the program puts in French (a desktop's dialog speaks
// the desktop's language), unless the desktop's own would speak French too (GTK's chooser in a
// French session, see desktopDialogSpeaksFrench); Qt's with the files' details as above, each
// column as wide as its texts.
void showInFrench(QFileDialog &dialog);

} // namespace verbulon
