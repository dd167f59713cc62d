#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QFileDialog;
class QWidget;

namespace verbulon {

// A save dialog kept by its window and reused for every use, so that within a run it offers the
// file chosen last. It asks before replacing an existing file, and adds the selected type's
// extension to a name typed without one (none for a type that matches every name, "*.*").
// Tests give the next answer with setNextFileName() instead of showing it.
class SaveFileDialog
{
public:
    explicit SaveFileDialog(QWidget *parent);
    ~SaveFileDialog();

    // The file types, as "name (pattern)" texts, and the one selected at first.
    void setFileTypes(const QStringList &types, int selected);
    // Shows the dialog; the full path chosen, or an empty text when the player cancels.
    QString choose();

    // The dialog itself, built at the first use.
    QFileDialog &dialog();

    // The answer of the next choose(), which then shows nothing: a path, or "" for a cancel.
    static void setNextFileName(const QString &fileName);

private:
    QWidget *m_parent;
    std::unique_ptr<QFileDialog> m_dialog;
    QString m_chosen;
};

} // namespace verbulon
