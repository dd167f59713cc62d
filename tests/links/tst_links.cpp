/*
 * Checks the text that mailLink builds and the order in which mail and web links are handed to the
 * system. The text cases compare strings alone. The cases that open something put a UrlRecorder in
 * place first, make the call, then read the URLs it collected. The fallback case instead passes
 * two lambdas as openers, which log each attempt and answer as the data row tells them, so the log
 * shows both the order and the point where the attempts stop.
 */
#include "links/maillink.h"
#include "links/weblink.h"
#include "urlrecorder.h"

#include <QTest>

using namespace verbulon::links;

class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void mailLinkText_data();
    void mailLinkText();
    void sendMailHandsTheLinkOver_data();
    void sendMailHandsTheLinkOver();
    void webFallbackOrder_data();
    void webFallbackOrder();
    void webLinkThroughTheDesktop();
};

void TestLinks::mailLinkText_data()
{
    // The address is no column, since mailLinkText passes A for every row. An empty string means
    // that the part is left out of the link, name included.
    QTest::addColumn<QString>("cc");
    QTest::addColumn<QString>("bcc");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("link");

    QTest::newRow("address alone: no question mark") << ""
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "mailto:A";
    QTest::newRow("subject only") << ""
                                  << ""
                                  << "S"
                                  << ""
                                  << "mailto:A?Subject=S";
    QTest::newRow("copy and body") << "C"
                                   << ""
                                   << ""
                                   << "B"
                                   << "mailto:A?CC=C&Body=B";
    QTest::newRow("all four, in their order") << "C"
                                              << "D"
                                              << "S"
                                              << "B"
                                              << "mailto:A?CC=C&BCC=D&Subject=S&Body=B";
    // The separator depends on what stands before a part, not on the part itself: BCC follows the
    // question mark here because CC is empty, and follows & in the row above.
    QTest::newRow("blind copy first when no copy") << ""
                                                   << "D"
                                                   << "S"
                                                   << ""
                                                   << "mailto:A?BCC=D&Subject=S";
    QTest::newRow("a blank stays a blank") << ""
                                           << ""
                                           << "Mon sujet"
                                           << ""
                                           << "mailto:A?Subject=Mon sujet";
    // Two blanks must still give a Subject part, so a test for emptiness that trims first would
    // fail here.
    QTest::newRow("blanks only are a value too") << ""
                                                 << ""
                                                 << "  "
                                                 << ""
                                                 << "mailto:A?Subject=  ";
    QTest::newRow("nothing encoded: & = % ? as typed") << ""
                                                       << ""
                                                       << "a&b=c"
                                                       << "50% ?"
                                                       << "mailto:A?Subject=a&b=c&Body=50% ?";
}

void TestLinks::mailLinkText()
{
    QFETCH(QString, cc);
    QFETCH(QString, bcc);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QString, link);
    QCOMPARE(mailLink(QStringLiteral("A"), cc, bcc, subject, body), link);
}

void TestLinks::sendMailHandsTheLinkOver_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("handedOver"); // the URL as the desktop's opener receives it

    QTest::newRow("the About window's mail") << "Verbulon"
                                             << ""
                                             << "mailto:support@exemple.fr?Subject=Verbulon";
    QTest::newRow("blanks arrive as blanks") << "Une question"
                                             << "Bonjour à vous"
                                             << "mailto:support@exemple.fr?Subject=Une question&Body=Bonjour à vous";
    QTest::newRow("no query part") << ""
                                   << ""
                                   << "mailto:support@exemple.fr";
}

void TestLinks::sendMailHandsTheLinkOver()
{
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QString, handedOver);
    // The recorder has to exist before SendMail is called, because the checks below read what it
    // collected during that call.
    UrlRecorder desktop({QStringLiteral("mailto")});

    SendMail(QStringLiteral("support@exemple.fr"), {}, {}, subject, body);

    // The count comes first because first() needs a non-empty list; a failed QCOMPARE leaves the
    // function before that line is reached.
    QCOMPARE(desktop.urls.size(), 1);
    QCOMPARE(desktop.urls.first().scheme(), QStringLiteral("mailto"));
    // toString() gives the readable form of a URL, in which an encoded blank shows as a blank, so
    // the comparison is of decoded text and not of the encoded bytes.
    QCOMPARE(desktop.urls.first().toString(), handedOver);
}

void TestLinks::webFallbackOrder_data()
{
    QTest::addColumn<bool>("desktopWorks");
    QTest::addColumn<bool>("chromeWorks");
    QTest::addColumn<bool>("xdgOpenWorks");
    QTest::addColumn<QStringList>("tried");

    const QString address = QStringLiteral("https://www.exemple.fr/page?a=1");
    // The expected entries have the form the lambdas log: the opener, one blank, the address.
    const QString desktop = QStringLiteral("desktop ") + address;
    const QString chrome = QStringLiteral("chrome ") + address;
    const QString xdgOpen = QStringLiteral("xdg-open ") + address;
    // The list holds failed attempts too and ends with the first opener that works. The two later
    // flags are true here only to show that they are not consulted.
    QTest::newRow("desktop opens it: chrome is not tried") << true << true << true << QStringList{desktop};
    QTest::newRow("no desktop opener: chrome") << false << true << true << QStringList{desktop, chrome};
    QTest::newRow("neither: xdg-open started directly")
        << false << false << true << QStringList{desktop, chrome, xdgOpen};
    // The attempts equal those of the row above; only the last answer differs, and it must not
    // lead to a fourth attempt.
    QTest::newRow("nothing works: returns quietly") << false << false << false << QStringList{desktop, chrome, xdgOpen};
}

void TestLinks::webFallbackOrder()
{
    QFETCH(bool, desktopWorks);
    QFETCH(bool, chromeWorks);
    QFETCH(bool, xdgOpenWorks);
    QFETCH(QStringList, tried);

    QStringList calls;
    const WebOpeners openers{[&](const QUrl &url) {
                                 calls << QStringLiteral("desktop ") + url.toString();
                                 return desktopWorks;
                             },
                             [&](const QString &program, const QStringList &arguments) {
                                 calls << program + u' ' + arguments.join(u'|');
                                 // One lambda serves both programs, so whatever is not
                                 // fallbackBrowser gets the answer meant for xdg-open.
                                 return program == fallbackBrowser ? chromeWorks : xdgOpenWorks;
                             }};
    LancerPageWeb3(QStringLiteral("https://www.exemple.fr/page?a=1"), openers);
    QCOMPARE(calls, tried);
}

void TestLinks::webLinkThroughTheDesktop()
{
    UrlRecorder desktop({QStringLiteral("https")});
    LancerPageWeb3(QStringLiteral("https://www.exemple.fr/"));
    // Comparing the whole list also catches a link that is handed over twice.
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl(QStringLiteral("https://www.exemple.fr/"))});
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
