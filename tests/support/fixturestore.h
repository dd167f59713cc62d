#pragma once

#include "store/storelocation.h"
#include "store/wordlist.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small word store built for a test from a list in tests/data, in a temporary folder that
// lives as long as the fixture.
class FixtureStore
{
public:
    // listName: a file of tests/data ("WORD<TAB>fc" lines or plain words).
    explicit FixtureStore(const QString &listName = QStringLiteral("mots.txt"));
    // A store of the given words, for fixtures too large to keep as a list.
    explicit FixtureStore(const verbulon::wordlist::Words &words);

    verbulon::StoreLocation location() const;
    // The same, adding each statement run to the list.
    verbulon::StoreLocation recordingLocation(QStringList &statements) const;
    QString filePath() const;
    QString directory() const { return m_dir.path(); }

    static QString dataPath(const QString &name);

private:
    void write(const verbulon::wordlist::Words &words);

    QTemporaryDir m_dir;
};
