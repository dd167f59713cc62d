#pragma once

#include <functional>

namespace verbulon {

class SearchSurface;

// Runs one search and catches a failure of the word store in this one place: the busy label
// is hidden, the failure reported, and the lines already listed are kept.
void runSearch(SearchSurface &surface, const std::function<void(SearchSurface &)> &search);

} // namespace verbulon
