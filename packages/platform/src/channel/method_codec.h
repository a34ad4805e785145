#pragma once

#include "errors/failure.h"
#include "zuno/export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <optional>

// The method codec: how a method call, its argument and its reply cross the host channel.
//
// A value is one type tag byte followed by its payload:
//
//   0x00 null
//   0x01 false
//   0x02 true
//   0x03 integer  8 bytes, signed two's complement, little-endian
//   0x04 double   8 bytes, IEEE 754 binary64 bit pattern, little-endian
//   0x05 string   length, then that many bytes of UTF-8
//   0x06 list     count, then that many values
//   0x07 map      count, then that many entries: key (length + UTF-8 bytes, no tag), value
//
// Lengths and counts are unsigned LEB128 varints (7 bits per byte, low group first, high bit
// set on every byte but the last), at most 5 bytes, below 2^31, in their shortest form.
// Containers nest at most kCodecMaxDepth levels. Map keys are unique; an encoder writes them in
// ascending order of their UTF-16 code units, a decoder accepts any order.
//
// A method call is the method name (length + UTF-8 bytes, no tag) followed by one value, the
// argument. A reply is one envelope byte and its payload:
//
//   0x00 success  the result value
//   0x01 error    code (length + UTF-8), message (length + UTF-8), details value
//
// An empty reply (no bytes at all) means nobody handles the channel on the other side. Every
// message is exactly its encoding: bytes after it are an error.
namespace zuno {

// A message that is not a valid encoding, or a value the codec cannot represent.
class ZUNO_EXPORT CodecError : public Failure
{
public:
    explicit CodecError(QString message) : message_(std::move(message)) {}
    QString typeName() const override { return QStringLiteral("CodecError"); }
    QString text() const override { return message_; }

private:
    QString message_;
};

struct MethodCall
{
    QString method;
    QVariant argument;
};

struct ErrorReply
{
    QString code;
    QString message;
    QVariant details;
};

// A decoded reply: the result value, or the error when `error` is set.
struct MethodReply
{
    QVariant value;
    std::optional<ErrorReply> error;
};

inline constexpr int kCodecMaxDepth = 64;

// Values are QVariants holding null (an invalid QVariant or std::nullptr_t), bool, an integer
// (int, uint or qlonglong; decoded as qlonglong), double, QString, QVariantList or QVariantMap.
// Anything else fails to encode with CodecError. Null decodes as an invalid QVariant.
ZUNO_EXPORT QByteArray encodeValue(const QVariant &value);
ZUNO_EXPORT QVariant decodeValue(QByteArrayView bytes);

ZUNO_EXPORT QByteArray encodeMethodCall(const MethodCall &call);
ZUNO_EXPORT MethodCall decodeMethodCall(QByteArrayView bytes);

ZUNO_EXPORT QByteArray encodeSuccessReply(const QVariant &result);
ZUNO_EXPORT QByteArray encodeErrorReply(const QString &code, const QString &message, const QVariant &details = {});
// An empty reply is not an envelope; callers handle "no handler" before decoding.
ZUNO_EXPORT MethodReply decodeReply(QByteArrayView bytes);

} // namespace zuno
