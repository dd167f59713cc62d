#include "ui/criteriapanel.h"

#include "ui/mainwindowui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace verbulon::ui {

namespace {

constexpr int lastCell = criteria::cellCount - 1;
constexpr int lastLetterBox = criteria::letterBoxCount - 1;

// Only the text colour becomes the widget's own; every other role still follows the window.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette;
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

template <std::size_t N> int indexOf(const std::array<QLineEdit *, N> &boxes, const QObject *object)
{
    for (std::size_t i = 0; i < N; ++i)
        if (boxes[i] == object)
            return int(i);
    return -1;
}

template <std::size_t N> std::array<QString, N> textsOf(const std::array<QLineEdit *, N> &boxes)
{
    std::array<QString, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = boxes[i]->text();
    return texts;
}

// A letter box's text changed: on to the next box of its row, from the last back to the first; an
// emptied box sends the focus to the row's current box.
void letterBoxChanged(const std::array<QLineEdit *, criteria::letterBoxCount> &row, qint16 &current, int index)
{
    if (index == lastLetterBox) {
        current = 0;
    } else if (!row[std::size_t(index)]->text().isEmpty()) {
        current = qint16(index + 1);
    }
    row[std::size_t(current)]->setFocus();
}

} // namespace

CriteriaPanel::CriteriaPanel(const MainWindowUi &controls, QObject *parent) : QObject(parent), m_c(controls)
{
    // At start the type filter is on; the type text keeps its maroon until the pair first changes.
    for (QLineEdit *cell : m_c.txtNumber)
        setTextColour(cell, BurlyWood);
    setTextColour(m_c.ComboType, DarkRed);

    for (int i = 0; i < criteria::cellCount; ++i) {
        QLineEdit *cell = m_c.txtNumber[std::size_t(i)];
        cell->installEventFilter(this);
        connect(cell, &QLineEdit::textChanged, this, [this, i] { txtNumber_TextChanged(i); });
    }
    for (int i = 0; i < criteria::letterBoxCount; ++i) {
        m_c.oblig[std::size_t(i)]->installEventFilter(this);
        m_c.interdit[std::size_t(i)]->installEventFilter(this);
        connect(m_c.oblig[std::size_t(i)], &QLineEdit::textChanged, this, [this, i] { Oblig_TextChanged(i); });
        connect(m_c.interdit[std::size_t(i)], &QLineEdit::textChanged, this, [this, i] { Interdit_TextChanged(i); });
    }
    connect(m_c.Button1, &QPushButton::clicked, this, &CriteriaPanel::Button1_Click_1);
    connect(m_c.Button2, &QPushButton::clicked, this, &CriteriaPanel::Button2_Click);
    connect(m_c.ChkStructure, &QCheckBox::toggled, this, &CriteriaPanel::ChkStructure_CheckedChanged);
    connect(m_c.ChkType, &QCheckBox::toggled, this, &CriteriaPanel::ChkType_CheckedChanged);
    connect(m_c.ComboType, &QComboBox::currentIndexChanged, this, &CriteriaPanel::ComboBox1_SelectedIndexChanged_1);
    connect(m_c.TextType, &QLineEdit::textChanged, this, &CriteriaPanel::TextType_TextChanged);
}

