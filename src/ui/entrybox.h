#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QComboBox;
class QListView;
class QPushButton;

namespace verbulon::ui {

// The behaviour of the entry box: its history, the N+1 caption and the letter-count box that
// follow the entry's length, and a picked result line becoming the next entry.
class EntryBox : public QObject
{
    Q_OBJECT

public:
    // The result list must have its model already.
    EntryBox(QComboBox *entry, QPushButton *nPlusOne, QComboBox *letterCount, QListView *result,
             QObject *parent = nullptr);

    // The history rule, applied to a text.
    void addToHistory(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SaisieCBox_TextChanged();
    void ComboBox1_LostFocus();
    void nblettre_TextChanged();
    void result_SelectedIndexChanged(int row);

    QComboBox *m_entry;
    QPushButton *m_nPlusOne;
    QComboBox *m_letterCount;
    QListView *m_result;
    // The line last picked, while it stays the only one selected; a new list forgets it.
    QPersistentModelIndex m_picked;
};

} // namespace verbulon::ui
