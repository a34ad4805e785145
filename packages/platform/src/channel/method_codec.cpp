/*
 * Converts QVariant trees, method calls and replies to and from the byte format described in the
 * header. Each encode function fills a fresh Writer and returns its bytes only when everything was
 * written, so a throw leaves no partial message. Each decode function walks a Reader over the
 * input in the same field order and finishes with end(), which rejects leftover bytes.
 * Writer::value and Reader::value recurse through lists and maps, passing the depth down, and both
 * stop at the same limit.
 */
#include "channel/method_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <bit>
#include <cstdint>

namespace zuno {

namespace {

enum Tag : quint8 {
    TagNull = 0x00,
    TagFalse = 0x01,
    TagTrue = 0x02,
    TagInt = 0x03,
    TagDouble = 0x04,
    TagString = 0x05,
    TagList = 0x06,
    TagMap = 0x07,
};

enum Envelope : quint8 {
    EnvelopeSuccess = 0x00,
    EnvelopeError = 0x01,
};

constexpr quint32 kMaxLength = 0x7fffffff;

CodecError depthError()
{
    return CodecError(QStringLiteral("values nest deeper than %1 levels").arg(kCodecMaxDepth));
}

class Writer
{
public:
    QByteArray bytes;

    void byte(quint8 b) { bytes.append(char(b)); }

    void fixed64(quint64 v)
    {
        char buffer[8];
        qToLittleEndian(v, buffer);
        bytes.append(buffer, 8);
    }

    // Writes seven bits per byte, low group first, with the high bit marking that more follow. For
    // 300, the loop writes 0xAC (0x2C with the high bit) and leaves 2, so the result is 0xAC 0x02.
    // Zero skips the loop and takes one byte.
    void length(qsizetype n)
    {
        if (n < 0 || quint64(n) > kMaxLength)
            throw CodecError(QStringLiteral("a string or container is too large to encode"));
        auto v = quint32(n);
        while (v >= 0x80) {
            byte(quint8(v) | 0x80);
            v >>= 7;
        }
        byte(quint8(v));
    }

    void text(const QString &s)
    {
        // Stateless makes an unpaired surrogate at the very end an error; a stateful encoder would
        // hold it back for a next call.
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        const QByteArray utf8 = encoder(s);
        if (encoder.hasError())
            throw CodecError(QStringLiteral("a string is not valid UTF-16 (unpaired surrogate)"));
        // The length counts UTF-8 bytes, not UTF-16 units: "é" is one unit but gets length 2.
        length(utf8.size());
        bytes.append(utf8);
    }

    void value(const QVariant &v, int depth)
    {
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            byte(TagNull);
            return;
        case QMetaType::Bool:
            byte(v.toBool() ? TagTrue : TagFalse);
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            byte(TagInt);
            // Widening to 64 bits first keeps a uint above the int range positive, while -1
            // becomes eight 0xFF bytes.
            fixed64(quint64(v.toLongLong()));
            return;
        case QMetaType::Double:
            byte(TagDouble);
            fixed64(std::bit_cast<quint64>(v.toDouble()));
            return;
        case QMetaType::QString:
            byte(TagString);
            text(v.toString());
            return;
        case QMetaType::QVariantList: {
            // The outermost value has depth 0, so containers at depths 0 to 63 pass and a 65th
            // nested one throws. Scalars are not checked, as they cannot recurse.
            if (depth >= kCodecMaxDepth)
                throw depthError();
            const auto &list = *static_cast<const QVariantList *>(v.constData());
            byte(TagList);
            length(list.size());
            for (const auto &item : list)
                value(item, depth + 1);
            return;
        }
        case QMetaType::QVariantMap: {
            if (depth >= kCodecMaxDepth)
                throw depthError();
            const auto &map = *static_cast<const QVariantMap *>(v.constData());
            byte(TagMap);
            length(map.size());
            // QMap iterates in ascending key order, so the order of insertion never shows in the
            // bytes.
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                text(it.key());
                value(it.value(), depth + 1);
            }
            return;
        }
        default:
            throw CodecError(QStringLiteral("cannot encode a value of type %1").arg(QString::fromLatin1(v.typeName())));
        }
    }
};

