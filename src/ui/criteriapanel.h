#pragma once

#include "search/criteriainput.h"

#include <QColor>
#include <QObject>
#include <QtGlobal>

class QLineEdit;

namespace verbulon::ui {

struct MainWindowUi;

// The behaviour of the criteria panel's boxes: letters typed into the pattern cells and letter
// boxes land in capitals and move the focus on (the last box wraps to the first), the wildcard
// buttons write into the current cell, the structure and type filters keep exactly one of them on
// and colour their groups, and Enter in a cell or letter box asks for the criteria search.
class CriteriaPanel : public QObject
{
    Q_OBJECT

public:
    // The text colour of the group whose filter is on, and of the other one.
    static inline const QColor DarkRed{139, 0, 0};
    static inline const QColor BurlyWood{222, 184, 135};

    CriteriaPanel(const MainWindowUi &controls, QObject *parent = nullptr);

    // What the panel holds, as the criteria search reads it.
    criteria::Panel contents() const;

    // The current pattern cell, and the current mandatory and forbidden boxes.
    qint16 currentCell() const { return u; }
    qint16 currentMandatoryBox() const { return uob; }
    qint16 currentForbiddenBox() const { return uint; }

    // "Effacer tout", after the result list: the type text, the cells, then the letter boxes are
    // emptied in that order, each with its own change rules, then the focus goes to the group
    // whose filter is on.
    void clearCriteria();

signals:
    void searchRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One key in a box: true when it is used up.
    bool keyInBox(QLineEdit *box, criteria::BoxKind kind, int key, bool keypad, const QString &text);

    void txtNumber_TextChanged(int index);
    void Oblig_TextChanged(int index);
    void Interdit_TextChanged(int index);
    void Button1_Click_1();
    void Button2_Click();
    void ChkStructure_CheckedChanged();
    void ChkType_CheckedChanged();
    void ComboBox1_SelectedIndexChanged_1(int index);
    void TextType_TextChanged();

    void colourGroups(bool structureOn);

    const MainWindowUi &m_c;
    qint16 u = 0;
    qint16 uob = 0;
    qint16 uint = 0;
};

} // namespace verbulon::ui
