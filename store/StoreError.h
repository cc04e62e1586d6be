#pragma once
// Every failure of the table layer: a missing, damaged or locked table, a value
// refused at post, a key violation. what() is the Japanese message (UTF-8) the
// windows show as it stands.
#include <QString>
#include <stdexcept>

namespace zevavir::store {

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// A post refused because another program changed the same fields of the row,
// or deleted it. The table stays in edit state with the typed values shown.
class ConflictError : public StoreError {
public:
    using StoreError::StoreError;
};

}  // namespace zevavir::store
