#pragma once

#include "store/storelocation.h"

#include <QStringList>
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

// Runs the registered benchmarks, then prints, for each pair (measured, reference), the ratio of
// their real times in this one run.
int runWithRatios(int argc, char **argv, const std::vector<std::pair<std::string, std::string>> &pairs);

// The word store: $VERBULON_STORE, else the one beside the benchmark program.
verbulon::StoreLocation benchStore(const char *argv0);

// The words of one table of the store, read once and kept in memory: the data of the in-process
// scans that the searches are measured against.
const QStringList &tableWords(const verbulon::StoreLocation &store, int length);

// The number of each letter A to Z in a word of capitals.
std::array<int, 26> letterCounts(const QString &word);

// A bare connection to the store, keyed; with the dialect's LIKE, or with SQLite's own.
sqlite3 *openConnection(const verbulon::StoreLocation &store, bool dialect);
