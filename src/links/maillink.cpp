#include "links/maillink.h"

#include <QDesktopServices>
#include <QUrl>

namespace verbulon::links {

QString mailLink(const QString &address, const QString &cc, const QString &bcc, const QString &subject,
                 const QString &body)
{
    QString query;
    const auto append = [&query](QLatin1String key, const QString &value) {
        if (!value.isEmpty())
            query += u'&' + key + u'=' + value;
    };
    append(QLatin1String("CC"), cc);
    append(QLatin1String("BCC"), bcc);
    append(QLatin1String("Subject"), subject);
    append(QLatin1String("Body"), body);
    if (!query.isEmpty())
        query[0] = u'?';
    return QStringLiteral("mailto:") + address + query;
}

void SendMail(const QString &strAddress, const QString &strCC_V, const QString &strBCC_V, const QString &strSubject_V,
              const QString &strBodyText_V)
{
    // Tolerant parsing keeps the blanks of the link as blanks in the URL; Qt encodes them only
    // when it hands the URL on to the opener program, which needs the link as one argument.
    QDesktopServices::openUrl(
        QUrl(mailLink(strAddress, strCC_V, strBCC_V, strSubject_V, strBodyText_V), QUrl::TolerantMode));
}

} // namespace verbulon::links
