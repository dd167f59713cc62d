/*
 * Executes one fixed select and closes the reader before the store, without advancing it.
 */
#include "search/firstquery.h"

#include "store/basemots.h"

namespace verbulon {

void runFirstQuery(const StoreLocation &location)
{
    BaseMots base(location);
    base.open();
    base.execute(QStringLiteral("Select * FROM tab2 WHERE mots = 'AI'")).close();
    base.close();
}

} // namespace verbulon
