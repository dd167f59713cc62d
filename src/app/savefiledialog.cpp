#include "app/savefiledialog.h"

#include "app/dialogchoice.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <optional>

namespace verbulon {

namespace {

std::optional<QString> nextFileName;

// "txt" for "Texte seulement(*.txt)"; nothing for a type whose pattern matches any extension.
QString extensionOf(const QString &type)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^*?.()]+)\\)$"));
    const QRegularExpressionMatch match = pattern.match(type);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

SaveFileDialog::SaveFileDialog(QWidget *parent) : m_parent(parent) {}

SaveFileDialog::~SaveFileDialog() = default;

QFileDialog &SaveFileDialog::dialog()
{
    if (!m_dialog) {
        m_dialog = std::make_unique<QFileDialog>(m_parent);
        m_dialog->setAcceptMode(QFileDialog::AcceptSave);
        m_dialog->setFileMode(QFileDialog::AnyFile);
        m_dialog->setOption(QFileDialog::DontUseNativeDialog,
                            !desktopDialogSpeaksFrench(currentLanguageEnvironment(), gtkFrenchTextsInstalled()));
        QObject::connect(
            m_dialog.get(), &QFileDialog::filterSelected, m_dialog.get(),
            [dialog = m_dialog.get()](const QString &type) { dialog->setDefaultSuffix(extensionOf(type)); });
    }
    return *m_dialog;
}

void SaveFileDialog::setFileTypes(const QStringList &types, int selected)
{
    QFileDialog &files = dialog();
    files.setNameFilters(types);
    files.selectNameFilter(types.value(selected));
    files.setDefaultSuffix(extensionOf(types.value(selected)));
}

QString SaveFileDialog::choose()
{
    QFileDialog &files = dialog();
    if (!m_chosen.isEmpty())
        files.selectFile(m_chosen);
    if (nextFileName) {
        const QString answer = *std::exchange(nextFileName, std::nullopt);
        if (!answer.isEmpty())
            m_chosen = answer;
        return answer;
    }
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return {};
    m_chosen = files.selectedFiles().constFirst();
    return m_chosen;
}

void SaveFileDialog::setNextFileName(const QString &fileName)
{
    nextFileName = fileName;
}

} // namespace verbulon
