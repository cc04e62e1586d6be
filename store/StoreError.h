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

}  // namespace zevavir::store
