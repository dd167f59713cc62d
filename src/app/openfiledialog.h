#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QFileDialog;
class QWidget;

namespace verbulon {

// An open dialog for one existing file, kept by its window so that within a run it opens in the
// folder of the file chosen last. Tests give the next answer with setNextFileName() instead of
// showing it.
class OpenFileDialog
{
public:
    OpenFileDialog(QWidget *parent, QString caption, QStringList fileTypes);
    ~OpenFileDialog();

    // Shows the dialog; the full path chosen, or an empty text when the player cancels.
    QString choose();

    // The answer of the next choose(), which then shows nothing: a path, or "" for a cancel.
    static void setNextFileName(const QString &fileName);

private:
    QWidget *m_parent;
    QString m_caption;
    QStringList m_fileTypes;
    std::unique_ptr<QFileDialog> m_dialog;
};

} // namespace verbulon
