// The help's worked examples, read from the help file beside the programs and run through
// verbulon-cli on the shipped word store: the help cannot promise a list the store does not give.
// The form of an example is written at the top of the help file.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString countStart = QStringLiteral("Compteur : ");
const QString leftOut = QStringLiteral("…");

QString binDir()
{
    return qEnvironmentVariable("VERBULON_BIN_DIR");
}

// The text of a <pre> block as the help window shows it, blanks as plain blanks.
QString shownText(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QString withoutTrailingBlanks(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return line.left(end);
}

// The lines to compare: trailing blanks gone, the empty lines at the end left aside.
QStringList comparable(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines)
        kept << withoutTrailingBlanks(line);
    while (!kept.isEmpty() && kept.last().isEmpty())
        kept.removeLast();
    return kept;
}

// Whether the listed lines are the expected ones, each "…" standing for one or more lines.
bool matches(const QStringList &expectedLines, qsizetype e, const QStringList &listed, qsizetype l)
{
    if (e == expectedLines.size())
        return l == listed.size();
    if (expectedLines.at(e) == leftOut) {
        for (qsizetype skip = l + 1; skip <= listed.size(); ++skip)
            if (matches(expectedLines, e + 1, listed, skip))
                return true;
        return false;
    }
    return l < listed.size() && expectedLines.at(e) == listed.at(l) && matches(expectedLines, e + 1, listed, l + 1);
}

struct Example
{
    QStringList arguments;
    QStringList lines; // the result list's, as the help shows them
    QString count;     // empty when the help shows none
};

QList<Example> examplesOf(const QString &html)
{
    static const QRegularExpression block(
        QStringLiteral("<!--\\s*exemple\\s*:\\s*(.*?)\\s*-->\\s*<pre>\\n?(.*?)</pre>"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<Example> examples;
    for (const QRegularExpressionMatch &match : block.globalMatch(html)) {
        Example example;
        example.arguments = QProcess::splitCommand(match.captured(1));
        QStringList lines = shownText(match.captured(2)).split(u'\n');
        // The first line says what is typed, and the empty lines after it only set it apart.
        lines.removeFirst();
        while (!lines.isEmpty() && withoutTrailingBlanks(lines.first()).isEmpty())
            lines.removeFirst();
        lines = comparable(lines);
        if (!lines.isEmpty() && lines.last().startsWith(countStart))
            example.count = lines.takeLast().mid(countStart.size());
        example.lines = comparable(lines);
        examples << example;
    }
    return examples;
}

} // namespace

Q_DECLARE_METATYPE(Example)

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void matchingRule_data();
    void matchingRule();
};

void TestHelp::examples_data()
{
    QTest::addColumn<Example>("example");

    QFile help(binDir() + QStringLiteral("/aide-verbulon.html"));
    QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(help.fileName()));
    const QList<Example> examples = examplesOf(QString::fromUtf8(help.readAll()));
    QVERIFY(!examples.isEmpty());
    for (const Example &example : examples)
        QTest::newRow(qPrintable(example.arguments.join(u' '))) << example;
}

void TestHelp::examples()
{
    QFETCH(Example, example);
    QProcess cli;
    cli.start(binDir() + QStringLiteral("/verbulon-cli"), example.arguments);
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QString out = QString::fromUtf8(cli.readAllStandardOutput());
    if (out.endsWith(u'\n'))
        out.chop(1);
    const QStringList listed = comparable(out.split(u'\n'));
    QVERIFY2(matches(example.lines, 0, listed, 0),
             qPrintable(QStringLiteral("the help shows\n%1\nthe program lists\n%2")
                            .arg(example.lines.join(u'\n'), listed.join(u'\n'))));
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    QCOMPARE(err, example.count.isEmpty() ? QString() : example.count + u'\n');
}

// The rule by which a help block stands for a listing.
void TestHelp::matchingRule_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("same");

    const QStringList listed{"A", "B", "C", "D"};
    QTest::newRow("every line") << listed << listed << true;
    QTest::newRow("a line missing") << QStringList{"A", "B", "C"} << listed << false;
    QTest::newRow("a line too many") << QStringList{"A", "B", "C", "D", "E"} << listed << false;
    QTest::newRow("another line") << QStringList{"A", "B", "X", "D"} << listed << false;
    QTest::newRow("the start, then left out") << QStringList{"A", "…"} << listed << true;
    QTest::newRow("left out, then the end") << QStringList{"…", "C", "D"} << listed << true;
    QTest::newRow("left out in the middle") << QStringList{"A", "…", "D"} << listed << true;
    QTest::newRow("left out stands for one line at least") << QStringList{"A", "B", "…", "C", "D"} << listed << false;
    QTest::newRow("a wrong end after the lines left out") << QStringList{"A", "…", "X"} << listed << false;
}

void TestHelp::matchingRule()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, listed);
    QFETCH(bool, same);
    QCOMPARE(matches(shown, 0, listed, 0), same);
}

QTEST_GUILESS_MAIN(TestHelp)
#include "tst_help.moc"