criteria::Panel CriteriaPanel::contents() const
{
    criteria::Panel panel;
    panel.structure = m_c.ChkStructure->isChecked();
    panel.cells = textsOf(m_c.txtNumber);
    // The choice whose text the list shows; a text typed over it is none of the three.
    panel.typeChoice = m_c.ComboType->findText(m_c.ComboType->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    panel.typeText = m_c.TextType->text();
    panel.mandatory = textsOf(m_c.oblig);
    panel.forbidden = textsOf(m_c.interdit);
    panel.lowerBound = m_c.Combo1->currentText();
    panel.upperBound = m_c.Combo2->currentText();
    return panel;
}

bool CriteriaPanel::eventFilter(QObject *watched, QEvent *event)
{
    const int cell = indexOf(m_c.txtNumber, watched);
    const int mandatory = indexOf(m_c.oblig, watched);
    const int forbidden = indexOf(m_c.interdit, watched);
    // While a box is being destroyed it still sends events, but is no line edit any more.
    auto *box = qobject_cast<QLineEdit *>(watched);
    if ((cell < 0 && mandatory < 0 && forbidden < 0) || !box)
        return QObject::eventFilter(watched, event);
    const criteria::BoxKind kind = cell >= 0 ? criteria::BoxKind::Cell : criteria::BoxKind::Letter;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A click makes the box its row's current one; reaching it with Tab does not.
        if (cell >= 0)
            u = qint16(cell);
        else if (mandatory >= 0)
            uob = qint16(mandatory);
        else
            uint = qint16(forbidden);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        return keyInBox(box, kind, key->key(), key->modifiers() & Qt::KeypadModifier, key->text());
    }
    case QEvent::InputMethod:
        // Text composed by an input method is typed like any other.
        if (const QString commit = static_cast<QInputMethodEvent *>(event)->commitString(); !commit.isEmpty())
            return keyInBox(box, kind, Qt::Key_unknown, false, commit);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool CriteriaPanel::keyInBox(QLineEdit *box, criteria::BoxKind kind, int key, bool keypad, const QString &text)
{
    const criteria::KeyOutcome outcome = criteria::afterKey(box->text(), key, keypad, text, kind);
    switch (outcome.action) {
    case criteria::KeyAction::Write:
        box->setText(outcome.text);
        if (const int cell = indexOf(m_c.txtNumber, box); outcome.movesOn && cell >= 0)
            txtNumber_TextChanged(cell);
        return true;
    case criteria::KeyAction::StartSearch:
        emit searchRequested();
        return false;
    case criteria::KeyAction::AsUsual:
        return false;
    }
    return false;
}

void CriteriaPanel::txtNumber_TextChanged(int index)
{
    m_c.ChkStructure->setChecked(true);
    if (index == lastCell) {
        u = 0;
    } else if (!m_c.txtNumber[std::size_t(index)]->text().isEmpty()) {
        u = qint16(index + 1);
    }
    m_c.txtNumber[std::size_t(u)]->setFocus();
}

void CriteriaPanel::Oblig_TextChanged(int index)
{
    letterBoxChanged(m_c.oblig, uob, index);
}

void CriteriaPanel::Interdit_TextChanged(int index)
{
    letterBoxChanged(m_c.interdit, uint, index);
}

void CriteriaPanel::Button1_Click_1()
{
    m_c.txtNumber[std::size_t(u)]->setText(criteria::anyRun);
}

void CriteriaPanel::Button2_Click()
{
    m_c.txtNumber[std::size_t(u)]->setText(criteria::oneLetter);
}

void CriteriaPanel::ChkStructure_CheckedChanged()
{
    if (m_c.ChkStructure->isChecked()) {
        m_c.ChkType->setChecked(false);
        colourGroups(true);
        m_c.txtNumber[std::size_t(u)]->setFocus();
    }
    // Clearing one box ticks the other: the two are never both on nor both off.
    m_c.ChkType->setChecked(!m_c.ChkStructure->isChecked());
}

void CriteriaPanel::ChkType_CheckedChanged()
{
    if (m_c.ChkType->isChecked()) {
        m_c.ChkStructure->setChecked(false);
        colourGroups(false);
    }
    m_c.ChkStructure->setChecked(!m_c.ChkType->isChecked());
}

void CriteriaPanel::colourGroups(bool structureOn)
{
    const QColor &cells = structureOn ? DarkRed : BurlyWood;
    const QColor &type = structureOn ? BurlyWood : DarkRed;
    for (QLineEdit *cell : m_c.txtNumber)
        setTextColour(cell, cells);
    setTextColour(m_c.ComboType, type);
    setTextColour(m_c.TextType, type);
}

void CriteriaPanel::ComboBox1_SelectedIndexChanged_1(int index)
{
    m_c.ChkType->setChecked(true);
    // The text's place in its box shows the kind of filter.
    switch (index) {
    case criteria::startsWith:
        m_c.TextType->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case criteria::endsWith:
        m_c.TextType->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case criteria::contains:
        m_c.TextType->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    default:
        break;
    }
    m_c.TextType->setFocus();
}

void CriteriaPanel::TextType_TextChanged()
{
    m_c.ChkType->setChecked(true);
}

void CriteriaPanel::clearCriteria()
{
    m_c.TextType->clear();
    for (QLineEdit *cell : m_c.txtNumber)
        cell->clear();
    for (QLineEdit *box : m_c.oblig)
        box->clear();
    for (QLineEdit *box : m_c.interdit)
        box->clear();
    if (m_c.ChkStructure->isChecked())
        m_c.txtNumber[0]->setFocus();
    else if (m_c.ChkType->isChecked())
        m_c.TextType->setFocus();
}

} // namespace verbulon::ui
