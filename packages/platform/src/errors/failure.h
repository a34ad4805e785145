#pragma once

#include <QString>

#include "zuno/export.h"

#include <exception>
#include <string>

namespace zuno {

// Base of the module's own failures. A failure may keep the error it replaced (its cause), so
// the trace of the original error survives a repository's translation into its own type.
class ZUNO_EXPORT Failure : public std::exception
{
public:
    Failure() = default;
    explicit Failure(std::exception_ptr cause) : cause_(std::move(cause)) {}

    // Name of the failure type, as the system names it.
    virtual QString typeName() const = 0;
    // Text form; failure types without a message show their type name.
    virtual QString text() const { return typeName(); }

    const char *what() const noexcept override;
    const std::exception_ptr &cause() const { return cause_; }

private:
    std::exception_ptr cause_;
    mutable std::string what_;
};

// A failure carrying a message (the second client's repositories, the video service).
class ZUNO_EXPORT GeneralFailure : public Failure
{
public:
    explicit GeneralFailure(QString message, std::exception_ptr cause = {})
        : Failure(std::move(cause)), message_(std::move(message))
    {}
    QString typeName() const override { return QStringLiteral("Exception"); }
    QString text() const override { return message_; }
    const QString &message() const { return message_; }

private:
    QString message_;
};

// Text form of any error: a Failure's text, an exception's what(), or a fixed text.
ZUNO_EXPORT QString errorText(const std::exception_ptr &error);

// The error and the chain of causes it replaced, one per line, outermost first.
ZUNO_EXPORT QString errorTrace(const std::exception_ptr &error);

// Declares a failure type without fields and without message.
#define ZUNO_DECLARE_FAILURE(Name)                                                                                     \
    class Name : public ::zuno::Failure                                                                                \
    {                                                                                                                  \
    public:                                                                                                            \
        using ::zuno::Failure::Failure;                                                                                \
        QString typeName() const override { return QStringLiteral(#Name); }                                            \
    }

} // namespace zuno
