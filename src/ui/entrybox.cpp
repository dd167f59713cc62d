#include "ui/entrybox.h"

#include "search/entry.h"
#include "search/entryrules.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace verbulon::ui {

EntryBox::EntryBox(QComboBox *entry, QPushButton *nPlusOne, QComboBox *letterCount, QListView *result, QObject *parent)
    : QObject(parent), m_entry(entry), m_nPlusOne(nPlusOne), m_letterCount(letterCount), m_result(result)
{
    connect(m_entry, &QComboBox::editTextChanged, this, &EntryBox::SaisieCBox_TextChanged);
    connect(m_letterCount, &QComboBox::editTextChanged, this, &EntryBox::nblettre_TextChanged);
    m_entry->installEventFilter(this);
    // A line is picked when it becomes the only one selected and the current one: a click or an
    // arrow key. Lines selected together pick nothing, nor does a Ctrl+click that leaves one of
    // them selected, nor the focus coming to the list by the keyboard (it makes a line current
    // without selecting it).
    const auto followSelection = [this] {
        const QItemSelectionModel &selection = *m_result->selectionModel();
        const QModelIndexList rows = selection.selectedIndexes();
        const QModelIndex single =
            rows.size() == 1 && rows.constFirst() == selection.currentIndex() ? rows.constFirst() : QModelIndex();
        if (single.isValid() && single != m_picked)
            result_SelectedIndexChanged(single.row());
        m_picked = single;
    };
    connect(m_result->selectionModel(), &QItemSelectionModel::selectionChanged, this, followSelection);
    connect(m_result->selectionModel(), &QItemSelectionModel::currentChanged, this, followSelection);
}

bool EntryBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entry && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        ComboBox1_LostFocus();
    return QObject::eventFilter(watched, event);
}

void EntryBox::addToHistory(const QString &text)
{
    const std::optional<QString> top = m_entry->count() > 0 ? std::optional(m_entry->itemText(0)) : std::nullopt;
    if (!entryrules::entersHistory(top, text))
        return;
    // Inserting moves the current item down with its row; the entry text stays what it is, and
    // the drop-down highlights the item that holds it, the new top one.
    const QString current = m_entry->currentText();
    m_entry->insertItem(0, text);
    if (text == current)
        m_entry->setCurrentIndex(0);
    if (m_entry->currentText() != current)
        m_entry->setEditText(current);
}

void EntryBox::ComboBox1_LostFocus()
{
    addToHistory(m_entry->currentText());
}

void EntryBox::SaisieCBox_TextChanged()
{
    const qsizetype length = entryLength(m_entry->currentText());
    m_nPlusOne->setText(entryrules::nPlusOneCaption(length));
    m_letterCount->clear();
    const entryrules::LetterCountBox box = entryrules::letterCountBox(length);
    m_letterCount->setEditText(box.text);
    m_letterCount->addItems(box.choices);
}

void EntryBox::nblettre_TextChanged()
{
    const QString text = m_letterCount->currentText();
    const QString corrected = entryrules::correctedLetterCount(text, entryLength(m_entry->currentText()));
    if (corrected != text)
        m_letterCount->setEditText(corrected);
}

void EntryBox::result_SelectedIndexChanged(int row)
{
    if (row < 0)
        return;
    const QString line = m_result->model()->index(row, 0).data().toString();
    m_entry->setEditText(entryrules::cleanedResultLine(line));
    addToHistory(m_entry->currentText());
}

} // namespace verbulon::ui
