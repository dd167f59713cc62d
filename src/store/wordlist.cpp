#include "store/wordlist.h"

#include "cli/terminal.h"
#include "store/letterfold.h"
#include "store/tables.h"

#include <QIODevice>
#include <QStringDecoder>

namespace verbulon::wordlist {

namespace {

// A message quotes at most this many characters of a bad line.
constexpr qsizetype quotedCharacters = 80;

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

} // namespace

std::optional<QString> normalise(const QString &form)
{
    const QString folded = letterfold::fold(form);
    QString letters;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar c = folded.at(i);
        if (isApostrophe(c) && !letters.isEmpty() && letters.back().isLetter() && i + 1 < folded.size() &&
            folded.at(i + 1).isLetter())
            continue;
        letters += c;
    }
    if (!tables::exists(letters.size()))
        return std::nullopt;
    for (QChar c : letters)
        if (c < u'A' || c > u'Z')
            return std::nullopt;
    return letters;
}

ReadResult read(QIODevice &input)
{
    ReadResult result;
    int lineNumber = 0;
    // One decoder for the whole list: it drops a byte-order mark at its start.
    QStringDecoder utf8(QStringDecoder::Utf8);
    while (!input.atEnd()) {
        ++lineNumber;
        QString line = utf8.decode(input.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        const auto error = [&](const QString &why) {
            result.errors << QStringLiteral("ligne %1 : %2 : « %3 »")
                                 .arg(lineNumber)
                                 .arg(why, terminal::excerpt(line, quotedCharacters));
        };
        // Read as UTF-8, a list in another encoding would lose its accented words one by one.
        if (utf8.hasError()) {
            error(QStringLiteral("ce n'est pas du texte UTF-8 (liste en Latin-1 ou Windows-1252 ?), la liste est "
                                 "refusée"));
            break;
        }
        if (line.trimmed().isEmpty())
            continue;

        const QStringList fields = line.split(u'\t');
        if (fields.size() > 2) {
            error(QStringLiteral("plus de deux colonnes"));
            continue;
        }
        const QString form = fields.at(0).trimmed();
        const QString fc = fields.size() == 2 ? fields.at(1).trimmed() : QStringLiteral("0");
        if (form.isEmpty()) {
            error(QStringLiteral("mot vide"));
            continue;
        }
        if (fc != u"0" && fc != u"1") {
            error(QStringLiteral("la seconde colonne doit valoir 0 ou 1"));
            continue;
        }

        const std::optional<QString> word = normalise(form);
        if (!word) {
            ++result.dropped;
            continue;
        }
        const bool conjugated = fc == u"1";
        // Forms that meet in one word (PÂTE, PATE) make a conjugated form only if all of them are.
        const auto [it, inserted] = result.words.try_emplace(*word, conjugated);
        if (!inserted)
            it->second = it->second && conjugated;
    }
    return result;
}

} // namespace verbulon::wordlist
