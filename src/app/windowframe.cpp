#include "app/windowframe.h"

#include <algorithm>

namespace verbulon {

QSize clientSizeFor(QSize outer, QMargins frame)
{
    const QSize client = outer.shrunkBy(frame);
    return {std::max(client.width(), 1), std::max(client.height(), 1)};
}

} // namespace verbulon
