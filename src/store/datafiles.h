#pragma once

#include "store/storelocation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace verbulon {

// The folders where the programs look for their data files (the word store, the help file), in
// this order: beside the program, as in the build folder, then share/verbulon of the installed
// layout, found from the program's own folder so that any installation prefix works.
QStringList dataDirectories(const QString &programDirectory);

// The file in the first of those folders that holds it; in the first folder when none does.
QString findDataFile(const QString &programDirectory, const QString &fileName);

// The word store of the programs: found by the rule above, and naming every folder looked in when
// it is nowhere.
StoreLocation locateStore(const QString &programDirectory, const QString &fileName, const QByteArray &password);

} // namespace verbulon
