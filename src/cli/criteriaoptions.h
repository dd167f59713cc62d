#pragma once

#include "search/criteriainput.h"

#include <QString>
#include <QStringList>

namespace verbulon::cli {

// Fills the criteria panel from the options of the "criteres" command, in the order given, as the
// player would type into its boxes and tick its filters. Returns the French refusal of an option
// that the panel cannot take, or an empty text.
QString fillCriteria(criteria::Panel &panel, const QStringList &options);

} // namespace verbulon::cli
