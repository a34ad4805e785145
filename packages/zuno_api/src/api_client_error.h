#pragma once

#include "errors/failure.h"

namespace zuno {

// A non-200 answer or an unreadable body from the REST server; its text form is `cause`.
class ApiClientError : public Failure
{
public:
    explicit ApiClientError(QString cause) : cause_(std::move(cause)) {}
    QString typeName() const override { return QStringLiteral("ApiClientError"); }
    QString text() const override { return cause_; }
    const QString &causeText() const { return cause_; }

private:
    QString cause_;
};

} // namespace zuno
