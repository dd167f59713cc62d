#include "ui/fonts.h"

#include <QFontDatabase>

namespace verbulon::ui {

// The stand-ins are given to each font as its own family list (QFont::setFamilies) rather than
// registered once with QFont::insertSubstitutions: a substitution table is process-wide and would
// also rewrite fonts that other code builds by name, and it only works once someone has installed
// it, whereas a font carrying its own list resolves the same way wherever it is used (widgets,
// printing, tests). The designed name stays first, so a machine that has Verdana uses it.

namespace {

// Name fragments of handwriting and script faces that Linux desktops commonly ship.
const QStringList &handwritingHints()
{
    static const QStringList hints{
        QStringLiteral("Segoe Print"), QStringLiteral("Comic"),  QStringLiteral("Handwriting"),
        QStringLiteral("Hand"),        QStringLiteral("Script"), QStringLiteral("Chancery"),
        QStringLiteral("Chorus"),      QStringLiteral("Z003"),   QStringLiteral("Purisa"),
        QStringLiteral("Kalam"),       QStringLiteral("Caveat"), QStringLiteral("Brush"),
    };
    return hints;
}

// Installed handwriting faces, in the order of handwritingHints() (the closer look-alikes first).
QStringList installedHandwritingFamilies()
{
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString &hint : handwritingHints()) {
        for (const QString &family : installed) {
            if (family.contains(hint, Qt::CaseInsensitive) && !found.contains(family))
                found.append(family);
        }
    }
    return found;
}

QFont::StyleHint styleHintFor(const QString &family)
{
    if (family == CourierNew)
        return QFont::TypeWriter;
    if (family == SegoePrint)
        return QFont::Cursive;
    return QFont::SansSerif;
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
        for (const QString &face : installedHandwritingFamilies()) {
            if (!families.contains(face))
                families << face;
        }
        families << QStringLiteral("DejaVu Sans") << QStringLiteral("Liberation Sans");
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
