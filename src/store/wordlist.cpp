#include "store/wordlist.h"

#include "cli/terminal.h"
#include "store/buildprogress.h"
#include "store/letterfold.h"
#include "store/tables.h"

#include <QIODevice>
#include <QStringDecoder>

#include <functional>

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

namespace {

// Lines read between two reports of the progress.
constexpr int linesPerReport = 4096;

// A list's next line, with its end; none after the last. `undecodable` tells that its bytes are
// not text in the list's encoding.
using NextLine = std::function<std::optional<QString>(bool &undecodable)>;

// The rules of the lines, whichever way they are read: lines numbered from 1, malformed ones
// named in the errors, words that are no word of the store counted as dropped. With a progress,
// the lines read are counted there and a cancel stops the reading.
ReadResult readLines(const NextLine &next, BuildProgress *progress)
{
    ReadResult result;
    int lineNumber = 0;
    bool undecodable = false;
    while (std::optional<QString> read = next(undecodable)) {
        ++lineNumber;
        QString line = *std::move(read);
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        const auto error = [&](const QString &why) {
            result.errors << QStringLiteral("ligne %1 : %2 : « %3 »")
                                 .arg(lineNumber)
                                 .arg(why, terminal::excerpt(line, quotedCharacters));
        };
        // Read as UTF-8, a list in another encoding would lose its accented words one by one.
        if (undecodable) {
            error(QStringLiteral("ce n'est pas du texte UTF-8 (liste en Latin-1 ou Windows-1252 ?), la liste est "
                                 "refusée"));
            break;
        }
        if (progress && lineNumber % linesPerReport == 0) {
            progress->done = lineNumber;
            if (progress->cancelled)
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
    if (progress)
        progress->done = lineNumber;
    return result;
}

} // namespace

ReadResult read(QIODevice &input)
{
    // Each line is decoded whole: a sequence cut short at the end of the last one is an error, not
    // a character waiting for more bytes. A byte-order mark at a line's start is dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return readLines(
        [&](bool &undecodable) -> std::optional<QString> {
            if (input.atEnd())
                return std::nullopt;
            QString line = utf8.decode(input.readLine());
            undecodable = utf8.hasError();
            return line;
        },
        nullptr);
}

ReadResult read(QStringView text, BuildProgress &progress)
{
    // The end of the last line ends the list: no empty line after it.
    if (text.endsWith(u'\n'))
        text.chop(1);
    progress.start(text.isEmpty() ? 0 : text.count(u'\n') + 1);
    qsizetype start = 0;
    return readLines(
        [&](bool &) -> std::optional<QString> {
            if (start > text.size() || text.isEmpty())
                return std::nullopt;
            qsizetype end = text.indexOf(u'\n', start);
            if (end < 0)
                end = text.size();
            const QString line = text.mid(start, end - start).toString();
            start = end + 1;
            return line;
        },
        &progress);
}

} // namespace verbulon::wordlist
