#pragma once

#include "errors/failure.h"
#include "zuno/export.h"

#include <QString>
#include <QVariant>

namespace zuno {

// An error reply from the other side of a channel, or one a handler raises on purpose to answer
// with its own code, message and details.
class ZUNO_EXPORT PlatformError : public Failure
{
public:
    PlatformError(QString code, QString message, QVariant details = {})
        : code_(std::move(code)), message_(std::move(message)), details_(std::move(details))
    {}
    QString typeName() const override { return QStringLiteral("PlatformError"); }
    QString text() const override { return message_; }

    const QString &code() const { return code_; }
    const QString &message() const { return message_; }
    const QVariant &details() const { return details_; }

private:
    QString code_;
    QString message_;
    QVariant details_;
};

// Nobody handles the channel on the other side (an empty reply).
class ZUNO_EXPORT MissingHandlerError : public PlatformError
{
public:
    MissingHandlerError(const QString &channel, const QString &method)
        : PlatformError(QStringLiteral("missing-handler"),
                        QStringLiteral("No handler for method \"%1\" on channel \"%2\"").arg(method, channel))
    {}
    QString typeName() const override { return QStringLiteral("MissingHandlerError"); }
};

} // namespace zuno
