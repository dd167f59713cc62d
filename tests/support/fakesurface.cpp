#include "fakesurface.h"

#include <algorithm>

void FakeSurface::setEntryText(const QString &text)
{
    if (text == entry)
        return;
    entry = text;
    entryWrites << text;
}

void FakeSurface::setTypeText(const QString &text)
{
    typeTextWrites << text;
    panel.writeTypeText(text);
}

void FakeSurface::tickStructure()
{
    ++structureTicks;
    panel.structure = true;
}

void FakeSurface::addHidden(const QString &line)
{
    // Ordinal order: the fixtures hold plain capitals, for which the program's collation agrees.
    hidden.insert(std::upper_bound(hidden.begin(), hidden.end(), line), line);
}

void FakeSurface::showBusy(bool paintNow)
{
    busy = true;
    busyPainted = busyPainted || paintNow;
}
