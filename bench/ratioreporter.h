#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Runs the registered benchmarks, then prints, for each pair (measured, reference), the ratio of
// their real times in this one run.
int runWithRatios(int argc, char **argv, const std::vector<std::pair<std::string, std::string>> &pairs);

// The folder that holds the programs and the word store, from argv[0].
std::string programDirectory(const char *argv0);