// Reads one message. Every read checks the bytes left first, so a length from the input never
// sizes anything beyond what the input holds.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    quint8 byte()
    {
        need(1);
        return quint8(bytes_[pos_++]);
    }

    quint64 fixed64()
    {
        need(8);
        const auto v = qFromLittleEndian<quint64>(bytes_.data() + pos_);
        pos_ += 8;
        return v;
    }

    qsizetype length()
    {
        const qsizetype start = pos_;
        quint32 v = 0;
        for (int i = 0; i < 5; ++i) {
            const quint8 b = byte();
            // The fifth byte supplies bits 28 to 30, so at most 0x07 fits below 2^31. The test
            // also refuses a continuation bit there, so no sixth byte is ever read.
            if (i == 4 && b > 0x07)
                fail(start, QStringLiteral("length out of range"));
            v |= quint32(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) {
                // A last group of zero adds nothing: 0x80 0x00 would be a second spelling of 0. A
                // lone 0x00 is valid because i is still 0.
                if (i > 0 && b == 0)
                    fail(start, QStringLiteral("length not in its shortest form"));
                return qsizetype(v);
            }
        }
        fail(start, QStringLiteral("length out of range"));
    }

    QString text()
    {
        const qsizetype start = pos_;
        const qsizetype n = length();
        // Must come before sliced(), which requires the range to lie inside the view.
        if (n > left())
            fail(start, QStringLiteral("string length %1 exceeds the %2 bytes left").arg(n).arg(left()));
        // ConvertInitialBom keeps a leading U+FEFF as a character; by default the decoder would
        // drop it and the string would not survive a round trip.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString s = decoder(bytes_.sliced(pos_, n));
        if (decoder.hasError())
            fail(start, QStringLiteral("string is not valid UTF-8"));
        pos_ += n;
        return s;
    }

    QVariant value(int depth)
    {
        const qsizetype start = pos_;
        switch (byte()) {
        case TagNull:
            return {};
        case TagFalse:
            return false;
        case TagTrue:
            return true;
        case TagInt:
            return qlonglong(qint64(fixed64()));
        case TagDouble:
            return std::bit_cast<double>(fixed64());
        case TagString:
            return text();
        case TagList: {
            if (depth >= kCodecMaxDepth)
                throw depthError();
            // With 0x06 0x05 0x00, the count is 5 but one byte is left, so this fails before any
            // item is read. Without the bound, a short message could announce billions of items.
            const qsizetype n = length();
            // Every value takes at least one byte.
            if (n > left())
                fail(start, QStringLiteral("list count %1 exceeds the %2 bytes left").arg(n).arg(left()));
            QVariantList list;
            for (qsizetype i = 0; i < n; ++i)
                list.append(value(depth + 1));
            return list;
        }
        case TagMap: {
            if (depth >= kCodecMaxDepth)
                throw depthError();
            const qsizetype n = length();
            // Every entry takes at least two bytes: a key length and a value tag.
            if (n > left() / 2)
                fail(start, QStringLiteral("map count %1 exceeds the %2 bytes left").arg(n).arg(left()));
            QVariantMap map;
            for (qsizetype i = 0; i < n; ++i) {
                const qsizetype keyAt = pos_;
                // The key is read in its own statement because the evaluation order of insert's
                // arguments is unspecified, and the key bytes come before the value.
                QString key = text();
                if (map.contains(key))
                    fail(keyAt, QStringLiteral("duplicate map key"));
                map.insert(std::move(key), value(depth + 1));
            }
            return map;
        }
        default:
            // byte() has already moved past the tag, so it is read again from start for the
            // message.
            fail(start, QStringLiteral("unknown type tag 0x%1").arg(quint8(bytes_[start]), 2, 16, QLatin1Char('0')));
        }
    }

    void end() const
    {
        if (pos_ != bytes_.size())
            fail(pos_, QStringLiteral("%1 bytes after the end of the message").arg(left()));
    }

    // Being noreturn lets length() and value() end on a call to it without returning a value.
    [[noreturn]] void fail(qsizetype at, const QString &what) const
    {
        throw CodecError(QStringLiteral("%1 at byte %2").arg(what).arg(at));
    }

private:
    qsizetype left() const { return bytes_.size() - pos_; }

    void need(qsizetype n) const
    {
        if (n > left())
            fail(pos_, QStringLiteral("message ends too early"));
    }

    // Only a view: the caller's buffer must outlive the Reader. Decoded strings are copies and do
    // not depend on it.
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

} // namespace

QByteArray encodeValue(const QVariant &value)
{
    Writer w;
    w.value(value, 0);
    return w.bytes;
}

QVariant decodeValue(QByteArrayView bytes)
{
    Reader r(bytes);
    QVariant v = r.value(0);
    r.end();
    return v;
}

// Method "a" with a null argument encodes as 0x01 0x61 0x00: name length, name, null tag.
QByteArray encodeMethodCall(const MethodCall &call)
{
    Writer w;
    w.text(call.method);
    w.value(call.argument, 0);
    return w.bytes;
}

MethodCall decodeMethodCall(QByteArrayView bytes)
{
    Reader r(bytes);
    MethodCall call;
    call.method = r.text();
    call.argument = r.value(0);
    r.end();
    return call;
}

QByteArray encodeSuccessReply(const QVariant &result)
{
    Writer w;
    w.byte(EnvelopeSuccess);
    w.value(result, 0);
    return w.bytes;
}

QByteArray encodeErrorReply(const QString &code, const QString &message, const QVariant &details)
{
    Writer w;
    w.byte(EnvelopeError);
    w.text(code);
    w.text(message);
    w.value(details, 0);
    return w.bytes;
}

MethodReply decodeReply(QByteArrayView bytes)
{
    Reader r(bytes);
    MethodReply reply;
    switch (r.byte()) {
    case EnvelopeSuccess:
        reply.value = r.value(0);
        break;
    case EnvelopeError: {
        ErrorReply error;
        error.code = r.text();
        error.message = r.text();
        error.details = r.value(0);
        // Set only after all three fields were read; on the success path it stays empty, which is
        // how callers tell the two apart.
        reply.error = std::move(error);
        break;
    }
    default:
        // bytes[0] exists here, since r.byte() throws on empty input.
        r.fail(0, QStringLiteral("unknown reply envelope 0x%1").arg(quint8(bytes[0]), 2, 16, QLatin1Char('0')));
    }
    r.end();
    return reply;
}

} // namespace zuno
