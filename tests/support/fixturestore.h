#pragma once

#include "store/storelocation.h"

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

    verbulon::StoreLocation location() const;
    // The same, adding each statement run to the list.
    verbulon::StoreLocation recordingLocation(QStringList &statements) const;
    QString filePath() const;
    QString directory() const { return m_dir.path(); }

    static QString dataPath(const QString &name);

private:
    QTemporaryDir m_dir;
};
