/*
 * Asks for one existing file through a dialog built at the first request and then reused, unless
 * an answer set beforehand replaces it.
 */
#include "app/openfiledialog.h"

#include "app/filedetails.h"

#include <QDir>
#include <QFileDialog>
#include <optional>

namespace verbulon {

namespace {
// Shared by all dialog objects; being optional, it tells an empty path (a cancel) from no answer
// set.
std::optional<QString> nextFileName;
} // namespace

OpenFileDialog::OpenFileDialog(QWidget *parent, QString caption, QStringList fileTypes)
    : m_parent(parent), m_caption(std::move(caption)), m_fileTypes(std::move(fileTypes))
{}

OpenFileDialog::~OpenFileDialog() = default;

QString OpenFileDialog::choose()
{
    // Taking the answer also clears it, so it serves one call.
    if (nextFileName)
        return *std::exchange(nextFileName, std::nullopt);
    if (!m_dialog) {
        m_dialog = std::make_unique<QFileDialog>(m_parent, m_caption);
        showInFrench(*m_dialog);
        m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_dialog->setFileMode(QFileDialog::ExistingFile);
        m_dialog->setNameFilters(m_fileTypes);
        // Where a player keeps files, not the folder the program happened to start in.
        m_dialog->setDirectory(QDir::homePath());
    }
    // constFirst() needs a non-empty list, so accepting without a selection counts as a cancel.
    if (m_dialog->exec() != QDialog::Accepted || m_dialog->selectedFiles().isEmpty())
        return {};
    return m_dialog->selectedFiles().constFirst();
}

void OpenFileDialog::setNextFileName(const QString &fileName)
{
    nextFileName = fileName;
}

} // namespace verbulon
