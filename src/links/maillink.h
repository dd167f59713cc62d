#pragma once

#include <QString>

namespace verbulon::links {

// The mail link: "mailto:" + address, then the copy, blind copy, subject and body that hold at
// least one character, in that order, as "CC=", "BCC=", "Subject=" and "Body=" pairs, the first
// after "?" and the others after "&". The values go in as they are, blanks and "&" included:
// nothing is percent-encoded here.
QString mailLink(const QString &address, const QString &cc, const QString &bcc, const QString &subject,
                 const QString &body);

// Builds the mail link and hands it to the desktop's opener for mail links. Nothing is reported:
// without a mail program nothing happens.
void SendMail(const QString &strAddress, const QString &strCC_V, const QString &strBCC_V, const QString &strSubject_V,
              const QString &strBodyText_V);

} // namespace verbulon::links
