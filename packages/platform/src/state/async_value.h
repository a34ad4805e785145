#pragma once

#include "errors/failure.h"

#include <QString>

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace zuno {

// State of an asynchronous holder: loading, data or error. While a holder recomputes after a
// refresh it stays "loading" but keeps offering its previous value (isRefreshing).
template <class T>
class AsyncValue
{
public:
    enum class Status { loading, data, error };

    static AsyncValue loading() { return AsyncValue(Status::loading); }
    static AsyncValue data(T value)
    {
        AsyncValue v(Status::data);
        v.value_ = std::move(value);
        return v;
    }
    static AsyncValue error(std::exception_ptr error)
    {
        AsyncValue v(Status::error);
        v.error_ = std::move(error);
        return v;
    }

    // Loading again while keeping the previous value (a refresh).
    AsyncValue refreshing() const
    {
        AsyncValue v(Status::loading);
        v.value_ = value_;
        v.refreshing_ = value_.has_value();
        return v;
    }

    Status status() const { return status_; }
    bool isLoading() const { return status_ == Status::loading; }
    bool hasValue() const { return value_.has_value(); }
    bool hasError() const { return status_ == Status::error; }
    bool isRefreshing() const { return refreshing_; }

    const T *valueOrNull() const { return value_ ? &*value_ : nullptr; }
    // The value; rethrows the error or throws when there is none.
    const T &requireValue() const
    {
        if (status_ == Status::error && error_)
            std::rethrow_exception(error_);
        if (!value_)
            throw std::logic_error("the holder has no value yet");
        return *value_;
    }
    const std::exception_ptr &error() const { return error_; }
    QString errorText() const { return zuno::errorText(error_); }
    QString trace() const { return zuno::errorTrace(error_); }

    // What a page shows: the data view while refreshing with a previous value.
    template <class OnData, class OnError, class OnLoading>
    auto when(OnData onData, OnError onError, OnLoading onLoading) const
    {
        if (status_ == Status::error)
            return onError(error_);
        if (value_ && (status_ == Status::data || refreshing_))
            return onData(*value_);
        return onLoading();
    }

    bool operator==(const AsyncValue &other) const
    {
        return status_ == other.status_ && refreshing_ == other.refreshing_ && error_ == other.error_ &&
               value_ == other.value_;
    }

private:
    explicit AsyncValue(Status status) : status_(status) {}

    Status status_;
    std::optional<T> value_;
    std::exception_ptr error_;
    bool refreshing_ = false;
};

} // namespace zuno
