#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace verbulon::ui {

class LinkLabel;

// The years the About window can show: the current year, kept within these bounds.
inline constexpr int firstShownYear = 2023;
inline constexpr int lastShownYear = 2027;

// The text of the year label for the given year.
QString shownYear(int year);

// The About window: name, version, maker and year of the program, the support e-mail address and
// the publisher's web site as links, and "Fermer", its only control that takes the focus; Escape
// closes it too. Made once and shown again and again; closing it hides it.
class Form1 : public QDialog
{
    Q_OBJECT

public:
    // Today's date, from the local clock unless a test gives another.
    using Clock = std::function<QDate()>;

    // version: the text shown after "v ".
    explicit Form1(const QString &version, QWidget *parent = nullptr, Clock clock = &QDate::currentDate);

    // The word list in force, shown under the version line.
    void setListLine(const QString &line);
    QString listLine() const;

    // Shows the window, modal for the whole program, centred on the window it belongs to.
    void showModal();

    static const QString Title;
    static const QString ProgramName;
    static const QString MakerName;
    static const QString CloseCaption;
    static const QString MailSubject;

private:
    void Form1_Load(const QString &version, const Clock &clock);
    void Command1_Click();
    void Label4_Click();
    void Label5_Click();

    QLabel *Label9 = nullptr;
    QLabel *LabelListe = nullptr;
    QLabel *Label8 = nullptr;
    LinkLabel *Label4 = nullptr;
    LinkLabel *Label5 = nullptr;
    QPushButton *Command1 = nullptr;
};

} // namespace verbulon::ui
