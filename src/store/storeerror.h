#pragma once

#include <QString>
#include <stdexcept>

namespace verbulon {

// The one error the word store raises; its message is French and names the failure.
class StoreError : public std::runtime_error
{
public:
    enum class Kind
    {
        MissingFile,
        Directory,
        WrongPassword,
        DamagedFile,
        UnknownTable,
        UnknownColumn,
        BadStatement
    };

    StoreError(Kind kind, const QString &message);

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }

private:
    Kind m_kind;
    QString m_message;
};

} // namespace verbulon
