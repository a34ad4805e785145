/*
 * Turns errors into text, either one alone or with its causes, by rethrowing the exception_ptr to
 * learn its type.
 */
#include "errors/failure.h"

namespace zuno {

const char *Failure::what() const noexcept
{
    // Cached in the object because the returned pointer must stay valid after the call.
    if (what_.empty())
        what_ = text().toStdString();
    return what_.c_str();
}

QString errorText(const std::exception_ptr &error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const Failure &failure) {
        return failure.text();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

QString errorTrace(const std::exception_ptr &error)
{
    QString trace;
    std::exception_ptr current = error;
    // The limit of 16 errors also ends a chain of causes that loops.
    for (int depth = 0; current && depth < 16; ++depth) {
        if (!trace.isEmpty())
            trace += QLatin1Char('\n');
        trace += errorText(current);
        try {
            std::rethrow_exception(current);
        } catch (const Failure &failure) {
            current = failure.cause();
        } catch (...) {
            current = nullptr;
        }
    }
    return trace;
}

} // namespace zuno
