#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace verbulon {

class ConnectionCache;
class IndexEngine;

// Where a search finds the word store, and who wants to see its statements.
struct StoreLocation
{
    QString directory;
    QString fileName;
    QByteArray password;
    // Called with each statement's text just before it runs (the command line's --sql).
    std::function<void(const QString &)> statementObserver;
    // Every folder the file was looked for in, when it was found in none; the message of a
    // missing store names them.
    QStringList searchedDirectories = {};
    // When set, the statements are answered from the engine's in-memory index of the file once
    // it is ready (same statements, same rows); the file is read until then.
    std::shared_ptr<IndexEngine> engine = {};
    // When set, a search's connection is kept open for the next search while the file stands as
    // it was (checked before each search).
    std::shared_ptr<ConnectionCache> connections = {};

    QString filePath() const { return QDir(directory).filePath(fileName); }
};

} // namespace verbulon
