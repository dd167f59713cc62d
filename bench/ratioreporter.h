#pragma once

#include "store/storelocation.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Runs the registered benchmarks, then prints, for each pair (measured, reference), the ratio of
// their real times in this one run.
int runWithRatios(int argc, char **argv, const std::vector<std::pair<std::string, std::string>> &pairs);

// The word store: $VERBULON_STORE, else the one beside the benchmark program.
verbulon::StoreLocation benchStore(const char *argv0);
