#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace verbulon {

// What tells one version of a store file from another: the file itself (device and inode), its
// size and modification time, and its first 16 bytes, which a rebuilt store never repeats (they
// hold the salt of its encryption).
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    std::array<char, 16> head{};

    bool operator==(const FileIdentity &other) const = default;

    // None when the file cannot be read.
    static std::optional<FileIdentity> of(const QString &path);
};

} // namespace verbulon
