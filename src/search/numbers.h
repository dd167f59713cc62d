#pragma once

#include <QString>
#include <QtGlobal>

namespace verbulon {

// The decimal number with which a typed text begins: blanks are skipped, then an optional sign,
// digits and one decimal point are read, and reading stops at the first other character.
// A text that does not begin with a number gives 0 ("n", "", "abc"); a number too long for a
// double gives the infinity of its sign.
double leadingNumber(const QString &text);

// The nearest whole number, an exact half going to the even neighbour (2.5 → 2, 3.5 → 4).
qint64 roundHalfEven(double value);

} // namespace verbulon
