// The floor of a command-line search: start a process, open the word store, read every word of
// the tables named on the command line (their lengths), and nothing else. A search that reads
// those tables cannot end sooner.

#include "store/basemots.h"
#include "store/datafiles.h"

#include <verbulon/config.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

using namespace verbulon;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    BaseMots base(locateStore(QCoreApplication::applicationDirPath(), QString::fromLatin1(config::storeFileName),
                              config::databasePassword));
    std::size_t bytes = 0;
    try {
        base.open();
        for (int i = 1; i < argc; ++i) {
            LecteurMots reader = base.execute(QStringLiteral("Select mots FROM tab") + QString::fromLatin1(argv[i]));
            while (reader.advance())
                bytes += reader.utf8(0)->size();
        }
    } catch (const StoreError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 2;
    }
    // Printed, so that the reads cannot be left out.
    std::printf("%zu\n", bytes);
    return 0;
}
