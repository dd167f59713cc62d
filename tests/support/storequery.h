#pragma once

#include "store/storelocation.h"

#include <QString>
#include <QStringList>

// The words (first column) that the statement returns on a store opened for it alone.
QStringList wordsOf(const verbulon::StoreLocation &location, const QString &statement);

namespace verbulon {
class BaseMots;
}

// Whether SQLite plans the statement on a virtual table: the in-memory index answers it.
bool readsIndex(verbulon::BaseMots &base, const QString &statement);
bool readsIndex(const verbulon::StoreLocation &location, const QString &statement);
