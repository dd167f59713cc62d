/*
 * Builds a real store file in the fixture's temporary folder, from a list file or from given
 * words. Both constructors end in write(), and any failure stops the test program, so a fixture
 * that exists has its store.
 */
#include "fixturestore.h"

#include "store/storewriter.h"
#include "store/wordlist.h"

#include <verbulon/config.h>

#include <QFile>
#include <QtTest>

QString FixtureStore::dataPath(const QString &name)
{
    // With the variable unset the path starts at the root, and the constructor then normally stops
    // on a missing list.
    return qEnvironmentVariable("VERBULON_TEST_DATA") + u'/' + name;
}

FixtureStore::FixtureStore(const QString &listName)
{
    QFile list(dataPath(listName));
    if (!list.open(QIODevice::ReadOnly))
        qFatal("fixture list %s is missing", qPrintable(list.fileName()));
    const verbulon::wordlist::ReadResult words = verbulon::wordlist::read(list);
    if (!words.errors.isEmpty())
        qFatal("fixture list %s is malformed", qPrintable(list.fileName()));
    write(words.words);
}

FixtureStore::FixtureStore(const verbulon::wordlist::Words &words)
{
    write(words);
}

void FixtureStore::write(const verbulon::wordlist::Words &words)
{
    const QString reason = verbulon::writeStore(words, filePath(), verbulon::config::databasePassword);
    if (!reason.isEmpty())
        qFatal("fixture store not written: %s", qPrintable(reason));
}

QString FixtureStore::filePath() const
{
    return m_dir.filePath(QString::fromLatin1(verbulon::config::storeFileName));
}

verbulon::StoreLocation FixtureStore::location() const
{
    return {m_dir.path(), QString::fromLatin1(verbulon::config::storeFileName), verbulon::config::databasePassword, {}};
}

verbulon::StoreLocation FixtureStore::recordingLocation(QStringList &statements) const
{
    verbulon::StoreLocation recording = location();
    // The list is captured by reference, so it must outlive the returned location and every copy
    // of it that still runs statements.
    recording.statementObserver = [&statements](const QString &statement) {
        statements << statement;
    };
    return recording;
}
