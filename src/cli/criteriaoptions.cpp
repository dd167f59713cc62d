/*
 * Turns pairs of option and value into edits of the criteria panel, stopping at the first pair it
 * refuses. Values for boxes are split into visible characters, and each goes through
 * criteria::afterKey with a key code, so the keyboard rules decide what a box holds; the Type text
 * and the length bounds skip that step. Pairs apply in order: the last of --structure and the Type
 * options decides which filter is ticked, and edits made before a refusal stay in the panel.
 */
#include "cli/criteriaoptions.h"

#include "search/entry.h"

#include <QTextBoundaryFinder>
#include <Qt>

namespace verbulon::cli {

namespace {

// The characters of the text as the player sees them, each typed with one key.
QStringList charactersOf(const QString &text)
{
    // Composed first, so that "e" followed by a combining accent becomes one code unit and is not
    // taken by keyOf for a longer sequence.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QStringList characters;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, composed);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        characters << composed.mid(start, end - start);
        start = end;
    }
    return characters;
}

// The key that types the character: the letter keys, and the comma key for "," and "?". The
// other characters come from keys without a rule of their own.
int keyOf(const QString &character)
{
    if (character.size() != 1)
        return Qt::Key_unknown;
    const QChar c = character.front();
    // Qt numbers its letter keys in alphabetical order: "c" gives Key_A + 2, which is Key_C.
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
        return Qt::Key_A + (c.toUpper().unicode() - u'A');
    if (c == u',')
        return Qt::Key_Comma;
    if (c == u'?')
        return Qt::Key_Question;
    return Qt::Key_unknown;
}

QString typedInto(const QString &box, const QString &character, criteria::BoxKind kind)
{
    const criteria::KeyOutcome outcome = criteria::afterKey(box, keyOf(character), false, character, kind);
    // For any action but Write the box keeps its text, and the character is dropped without a
    // refusal.
    return outcome.action == criteria::KeyAction::Write ? outcome.text : box;
}

// One character per box from the first; a blank leaves its box empty.
template <std::size_t N, typename Write>
QString typeIntoBoxes(const QString &option, const QString &text, const std::array<QString, N> &boxes, Write write,
                      criteria::BoxKind kind)
{
    const QStringList characters = charactersOf(text);
    // Checked before the first write, so a value that is too long changes no box: 8 characters for
    // 7 boxes are refused whole.
    if (characters.size() > qsizetype(N))
        return QStringLiteral("%1 : %2 caractères au plus, un par case.").arg(option).arg(N);
    for (qsizetype i = 0; i < characters.size(); ++i)
        if (characters.at(i) != u" ")
            write(int(i), typedInto(boxes[std::size_t(i)], characters.at(i), kind));
    return {};
}

} // namespace

QString fillCriteria(criteria::Panel &panel, const QStringList &options)
{
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString &option = options.at(i);
        // Tested before the name is looked at, so a last option without a value gets this message
        // whether its name is known or not.
        if (i + 1 >= options.size())
            return QStringLiteral("Option inconnue ou sans sa valeur « %1 ».").arg(option);
        const QString value = options.at(++i);

        if (option == u"--structure") {
            const QString refused = typeIntoBoxes(
                option, value, panel.cells, [&](int box, const QString &text) { panel.writeCell(box, text); },
                criteria::BoxKind::Cell);
            if (!refused.isEmpty())
                return refused;
            panel.structure = true;
        } else if (option == u"--commence" || option == u"--finit" || option == u"--contient") {
            if (entryLength(value) > criteria::typeTextLimit)
                return QStringLiteral("%1 : %2 caractères au plus.").arg(option).arg(criteria::typeTextLimit);
            panel.pickType(option == u"--commence" ? criteria::startsWith
                           : option == u"--finit"  ? criteria::endsWith
                                                   : criteria::contains);
            panel.writeTypeText(value);
            panel.structure = false;
        } else if (option == u"--obligatoires" || option == u"--interdites") {
            auto &boxes = option == u"--obligatoires" ? panel.mandatory : panel.forbidden;
            const QString refused = typeIntoBoxes(
                option, value, boxes, [&](int box, const QString &text) { boxes[std::size_t(box)] = text; },
                criteria::BoxKind::Letter);
            if (!refused.isEmpty())
                return refused;
        } else if (option == u"--longueur") {
            // L-U; the first "-" may be the sign of L.
            const qsizetype dash = value.indexOf(u'-', 1);
            if (dash < 0)
                return QStringLiteral("--longueur : donner les deux bornes sous la forme L-U (par exemple 2-15).");
            // Both bounds stay text, as typed: nothing here checks that they are numbers or in
            // order.
            panel.lowerBound = value.left(dash);
            panel.upperBound = value.mid(dash + 1);
        } else {
            return QStringLiteral("Option inconnue « %1 ».").arg(option);
        }
    }
    return {};
}

} // namespace verbulon::cli
