#include "ui/fonts.h"

namespace verbulon::ui {

// The stand-ins are given to each font as its own family list (QFont::setFamilies) rather than
// registered once with QFont::insertSubstitutions: a substitution table is process-wide and would
// also rewrite fonts that other code builds by name, and it only works once someone has installed
// it, whereas a font carrying its own list resolves the same way wherever it is used (widgets,
// printing, tests). The designed name stays first, so a machine that has Verdana uses it.

namespace {

QFont::StyleHint styleHintFor(const QString &family)
{
    if (family == CourierNew)
        return QFont::TypeWriter;
    // Without any of its stand-ins, a handwriting face still reads better as a script face.
    return family == SegoePrint ? QFont::Cursive : QFont::SansSerif;
}

} // namespace

QStringList fallbackFamilies(const QString &family)
{
    QStringList families{family};
    if (family == Verdana) {
        families << QStringLiteral("DejaVu Sans");
    } else if (family == Arial) {
        families << QStringLiteral("Liberation Sans");
    } else if (family == CourierNew) {
        families << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono");
    } else if (family == SegoePrint) {
        families << QStringLiteral("Comic Neue");
    }
    return families;
}

QFont designFont(const QString &family, qreal pointSize, bool bold)
{
    QFont font;
    font.setFamilies(fallbackFamilies(family));
    font.setStyleHint(styleHintFor(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace verbulon::ui
