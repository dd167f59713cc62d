/*
 * Text rules around the entry box: button caption, letter-count choices and correction, history
 * and reuse of a result line. They work from their arguments alone and touch no surface, so a
 * result takes effect only when the caller applies it.
 */
#include "search/entryrules.h"

#include "search/entry.h"
#include "search/numbers.h"

#include <QLocale>

namespace verbulon::entryrules {

QString nPlusOneCaption(qsizetype entryLength)
{
    if (entryLength <= 0)
        return emptyCaption;
    return u' ' + QString::number(entryLength) + captionEnd;
}

LetterCountBox letterCountBox(qsizetype entryLength)
{
    LetterCountBox box;
    // Five letters give "4" with the choices 4, 3 and 2.
    if (entryLength > 3) {
        box.text = QString::number(entryLength - 1);
        for (qsizetype count = entryLength - 1; count >= 2; --count)
            box.choices << QString::number(count);
    } else if (entryLength == 3) {
        box.text = onlyCountOfThree;
    } else {
        box.text = noCount;
    }
    return box;
}

QString correctedLetterCount(const QString &text, qsizetype entryLength)
{
    const double count = leadingNumber(text);
    if (count < 2 && text != noCount)
        return noCount;
    // A count of 7 for a 5-letter entry becomes 4; with 2 letters or fewer no count fits.
    if (count > double(entryLength - 1))
        return entryLength > 2 ? QString::number(entryLength - 1) : noCount;
    return text;
}

bool entersHistory(const std::optional<QString> &top, const QString &text)
{
    if (text.isEmpty())
        return false;
    return !top || *top != text;
}

QString cleanedResultLine(const QString &line)
{
    const QString lower = QLocale(QLocale::French, QLocale::France).toLower(trimBlanks(line));

    // Keep what follows the last "=" that has at least two characters after it: the word of
    // an N+1 line. An "=" that ends an anagram heading cuts nothing.
    QString rest = lower;
    // The last qualifying "=" wins: "ab=cd=" keeps "cd=", since nothing follows the final one.
    for (qsizetype i = 0; i < lower.size(); ++i) {
        if (lower.at(i) == u'=' && lower.size() - i - 1 >= 2)
            rest = lower.mid(i + 1);
    }

    // Hyphens and blanks drop out and the pieces join: "ab-cd" gives "abcd".
    QString word;
    for (const QChar c : rest) {
        if ((c >= u'a' && c <= u'z') || c == u'?')
            word += c;
    }
    return word.left(longestEntry);
}

} // namespace verbulon::entryrules
