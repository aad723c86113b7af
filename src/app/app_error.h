#pragma once

#include <QString>
#include <exception>

namespace quennel {

// A failure a guarded procedure reports to the user as "[number] description".
class AppError : public std::exception {
public:
    AppError(int number, QString description)
        : m_number(number), m_description(std::move(description)), m_what(m_description.toUtf8())
    {
    }

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

    // The numbers the program's own checks raise.
    static constexpr int Overflow = 6;
    static constexpr int SubscriptOutOfRange = 9;
    static constexpr int InvalidIndex = 35600;
    static constexpr int KeyNotUnique = 35602;
    static constexpr int ElementNotFound = 35601;
    static constexpr int PathFileAccessError = 75;

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

// The common end of guarded procedures: one critical message with the failure.
void standardErrorHandler(const AppError &error);

// Runs a guarded procedure: a failure ends it in the common message; what it changed before stays changed.
template <class Procedure>
void guarded(Procedure &&procedure)
{
    try {
        procedure();
    } catch (const AppError &error) {
        standardErrorHandler(error);
    }
}

} // namespace quennel
