#include "store/letterfold.h"

namespace verbulon::letterfold {

QString fold(const QString &text)
{
    // Decomposed, the accents are marks of their own and can be dropped.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString letters;
    letters.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == u'œ' || c == u'Œ')
            letters += QStringLiteral("OE");
        else if (c == u'æ' || c == u'Æ')
            letters += QStringLiteral("AE");
        else
            letters += c.toUpper();
    }
    return letters;
}

} // namespace verbulon::letterfold
