#pragma once

#include "store/storelocation.h"

#include <QString>
#include <QStringList>
#include <array>

// The reference the searches are measured against: the same words already in memory, scanned
// in process.

// The words of the store's table of that length, read once.
const QStringList &tableWords(const verbulon::StoreLocation &store, int length);

// How often each of A to Z occurs in the word.
std::array<int, 26> letterCounts(const QString &word);
