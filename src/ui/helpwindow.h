#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace verbulon::ui {

// The message shown instead of the help when its file cannot be read.
QString helpFileMissingMessage(const QString &path);

// The program's help window: the help file in a browser that follows the links inside it. It
// belongs to the window given as its owner, which it stays with.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *owner);

    // Shows the help file at path, opened at its table of contents. False, with nothing shown,
    // when the file cannot be read.
    bool showContents(const QString &path);

    // The word list in force, written in the help's word list section in place of the line that
    // starts with listLinePrefix.
    void setListLine(const QString &line);

    QTextBrowser *browser() const { return m_browser; }
    static const QString listLinePrefix;

    static const QString Title;
    // The anchor of the table of contents in the help file.
    static const QString ContentsAnchor;

private:
    void writeListLine();

    QTextBrowser *m_browser;
    QString m_listLine;
};

} // namespace verbulon::ui
