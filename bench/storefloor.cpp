// The floor of a command-line search: start a process, open the word store, read every page of
// the tables named on the command line (their lengths) the way the searches read them (several
// tables at once on several connections; counting the rows decrypts every page and takes no word
// out of them), and nothing else. A search that scans those tables cannot end sooner.

#include "store/basemots.h"
#include "store/datafiles.h"
#include "store/parallelreads.h"

#include <verbulon/config.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

using namespace verbulon;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const StoreLocation store = locateStore(QCoreApplication::applicationDirPath(),
                                            QString::fromLatin1(config::storeFileName), config::databasePassword);
    QStringList statements;
    for (int i = 1; i < argc; ++i)
        statements << QStringLiteral("Select count(*) FROM tab") + QString::fromLatin1(argv[i]);
    qlonglong rows = 0;
    try {
        // Without tables, only the opening.
        readWords(store, statements, [&](const QString &count) {
            rows += count.toLongLong();
            return true;
        });
    } catch (const StoreError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 2;
    }
    // Printed, so that the reads cannot be left out.
    std::printf("%lld\n", rows);
    return 0;
}
