#include "store/cipher.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QList>

namespace verbulon::cipher {

namespace {

int exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

int cipherMajorVersion(sqlite3 *db)
{
    int major = 0;
    sqlite3_exec(
        db, "PRAGMA cipher_version",
        [](void *out, int columns, char **values, char **) {
            if (columns > 0 && values[0])
                *static_cast<int *>(out) = QByteArray(values[0]).split('.').value(0).toInt();
            return 0;
        },
        &major, nullptr);
    return major;
}

} // namespace

int keyConnection(sqlite3 *db, const QByteArray &password)
{
    // Asked before the key: the version pragma touches no page of the file.
    const int major = cipherMajorVersion(db);
    int rc = sqlite3_key(db, password.constData(), int(password.size()));
    if (rc != SQLITE_OK)
        return rc;

    // The layout is SQLCipher 3's (AES-256-CBC, HMAC-SHA1 pages of 1024 bytes, PBKDF2-SHA1),
    // the one format both 3.4 (Debian 12) and 4.x (Debian 13) can read. SQLCipher 4 defaults to
    // other algorithms, so it is told to use version 3's first.
    if (major >= 4 && (rc = exec(db, "PRAGMA cipher_compatibility = 3")) != SQLITE_OK)
        return rc;
    if ((rc = exec(db, "PRAGMA cipher_page_size = 1024")) != SQLITE_OK)
        return rc;
    // Every search opens the store afresh, so key derivation sits on every search's path.
    // The password ships inside the program as a build setting: anyone holding the program holds
    // the password, and stretching it only slows the program down (SQLCipher 3's 64,000 rounds
    // cost about 30 ms per open). A small count keeps the open well under a millisecond.
    return exec(db, "PRAGMA kdf_iter = 64");
}

} // namespace verbulon::cipher
