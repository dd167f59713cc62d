#pragma once

#include "store/storelocation.h"

#include <QStringList>

#include <array>

// Every word of the store's table of that length, in the store's order, read once and kept in
// memory: the input of the in-process scans the searches are measured against.
const QStringList &tableWords(const verbulon::StoreLocation &store, int length);

// How often each capital A to Z stands in the word; other characters are not counted.
std::array<int, 26> letterCounts(const QString &word);
