#pragma once

#include "store/storelocation.h"

#include <QStringList>

// Every word of the store's table of that length, in the store's order, read once and kept in
// memory: the input of the in-process scans the searches are measured against.
const QStringList &tableWords(const verbulon::StoreLocation &store, int length);
