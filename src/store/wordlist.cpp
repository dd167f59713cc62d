#include "store/wordlist.h"

#include "cli/terminal.h"
#include "results/codepage.h"
#include "store/buildprogress.h"
#include "store/letterfold.h"
#include "store/tables.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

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

// The rules of one line, shared by both readers: lines numbered from 1, malformed ones named in
// the errors, words that are no word of the store counted as dropped.
class LineReader
{
public:
    void take(QString line)
    {
        next(line);
        if (line.trimmed().isEmpty())
            return;

        const QStringList fields = line.split(u'\t');
        if (fields.size() > 2) {
            error(line, QStringLiteral("plus de deux colonnes"));
            return;
        }
        const QString form = fields.at(0).trimmed();
        const QString fc = fields.size() == 2 ? fields.at(1).trimmed() : QStringLiteral("0");
        if (form.isEmpty()) {
            error(line, QStringLiteral("mot vide"));
            return;
        }
        if (fc != u"0" && fc != u"1") {
            error(line, QStringLiteral("la seconde colonne doit valoir 0 ou 1"));
            return;
        }

        const std::optional<QString> word = normalise(form);
        if (!word) {
            ++m_result.dropped;
            return;
        }
        const bool conjugated = fc == u"1";
        // Forms that meet in one word (PÂTE, PATE) make a conjugated form only if all of them are.
        const auto [it, inserted] = m_result.words.try_emplace(*word, conjugated);
        if (!inserted)
            it->second = it->second && conjugated;
    }

    // A line whose bytes are no UTF-8: the list is refused there.
    void refuseEncoding(QString line)
    {
        next(line);
        error(line, QStringLiteral("ce n'est pas du texte UTF-8 (liste en Latin-1 ou Windows-1252 ?), la liste est "
                                   "refusée"));
    }

    int lineNumber() const { return m_lineNumber; }
    ReadResult take() { return std::move(m_result); }

private:
    void next(QString &line)
    {
        ++m_lineNumber;
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
    }

    void error(const QString &line, const QString &why)
    {
        m_result.errors << QStringLiteral("ligne %1 : %2 : « %3 »")
                               .arg(m_lineNumber)
                               .arg(why, terminal::excerpt(line, quotedCharacters));
    }

    ReadResult m_result;
    int m_lineNumber = 0;
};

// Control characters that a text file may hold: tab, line ends, form feed, and the end-of-file
// mark of old DOS editors.
bool isTextControl(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\x1a';
}

// Lines read between two reports of the progress.
constexpr int linesPerReport = 4096;

} // namespace

ReadResult read(QIODevice &input)
{
    LineReader reader;
    // Each line is decoded whole: a sequence cut short at the end of the last one is an error, not
    // a character waiting for more bytes. A byte-order mark at a line's start is dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    while (!input.atEnd()) {
        const QString line = utf8.decode(input.readLine());
        // Read as UTF-8, a list in another encoding would lose its accented words one by one.
        if (utf8.hasError()) {
            reader.refuseEncoding(line);
            break;
        }
        reader.take(line);
    }
    return reader.take();
}

QString decode(const QByteArray &bytes, Encoding *used)
{
    // Stateless: a sequence cut short at the very end is an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    const Encoding encoding = utf8.hasError() ? Encoding::Windows1252 : Encoding::Utf8;
    if (used)
        *used = encoding;
    return encoding == Encoding::Utf8 ? text : codepage::decode(bytes);
}

bool isBinary(const QByteArray &bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x20 && !isTextControl(c); });
}

ReadResult read(QStringView text, BuildProgress &progress)
{
    // The end of the last line ends the list: no empty line after it.
    if (text.endsWith(u'\n'))
        text.chop(1);
    progress.start(text.isEmpty() ? 0 : text.count(u'\n') + 1);
    LineReader reader;
    if (text.isEmpty())
        return reader.take();
    for (const QStringView line : text.tokenize(u'\n')) {
        reader.take(line.toString());
        if (reader.lineNumber() % linesPerReport == 0) {
            progress.done = reader.lineNumber();
            if (progress.cancelled)
                break;
        }
    }
    progress.done = reader.lineNumber();
    return reader.take();
}

} // namespace verbulon::wordlist
