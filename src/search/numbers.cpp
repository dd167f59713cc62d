#include "search/numbers.h"

#include <cmath>

namespace verbulon {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

double leadingNumber(const QString &text)
{
    // Blanks are skipped wherever they stand, before the number or between its digits.
    QString number;
    bool pointSeen = false;
    for (const QChar c : text) {
        if (isBlank(c))
            continue;
        if ((c == u'+' || c == u'-') && number.isEmpty()) {
            number += c;
        } else if (c == u'.' && !pointSeen) {
            pointSeen = true;
            number += c;
        } else if (c >= u'0' && c <= u'9') {
            number += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    // Too many digits for a double: the conversion gives the infinity of the number's sign.
    return ok || std::isinf(value) ? value : 0.0;
}

qint64 roundHalfEven(double value)
{
    // nearbyint follows the default rounding mode, which is to nearest, ties to even.
    return qint64(std::nearbyint(value));
}

} // namespace verbulon
