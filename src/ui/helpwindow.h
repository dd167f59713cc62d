#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>

namespace verbulon::ui {

// The help's browser: the help file as it is, but for the line of the word list in force.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget *parent);

    QString listLine() const { return m_listLine; }
    void setListLine(const QString &line) { m_listLine = line; }

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QString m_listLine;
};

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
    // starts with listLinePrefix, in every reading of the file.
    void setListLine(const QString &line);

    QTextBrowser *browser() const { return m_browser; }
    static const QString listLinePrefix;

    static const QString Title;
    // The anchor of the table of contents in the help file.
    static const QString ContentsAnchor;

private:
    HelpBrowser *m_browser;
};

} // namespace verbulon::ui
