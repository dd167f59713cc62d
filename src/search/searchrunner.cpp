/*
 * Runs the search and catches StoreError alone; any other exception passes on to the caller, the
 * busy label untouched.
 */
#include "search/searchrunner.h"

#include "search/searchsurface.h"
#include "store/storeerror.h"

namespace verbulon {

void runSearch(SearchSurface &surface, const std::function<void(SearchSurface &)> &search)
{
    try {
        search(surface);
    } catch (const StoreError &error) {
        surface.hideBusy();
        surface.reportStoreFailure(error.message());
    }
}

} // namespace verbulon
