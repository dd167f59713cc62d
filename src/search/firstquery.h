#pragma once

namespace verbulon {

struct StoreLocation;

// The query run once at start-up: opens the store and asks for one word, reading no row.
// Raises StoreError when the store cannot be used.
void runFirstQuery(const StoreLocation &location);

} // namespace verbulon
